#include "app/report_command.h"

#include <exception>

#include "app/report_pdf.h"
#include "app/sample_file_check.h"
#include "chart/chart_view.h"
#include "chart/plot_results.h"
#include "core/floating_point_error.h"
#include "ui/fonts.h"

namespace kurvo {
namespace {

// The chart's size in the window, so the report shows the same proportions and labels.
constexpr QSize kChartSize(889, 569);

}  // namespace

std::string WriteReportFile(const std::string& sampleFile, const std::string& identification,
                            const QString& pdfPath) {
    RegisterTahoma();
    ChartView chart(nullptr, TahomaPixels(11).family());
    chart.resize(kChartSize);
    // The chart lays itself out only once shown; shown nowhere, even on a real display.
    chart.setAttribute(Qt::WA_DontShowOnScreen);
    chart.show();
    const SampleCheck check =
        CheckSampleFile(sampleFile, identification,
                        [&chart](const AnalysisState& state) { PlotResults(state, chart); });
    if (check.status != CheckStatus::Calculated) {
        return check.message;
    }
    try {
        WriteReportPdf(pdfPath, check.sheet, chart, QDate::currentDate());
    } catch (const std::exception& failure) {
        return MessageLine(ErrorBoxText(failure.what()));
    }
    return {};
}

}  // namespace kurvo
