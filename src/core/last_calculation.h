// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window's last calculation, and whether the window still shows what it calculated:
// the exports describe only a completed calculation of the sample in view.

#include <string>

#include "core/calculation_record.h"

namespace kurvo {

class LastCalculation {
  public:
    // A Calculate command ended (completed or stopped); the window shows what it read.
    void Keep(CalculationRecord record);
    // The sample, its size or the identification changed since.
    void MarkStale() { matchesWindow_ = false; }
    // Clear: no results at all.
    void Forget();

    const CalculationRecord& Record() const { return record_; }
    // The record the exports may describe, or null: a completed calculation of the sample and
    // identification the window still shows.
    const CalculationRecord* Exportable() const;
    // Why there is nothing to export, for the greyed commands' tool tips; empty when there is.
    std::string Unavailability() const;

  private:
    CalculationRecord record_;
    bool matchesWindow_ = false;
};

}  // namespace kurvo
