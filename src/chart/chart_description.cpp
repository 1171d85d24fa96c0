// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/chart_description.h"

#include "chart/mark_text.h"
#include "core/number_rules.h"
#include "core/translated_text.h"

namespace kurvo {

// Joins each point of the curve as "(x; y)", separated by commas, and fills the translated
// sentence with the title, both axis titles, the curve's title and that list. An empty curve puts
// the translated words for no points in the list's place, so the sentence stays complete.
std::string ChartDescription(const ChartReading& reading, char decimalSeparator) {
    std::string points;
    for (std::size_t i = 0; i < reading.curve.size(); ++i) {
        // The y value reads as the point's mark on the chart.
        points += (i == 0 ? "(" : ", (") + FormatGeneral(reading.curve[i].x, decimalSeparator) +
                  "; " + FormatMarkText(reading.curve[i].y, decimalSeparator) + ")";
    }
    if (reading.curve.empty()) {
        points = Translated(KURVO_TEXT("ChartDescription", "точок немає"));
    }
    return Translated(KURVO_TEXT("ChartDescription", "%1. Координати: %2 від %3. %4: %5."),
                      {reading.title, reading.leftAxisTitle, reading.bottomAxisTitle,
                       reading.curveTitle, points});
}

}  // namespace kurvo
