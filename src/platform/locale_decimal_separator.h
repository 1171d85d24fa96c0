// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The decimal separator the user's regional settings give, for the grid and the command line.

namespace kurvo {

// The decimal separator of the user's regional settings (LC_ALL, LC_NUMERIC, LANG, in Qt's
// order), read afresh at each call; the comma where the settings name no region (C, POSIX).
char LocaleDecimalSeparator();

}  // namespace kurvo
