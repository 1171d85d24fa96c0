// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The class report: the class table first (a row per file, a stopped file with its message, and
// the page each student's report starts on), then every calculated student's report pages, each
// page's footer saying whose it is and where it stands.

#include <QDateTime>
#include <optional>
#include <string>
#include <vector>

#include "core/analysis_state.h"
#include "core/calculation_record.h"
#include "core/class_table.h"
#include "io/file_replacement.h"

class QPagedPaintDevice;

namespace kurvo {

class ChartView;

// One file of the class, in the order the report prints them.
struct ClassReportFile {
    ClassRow row;
    // A calculated file's record and the state its chart is plotted from; null for one that
    // stopped, which has its row only.
    const CalculationRecord* record = nullptr;
    const AnalysisState* plotted = nullptr;
};

// Paints the report onto `device` (A4 from the paper's corner at 72 dots per inch), plotting each
// student's results on `chart` for that student's pages; false when the device failed.
bool PaintClassReport(QPagedPaintDevice& device, const std::vector<ClassReportFile>& files,
                      ChartView& chart, const QDateTime& when);

// Writes the class report as a PDF file, whole or not at all, as WriteRenderedFile does (refusing
// `input`, a file being read). Throws CommandFailure when the file cannot be written.
void WriteClassReportPdf(const std::string& fileName, const std::vector<ClassReportFile>& files,
                         ChartView& chart, const QDateTime& when,
                         std::optional<FileIdentity> input = std::nullopt);

}  // namespace kurvo
