#include "export/result_export.h"

#include <QClipboard>
#include <QDateTime>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPrinter>

#include "core/floating_point_error.h"
#include "export/chart_image.h"
#include "export/export_dialogs.h"
#include "export/report_pdf.h"
#include "ui/error_box.h"

namespace kurvo {

ResultExport::ResultExport(QWidget* window, ChartView& chart, ExportDialogs& dialogs,
                           std::function<ResultSheet()> sheet)
    : window_(window), chart_(chart), dialogs_(dialogs), sheet_(std::move(sheet)) {}

bool ResultExport::HasResults() const {
    return sheet_().sampleSize > 0;
}

void ResultExport::CopyChart() {
    QGuiApplication::clipboard()->setPixmap(ChartPixmap(chart_));
}

void ResultExport::SaveChart() {
    const std::optional<ChartFile> file = dialogs_.ChooseChartFile();
    if (file) {
        RunCommand(window_, [this, &file] { SaveChartImage(chart_, file->path, file->scale); });
    }
}

void ResultExport::CopyResults() {
    if (HasResults()) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(ResultsText(sheet_())));
    }
}

void ResultExport::SaveReport() {
    if (!HasResults()) {
        return;
    }
    const ResultSheet sheet = sheet_();
    const QDateTime now = QDateTime::currentDateTime();
    const std::optional<QString> path =
        dialogs_.ChooseReportFile(ReportFileName(sheet.identification, now.date()));
    if (path) {
        RunCommand(window_,
                   [this, &path, &sheet, &now] { WriteReportPdf(*path, sheet, chart_, now); });
    }
}

void ResultExport::PrintReport() {
    if (!HasResults()) {
        return;
    }
    const ResultSheet sheet = sheet_();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Kurvograf: ") +
                       QString::fromStdString(sheet.identification));
    printer.setCreator(QStringLiteral("Kurvograf"));
    // The same A4 pages as the PDF, laid out from the paper's corner.
    printer.setFullPage(true);
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    if (!dialogs_.ChoosePrinter(printer)) {
        return;
    }
    // Laid out in points like the PDF; the printer still gets vector graphics.
    printer.setResolution(72);
    RunCommand(window_, [this, &printer, &sheet] {
        if (!PaintReport(printer, sheet, chart_, QDateTime::currentDateTime())) {
            throw CommandFailure("Cannot print the report on \"" +
                                 printer.printerName().toStdString() + "\"");
        }
    });
}

}  // namespace kurvo
