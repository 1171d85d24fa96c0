// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What one run of "Розрахувати" computed, kept as one value. The window's fields and test panel
// are told each result as it is computed; the clipboard, the report and the command line render
// the whole record afterwards. Nothing is read back from the screen.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/result_field.h"
#include "core/second_opinion.h"

namespace kurvo {

// The stages of the command in the order they run.
enum class CalculationStage { Intake, Layout, Grouping, NormalFit, Plotting, Test, Done };

enum class CalculationOutcome {
    Running,    // not yet ended (or no calculation at all)
    Completed,  // every stage ran
    Refused,    // a check showed the message window
    Failed      // a failure showed the standard error box
};

// How the computed X² stands to the critical X²α, as the test panel's sign shows it.
enum class Relation { Below, Equal, Above };
enum class Verdict { Accepted, Rejected };

// A result as a number and as the text the window shows for it; the text is empty while the
// calculation has not reached it.
struct ShownValue {
    double value = 0;
    std::string text;
};

// One interval of the grouping, with the normal law's share of it. Every number is the very
// double the calculation used.
struct IntervalRecord {
    double lower = 0;                           // a_j
    double upper = 0;                           // b_j
    double midpoint = 0;                        // x_j
    std::int32_t frequency = 0;                 // m_j
    double empiricalProbability = 0;            // Pu_j = m_j / n
    double standardDistance = 0;                // u_j = |x_j - X̄| / S, rounded to hundredths
    double density = 0;                         // φ(u_j) as read from the density table; 0 past it
    double theoreticalProbability = 0;          // P_j = φ(u_j) h' / S
    double theoreticalFrequency = 0;            // m'_j = n P_j
    std::optional<double> term = std::nullopt;  // (m_j - m'_j)² / m'_j; none where m'_j is 0
};

struct CalculationRecord {
    // The identification field's text as the command read it.
    std::string identification;
    // n: the grid's row count when the command ran.
    int sampleSize = 0;
    // The value cells' texts as read, row 0 first (up to the first empty one when that stopped
    // the command), and the values parsed from them (up to the first that failed).
    std::vector<std::string> sampleTexts;
    std::vector<double> sampleValues;
    // Beside each of sampleTexts the value as measured: the line a loaded or pasted value was
    // read from ("24,00" where the grid shows "24"), a typed one as typed.
    std::vector<std::string> measuredTexts;

    // Edit1..Edit16; Edit14 holds infinity when an observed interval has no expected value.
    std::array<ShownValue, 16> fields;
    // Filled stage by stage: bounds and midpoints by the layout, the frequencies by the
    // grouping, the normal law's columns by the fit.
    std::vector<IntervalRecord> intervals;
    // Set by Pearson's test, the last stage.
    std::optional<Relation> relation;
    std::optional<Verdict> verdict;
    // P(χ²_f >= X²) from X² before its rounding; set by Pearson's test.
    std::optional<double> pValue;
    // The raw sample seen without intervals; set once every stage has run.
    std::optional<SecondOpinion> secondOpinion;

    // The stage running, the one that stopped the command, or Done.
    CalculationStage stage = CalculationStage::Intake;
    CalculationOutcome outcome = CalculationOutcome::Running;
    // Refused: the message window's text; Failed: the failure's text without the error box's
    // final period. Empty otherwise.
    std::string message;

    bool Completed() const { return outcome == CalculationOutcome::Completed; }
    // The intervals are laid out, so the results describe a sample of sampleSize values.
    bool HasIntervals() const { return !intervals.empty(); }
    const ShownValue& Field(ResultField field) const {
        return fields[static_cast<std::size_t>(field) - 1];
    }
    ShownValue& Field(ResultField field) { return fields[static_cast<std::size_t>(field) - 1]; }
};

}  // namespace kurvo
