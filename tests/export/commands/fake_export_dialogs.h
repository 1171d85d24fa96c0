// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Export dialogs answered by the test: the chosen files, and a printer that is a PDF file or a
// CUPS queue.

#include <QPrinter>
#include <optional>

#include "export/commands/export_dialogs.h"

namespace kurvo::testing {

class FakeExportDialogs : public ExportDialogs {
  public:
    std::optional<ChartFile> ChooseChartFile() override {
        if (!chartFile) {
            return std::nullopt;
        }
        return ChartFile{*chartFile, chartScale};
    }
    std::optional<QString> ChooseReportFile(const QString& proposedName) override {
        proposedReportName = proposedName;
        return reportFile;
    }
    // Prints onto the queue `printerName` when one is given, otherwise into `printFile` as a
    // PDF; cancels when given neither.
    bool ChoosePrinter(QPrinter& printer) override {
        documentName = printer.docName();
        if (!printerName.isEmpty()) {
            printer.setPrinterName(printerName);
        } else {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printFile);
        }
        return !printFile.isEmpty() || !printerName.isEmpty();
    }

    std::optional<QString> chartFile;
    int chartScale = 1;
    std::optional<QString> reportFile;
    QString proposedReportName;
    QString printFile;
    // The printed document's name, which the print dialog's file printing proposes.
    QString documentName;
    QString printerName;
};

}  // namespace kurvo::testing
