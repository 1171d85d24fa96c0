// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/panels/result_panels.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QToolTip>
#include <algorithm>

#include <gtest/gtest.h>

#include "look/fonts.h"
#include "ui/panels/panel_canvas.h"
#include "ui/panels/parameter_panel.h"
#include "ui/panels/test_panel.h"

namespace kurvo {
namespace {

// Builds the result panels on a bare window and checks them from outside: where each named widget
// lies, which tool tip a pointer position gives, and what the window paints. The fixture creates a
// fresh window and panel set for every test, so nothing carries over between them. Three layers
// share the same area: the painted panels, the transparent carriers that hold the tips, and the
// fields on top of both. Most expectations come from that stacking, so a change to bounds or
// stacking order can break the geometry, tool tip and painting tests together.
const QString kRow9Tip = QStringLiteral("скореговане максимальне значення");
const QString kRow10Tip = QStringLiteral("експериментальне середнє\r\nарифметичне значення");

class ResultPanelsTest : public ::testing::Test {
  protected:
    // Registers Tahoma before the panels are created, because the caption test compares label
    // sizes with metrics of that font. The window size holds both panels: the right one-past edge
    // is 1072 + 161 = 1233 of 1236, the bottom one 445 + 132 = 577 of 582.
    void SetUp() override {
        RegisterTahoma();
        window_.resize(1236, 582);
        panels_ = CreateResultPanels(&window_);
        window_.show();
    }

    // The tool tip the window shows for the pointer resting at `point`; empty when none.
    QString ToolTipAt(QPoint point) {
        // childAt() gives the topmost widget at the point, so the stacking order decides which tip
        // is found. On bare window it gives null, and the window itself then gets the event.
        QWidget* target = window_.childAt(point);
        if (target == nullptr) {
            target = &window_;
        }
        QHelpEvent event(QEvent::ToolTip, target->mapFrom(&window_, point),
                         window_.mapToGlobal(point));
        QApplication::sendEvent(target, &event);
        // QWidget ignores a ToolTip event when it has no tip. The accepted flag must be checked
        // first, since QToolTip::text() can still return the tip of an earlier call.
        return event.isAccepted() ? QToolTip::text() : QString();
    }

    QWidget window_;
    // Points at widgets that live below window_, so its pointers are good only as long as that
    // window is.
    ResultPanels panels_;
};

TEST_F(ResultPanelsTest, ControlsSitAtTheirWindowBounds) {
    struct Case {
        std::string name;
        QRect bounds;
    };
    // The uneven positions are listed by hand; the loops below add the ones that follow the
    // 25-pixel row step. Image14 starts one pixel further left than its neighbours, at 1071.
    std::vector<Case> cases = {
        {"Label1", {1072, 8, 151, 18}},    {"Image1", {1072, 32, 161, 329}},
        {"Image2", {1072, 445, 161, 132}}, {"Edit14", {1105, 477, 35, 21}},
        {"Edit15", {1188, 477, 35, 21}},   {"Edit16", {1188, 452, 35, 21}},
        {"Image3", {1087, 446, 65, 25}},   {"Image4", {1158, 446, 65, 25}},
        {"Image14", {1071, 253, 161, 25}}, {"Image15", {1072, 282, 161, 25}},
        {"Image16", {1072, 307, 161, 25}}, {"Image17", {1072, 332, 161, 25}},
        {"Image18", {1087, 477, 65, 25}},  {"Image19", {1158, 477, 65, 25}},
    };
    for (int row = 1; row <= 13; ++row) {
        // Fields start two pixels below their row: row 13 gives 34 + 25 * 12 = 334.
        cases.push_back({"Edit" + std::to_string(row), {1129, 34 + 25 * (row - 1), 65, 21}});
    }
    for (int row = 1; row <= 9; ++row) {  // Image5..Image13
        // Image numbers run four ahead of the rows: row 9 is Image13 at 32 + 25 * 8 = 232, so it
        // covers y 232 to 256.
        cases.push_back({"Image" + std::to_string(row + 4), {1072, 32 + 25 * (row - 1), 161, 25}});
    }
    for (const Case& c : cases) {
        const auto* widget = window_.findChild<QWidget*>(QString::fromStdString(c.name));
        ASSERT_NE(widget, nullptr) << c.name;
        // geometry() is relative to the parent, so these window coordinates hold only for widgets
        // whose parent's origin is the window's.
        EXPECT_EQ(widget->geometry(), c.bounds) << c.name;
    }
    EXPECT_EQ(panels_.parameterPanel->Image().size(), QSize(161, 329));
    EXPECT_EQ(panels_.testPanel->Image().size(), QSize(161, 132));
    EXPECT_EQ(panels_.testCaption->pos(), QPoint(1072, 368));
}

TEST_F(ResultPanelsTest, FieldsAreEmptyReadOnlyNamedAndChainedInOrder) {
    QSet<QString> names;
    for (int i = 1; i <= 16; ++i) {
        QLineEdit* field = panels_.Field(static_cast<ResultField>(i));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->objectName(), QStringLiteral("Edit%1").arg(i));
        EXPECT_TRUE(field->isReadOnly());
        EXPECT_TRUE(field->text().isEmpty());
        // A field's own tip must stay empty, or the pointer test would find one over Edit4, Edit14
        // and Edit16.
        EXPECT_TRUE(field->toolTip().isEmpty());
        EXPECT_EQ(field->font().pixelSize(), 11);
        EXPECT_FALSE(field->accessibleName().isEmpty());
        names.insert(field->accessibleName());
        if (i < 16) {
            // ResultField counts from 1 but the array from 0, so fields[i] is the field after Edit
            // i: for i = 1 it is Edit2. The last field has no successor to check.
            EXPECT_EQ(field->nextInFocusChain(), panels_.fields[i]) << "after Edit" << i;
        }
    }
    // A set drops duplicates, so 16 entries mean that no two fields share an accessible name.
    EXPECT_EQ(names.size(), 16);
}

TEST_F(ResultPanelsTest, ToolTipFollowsThePointer) {
    struct Case {
        QPoint point;
        QString tip;
    };
    // Points sit on both sides of the edges: x = 1232 is the last column of a carrier (1072 + 161
    // - 1) and 1233 is already outside. Row 10 covers y 253 to 277 and row 11 starts at 282, which
    // leaves the gap probed at 279. Only row 10 reaches x = 1071.
    const Case cases[] = {
        {{1080, 117}, QStringLiteral("розрахункова кількість інтервалів")},    // caption k
        {{1150, 117}, {}},                                                     // Edit4
        {{1200, 40}, QStringLiteral("експериментальне мінімальне значення")},  // unit of row 1
        {{1232, 100}, QStringLiteral("експериментальний розмах")},             // last column
        {{1233, 100}, {}},
        {{1100, 252}, kRow9Tip},
        {{1100, 253}, kRow10Tip},  // rows 9 and 10 overlap in 253..256: row 10 on top
        {{1100, 256}, kRow10Tip},
        {{1100, 277}, kRow10Tip},
        {{1100, 279}, {}},  // between the carriers of rows 10 and 11
        {{1071, 260}, kRow10Tip},
        {{1071, 240}, {}},
        {{1100, 290},
         QStringLiteral("експериметальне значення\r\nсередньоквадратичного відхилення")},
        {{1100, 400}, {}},  // Label3
        {{1090, 450}, QStringLiteral("рівень значущості")},
        {{1160, 460}, QStringLiteral("число ступенів вільності")},
        {{1200, 460}, {}},  // Edit16
        {{1090, 490}, QStringLiteral("розрахункове значення критерію Пірсона")},
        {{1110, 490}, {}},  // Edit14
        {{1160, 490},
         QStringLiteral("табличне значення критерію Пірсона при заданому рівні значущості")},
        {{1100, 550}, {}},  // verdict lines
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToolTipAt(c.point).toStdString(), c.tip.toStdString())
            << c.point.x() << "," << c.point.y();
    }
}

TEST_F(ResultPanelsTest, CarriersAreTransparentAndDescribed) {
    for (int image = 3; image <= 19; ++image) {
        QWidget* carrier = panels_.TipCarrier(image);
        EXPECT_EQ(carrier->objectName(), QStringLiteral("Image%1").arg(image));
        EXPECT_FALSE(carrier->autoFillBackground());
        // Some tips contain line breaks, which must not get into the accessible name.
        EXPECT_FALSE(carrier->accessibleName().contains(QLatin1Char('\r')));
        EXPECT_FALSE(carrier->accessibleName().isEmpty());
        EXPECT_FALSE(carrier->accessibleDescription().isEmpty());
    }
    // Where no field lies, the window shows the painted panel through the carriers.
    DrawParameterPanel(*panels_.parameterPanel);
    DrawTestPanel(*panels_.testPanel);
    // QImage comparison also looks at the pixel format, so the grab is converted before it is
    // compared with the panel images.
    const QImage shown = window_.grab().toImage().convertToFormat(QImage::Format_RGB32);
    struct Case {
        const PanelCanvas* panel;
        QRect area;  // in the panel, clear of fields
    };
    // The areas follow from the field bounds. Parameter fields start at 1129 - 1072 = 57 and are
    // 65 wide, leaving columns 0 to 56 and 122 to 160. In the test panel Edit14 starts at column
    // 33, and the lowest fields end above row 477 + 21 - 445 = 53.
    const Case cases[] = {
        {panels_.parameterPanel, {0, 0, 57, 329}},
        {panels_.parameterPanel, {122, 0, 39, 329}},
        {panels_.testPanel, {0, 0, 33, 132}},
        {panels_.testPanel, {0, 53, 161, 79}},
    };
    for (const Case& c : cases) {
        // Moves the area from panel to window coordinates: column 122 of the parameter panel
        // becomes x = 1194.
        const QRect inWindow = c.area.translated(c.panel->pos());
        EXPECT_EQ(shown.copy(inWindow), c.panel->Image().copy(c.area))
            << c.panel->objectName().toStdString();
    }
}

TEST_F(ResultPanelsTest, TestPanelCaptionKeepsItsLineBreaksAndShowsFourLines) {
    SetTestPanelCaption(*panels_.testCaption);
    const QStringList lines = {
        QStringLiteral("Перевірка гіпотези про"), QStringLiteral("узгодженість законів"),
        QStringLiteral("розподілу за критерієм"), QStringLiteral("Пірсона:")};
    EXPECT_EQ(panels_.testCaption->text(), lines.join(QStringLiteral("\r\n")));
    // The visible text keeps its breaks, while the accessible name joins the same lines with
    // spaces so that it reads as one sentence.
    EXPECT_EQ(panels_.testCaption->accessibleName(), lines.join(QLatin1Char(' ')));
    const QFontMetrics metrics(TahomaPixels(15));
    int widest = 0;
    for (const QString& line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    EXPECT_EQ(panels_.testCaption->pos(), QPoint(1072, 368));
    EXPECT_EQ(panels_.testCaption->width(), widest);
    // Between four and five line spacings means that each "\r\n" counts as one break; counting it
    // as two would make the label taller.
    EXPECT_GE(panels_.testCaption->height(), 4 * metrics.lineSpacing());
    EXPECT_LT(panels_.testCaption->height(), 5 * metrics.lineSpacing());
    EXPECT_LE(panels_.testCaption->geometry().bottom(), panels_.testPanel->y());
}

}  // namespace
}  // namespace kurvo
