// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/report_page.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>

namespace kurvo {

// Sets a report's texts and tables down one column of a page. A ReportPage holds the column's
// edges and a cursor, y_; Line, Rows and Cells draw at the cursor and then move it down, so the
// order of calls is the order on paper. None of them stops at the footer, so the caller has to
// compare Room() with what it is about to draw. WrappedLines only computes lines, which Wrapped
// passes to Line. OneLine turns a whole run of breaks and tabs into one space.
QString OneLine(const QString& text) {
    QString flat = text;
    static const QRegularExpression breaks(QStringLiteral("[\\r\\n\\t]+"));
    return flat.replace(breaks, QStringLiteral(" "));
}

QStringList WrappedLines(const QString& text, const QFont& font, QPaintDevice* device, qreal width,
                         int maxLines) {
    const QString flat = OneLine(text);
    QTextLayout layout(flat, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Reached only when text remains after the last line allowed: with maxLines 2, the third
        // line proves the second must be marked as cut. Text that fits exactly stays unmarked.
        if (lines.size() == maxLines) {
            const QFontMetricsF metrics(font, device);
            lines.back() =
                metrics.elidedText(lines.back() + QStringLiteral(" …"), Qt::ElideRight, width);
            // Guarantees the mark whatever form the shortened text came back in.
            if (!lines.back().endsWith(QChar(0x2026))) {
                lines.back() += QChar(0x2026);
            }
            break;
        }
        // The layout's positions count in the flattened text, so the line is taken from there.
        // Trimming drops the space it was broken at.
        lines.append(flat.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

ReportPage::ReportPage(QPainter& painter, qreal left, qreal width, qreal top)
    : painter_(painter), left_(left), width_(width), y_(top) {}

void ReportPage::Line(const QString& text, const QFont& font, qreal height) {
    painter_.setFont(font);
    const QFontMetricsF metrics(font, painter_.device());
    painter_.drawText(QRectF(left_, y_, width_, height), Qt::AlignLeft | Qt::AlignVCenter,
                      metrics.elidedText(OneLine(text), Qt::ElideRight, width_));
    y_ += height;
}

void ReportPage::Wrapped(const QString& text, const QFont& font, qreal lineHeight, int maxLines) {
    // Measured with the same font, device and width that Line uses. The cursor moves by the lines
    // really made: three at a height of 12 take 36 points.
    for (const QString& line : WrappedLines(text, font, painter_.device(), width_, maxLines)) {
        Line(line, font, lineHeight);
    }
}

void ReportPage::Rows(const std::vector<LabelledText>& rows, const QFont& font, qreal labelWidth,
                      Qt::Alignment valueAlignment) {
    painter_.setFont(font);
    const QFontMetricsF metrics(font, painter_.device());
    for (const LabelledText& row : rows) {
        painter_.setPen(QColor(0xD0, 0xD0, 0xD0));
        painter_.drawLine(QPointF(left_, y_ + kReportRowHeight),
                          QPointF(left_ + width_, y_ + kReportRowHeight));
        painter_.setPen(Qt::black);
        painter_.drawText(QRectF(left_, y_, labelWidth, kReportRowHeight), Qt::AlignVCenter,
                          metrics.elidedText(row.label, Qt::ElideRight, labelWidth));
        const qreal valueWidth = width_ - labelWidth;
        painter_.drawText(QRectF(left_ + labelWidth, y_, valueWidth, kReportRowHeight),
                          Qt::AlignVCenter | valueAlignment,
                          metrics.elidedText(OneLine(row.value), Qt::ElideRight, valueWidth));
        y_ += kReportRowHeight;
    }
}

// Uses the font the painter already has, so it must be set beforehand; a preceding Line or Rows
// leaves its own. The shorter of the two lists decides how many cells are drawn.
void ReportPage::Cells(const std::vector<QString>& texts, const std::vector<qreal>& widths,
                       qreal height, int flags) {
    const QFontMetricsF metrics(painter_.font(), painter_.device());
    qreal x = left_;
    for (std::size_t c = 0; c < texts.size() && c < widths.size(); ++c) {
        const QRectF cell(x, y_, widths[c], height);
        painter_.setPen(Qt::gray);
        painter_.drawRect(cell);
        painter_.setPen(Qt::black);
        // Wrapping text is passed on whole; other text is cut to the cell less the 2 points kept
        // free on each side, so 56 points in a cell of 60.
        const QString text = (flags & Qt::TextWordWrap) != 0
                                 ? texts[c]
                                 : metrics.elidedText(texts[c], Qt::ElideRight, widths[c] - 4);
        painter_.drawText(cell.adjusted(2, 0, -2, 0), flags, text);
        x += widths[c];
    }
    y_ += height;
}

}  // namespace kurvo
