// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The printing module: the print dialog and the printer the report's pages are painted on. The
// program loads it when the user first prints.
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

#include "print/print_entries.h"

KURVO_PRINTING_NOTE(KURVO_PRINTING_INTERFACE);

extern "C" Q_DECL_EXPORT bool KurvoChoosePrinter(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    dialog.setWindowTitle(QCoreApplication::translate("ReportPrinter", "Друкувати звіт"));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    return dialog.exec() == QDialog::Accepted;
}

extern "C" Q_DECL_EXPORT kurvo::PrintOutcome KurvoPrintPages(
    const QString& documentName, const std::function<bool(QPrinter&)>& choose,
    const std::function<bool(QPagedPaintDevice&)>& paint, QString& printerName) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    printer.setCreator(QStringLiteral("Kurvograf"));
    // The same A4 pages as the PDF, laid out from the paper's corner.
    printer.setFullPage(true);
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    if (!choose(printer)) {
        return kurvo::PrintOutcome::Cancelled;
    }
    // Laid out in points like the PDF; the printer still gets vector graphics.
    printer.setResolution(72);
    printerName = printer.printerName();
    return paint(printer) ? kurvo::PrintOutcome::Printed : kurvo::PrintOutcome::Failed;
}

// Both entries keep to the types the program calls them with.
static_assert(std::is_same_v<decltype(&KurvoChoosePrinter), kurvo::ChoosePrinterEntry>);
static_assert(std::is_same_v<decltype(&KurvoPrintPages), kurvo::PrintPagesEntry>);
