// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The interval table behind X², its p-value and notes, from the record of a calculation.

#include "core/interval_table_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calculated_record.h"

namespace kurvo {
namespace {

using ::testing::ElementsAre;

using testing::CalculatedRecord;
using testing::CountingTo;

// Checks the path from a calculation record through MakeIntervalTableText to rows and notes, and
// on to tab-separated text through IntervalTableTsv. Records come from a full calculation on given
// values or, for the verdict at the table's edge, from fields set by hand. The cases cover a
// completed run, a verdict and p-value that disagree, a stopped run, and an interval with an
// infinite term.
TEST(IntervalTableTextTest, OneToThirtyShowsTheVeryNumbersOfTheCalculation) {
    const CalculationRecord record = CalculatedRecord(CountingTo(30));
    ASSERT_TRUE(record.Completed());
    const IntervalTableText table = MakeIntervalTableText(record, ',');
    using Row = IntervalTableRow;
    EXPECT_THAT(
        table.rows,
        ElementsAre(
            Row{"1", "0", "5", "2,5", "4", "0,1333", "1,57", "0,1163", "0,0684", "2,052", "1,848"},
            Row{"2", "5", "10", "7,5", "5", "0,1667", "0,98", "0,2468", "0,1452", "4,355", "0,095"},
            Row{"3", "10", "15", "12,5", "5", "0,1667", "0,39", "0,3697", "0,2175", "6,524",
                "0,356"},
            Row{"4", "15", "20", "17,5", "5", "0,1667", "0,20", "0,3910", "0,2300", "6,900",
                "0,523"},
            Row{"5", "20", "25", "22,5", "5", "0,1667", "0,78", "0,2943", "0,1731", "5,194",
                "0,007"},
            Row{"6", "25", "30", "27,5", "6", "0,2000", "1,37", "0,1561", "0,0918", "2,755",
                "3,823"},
            Row{"Σ", "", "", "", "30", "", "", "", "0,9260", "", "X² = 6,65"}));
    // R: pchisq(6.6534227278217557, 3, lower.tail = FALSE) = 0.0838043…, from the unrounded X².
    EXPECT_THAT(table.notes,
                ElementsAre("p = P(χ² ≥ X²) при f = 3: 0,0838.",
                            "Теоретична частота m′j менша за 5 в інтервалах 1, 2, 6: наближення "
                            "χ² тут неточне."));
    // The rows hold the record's doubles, not recomputed ones.
    const IntervalRecord& first = record.intervals.front();
    // The comparison is exact, so the stored frequency must be 30 times the stored probability to
    // the last bit; rounding either one before storing it would show up here.
    EXPECT_EQ(first.theoreticalFrequency, 30 * first.theoreticalProbability);
    // The rounded 6,65 would give 0.08393 instead of 0.08380, a gap far beyond the tolerance, so
    // this pins which X² feeds the p-value.
    EXPECT_NEAR(*record.pValue, 0.083804346177231578, 1e-12);

    const std::string tsv = IntervalTableTsv(table);
    EXPECT_EQ(tsv.substr(0, tsv.find('\n')),
              "№\tНижня межа\tВерхня межа\txj\tmj\tPuj\tuj\tφ(uj)\tPj\tm′j\t(mj − m′j)²/m′j");
    // The line feeds at both ends make the match a whole line, not a part of a longer one.
    EXPECT_NE(tsv.find("\n6\t25\t30\t27,5\t6\t0,2000\t1,37\t0,1561\t0,0918\t2,755\t3,823\n"),
              std::string::npos);
    EXPECT_TRUE(
        tsv.ends_with("0,0838.\nТеоретична частота m′j менша за 5 в інтервалах 1, 2, 6: "
                      "наближення χ² тут неточне.\n"));
}

TEST(IntervalTableTextTest, TheEdgeOfTheTableValueIsSaidInOneSentence) {
    // X² = 9,49 = X²α for f = 4: the painted verdict accepts, the exact p is 0,04995.
    CalculationRecord record;
    record.outcome = CalculationOutcome::Completed;
    record.sampleSize = 40;
    record.Field(ResultField::Edit14) = {9.49, "9,49"};
    record.Field(ResultField::Edit16) = {4, "4"};
    record.relation = Relation::Equal;
    record.verdict = Verdict::Accepted;
    record.pValue = 0.049953131223294901;
    IntervalRecord wide;
    wide.theoreticalFrequency = 6;
    wide.term = 1;
    // Seven intervals go with the 4 degrees of freedom set above, as six go with 3 in the first
    // test. Their expected frequency of 6 is not below 5, so the note on small frequencies stays
    // out of the list.
    record.intervals.assign(7, wide);
    // The separator must reach the figures inside the sentences too: 0.04995 and 0.05 with a
    // point, where the other calls use a comma.
    EXPECT_THAT(MakeIntervalTableText(record, '.').notes,
                ElementsAre("p = P(χ² ≥ X²) при f = 4: 0.04995.",
                            "Випадок на межі: за округленим X² гіпотеза приймається, але p = "
                            "0.04995 менше за 0.05."));

    // Just below the edge both agree, and nothing more is said.
    record.pValue = 0.050106056350005944;
    EXPECT_EQ(MakeIntervalTableText(record, ',').notes.size(), 1u);
    // A rejection with p below 0,05 agrees too.
    record.pValue = 0.01;
    record.verdict = Verdict::Rejected;
    EXPECT_EQ(MakeIntervalTableText(record, ',').notes.size(), 1u);
}

TEST(IntervalTableTextTest, AStoppedCalculationHasNoTableAndNoNewFigures) {
    // Twenty equal values have no spread, so S is 0 and the run stops with an error that RecordOf
    // catches; the record keeps what was written until then.
    const CalculationRecord record = CalculatedRecord(std::vector<double>(20, 10.0));
    EXPECT_EQ(record.outcome, CalculationOutcome::Failed);
    EXPECT_TRUE(MakeIntervalTableText(record, ',').rows.empty());
    EXPECT_TRUE(MakeIntervalTableText(record, ',').notes.empty());
    EXPECT_EQ(IntervalTableTsv(MakeIntervalTableText(record, ',')), "");
    EXPECT_FALSE(record.pValue.has_value());
    EXPECT_FALSE(record.secondOpinion.has_value());
}

TEST(IntervalTableTextTest, AnIntervalTheLawGivesNoChanceRejectsWithPZero) {
    std::vector<double> values;
    for (int i = 0; i < 49; ++i) {
        // i % 7 gives 10,0 to 10,6, seven of each, a narrow group next to the 1000 added below.
        values.push_back(10 + (i % 7) / 10.0);
    }
    values.push_back(1000);  // one mistyped value, alone in the last interval
    const CalculationRecord record = CalculatedRecord(values);
    ASSERT_TRUE(record.Completed());
    const IntervalTableText table = MakeIntervalTableText(record, ',');
    // Rows 0 to 6 are the seven intervals, row 7 is the sum, and column 10 holds the term of X².
    // One observed value against an expected frequency of 0 makes the term infinite; the empty
    // interval in row 5 would be 0 / 0 and gets a dash, which must not spoil the sum.
    EXPECT_EQ(table.rows[6][10], "∞");
    EXPECT_EQ(table.rows[5][10], "—");  // neither observed nor expected
    EXPECT_EQ(table.rows[7][10], "X² = ∞");
    EXPECT_EQ(record.pValue, 0.0);
    EXPECT_EQ(table.notes[0], "p = P(χ² ≥ X²) при f = 4: 0.");
    ASSERT_TRUE(record.secondOpinion.has_value());
    // Outlier rows count from 1: the last value has index 49 and is row 50.
    EXPECT_EQ(record.secondOpinion->outlierRows, std::vector<int>{50});
}

}  // namespace
}  // namespace kurvo
