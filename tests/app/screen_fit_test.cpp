// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/screen_fit.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include "app/main_form.h"
#include "look/fonts.h"

namespace kurvo {
namespace {

class ScreenFitTest : public ::testing::Test {
  protected:
    void SetUp() override { RegisterTahoma(); }
};

TEST_F(ScreenFitTest, WindowFitsWhenItAndItsFrameFitTheAvailableArea) {
    const QSize window(1236, 603);
    struct Case {
        QRect available;
        bool fits;
    };
    // Framed, the window takes 1252 x 643: 16 pixels of borders across, 40 of title bar and
    // borders down.
    const Case cases[] = {
        {{0, 0, 1280, 1024}, true},
        {{100, 50, 1252, 643}, true},
        {{0, 0, 1251, 2000}, false},
        {{0, 0, 2000, 642}, false},
        // 1366 x 768 at 125 %.
        {{0, 0, 1092, 614}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowFits(window, c.available), c.fits)
            << c.available.width() << "x" << c.available.height();
    }
}

TEST_F(ScreenFitTest, ShrinksToTheLargestScaleThatFitsButKeepsTextReadable) {
    const QSize window(1236, 603);
    struct Case {
        const char* screen;
        QRect available;  // in device-independent pixels at the screen's scale
        double devicePixelRatio;
        double expected;
    };
    // The window shrinks, the 16 x 40 pixels of its frame do not; the least readable scale is
    // 9 / (11 x the pixel ratio).
    const Case cases[] = {
        {"1280x1024 at 100 %", {0, 0, 1280, 1024}, 1.0, 1.0},
        {"1366x768 at 100 % with a panel", {0, 0, 1366, 738}, 1.0, 1.0},
        // Width decides: (1093 - 16) / 1236 against (614 - 40) / 603.
        {"1366x768 at 125 %", {0, 0, 1093, 614}, 1.25, 1077.0 / 1236},
        {"1366x768 at 125 % with a side panel", {48, 0, 1045, 614}, 1.25, 1029.0 / 1236},
        // (683 - 16) / 1236 would make the text too small: 9 / 16.5 instead.
        {"1024x600 at 150 %", {0, 0, 683, 400}, 1.5, 9 / 16.5},
        // (800 - 16) / 1236 likewise: 9 / 11.
        {"800x600 at 100 %", {0, 0, 800, 600}, 1.0, 9.0 / 11},
    };
    for (const Case& c : cases) {
        const double shrink = ShrinkToFit(window, c.available, c.devicePixelRatio);
        EXPECT_DOUBLE_EQ(shrink, c.expected) << c.screen;
        const double smallestText = 11 * c.devicePixelRatio * shrink;
        const auto scaled = [&](double factor) {
            return QSize(static_cast<int>(window.width() * factor),
                         static_cast<int>(window.height() * factor));
        };
        EXPECT_LE(shrink, 1.0) << c.screen;
        EXPECT_GE(smallestText, 9 - 1e-9) << c.screen;
        if (WindowFits(window, c.available)) {
            EXPECT_EQ(shrink, 1.0) << c.screen;
        } else if (smallestText > 9 + 1e-9) {
            // Fits now, and would not at a scale a hundredth larger.
            EXPECT_TRUE(WindowFits(scaled(shrink), c.available)) << c.screen;
            EXPECT_FALSE(WindowFits(scaled(shrink + 0.01), c.available)) << c.screen;
        } else {
            // Too small a screen for readable text: the smallest readable scale.
            EXPECT_FALSE(WindowFits(scaled(shrink), c.available)) << c.screen;
        }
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
