// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// print/: the print dialog and the printer, a module the program loads on the first print.
//
// What the printing module offers the program that loads it
// (src/export/commands/printing_module.h).

#include <QString>
#include <functional>

#include "print/printing_note.h"

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace kurvo {

enum class PrintOutcome { Cancelled, Printed, Failed };

// The module's entries, by the names below.
// Shows the system's print dialog for `printer`; false when the user cancelled.
using ChoosePrinterEntry = bool (*)(QPrinter& printer, QWidget* parent);
// Sets up an A4 printer named `documentName`, lets `choose` choose it, then `paint` the pages on
// it; `printerName` tells the chosen printer.
using PrintPagesEntry = PrintOutcome (*)(const QString& documentName,
                                         const std::function<bool(QPrinter&)>& choose,
                                         const std::function<bool(QPagedPaintDevice&)>& paint,
                                         QString& printerName);
inline constexpr char kChoosePrinterEntry[] = "KurvoChoosePrinter";
inline constexpr char kPrintPagesEntry[] = "KurvoPrintPages";
// The module's file name, as the build names it.
inline constexpr char kPrintingModuleFile[] = "kurvograf-print.so";

}  // namespace kurvo
