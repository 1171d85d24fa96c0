// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The chart a report is drawn from when the main window's chart does not show its calculation:
// the window's chart size and font, laid out but shown nowhere, even on a display.

#include <QtGlobal>

#include "chart/chart_view.h"

namespace kurvo {

class ReportChart {
  public:
    // Needs a QApplication. While it lives, the offscreen platform's notice that it ignores size
    // hints, which a chart laid out again for paper sends, stays out of the program's output.
    ReportChart();
    ~ReportChart();
    ReportChart(const ReportChart&) = delete;
    ReportChart& operator=(const ReportChart&) = delete;

    ChartView& View() { return chart_; }

  private:
    QtMessageHandler previousHandler_;
    ChartView chart_;
};

}  // namespace kurvo
