// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/result_output.h"

#include "core/pearson_test.h"
#include "core/verdict_text.h"

namespace kurvo {

void ResultOutput::Show(ResultField field, double value, std::string text) {
    ShownValue& shown = record_.Field(field);
    shown.value = value;
    shown.text = std::move(text);
    // Reads the text back from the record because the parameter has already been moved from.
    window_.SetFieldText(field, shown.text);
}

void ResultOutput::ShowVerdict(Relation relation, Verdict verdict) {
    record_.relation = relation;
    record_.verdict = verdict;
    // PaintedVerdict::Record matches these same two positions, so the sign and the word must be
    // painted exactly there to be recognised.
    window_.DrawTestPanelText(kRelationSignPosition.x, kRelationSignPosition.y,
                              RelationSign(relation));
    window_.DrawTestPanelText(kVerdictWordPosition.x, kVerdictWordPosition.y, VerdictWord(verdict));
}

}  // namespace kurvo
