// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/report_pages.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include "export/report_summary_page.h"
#include "export/report_working_page.h"

namespace kurvo {

// Paints the summary page and its footer, starts a new device page while the painter stays active,
// then paints the working page with its footer. Each footer must come before the next newPage,
// because painting goes to the device's current page.
bool PaintReportPages(QPainter& painter, QPagedPaintDevice& device, const CalculationRecord& record,
                      ChartView& chart, const QDateTime& when, const ReportPlacement& placement) {
    const QString owner = QString::fromStdString(record.identification);
    PaintSummaryPage(painter, record, chart, when);
    PaintPageFooter(painter, owner, 1, kReportPageCount, placement, when);
    if (!device.newPage()) {
        return false;
    }
    PaintWorkingPage(painter, record);
    PaintPageFooter(painter, owner, 2, kReportPageCount, placement, when);
    return true;
}

}  // namespace kurvo
