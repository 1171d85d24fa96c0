// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// export/: the results rendered in memory and written whole (chart pictures, the PDF report),
// without a window: the command line uses it too.
//
// The lab report as a document of its own: a PDF file, or the pages a printer is given.

#include <QDateTime>
#include <QString>
#include <optional>
#include <string>

#include "core/calculation_record.h"
#include "io/file_replacement.h"

class QPagedPaintDevice;
class QPdfWriter;

namespace kurvo {

class ChartView;

// The name a save dialog proposes: the identification made safe for a file name, and the date.
QString ReportFileName(const std::string& identification, const QDate& date);

// The printed report's document name: the name "Зберегти звіт…" proposes, with ".pdf", which a
// print dialog's printing to a file proposes in turn.
QString ReportDocumentName(const std::string& identification, const QDate& date);

// Makes `pdf` the device the report's pages are painted on: A4 from the paper's corner, a device
// unit a point.
void SetUpReportPdf(QPdfWriter& pdf, const QString& title);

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
