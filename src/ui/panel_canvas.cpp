#include "ui/panel_canvas.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include "ui/colors.h"
#include "ui/fonts.h"

namespace kurvo {

PanelCanvas::PanelCanvas(QSize size, QWidget* parent)
    : QWidget(parent),
      image_(size, QImage::Format_RGB32),
      brushColor_(qRgb(255, 255, 255)),
      penColor_(qRgb(0, 0, 0)),
      fontSize_(8) {
    image_.fill(brushColor_);
    setFixedSize(size);
    // The bitmap covers the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PanelCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    const QRect outer(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    if (outer.isEmpty()) {
        return;
    }
    QPainter painter(&image_);
    painter.fillRect(outer, QColor(penColor_));
    painter.fillRect(outer.adjusted(1, 1, -1, -1), QColor(brushColor_));
    update(outer);
}

void PanelCanvas::TextOut(int x, int y, const QString& text) {
    const QFont font = TahomaPoints(fontSize_);
    const QFontMetrics metrics(font, &image_);
    const QRect cell(x, y, metrics.horizontalAdvance(text), metrics.height());
    QPainter painter(&image_);
    painter.fillRect(cell, QColor(brushColor_));
    painter.setFont(font);
    painter.setPen(QColor(kWindowTextColor));
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
    update(cell);
}

QSize PanelCanvas::TextExtent(const QString& text) const {
    const QFontMetrics metrics(TahomaPoints(fontSize_), &image_);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

int PanelCanvas::TextWidth(const QString& text, int points) const {
    return QFontMetrics(TahomaPoints(points), &image_).horizontalAdvance(text);
}

void PanelCanvas::paintEvent(QPaintEvent* event) {
    QPainter(this).drawImage(event->rect(), image_, event->rect());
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
    canvas.Rectangle(0, 0, canvas.Image().width(), canvas.Image().height());
}

}  // namespace kurvo
