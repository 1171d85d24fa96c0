// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/plot_centred_chart.h"

#include <QGraphicsTextItem>
#include <algorithm>

namespace kurvo {

bool PlotCentredChart::event(QEvent* event) {
    const bool handled = QChart::event(event);
    CentreTitle();
    return handled;
}

QGraphicsTextItem* PlotCentredChart::TitleItem() const {
    // The title is the chart's one direct child that is a text item.
    for (QGraphicsItem* child : childItems()) {
        QGraphicsObject* object = child->toGraphicsObject();
        if (auto* text = qobject_cast<QGraphicsTextItem*>(object)) {
            return text;
        }
    }
    return nullptr;
}

void PlotCentredChart::CentreTitle() {
    QGraphicsTextItem* title = TitleItem();
    const QRectF plot = plotArea();
    if (title == nullptr || plot.isEmpty()) {
        return;
    }
    const qreal width = title->boundingRect().width();
    const qreal centred = plot.center().x() - width / 2;
    // A title wider than the plotting area still stays inside the chart.
    const qreal x = std::clamp(centred, 0.0, std::max<qreal>(0.0, size().width() - width));
    if (title->pos().x() != x) {
        title->setPos(x, title->pos().y());
    }
}

}  // namespace kurvo
