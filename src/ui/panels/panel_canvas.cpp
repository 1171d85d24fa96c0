// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/panels/panel_canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "look/colors.h"
#include "look/fonts.h"

namespace kurvo {

PanelCanvas::PanelCanvas(QSize size, QWidget* parent)
    : QWidget(parent), brushColor_(qRgb(255, 255, 255)), penColor_(qRgb(0, 0, 0)), fontSize_(8) {
    setFixedSize(size);
    // The painting covers the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PanelCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    const QRect outer(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    if (outer.isEmpty()) {
        return;
    }
    Record({false, outer, {}, brushColor_, penColor_, fontSize_});
}

void PanelCanvas::TextOut(int x, int y, const QString& text) {
    const QRect cell(QPoint(x, y), TextExtent(text));
    Record({true, cell, text, brushColor_, penColor_, fontSize_});
}

QSize PanelCanvas::TextExtent(const QString& text) const {
    const QFontMetrics metrics(TahomaPoints(fontSize_));
    return {metrics.horizontalAdvance(text), metrics.height()};
}

int PanelCanvas::TextWidth(const QString& text, int points) const {
    return QFontMetrics(TahomaPoints(points)).horizontalAdvance(text);
}

QRect PanelCanvas::InkBounds(const QString& text, int points) const {
    const QFontMetrics metrics(TahomaPoints(points));
    return metrics.tightBoundingRect(text).translated(0, metrics.ascent());
}

void PanelCanvas::Record(Step step) {
    // A step wholly painted over is gone for good; dropping it keeps the list as short as what
    // shows.
    std::erase_if(steps_,
                  [&step](const Step& earlier) { return step.area.contains(earlier.area); });
    update(step.area);
    steps_.push_back(std::move(step));
}

void PanelCanvas::Render(QPainter& painter, const Step& step) {
    if (!step.text) {
        painter.fillRect(step.area, QColor(step.penColor));
        painter.fillRect(step.area.adjusted(1, 1, -1, -1), QColor(step.brushColor));
        return;
    }
    const QFont font = TahomaPoints(step.fontSize);
    painter.fillRect(step.area, QColor(step.brushColor));
    painter.setFont(font);
    painter.setPen(QColor(kWindowTextColor));
    painter.drawText(QPoint(step.area.x(), step.area.y() + QFontMetrics(font).ascent()),
                     step.content);
}

void PanelCanvas::Paint(QPainter& painter) const {
    painter.fillRect(rect(), QColor(qRgb(255, 255, 255)));
    for (const Step& step : steps_) {
        Render(painter, step);
    }
}

QStringList PanelCanvas::Texts() const {
    QStringList texts;
    for (const Step& step : steps_) {
        if (step.text) {
            texts.append(step.content);
        }
    }
    return texts;
}

QImage PanelCanvas::Image() const {
    const qreal ratio = PixelRatio();
    QImage image(size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    Paint(painter);
    return image;
}

void PanelCanvas::paintEvent(QPaintEvent* /*event*/) {
    // Painted afresh from the steps rather than kept as a bitmap: the steps are few, and the
    // painter is already at the screen's density, so the panel is as crisp as the labels.
    QPainter painter(this);
    Paint(painter);
}

void PaintPieces(PanelCanvas& canvas, const std::vector<PanelPiece>& pieces) {
    for (const PanelPiece& piece : pieces) {
        canvas.SetFontSize(piece.points);
        canvas.TextOut(piece.x, piece.y, piece.text);
    }
}

void PaintEmptyPanel(PanelCanvas& canvas) {
    canvas.SetBrushColor(kButtonFaceColor);
    canvas.SetPenColor(kGrayColor);
    canvas.Rectangle(0, 0, canvas.width(), canvas.height());
}

}  // namespace kurvo
