// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/coordinates/radio_group.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QSignalSpy>

namespace kurvo {
namespace {

// Clicks the two buttons of the group and checks the chosen item along with the signals sent. The
// first item is chosen from the start, so clicking it reports nothing, and neither does a second
// click on the other one.
TEST(RadioGroup, ReportsOnlyAChangeOfItem) {
    RadioGroup group(nullptr);
    EXPECT_EQ(group.objectName(), "RadioGroup1");
    EXPECT_EQ(group.title(), QString::fromUtf8("Координати:"));
    EXPECT_FALSE(group.accessibleName().isEmpty());
    const QList<QAbstractButton*> buttons = group.findChildren<QAbstractButton*>();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0]->text(), "Pu-xi");
    EXPECT_EQ(buttons[1]->text(), "mu-xi");
    EXPECT_EQ(group.ItemIndex(), 0);

    QSignalSpy selected(&group, &RadioGroup::ItemSelected);
    buttons[0]->click();
    EXPECT_EQ(selected.count(), 0);
    buttons[1]->click();
    buttons[1]->click();
    // Three clicks so far, one change. ASSERT stops here because the next line reads the first
    // entry.
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected[0][0].toInt(), 1);
    EXPECT_EQ(group.ItemIndex(), 1);
    buttons[0]->click();
    ASSERT_EQ(selected.count(), 2);
    EXPECT_EQ(selected[1][0].toInt(), 0);
}

}  // namespace
}  // namespace kurvo
