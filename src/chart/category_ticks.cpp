// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/category_ticks.h"

#include <QCategoryAxis>
#include <QStringList>

#include "chart/axis_ticks.h"

namespace kurvo {

void ShowRoundTicks(QCategoryAxis& axis, AxisRange range, char decimalSeparator) {
    range = Drawable(range);
    const std::vector<AxisTick> ticks = RoundTicks(range, decimalSeparator);
    QStringList labels;
    for (const AxisTick& tick : ticks) {
        labels.append(QString::fromStdString(tick.text));
    }
    if (labels != axis.categoriesLabels()) {
        for (const QString& label : axis.categoriesLabels()) {
            axis.remove(label);
        }
        // Each tick ends a category, so its label stands on it; the first category starts
        // outside the range, where nothing of it is drawn.
        if (!ticks.empty()) {
            const double step =
                ticks.size() > 1 ? ticks[1].value - ticks[0].value : range.maximum - range.minimum;
            axis.setStartValue(ticks.front().value - step);
        }
        for (qsizetype i = 0; i < labels.size(); ++i) {
            axis.append(labels[i], ticks[static_cast<std::size_t>(i)].value);
        }
    }
    axis.setRange(range.minimum, range.maximum);
}

}  // namespace kurvo
