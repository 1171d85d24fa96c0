// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/class_member.h"

namespace kurvo {

ClassMember CalculateClassMember(const std::string& file) {
    ClassMember member;
    member.calculation = CalculateSampleFile(
        file, FileNameOf(file), [&member](const AnalysisState& state) { member.plotted = state; });
    return member;
}

}  // namespace kurvo
