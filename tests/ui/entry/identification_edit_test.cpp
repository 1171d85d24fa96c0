// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The identification stays one line, whatever is pasted, dropped or set into it.
#include "ui/entry/identification_edit.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace kurvo {
namespace {

TEST(IdentificationEditTest, BreaksAndTabsBecomeSpacesAndOtherControlsGo) {
    const struct {
        QString inserted;
        QString kept;
    } cases[] = {
        {QStringLiteral("Іваненко\r\nПетро\rКМ-21\n"), QStringLiteral("Іваненко Петро КМ-21 ")},
        {QStringLiteral("КМ-21\tгрупа\u2028два"), QStringLiteral("КМ-21 група два")},
        {QStringLiteral("Пет\u0001ре\u007fнко\u200d"), QStringLiteral("Петренко\u200d")},
        {QString(16383, QLatin1Char('\n')), QString(16383, QLatin1Char(' '))},
    };
    for (const auto& c : cases) {
        QWidget window;
        QLineEdit* edit = CreateIdentificationEdit(&window);
        edit->setText(QStringLiteral("[]"));
        edit->setCursorPosition(1);
        edit->insert(c.inserted);
        EXPECT_EQ(edit->text().toStdString(), ('[' + c.kept + ']').toStdString());
        // The caret stays after what was inserted.
        EXPECT_EQ(edit->cursorPosition(), 1 + c.kept.size());
    }
}

}  // namespace
}  // namespace kurvo
