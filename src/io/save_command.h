// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Save command: the grid's value texts become the lines of a sample file.

#include "io/file_dialogs.h"
#include "io/sample_window.h"

namespace kurvo {

// Refuses an empty value cell before any dialog. Throws CommandFailure when the file cannot be
// created or written.
void SaveClick(SampleWindow& window, FileDialogs& dialogs);

}  // namespace kurvo
