// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/class_report_command.h"

#include <exception>

#include "cli/report_chart.h"
#include "core/floating_point_error.h"
#include "export/class_report_pdf.h"

namespace kurvo {

// Calculates a class's files and writes their joint PDF. RunClassReport fills the members first,
// then WriteClassReport describes each by its row and, when it was calculated and plotted, by
// pointers to its record and state.
void WriteClassReport(const std::string& pdfFile, const std::vector<ClassMember>& members,
                      ChartView& chart, const QDateTime& when) {
    std::vector<ClassReportFile> files;
    std::optional<FileIdentity> input;
    const std::optional<FileIdentity> target = IdentityOf(pdfFile);
    for (const ClassMember& member : members) {
        const bool reported =
            member.calculation.status == FileStatus::Calculated && member.Plotted();
        // Null pointers leave a stopped member with its row alone. The others point into members,
        // which must stay unchanged until the PDF is written.
        files.push_back({RowOf(member), reported ? &member.calculation.record : nullptr,
                         reported ? &member.plotted : nullptr});
        // The writer refuses one file being read: the one the report's name already names.
        if (target && IdentityOf(member.calculation.file) == target) {
            input = target;
        }
    }
    WriteClassReportPdf(pdfFile, files, chart, when, input);
}

ClassReportRun RunClassReport(const std::vector<std::string>& files, const std::string& pdfFile) {
    ReportChart chart;
    ClassReportRun run;
    for (const std::string& file : files) {
        run.members.push_back(CalculateClassMember(file));
    }
    // Only the writing is guarded, so a failure here still returns the members already calculated,
    // along with its text.
    try {
        WriteClassReport(pdfFile, run.members, chart.View(), QDateTime::currentDateTime());
    } catch (const std::exception& failure) {
        run.failure = MessageLine(ErrorBoxText(failure.what()));
    }
    return run;
}

}  // namespace kurvo
