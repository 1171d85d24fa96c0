// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Printing lives in a module of its own (src/print), loaded when the user first prints: the Qt
// Print Support library it needs then costs nothing at the program's every start. Here it is
// found, checked and loaded.

#include <QString>

#include "print/print_entries.h"

namespace kurvo {

struct PrintingEntries {
    ChoosePrinterEntry choosePrinter = nullptr;
    PrintPagesEntry printPages = nullptr;
};

// The folder the program in `programFolder` takes the module from: the build folder for the
// program the build made there, otherwise the installed library folder fixed when the program
// was built. Never a folder found from where the program happens to lie, where another user may
// have put a module of theirs.
QString PrintingModuleFolder(const QString& programFolder);

// Set at start; setting it again looks for the module anew.
void SetPrintingModuleFolder(const QString& folder);

// The module's entries, the module loaded on first use. Throws CommandFailure, loading nothing,
// when it is not there, is another user's or writable by others, is damaged or belongs to
// another build.
const PrintingEntries& PrintingModule();

}  // namespace kurvo
