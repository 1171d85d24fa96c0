// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Printing lives in a module of its own (src/print), loaded when the user first prints: the Qt
// Print Support library it needs then costs nothing at the program's every start. Here it is
// found and loaded.

#include <QStringList>

#include "print/print_entries.h"

namespace kurvo {

struct PrintingEntries {
    ChoosePrinterEntry choosePrinter = nullptr;
    PrintPagesEntry printPages = nullptr;
};

// The folders the module is looked for in, the first that has it winning. Set at start; setting
// them again looks for the module anew.
void SetPrintingModuleFolders(const QStringList& folders);

// The module's entries, the module loaded on first use; throws CommandFailure when it is not
// found or cannot be loaded.
const PrintingEntries& PrintingModule();

}  // namespace kurvo
