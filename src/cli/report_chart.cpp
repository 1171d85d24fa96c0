// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/report_chart.h"

#include "look/fonts.h"

namespace kurvo {
namespace {

// The chart's size in the window, so the report shows the same proportions and labels.
constexpr QSize kChartSize(889, 569);

QtMessageHandler previousHandler = nullptr;

// The offscreen platform reports that it ignores size hints, which is no news to a user.
void DropSizeHintNotice(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!text.contains(QLatin1String("propagateSizeHints"))) {
        previousHandler(type, context, text);
    }
}

QtMessageHandler DropSizeHintNotices() {
    previousHandler = qInstallMessageHandler(&DropSizeHintNotice);
    return previousHandler;
}

QString ChartFamily() {
    RegisterTahoma();
    return TahomaPixels(11).family();
}

}  // namespace

ReportChart::ReportChart()
    : previousHandler_(DropSizeHintNotices()), chart_(nullptr, ChartFamily()) {
    chart_.resize(kChartSize);
    // The chart lays itself out for its size only once shown.
    chart_.setAttribute(Qt::WA_DontShowOnScreen);
    chart_.show();
}

ReportChart::~ReportChart() {
    qInstallMessageHandler(previousHandler_);
}

}  // namespace kurvo
