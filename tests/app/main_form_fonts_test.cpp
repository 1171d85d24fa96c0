// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window on a system without Tahoma: every caption whole in its place.
#include <QApplication>
#include <QChart>
#include <QFontMetrics>
#include <QLabel>
#include <QLegend>
#include <QTest>

#include <gtest/gtest.h>

#include "app/main_form.h"
#include "chart/chart_view.h"
#include "look/font_faces.h"
#include "look/fonts.h"

namespace kurvo {
namespace {

int WidestLine(const QLabel& label) {
    const QFontMetrics metrics(label.font());
    int widest = 0;
    for (const QString& line : label.text().split(QStringLiteral("\r\n"))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

class MainFormFontsTest : public ::testing::Test {
  protected:
    // Opens the window in Tahoma or in the stand-in; false when this system cannot give that face.
    bool Open(bool tahoma) {
        if (!testing::UseFace(tahoma)) {
            return false;
        }
        // Saved before the font is replaced, because Close restores whatever is stored here.
        applicationFont_ = QApplication::font();
        QApplication::setFont(TahomaPixels(11));
        form_ = std::make_unique<MainForm>();
        form_->show();
        return QTest::qWaitForWindowExposed(form_.get());
    }
    void TearDown() override { Close(); }
    // May run twice, as after the legend test, where TearDown follows the explicit call: the
    // window is then already gone and the same font is set again.
    void Close() {
        form_.reset();
        QApplication::setFont(applicationFont_);
        RegisterTahoma();
    }

    template <typename T>
    T* Control(const char* name) const {
        return form_->findChild<T*>(QString::fromLatin1(name));
    }

    // Filled from the start, so TearDown has a valid font to restore even when Open returned
    // before saving one.
    QFont applicationFont_ = QApplication::font();
    std::unique_ptr<MainForm> form_;
};

TEST_F(MainFormFontsTest, CaptionsAreWholeInsideTheirPlacesWithoutTahoma) {
    if (!Open(false)) {
        GTEST_SKIP() << testing::MissingFaceReason(false);
    }
    struct Case {
        const char* name;
        QRect place;  // in the client area
    };
    const Case cases[] = {
        {"Label1", {1072, 8, 151, 18}},
        {"Label2", {8, 60, 124, 18}},
        {"Label3", {1072, 368, 161, 445 - 368}},
        {"LabeledEdit1Label", {8, 0, 168, 24}},
    };
    for (const Case& c : cases) {
        const auto* label = Control<QLabel>(c.name);
        ASSERT_NE(label, nullptr) << c.name;
        EXPECT_LE(WidestLine(*label), label->width()) << c.name;
        EXPECT_TRUE(c.place.contains(label->geometry())) << c.name;
    }
}

TEST_F(MainFormFontsTest, LegendEndsBeforeTheCoordinateSwitch) {
    for (bool tahoma : {true, false}) {
        SCOPED_TRACE(tahoma ? "Tahoma" : "stand-in");
        if (!Open(tahoma)) {
            continue;
        }
        auto* chart = Control<ChartView>("Chart1");
        auto* radioGroup = Control<QWidget>("RadioGroup1");
        ASSERT_NE(chart, nullptr);
        ASSERT_NE(radioGroup, nullptr);
        QRectF entries;
        for (const QGraphicsItem* item : chart->chart()->legend()->childItems()) {
            if (item->isVisible()) {
                // An entry's own rectangle need not cover its children, so both are joined before
                // mapping to the scene.
                entries |=
                    item->mapRectToScene(item->childrenBoundingRect() | item->boundingRect());
            }
        }
        const QRect inView = chart->mapFromScene(entries).boundingRect();
        // Shifted from the view to its parent's coordinates, to be comparable with the geometry of
        // the radio group.
        const QRect inClient(chart->mapTo(chart->parentWidget(), inView.topLeft()), inView.size());
        // With no visible entry the rectangle would be empty and the comparison below would prove
        // nothing.
        ASSERT_FALSE(inClient.isEmpty());
        EXPECT_LT(inClient.right(), radioGroup->geometry().left());
        Close();
    }
}

}  // namespace
}  // namespace kurvo
