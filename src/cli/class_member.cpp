// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/class_member.h"

namespace kurvo {

// Calculates one file and makes its table row. The callback copies the state CalculateSampleFile
// hands it, so plotted stays default-constructed if the callback is not called.
ClassMember CalculateClassMember(const std::string& file) {
    ClassMember member;
    member.calculation = CalculateSampleFile(
        file, FileNameOf(file), [&member](const AnalysisState& state) { member.plotted = state; });
    return member;
}

ClassRow RowOf(const ClassMember& member) {
    const FileCalculation& calculation = member.calculation;
    // The message is passed on only for a stopped file; a calculated one gives nullopt.
    return MakeClassRow(calculation.record, calculation.status == FileStatus::Calculated
                                                ? std::nullopt
                                                : std::optional<std::string>(calculation.message));
}

}  // namespace kurvo
