// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/sample_messages.h"

#include "core/number_rules.h"
#include "core/translated_text.h"

namespace kurvo {

// The row number replaces %1 after translation, so a translated text may place it anywhere.
// Callers with a zero-based row must add one, as IntakeSample does.
std::string EmptyCellMessage(int rowNumber) {
    return Translated(KURVO_TEXT("SampleMessages", "\r\n             Комірка #%1 не заповнена!"),
                      {WholeNumberText(rowNumber)});
}

}  // namespace kurvo
