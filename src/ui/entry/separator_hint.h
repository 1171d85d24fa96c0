// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The grid's tool tip: which decimal separator the value cells use.

#include <QString>

namespace kurvo {

QString SeparatorHint(char separator);

}  // namespace kurvo
