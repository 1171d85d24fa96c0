// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One A4 page of a report, in points (1/72 inch) from the paper's corner: texts, label-value
// rows and tables written down a column inside the margins, in the report's font.

#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

class QPaintDevice;
class QPainter;

namespace kurvo {

inline constexpr qreal kReportPageWidth = 595;
inline constexpr qreal kReportRowHeight = 14;
inline constexpr qreal kReportPageHeight = 842;
inline constexpr qreal kReportMargin = 42;
// The footer's band above the bottom margin; the page's content ends above it.
inline constexpr qreal kReportFooterHeight = 16;
inline constexpr qreal kReportContentBottom =
    kReportPageHeight - kReportMargin - kReportFooterHeight;

// `text` on one line with every line break and tab a space.
QString OneLine(const QString& text);

// `text` broken into lines no wider than `width` on `device`; line breaks count as spaces. Beyond
// `maxLines` the last line kept ends with "…".
QStringList WrappedLines(const QString& text, const QFont& font, QPaintDevice* device, qreal width,
                         int maxLines);

struct LabelledText {
    QString label;
    QString value;
};

class ReportPage {
  public:
    // A column from `left`, `width` wide, starting at `top`.
    ReportPage(QPainter& painter, qreal left = kReportMargin,
               qreal width = kReportPageWidth - 2 * kReportMargin, qreal top = kReportMargin);

    qreal Left() const { return left_; }
    qreal Width() const { return width_; }
    qreal Y() const { return y_; }
    void MoveTo(qreal y) { y_ = y; }
    void Skip(qreal height) { y_ += height; }
    // What is left of the column above the footer.
    qreal Room() const { return kReportContentBottom - y_; }

    // One line, cut with "…" where it would leave the column.
    void Line(const QString& text, const QFont& font, qreal height);
    // Lines broken at words, at most `maxLines` of them.
    void Wrapped(const QString& text, const QFont& font, qreal lineHeight, int maxLines);
    // Label-value rows over a light rule each, `labelWidth` for the labels, the values placed by
    // `valueAlignment` in the rest of the column.
    void Rows(const std::vector<LabelledText>& rows, const QFont& font, qreal labelWidth,
              Qt::Alignment valueAlignment);
    // A row of framed cells `widths` wide from the column's left, texts placed by `flags`.
    void Cells(const std::vector<QString>& texts, const std::vector<qreal>& widths, qreal height,
               int flags);

  private:
    QPainter& painter_;
    qreal left_;
    qreal width_;
    qreal y_;
};

}  // namespace kurvo
