// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/last_calculation.h"

#include "core/translated_text.h"

namespace kurvo {

void LastCalculation::Keep(CalculationRecord record) {
    record_ = std::move(record);
    matchesWindow_ = true;
}

void LastCalculation::Forget() {
    record_ = {};
    matchesWindow_ = false;
}

// The pointer leads into this object, so a later Keep or Forget changes the record behind it.
const CalculationRecord* LastCalculation::Exportable() const {
    return record_.Completed() && matchesWindow_ ? &record_ : nullptr;
}

std::string LastCalculation::Unavailability() const {
    if (Exportable() != nullptr) {
        return {};
    }
    // A completed record that is not exportable can only mean matchesWindow_ is false, so
    // MarkStale ran after Keep.
    if (record_.Completed()) {
        return Translated(KURVO_TEXT(
            "LastCalculation", "Дані змінено після розрахунку: виконайте «Розрахувати» ще раз."));
    }
    // Neither completed nor Running means the calculation was stopped; Running falls through to
    // the message that asks for a first calculation.
    if (record_.outcome != CalculationOutcome::Running) {
        return Translated(
            KURVO_TEXT("LastCalculation", "Розрахунок не завершено: результатів немає."));
    }
    return Translated(
        KURVO_TEXT("LastCalculation", "Результатів немає: спочатку виконайте «Розрахувати»."));
}

}  // namespace kurvo
