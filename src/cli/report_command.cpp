// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// --report: one sample file loaded and calculated as the window does, plotted on a chart that is
// shown nowhere, and written as the PDF report.

#include "cli/report_command.h"

#include <QString>
#include <exception>

#include "chart/plot_results.h"
#include "cli/file_calculation.h"
#include "cli/report_chart.h"
#include "core/floating_point_error.h"
#include "export/report_pdf.h"
#include "io/file_replacement.h"

namespace kurvo {

std::string WriteReportFile(const std::string& sampleFile, const std::string& identification,
                            const std::string& pdfFile) {
    ReportChart chart;
    // Taken before reading: the report must not replace the sample, under any name.
    const std::optional<FileIdentity> input = IdentityOf(sampleFile);
    const FileCalculation calculation = CalculateSampleFile(
        sampleFile, identification,
        [&chart](const AnalysisState& state) { PlotResults(state, chart.View()); });
    if (calculation.status != FileStatus::Calculated) {
        return calculation.message;
    }
    try {
        WriteReportPdf(pdfFile, calculation.record, chart.View(), QDateTime::currentDateTime(),
                       input);
    } catch (const std::exception& failure) {
        return MessageLine(ErrorBoxText(failure.what()));
    }
    return {};
}

}  // namespace kurvo
