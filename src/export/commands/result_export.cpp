// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/commands/result_export.h"

#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>

#include "core/floating_point_error.h"
#include "core/result_rows.h"
#include "export/chart_image.h"
#include "export/commands/export_dialogs.h"
#include "export/commands/printing_module.h"
#include "export/report_pdf.h"
#include "ui/windows/error_box.h"

namespace kurvo {

// Carries out the export commands on the last calculation. Each copy, save or print command asks
// calculation_ for an exportable record and does nothing when there is none; copying then goes
// straight to the clipboard, while saving and printing do their work through RunCommand. Chart,
// dialogs and calculation are kept by reference and must outlive this object.
ResultExport::ResultExport(QWidget* window, ChartView& chart, ExportDialogs& dialogs,
                           const LastCalculation& calculation,
                           std::function<void()> showCalculationTable)
    : window_(window),
      chart_(chart),
      dialogs_(dialogs),
      calculation_(calculation),
      showCalculationTable_(std::move(showCalculationTable)) {}

QString ResultExport::Unavailability() const {
    return QString::fromStdString(calculation_.Unavailability());
}

void ResultExport::CopyChart() {
    if (calculation_.Exportable() != nullptr) {
        QGuiApplication::clipboard()->setPixmap(ChartPixmap(chart_));
    }
}

void ResultExport::CopyChartForPrint() {
    if (calculation_.Exportable() != nullptr) {
        QGuiApplication::clipboard()->setImage(ChartImage(chart_, kPrintImageScale));
    }
}

void ResultExport::SaveChart() {
    // Asked before the dialog, so the user is not sent to pick a file for a chart that cannot be
    // exported.
    if (calculation_.Exportable() == nullptr) {
        return;
    }
    const std::optional<ChartFile> file = dialogs_.ChooseChartFile();
    if (file) {
        // The lambda borrows the local file, so it must have run by the time SaveChart returns.
        RunCommand(window_, [this, &file] {
            SaveChartImage(chart_, QFile::encodeName(file->path).toStdString(), file->scale);
        });
    }
}

void ResultExport::CopyResults() {
    if (const CalculationRecord* record = calculation_.Exportable()) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(ResultsText(*record)));
    }
}

void ResultExport::SaveReport() {
    const CalculationRecord* record = calculation_.Exportable();
    if (record == nullptr) {
        return;
    }
    // Taken once, before the dialog: a report begun at 23:59 and saved at 00:01 has the earlier
    // day both in its proposed name and in the time given to the writer.
    const QDateTime now = QDateTime::currentDateTime();
    const std::optional<QString> path =
        dialogs_.ChooseReportFile(ReportFileName(record->identification, now.date()));
    if (path) {
        RunCommand(window_, [this, &path, record, &now] {
            WriteReportPdf(QFile::encodeName(*path).toStdString(), *record, chart_, now);
        });
    }
}

void ResultExport::PrintReport() {
    const CalculationRecord* record = calculation_.Exportable();
    if (record == nullptr) {
        return;
    }
    // Printing to a file proposes this name, as saving the report does.
    const QString documentName = ReportDocumentName(record->identification, QDate::currentDate());
    // PrintingModule throws when the module cannot be loaded, so it is called inside the command,
    // as is the throw for a failed print.
    RunCommand(window_, [this, record, &documentName] {
        QString printerName;
        // The module calls back into this object: the first function lets the user choose the
        // printer through dialogs_, the second paints the pages and returns whether that
        // succeeded.
        const PrintOutcome outcome = PrintingModule().printPages(
            documentName, [this](QPrinter& printer) { return dialogs_.ChoosePrinter(printer); },
            [this, record](QPagedPaintDevice& printer) {
                return PaintReport(printer, *record, chart_, QDateTime::currentDateTime());
            },
            printerName);
        // Only Failed is raised as an error; with another outcome the command ends quietly.
        if (outcome == PrintOutcome::Failed) {
            throw CommandFailure("Cannot print the report on \"" + printerName.toStdString() +
                                 "\"");
        }
    });
}

}  // namespace kurvo
