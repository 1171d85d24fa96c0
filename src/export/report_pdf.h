#pragma once
// The lab report: one A4 page with the sample, the parameters, Pearson's test and the chart.

#include <QDate>
#include <QString>

#include "core/result_sheet.h"

namespace kurvo {

class ChartView;

// Writes the report as a PDF file, whole or not at all; the chart is drawn as vector graphics.
// Throws CommandFailure when the file cannot be written.
void WriteReportPdf(const QString& path, const ResultSheet& sheet, ChartView& chart,
                    const QDate& date);

}  // namespace kurvo
