// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The texts of Pearson's verdict: the painted sign and word, and the sentence they complete.

#include <optional>
#include <string>

#include "core/calculation_record.h"

namespace kurvo {

// "<", "=" or ">", as painted between X² and X²α.
const char* RelationSign(Relation relation);
// The last word of the verdict sentence, as painted under the panel's fixed lines.
std::string VerdictWord(Verdict verdict);

// The whole sentence, as the test panel reads from top to bottom; empty when the test has not
// run.
std::string VerdictSentence(std::optional<Verdict> verdict);

}  // namespace kurvo
