// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The lab report: one A4 page with the sample, the parameters, Pearson's test and the chart.

#include <QDate>
#include <optional>
#include <string>

#include "core/calculation_record.h"
#include "io/file_replacement.h"

namespace kurvo {

class ChartView;

// Writes the report of a completed calculation as a PDF file, whole or not at all, as
// WriteRenderedFile does (refusing `input`, the sample file being read); the chart, which shows
// that calculation, is drawn as vector graphics. Throws CommandFailure when the file cannot be
// written.
void WriteReportPdf(const std::string& fileName, const CalculationRecord& record, ChartView& chart,
                    const QDate& date, std::optional<FileIdentity> input = std::nullopt);

}  // namespace kurvo
