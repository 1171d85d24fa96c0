// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One student's report as pages: the summary with the chart, then the working with the second
// opinion, each with its footer. A report of its own or one among others in a longer document.

#include <QDateTime>

#include "core/calculation_record.h"
#include "export/report_footer.h"

class QPagedPaintDevice;
class QPainter;

namespace kurvo {

class ChartView;

// The pages a report of a completed calculation takes.
inline constexpr int kReportPageCount = 2;

// Paints the report's pages with `painter`, whose device is A4 in points from the paper's corner:
// the first on the device's current page, each next one after a new page; `chart` shows the
// record's calculation. `placement` tells the footers where the pages stand in the document.
// False when the device could not start a page.
bool PaintReportPages(QPainter& painter, QPagedPaintDevice& device, const CalculationRecord& record,
                      ChartView& chart, const QDateTime& when,
                      const ReportPlacement& placement = {});

}  // namespace kurvo
