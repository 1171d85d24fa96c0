// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/sample_messages.h"

#include "core/number_rules.h"

namespace kurvo {

std::string EmptyCellMessage(int rowNumber) {
    return "\r\n             Комірка #" + WholeNumberText(rowNumber) + " не заповнена!";
}

}  // namespace kurvo
