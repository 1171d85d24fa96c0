// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/result_export.h"

#include <QClipboard>
#include <QDate>
#include <QFile>
#include <QGuiApplication>

#include "core/result_rows.h"
#include "export/chart_image.h"
#include "export/export_dialogs.h"
#include "export/report_pdf.h"
#include "ui/error_box.h"

namespace kurvo {

// Carries out the export commands on the window's chart and last calculation, which are held by
// reference and must outlive this object. Each command first asks for an exportable record and
// does nothing without one. The file commands then let the user choose a path, and a cancelled
// dialog ends them quietly. The writing runs inside RunCommand with the window as its parent.
ResultExport::ResultExport(QWidget* window, ChartView& chart, ExportDialogs& dialogs,
                           const LastCalculation& calculation)
    : window_(window), chart_(chart), dialogs_(dialogs), calculation_(calculation) {}

QString ResultExport::Unavailability() const {
    return QString::fromStdString(calculation_.Unavailability());
}

void ResultExport::CopyChart() {
    if (calculation_.Exportable() != nullptr) {
        QGuiApplication::clipboard()->setPixmap(ChartPixmap(chart_));
    }
}

void ResultExport::SaveChart() {
    if (calculation_.Exportable() == nullptr) {
        return;
    }
    const std::optional<QString> path = dialogs_.ChooseChartFile();
    if (path) {
        // `path` is a local captured by reference, so the command has to run before SaveChart
        // returns.
        RunCommand(window_, [this, &path] {
            SaveChartImage(chart_, QFile::encodeName(*path).toStdString());
        });
    }
}

void ResultExport::CopyResults() {
    if (const CalculationRecord* record = calculation_.Exportable()) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(ResultsText(*record)));
    }
}

void ResultExport::SaveReport() {
    // The pointer is fetched before the dialog opens and used after it closes, so the record must
    // stay in place meanwhile.
    const CalculationRecord* record = calculation_.Exportable();
    if (record == nullptr) {
        return;
    }
    const std::optional<QString> path = dialogs_.ChooseReportFile();
    if (path) {
        RunCommand(window_, [this, &path, record] {
            // encodeName turns the chosen name into the bytes the file system expects.
            WriteReportPdf(QFile::encodeName(*path).toStdString(), *record, chart_,
                           QDate::currentDate());
        });
    }
}

}  // namespace kurvo
