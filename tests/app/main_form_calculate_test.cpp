// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Calculate command run from the menu of the real window.

#include "main_form_fixture.h"
#include "ui/panels/panel_canvas.h"

namespace kurvo::testing {
namespace {

using MainFormCalculateTest = MainFormTest;

// Runs Calculate on the real form and follows it to each of its ends: refused for missing input,
// stopped by a text that is no number, completed, or stopped halfway by a division by zero. The
// message boxes are read from the fixture's records, the results from the fields, the chart and
// the form's state. How far a run got decides what it may change: a refusal leaves the interval
// count at 0, while a stop after the parameters refreshes fields 1 to 13, empties the chart and
// keeps the last test.
TEST_F(MainFormCalculateTest, RefusalNamesTheFirstGapAndLeavesTheFocusOnIt) {
    const struct {
        QString identification;
        // Zero-based rows, whereas the message counts cells from 1: row 2 is reported as #3 and
        // row 49 as #50. With several gaps the lowest row is the one named.
        std::vector<int> emptyRows;
        const char* message;
        // Object name of the widget that must have the focus or contain the widget that has it.
        const char* focusOwner;
        int currentRow;  // of the grid, when the focus goes there
    } cases[] = {
        {"", {}, "\n   Будь ласка, введіть ідентифікаційні дані!", "LabeledEdit1", -1},
        // The grid is not examined while the identification is missing.
        {"", {2, 6}, "\n   Будь ласка, введіть ідентифікаційні дані!", "LabeledEdit1", -1},
        {" ", {2, 6}, "\n             Комірка #3 не заповнена!", "StringGrid1", 2},
        {"KM-21", {49}, "\n             Комірка #50 не заповнена!", "StringGrid1", 49},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        Control(QStringLiteral("ClientArea"))->setFocus();
        Identification()->setText(c.identification);
        for (int row = 0; row < 50; ++row) {
            const bool empty =
                std::find(c.emptyRows.begin(), c.emptyRows.end(), row) != c.emptyRows.end();
            Grid()->SetValueText(row, empty ? QString() : QStringLiteral("1"));
        }
        // Whatever had the focus before.
        Grid()->FocusValueCell(10);
        // The records pile up over the commands of a test, so without this the count of 1 below
        // would hold for the first case only.
        modals_.records.clear();

        Click("Calculate");

        ASSERT_EQ(modals_.records.size(), 1u);
        EXPECT_EQ(modals_.records[0].objectName, "Form3");
        EXPECT_EQ(modals_.records[0].title, QString::fromUtf8("Помилка!"));
        EXPECT_EQ(modals_.records[0].text, QString::fromUtf8(c.message));
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        const QWidget* owner = Control(QString::fromLatin1(c.focusOwner));
        // The focus may sit on a child of the named widget, such as a part of the grid, so an
        // ancestor counts as well.
        EXPECT_TRUE(focus == owner || owner->isAncestorOf(focus))
            << focus->objectName().toStdString();
        if (c.currentRow >= 0) {
            // Column 1 holds the values; x is the column and y the row.
            EXPECT_EQ(Grid()->CurrentCell(), QPoint(1, c.currentRow));
            // What the user types next goes into the reported cell.
            Type(QStringLiteral("7"));
            EXPECT_EQ(Grid()->ValueText(c.currentRow), "7");
        }
        EXPECT_EQ(form_->State().IntervalCount, 0);
    }
}

TEST_F(MainFormCalculateTest, ValueThatIsNoNumberEndsInTheStandardErrorBox) {
    EnterSample(QStringLiteral("20"), Numbers(1, 20));
    TypeValues(19, {});
    // Row 19 holds "20", so two presses empty it and the minus becomes its whole text.
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Backspace);
    Type(QStringLiteral("-"));
    // The grid takes a lone minus, so it is left to the calculation to reject it.
    ASSERT_EQ(Grid()->ValueText(19), "-");

    Click("Calculate");

    ASSERT_EQ(modals_.records.size(), 1u);
    // The title tells this box from the form's own error window, which is titled "Помилка!".
    EXPECT_EQ(modals_.records[0].title, "Kurvograf");
    EXPECT_TRUE(modals_.records[0].errorIcon);
    EXPECT_EQ(modals_.records[0].text, "'-' is not a valid floating point value.");
    EXPECT_EQ(form_->State().IntervalCount, 0);
    for (int series = 0; series < kSeriesCount; ++series) {
        EXPECT_TRUE(Chart()->Points(series).empty());
    }
}

TEST_F(MainFormCalculateTest, SampleOfThirtyTypedByHandGivesAllResults) {
    TypeIdentification(QStringLiteral("Ivanenko, KM-21"));
    ChooseSize(QStringLiteral("30"));
    EXPECT_EQ(Grid()->RowCount(), 30);
    // The selection stopped at the first empty cell, ready for typing.
    EXPECT_EQ(Grid()->CurrentCell(), QPoint(1, 0));
    for (const QString& value : Numbers(1, 30)) {
        Type(value);
        Press(Qt::Key_Down);
    }
    ASSERT_EQ(ValueTexts(), Numbers(1, 30));

    Click("Calculate");

    EXPECT_TRUE(modals_.records.empty());
    // Minimum 1, maximum 30 and range 29 come first. Then 1 + 3.322 lg 30 = 5,91 gives 6
    // intervals, and 29 / 6 = 4,83 gives a width of 5, starting from 0 and ending at 30. The mean
    // is taken over midpoints, 475 / 30 = 15,83..., not over the raw values, whose mean is 15,5.
    // The last three are S = 8,5, its square 72,25 and 6S = 51.
    EXPECT_EQ(FieldTexts(1, 13), (QStringList{"1", "30", "29", "5,91", "6", "4,83", "5", "0", "30",
                                              "15,8333333333333", "8,5", "72,25", "51"}));
    // The statistic, the critical value for α = 0,05, and the degrees of freedom, 6 intervals - 3
    // = 3.
    EXPECT_EQ(FieldTexts(14, 16), (QStringList{"6,65", "7,81", "3"}));

    // Probabilities at the midpoints of six intervals of 5 mm from 0.
    const std::vector<double> midpoints = {2.5, 7.5, 12.5, 17.5, 22.5, 27.5};
    // A value on a boundary counts in the upper interval, so 5 belongs to the second and the first
    // holds only 1 to 4. The last interval also takes its upper end, 30, which makes its frequency
    // 6.
    const std::vector<int> frequencies = {4, 5, 5, 5, 5, 6};
    const std::vector<ChartPoint>& experimental = Chart()->Points(kSeries1);
    ASSERT_EQ(experimental.size(), midpoints.size());
    for (std::size_t j = 0; j < midpoints.size(); ++j) {
        EXPECT_EQ(experimental[j].x, midpoints[j]);
        EXPECT_DOUBLE_EQ(experimental[j].y, frequencies[j] / 30.0);
    }
    const std::vector<ChartPoint>& smoothingSource = Chart()->Points(kSeries2);
    ASSERT_EQ(smoothingSource.size(), midpoints.size());
    EXPECT_FALSE(Chart()->Points(kSeries4).empty());
    // The density from X̄ - 3S to X̄ + 3S in steps of 0.01 mm.
    const std::vector<ChartPoint>& density = Chart()->Points(kSeries3);
    // 6S = 51 mm in steps of 0.01 gives 5100 steps and 5101 points. The ends follow from the mean
    // rounded to 15.83: 15.83 - 25.5 = -9.67 and 15.83 + 25.5 = 41.33.
    ASSERT_EQ(density.size(), 5101u);
    EXPECT_DOUBLE_EQ(density.front().x, -9.67);
    EXPECT_DOUBLE_EQ(density.back().x, 41.33);
    ASSERT_EQ(Chart()->Points(kSeries5).size(), 1u);
    EXPECT_EQ(Chart()->Points(kSeries5)[0].x, 2.5);

    // Again on the same sample: the same results, the chart rebuilt rather than added to.
    const QStringList fields = FieldTexts(1, 16);
    std::vector<std::size_t> pointCounts;
    for (int series = 0; series < kSeriesCount; ++series) {
        pointCounts.push_back(Chart()->Points(series).size());
    }
    Click("Calculate");
    EXPECT_EQ(FieldTexts(1, 16), fields);
    for (int series = 0; series < kSeriesCount; ++series) {
        EXPECT_EQ(Chart()->Points(series).size(), pointCounts[series]) << series;
    }
}

TEST_F(MainFormCalculateTest, EqualValuesStopAfterTheParametersAndKeepTheLastTest) {
    EnterSample(QStringLiteral("20"), Numbers(1, 20));
    Click("Calculate");
    ASSERT_TRUE(modals_.records.empty());
    const QStringList lastTest = FieldTexts(14, 16);
    // A QImage is a value with implicit sharing, so later painting on the panel does not alter
    // this copy.
    const QImage lastVerdict = Control<PanelCanvas>(QStringLiteral("Image2"))->Image();
    for (int row = 0; row < 20; ++row) {
        Grid()->SetValueText(row, QStringLiteral("5"));
    }

    Click("Calculate");

    ASSERT_EQ(modals_.records.size(), 1u);
    EXPECT_EQ(modals_.records[0].title, "Kurvograf");
    EXPECT_EQ(modals_.records[0].text, "Floating point division by zero.");
    const QStringList parameters = FieldTexts(1, 13);
    // Minimum, maximum and range: the zero range shows that these fields belong to the new sample,
    // not to the run before.
    EXPECT_EQ(parameters.mid(0, 3), (QStringList{"5", "5", "0"}));
    // A null QString equals an empty one, so this finds a field left blank by the stopped run.
    EXPECT_FALSE(parameters.contains(QString())) << parameters.join(" ").toStdString();
    EXPECT_EQ(FieldTexts(14, 16), lastTest);
    EXPECT_EQ(Control<PanelCanvas>(QStringLiteral("Image2"))->Image(), lastVerdict);
    for (int series = 0; series < kSeriesCount; ++series) {
        EXPECT_TRUE(Chart()->Points(series).empty()) << series;
    }
    // The window takes the next command.
    Grid()->SetValueText(0, QStringLiteral("4"));
    // One value that differs is enough for a spread. The record count stays at 1 because this run
    // adds no message.
    Click("Calculate");
    EXPECT_EQ(modals_.records.size(), 1u);
    EXPECT_FALSE(Chart()->Points(kSeries1).empty());
}

}  // namespace
}  // namespace kurvo::testing
