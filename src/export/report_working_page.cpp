// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/report_working_page.h"

#include <QPainter>
#include <array>

#include "core/decimal_separator.h"
#include "core/interval_table_text.h"
#include "core/second_opinion_text.h"

namespace kurvo {
namespace {

constexpr qreal kPageWidth = 595;
constexpr qreal kRowHeight = 14;
constexpr qreal kHeaderHeight = 26;
// Shares of the width per column: №, two bounds, x, m, Pu, u, φ, P, m′, the term.
constexpr std::array<qreal, kIntervalTableColumns> kColumnShares = {6, 9, 9, 7, 5, 8,
                                                                    6, 8, 8, 8, 11};

// The report's one font lacks a few letters the window's texts use; on paper they are drawn
// with the nearest letters it has, so the page keeps a single font.
QString Text(const std::string& utf8) {
    QString text = QString::fromStdString(utf8);
    const std::pair<const char*, const char*> standIns[] = {
        {"x\u0304", "x сер."},
        {"X\u0304", "X сер."},
        {"φ", "ф"},
        {"χ", "х"},
        {"Σ", "Разом"},
        {"′", "'"},
    };
    for (const auto& [missing, drawn] : standIns) {
        text.replace(QString::fromUtf8(missing), QString::fromUtf8(drawn));
    }
    return text;
}

class WorkingPage {
  public:
    WorkingPage(QPainter& painter, qreal margin, const ReportFonts& fonts)
        : painter_(painter),
          fonts_(fonts),
          left_(margin),
          width_(kPageWidth - 2 * margin),
          y_(margin) {}

    void Heading(const QString& text, qreal points) {
        painter_.setFont(fonts_(points, true));
        painter_.drawText(QRectF(left_, y_, width_, points * 1.8), Qt::AlignLeft | Qt::AlignVCenter,
                          text);
        y_ += points * 1.8;
    }

    void Paragraph(const QString& text) {
        painter_.setFont(fonts_(9, false));
        const QRectF box(left_, y_, width_, 400);
        const QRectF used = painter_.boundingRect(box, Qt::TextWordWrap, text);
        painter_.drawText(box, Qt::TextWordWrap, text);
        y_ += used.height() + 2;
    }

    void Table(const IntervalTableText& table) {
        qreal total = 0;
        for (qreal share : kColumnShares) {
            total += share;
        }
        std::array<qreal, kIntervalTableColumns> widths{};
        for (std::size_t c = 0; c < widths.size(); ++c) {
            widths[c] = width_ * kColumnShares[c] / total;
        }
        painter_.setFont(fonts_(9, true));
        Row(IntervalTableHeader(), widths, kHeaderHeight, Qt::AlignCenter | Qt::TextWordWrap);
        painter_.setFont(fonts_(9, false));
        for (const IntervalTableRow& row : table.rows) {
            Row(row, widths, kRowHeight, Qt::AlignRight | Qt::AlignVCenter);
        }
        y_ += 6;
    }

    void Lines(const std::vector<OpinionLine>& lines) {
        painter_.setFont(fonts_(9, false));
        const qreal labelWidth = width_ * 0.55;
        for (const OpinionLine& line : lines) {
            painter_.setPen(QColor(0xF0, 0xF0, 0xF0));
            painter_.drawLine(QPointF(left_, y_ + kRowHeight),
                              QPointF(left_ + width_, y_ + kRowHeight));
            painter_.setPen(Qt::black);
            painter_.drawText(QRectF(left_, y_, labelWidth, kRowHeight), Qt::AlignVCenter,
                              Text(line.label));
            painter_.drawText(QRectF(left_ + labelWidth, y_, width_ - labelWidth, kRowHeight),
                              Qt::AlignVCenter | Qt::AlignLeft, Text(line.value));
            y_ += kRowHeight;
        }
    }

  private:
    void Row(const IntervalTableRow& texts, const std::array<qreal, kIntervalTableColumns>& widths,
             qreal height, int flags) {
        qreal x = left_;
        for (std::size_t c = 0; c < texts.size(); ++c) {
            const QRectF cell(x, y_, widths[c], height);
            painter_.setPen(Qt::gray);
            painter_.drawRect(cell);
            painter_.setPen(Qt::black);
            painter_.drawText(cell.adjusted(2, 0, -2, 0), flags, Text(texts[c]));
            x += widths[c];
        }
        y_ += height;
    }

    QPainter& painter_;
    const ReportFonts& fonts_;
    qreal left_;
    qreal width_;
    qreal y_;
};

}  // namespace

void PaintWorkingPage(QPainter& painter, const CalculationRecord& record, qreal margin,
                      const ReportFonts& fonts) {
    const char separator = DecimalSeparator();
    WorkingPage page(painter, margin, fonts);
    page.Heading(QStringLiteral("Таблиця розрахунку X²"), 13);
    const IntervalTableText table = MakeIntervalTableText(record, separator);
    page.Table(table);
    for (const std::string& note : table.notes) {
        page.Paragraph(Text(note));
    }
    if (!record.secondOpinion) {
        return;
    }
    page.Heading(QStringLiteral("Друга думка: за вихідними значеннями, без інтервалів"), 11);
    page.Lines(SecondOpinionLines(*record.secondOpinion, record.Field(ResultField::Edit10).value,
                                  record.Field(ResultField::Edit11).value, separator));
}

}  // namespace kurvo
