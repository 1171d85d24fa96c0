// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a value cell takes, for its tool tip, its description and a refused key: a number, and
// which decimal separator.

#include <QString>

namespace kurvo {

QString SeparatorHint(char separator);

}  // namespace kurvo
