// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// --report: one sample file loaded and calculated as the window does, plotted on a chart that is
// shown nowhere, and written as the PDF report.

#include "cli/report_command.h"

#include <QScopeGuard>
#include <QString>
#include <exception>

#include "chart/chart_view.h"
#include "chart/plot_results.h"
#include "cli/file_calculation.h"
#include "core/floating_point_error.h"
#include "export/report_pdf.h"
#include "io/file_replacement.h"
#include "look/fonts.h"

namespace kurvo {
namespace {

// The chart's size in the window, so the report shows the same proportions and labels.
constexpr QSize kChartSize(889, 569);

QtMessageHandler previousHandler = nullptr;

// The offscreen platform reports that it ignores size hints, which is no news to a user.
void DropSizeHintNotice(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.contains(QLatin1String("propagateSizeHints"))) {
        previousHandler(type, context, text);
    }
}

// The chart lays itself out for its size only once shown; shown nowhere, even on a display.
void ShowNowhere(ChartView& chart) {
    chart.setAttribute(Qt::WA_DontShowOnScreen);
    chart.show();
}

}  // namespace

std::string WriteReportFile(const std::string& sampleFile, const std::string& identification,
                            const std::string& pdfFile) {
    RegisterTahoma();
    // Laid out again for paper, the shown chart passes on its new size hints too.
    previousHandler = qInstallMessageHandler(&DropSizeHintNotice);
    const auto restoreHandler = qScopeGuard([] { qInstallMessageHandler(previousHandler); });
    ChartView chart(nullptr, TahomaPixels(11).family());
    chart.resize(kChartSize);
    ShowNowhere(chart);
    // Taken before reading: the report must not replace the sample, under any name.
    const std::optional<FileIdentity> input = IdentityOf(sampleFile);
    const FileCalculation calculation =
        CalculateSampleFile(sampleFile, identification,
                            [&chart](const AnalysisState& state) { PlotResults(state, chart); });
    if (calculation.status != FileStatus::Calculated) {
        return calculation.message;
    }
    try {
        WriteReportPdf(pdfFile, calculation.record, chart, QDateTime::currentDateTime(), input);
    } catch (const std::exception& failure) {
        return MessageLine(ErrorBoxText(failure.what()));
    }
    return {};
}

}  // namespace kurvo
