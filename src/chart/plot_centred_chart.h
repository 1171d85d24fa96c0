// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A chart whose title stands centred over the plotting area. Qt centres it over the whole
// chart, which also holds the left axis' labels and title, and so sets it off to the left.

#include <QChart>

class QGraphicsTextItem;

namespace kurvo {

class PlotCentredChart : public QChart {
  public:
    PlotCentredChart() = default;

  protected:
    // Every layout pass (a resize, a new title, new axis labels) runs through here.
    bool event(QEvent* event) override;

  private:
    QGraphicsTextItem* TitleItem() const;
    void CentreTitle();
};

}  // namespace kurvo
