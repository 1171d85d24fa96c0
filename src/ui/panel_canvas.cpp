/*
 * Paints frames and text cells into a bitmap of the widget's size and copies that bitmap to the
 * screen on paint events. Each painting call becomes a step holding the colours and font size then
 * in force, so a setter affects later calls only. A step is drawn at once and also kept in a list,
 * from which the bitmap is rebuilt when the device pixel ratio changes.
 */
#include "ui/panel_canvas.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "ui/colors.h"
#include "ui/fonts.h"

namespace kurvo {

PanelCanvas::PanelCanvas(QSize size, QWidget* parent)
    : QWidget(parent), brushColor_(qRgb(255, 255, 255)), penColor_(qRgb(0, 0, 0)), fontSize_(8) {
    setFixedSize(size);
    // The bitmap covers the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    RenderAt(devicePixelRatioF());
}

void PanelCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    // x2 and y2 are exclusive while QRect's corner is inclusive: Rectangle(0, 0, 10, 5) covers
    // columns 0..9 and rows 0..4. Equal or reversed corners give an empty area, which records
    // nothing.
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
    const QFontMetrics metrics(TahomaPoints(fontSize_), &image_);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

int PanelCanvas::TextWidth(const QString& text, int points) const {
    return QFontMetrics(TahomaPoints(points), &image_).horizontalAdvance(text);
}

QRect PanelCanvas::InkBounds(const QString& text, int points) const {
    const QFontMetrics metrics(TahomaPoints(points), &image_);
    // tightBoundingRect counts from the baseline; adding the ascent counts from the cell's top, so
    // an ink top of -12 with an ascent of 16 becomes 4.
    return metrics.tightBoundingRect(text).translated(0, metrics.ascent());
}

void PanelCanvas::Record(Step step) {
    // A step wholly painted over is gone for good; dropping it keeps the list as short as what
    // shows.
    std::erase_if(steps_,
                  [&step](const Step& earlier) { return step.area.contains(earlier.area); });
    Render(step);
    update(step.area);
    // The move comes last because rendering and the update still read the step.
    steps_.push_back(std::move(step));
}

void PanelCanvas::Render(const Step& step) {
    QPainter painter(&image_);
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

void PanelCanvas::RenderAt(qreal devicePixelRatio) {
    image_ = QImage(size() * devicePixelRatio, QImage::Format_RGB32);
    // Set before the steps run, so that Render's painter keeps working in canvas coordinates at
    // any density.
    image_.setDevicePixelRatio(devicePixelRatio);
    image_.fill(qRgb(255, 255, 255));
    for (const Step& step : steps_) {
        Render(step);
    }
}

void PanelCanvas::paintEvent(QPaintEvent* event) {
    if (PixelRatio() != image_.devicePixelRatio()) {
        RenderAt(PixelRatio());
    }
    // The whole bitmap, clipped to what needs painting: at a fractional ratio a part of it
    // would not fall on whole device pixels.
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawImage(QRectF(rect()), image_);
}

void PaintPiece(PanelCanvas& canvas, int points, int x, int y, const QString& text) {
    canvas.SetFontSize(points);
    canvas.TextOut(x, y, text);
}

void PaintEmptyPanel(PanelCanvas& canvas) {
    canvas.SetBrushColor(kButtonFaceColor);
    canvas.SetPenColor(kGrayColor);
    // Covers the whole canvas, so Record drops the earlier steps lying within it.
    canvas.Rectangle(0, 0, canvas.width(), canvas.height());
}

}  // namespace kurvo
