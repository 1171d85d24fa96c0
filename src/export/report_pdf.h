// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// export/: the results rendered in memory and written whole (chart pictures, the PDF report),
// without a window: the command line uses it too.
//
// The lab report: A4 pages with the sample, the parameters, Pearson's test and the chart, then a
// page with the working behind the test and a second opinion on the sample, and a footer naming
// the program and the time; one painting for the PDF file and the printer.

#include <QDateTime>
#include <QString>
#include <optional>
#include <string>

#include "core/calculation_record.h"
#include "io/file_replacement.h"

class QPagedPaintDevice;

namespace kurvo {

class ChartView;

// "Kurvograf 1.0 · 16.12.2026 14:05"
QString ReportFooter(const QDateTime& when);

// The name a save dialog proposes: the identification made safe for a file name, and the date.
QString ReportFileName(const std::string& identification, const QDate& date);

// Paints the report's pages onto `device` (a PDF writer or a printer, A4 from the paper's corner
// at 72 dots per inch, so that a device unit is a point); false when it failed.
bool PaintReport(QPagedPaintDevice& device, const CalculationRecord& record, ChartView& chart,
                 const QDateTime& when);

// Writes the report of a completed calculation as a PDF file, whole or not at all, as
// WriteRenderedFile does (refusing `input`, the sample file being read); the chart, which shows
// that calculation, is drawn as vector graphics. Throws CommandFailure when the file cannot be
// written.
void WriteReportPdf(const std::string& fileName, const CalculationRecord& record, ChartView& chart,
                    const QDateTime& when, std::optional<FileIdentity> input = std::nullopt);

}  // namespace kurvo
