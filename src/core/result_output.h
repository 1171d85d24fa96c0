// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How a stage of the Calculate command hands on a result: into the record and, at the same
// moment, onto the window.

#include <string>

#include "core/analysis_window.h"
#include "core/calculation_record.h"

namespace kurvo {

class ResultOutput {
  public:
    ResultOutput(CalculationRecord& record, AnalysisWindow& window)
        : record_(record), window_(window) {}

    CalculationRecord& Record() { return record_; }
    AnalysisWindow& Window() { return window_; }

    // The stage about to run: where the command stopped should it stop there.
    void Enter(CalculationStage stage) { record_.stage = stage; }
    // Keeps the value with its text and shows the text in the field.
    void Show(ResultField field, double value, std::string text);
    // Keeps the relation and the verdict and paints the sign and the word on the test panel.
    void ShowVerdict(Relation relation, Verdict verdict);

  private:
    CalculationRecord& record_;
    AnalysisWindow& window_;
};

}  // namespace kurvo
