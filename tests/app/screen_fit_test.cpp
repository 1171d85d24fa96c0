// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/screen_fit.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include "app/main_form.h"
#include "ui/fonts.h"

namespace kurvo {
namespace {

class ScreenFitTest : public ::testing::Test {
  protected:
    void SetUp() override { RegisterTahoma(); }
};

TEST_F(ScreenFitTest, WindowFitsWhenItAndItsFrameFitTheAvailableArea) {
    const QSize window(1236, 603);
    const QSize framed = window + kWindowFrameAllowance;
    struct Case {
        QRect available;
        bool fits;
    };
    const Case cases[] = {
        {{0, 0, 1280, 1024}, true},
        {{100, 50, framed.width(), framed.height()}, true},
        {{0, 0, framed.width() - 1, 2000}, false},
        {{0, 0, 2000, framed.height() - 1}, false},
        // 1366 x 768 at 125 %.
        {{0, 0, 1092, 614}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowFits(window, c.available), c.fits)
            << c.available.width() << "x" << c.available.height();
    }
}

TEST_F(ScreenFitTest, LargeScreenKeepsTheFixedWindow) {
    MainForm form;
    const QSize size = form.size();
    QWidget* client = form.centralWidget();
    FitWindowToScreen(form, {0, 0, 1280, 1024});
    EXPECT_EQ(form.centralWidget(), client);
    EXPECT_EQ(form.size(), size);
    EXPECT_EQ(form.minimumSize(), size);
    EXPECT_EQ(form.maximumSize(), size);
}

TEST_F(ScreenFitTest, SmallScreenScrollsTheClientAreaSoEveryControlCanBeReached) {
    MainForm form;
    const QSize full = form.size();
    QWidget* client = form.centralWidget();
    const QRect available(0, 0, 1092, 614);
    FitWindowToScreen(form, available);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    auto* scroll = qobject_cast<QScrollArea*>(form.centralWidget());
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->widget(), client);
    EXPECT_EQ(client->size(), QSize(1236, 582));
    EXPECT_TRUE(WindowFits(form.size(), available));
    EXPECT_EQ(form.pos(), available.topLeft());
    EXPECT_EQ(form.maximumSize(), full);

    // The bottom-right field and the top-left edit both come into view.
    for (const char* name : {"Edit15", "LabeledEdit1"}) {
        auto* control = client->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        scroll->ensureWidgetVisible(control);
        const QRect inViewport(control->mapTo(scroll->viewport(), QPoint(0, 0)), control->size());
        EXPECT_TRUE(scroll->viewport()->rect().contains(inViewport)) << name;
    }
}

}  // namespace
}  // namespace kurvo
