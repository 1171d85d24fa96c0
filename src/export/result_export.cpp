#include "export/result_export.h"

#include <QClipboard>
#include <QDate>
#include <QGuiApplication>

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
    const std::optional<QString> path = dialogs_.ChooseChartFile();
    if (path) {
        RunCommand(window_, [this, &path] { SaveChartImage(chart_, *path); });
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
    const std::optional<QString> path = dialogs_.ChooseReportFile();
    if (path) {
        RunCommand(window_, [this, &path] {
            WriteReportPdf(*path, sheet_(), chart_, QDate::currentDate());
        });
    }
}

}  // namespace kurvo
