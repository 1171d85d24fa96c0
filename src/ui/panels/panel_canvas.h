// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A widget that keeps what is painted on it, like a bitmap of its own size, until painted over.

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

class QPainter;

namespace kurvo {

class PanelCanvas : public QWidget {
    Q_OBJECT

  public:
    // A fixed-size widget with a canvas of that size, white like a fresh bitmap.
    PanelCanvas(QSize size, QWidget* parent);

    void SetBrushColor(QRgb color) { brushColor_ = color; }
    QRgb BrushColor() const { return brushColor_; }
    void SetPenColor(QRgb color) { penColor_ = color; }
    QRgb PenColor() const { return penColor_; }
    // Tahoma at `points` points, 96 pixels per inch.
    void SetFontSize(int points) { fontSize_ = points; }
    int FontSize() const { return fontSize_; }

    // Fills x1..x2-1, y1..y2-1 with the brush colour and frames it with a 1-pixel line of the
    // pen colour on its outermost pixels.
    void Rectangle(int x1, int y1, int x2, int y2);
    // Paints the text with its top-left corner at (x, y) in the current font, over its text cell
    // filled with the brush colour first.
    void TextOut(int x, int y, const QString& text);
    // Width and height of the text cell in the current font.
    QSize TextExtent(const QString& text) const;
    int TextWidth(const QString& text, int points) const;
    // Where the text's ink lies, relative to the top-left corner of its text cell.
    QRect InkBounds(const QString& text, int points) const;

    // The texts painted and not yet painted over, in the order they were painted.
    QStringList Texts() const;

    // What the widget shows, as a bitmap in device pixels: one per canvas pixel at a device pixel
    // ratio of 1.
    QImage Image() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    // The device pixels per canvas pixel of the screen the widget is on.
    virtual qreal PixelRatio() const { return devicePixelRatioF(); }

  private:
    // One painting call with the colours and font size it was made with.
    struct Step {
        bool text;
        QRect area;  // the rectangle, or the text cell
        QString content;
        QRgb brushColor;
        QRgb penColor;
        int fontSize;
    };

    void Record(Step step);
    static void Render(QPainter& painter, const Step& step);
    // The white canvas and every step on it.
    void Paint(QPainter& painter) const;

    // Everything painted and not yet painted over, in order.
    std::vector<Step> steps_;
    QRgb brushColor_;
    QRgb penColor_;
    int fontSize_;
};

// One piece of a panel's painted text: the text at (x, y) in Tahoma at `points` points.
struct PanelPiece {
    int points;
    int x;
    int y;
    QString text;
};

// Paints the pieces opaque, in order: a later piece covers an earlier one where they overlap.
void PaintPieces(PanelCanvas& canvas, const std::vector<PanelPiece>& pieces);

// Fills the whole canvas with the panel colour inside a grey frame; later text is painted opaque
// in the panel colour.
void PaintEmptyPanel(PanelCanvas& canvas);

}  // namespace kurvo
