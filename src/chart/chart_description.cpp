// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/chart_description.h"

#include "chart/mark_text.h"
#include "core/number_rules.h"

namespace kurvo {
namespace {

constexpr int kDescribedDigits = 15;

}  // namespace

std::string ChartDescription(const ChartReading& reading, char decimalSeparator) {
    std::string text = reading.title + ". Координати: " + reading.leftAxisTitle + " від " +
                       reading.bottomAxisTitle + ". " + reading.curveTitle + ": ";
    if (reading.curve.empty()) {
        return text + "точок немає.";
    }
    for (std::size_t i = 0; i < reading.curve.size(); ++i) {
        const double x = reading.curve[i].x;
        // The y value reads as the point's mark on the chart.
        text += (i == 0 ? "(" : ", (") +
                (reading.xDecimals < 0
                     ? FormatGeneral(x, decimalSeparator)
                     : FormatFixed(x, kDescribedDigits, reading.xDecimals, decimalSeparator)) +
                "; " + FormatMarkText(reading.curve[i].y, decimalSeparator) + ")";
    }
    return text + ".";
}

}  // namespace kurvo
