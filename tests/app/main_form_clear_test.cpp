// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Clear command run from the menu of the real window.

#include <QRadioButton>
#include <QValueAxis>

#include "main_form_fixture.h"
#include "ui/panels/panel_canvas.h"

namespace kurvo::testing {
namespace {

using MainFormClearTest = MainFormTest;

// Checks what Clear wipes and what it leaves. One test records the look of the empty test panel,
// calculates, clears and compares the fields, chart, panel, grid and state with a form that has
// only its sample size set. The other shows that Clear reaches only the rows in view. The chosen
// size survives in both the selector and the state.
TEST_F(MainFormClearTest, ClearAfterACalculationEmptiesEverythingButTheSize) {
    const PanelCanvas* testPanel = Control<PanelCanvas>(QStringLiteral("Image2"));
    const QImage emptyPanel = testPanel->Image();
    const QRgb emptyBrush = testPanel->BrushColor();
    const QRgb emptyPen = testPanel->PenColor();
    const int emptyFontSize = testPanel->FontSize();
    EnterSample(QStringLiteral("30"), Numbers(1, 30));
    Click("Calculate");
    ASSERT_TRUE(modals_.records.empty());
    // Without a visible change here, finding the empty panel again after Clear would prove
    // nothing.
    ASSERT_NE(testPanel->Image(), emptyPanel);

    Click("Clear");

    EXPECT_TRUE(modals_.records.empty());
    for (int series = 0; series < kSeriesCount; ++series) {
        EXPECT_TRUE(Chart()->Points(series).empty()) << series;
    }
    // The fixed range 0 ... 0 is drawn as a span around 0.
    const auto* bottomAxis =
        qobject_cast<QValueAxis*>(Chart()->chart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(bottomAxis, nullptr);
    EXPECT_DOUBLE_EQ(bottomAxis->min(), -bottomAxis->max());
    EXPECT_GT(bottomAxis->max(), 0);
    EXPECT_EQ(FieldTexts(1, 16), QStringList(16, QString()));
    EXPECT_TRUE(Identification()->text().isEmpty());
    EXPECT_EQ(testPanel->Image(), emptyPanel);
    // The drawing settings must return as well as the picture, or the next verdict would start
    // from those of the last one.
    EXPECT_EQ(testPanel->BrushColor(), emptyBrush);
    EXPECT_EQ(testPanel->PenColor(), emptyPen);
    EXPECT_EQ(testPanel->FontSize(), emptyFontSize);
    EXPECT_EQ(ValueTexts(), QStringList(30, QString()));
    EXPECT_EQ(Selector()->currentText(), "30");
    for (int row = 0; row < 30; ++row) {
        EXPECT_EQ(Grid()->NumberText(row), QString::number(row + 1));
    }
    EXPECT_EQ(form_->State().IntervalCount, 0);
    // The sample keeps its 30 places; only the texts in the grid are gone.
    EXPECT_EQ(form_->State().SampleValues.size(), 30u);

    // The coordinate switch finds nothing to plot.
    const QList<QRadioButton*> items =
        Control(QStringLiteral("RadioGroup1"))->findChildren<QRadioButton*>();
    // The items are used by position below, so their number and the second caption are checked
    // first.
    ASSERT_EQ(items.size(), 2);
    ASSERT_EQ(items[1]->text(), "mu-xi");
    QTest::mouseClick(items[1], Qt::LeftButton);
    // The switch itself still takes effect, although there is no calculation to draw.
    EXPECT_EQ(form_->State().CoordinateMode, 1);
    for (int series = 0; series < kSeriesCount; ++series) {
        EXPECT_TRUE(Chart()->Points(series).empty()) << series;
    }
}

TEST_F(MainFormClearTest, RowsHiddenBySmallerSizeKeepTheirValuesThroughClear) {
    // Fifty different values, so a row that moved or was lost would show in the final comparison.
    const QStringList values = Numbers(101, 150);
    TypeValues(0, values);
    ASSERT_EQ(ValueTexts(), values);
    ChooseSize(QStringLiteral("20"));
    EXPECT_EQ(Grid()->RowCount(), 20);
    EXPECT_EQ(Grid()->ScrollBarSetting(), SampleGrid::ScrollBars::None);

    Click("Clear");
    ChooseSize(QStringLiteral("50"));

    // Rows 0 to 19 were in view and are now empty. The hidden rows return unchanged, beginning
    // with 121 in row 20.
    EXPECT_EQ(ValueTexts(), QStringList(20, QString()) + values.mid(20));
}

}  // namespace
}  // namespace kurvo::testing
