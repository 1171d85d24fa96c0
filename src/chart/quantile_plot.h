// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The normal Q–Q plot of the second opinion: the ordered sample against the normal scores, with
// the line x̄ + s·z a normal sample would follow.

#include <QChartView>
#include <functional>

#include "core/second_opinion.h"

class QCategoryAxis;
class QLineSeries;
class QScatterSeries;

namespace kurvo {

class QuantilePlot : public QChartView {
    Q_OBJECT

  public:
    // fonts: the window's font at a pixel height.
    QuantilePlot(QWidget* parent, std::function<QFont(int pixels)> fonts);

    // Plots the opinion's quantiles and its line; an opinion without quantiles empties the plot.
    void Show(const SecondOpinion& opinion);

  private:
    void SetUpAxes();

    std::function<QFont(int pixels)> fonts_;
    QScatterSeries* points_ = nullptr;
    QLineSeries* line_ = nullptr;
    QCategoryAxis* bottomAxis_ = nullptr;
    QCategoryAxis* leftAxis_ = nullptr;
};

}  // namespace kurvo
