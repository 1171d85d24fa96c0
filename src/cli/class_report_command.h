// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The class report of a class's files: written from the class window, or by --class-report.

#include <QDateTime>
#include <string>
#include <vector>

#include "cli/class_member.h"

namespace kurvo {

class ChartView;

// Writes the class report of `members` in this order to `pdfFile` (its bytes as the system names
// it), plotting each calculated member's results on `chart`; none of the members' files is ever
// replaced by it. Throws CommandFailure when the file cannot be written.
void WriteClassReport(const std::string& pdfFile, const std::vector<ClassMember>& members,
                      ChartView& chart, const QDateTime& when);

struct ClassReportRun {
    std::vector<ClassMember> members;
    // The error text (one line) when the report could not be written; empty when it was.
    std::string failure;
};

// --class-report: calculates each file as --results does and writes the class report, stopped
// files marked in it. Needs a QApplication, on any platform (offscreen will do).
ClassReportRun RunClassReport(const std::vector<std::string>& files, const std::string& pdfFile);

}  // namespace kurvo
