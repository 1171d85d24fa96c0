// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/report_pdf.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <vector>

#include "chart/chart_view.h"
#include "core/result_rows.h"
#include "export/chart_image.h"
#include "export/rendered_file.h"

namespace kurvo {
namespace {

// The page is laid out in points (1/72 inch): A4 is 595 x 842.
constexpr int kPointsPerInch = 72;
constexpr qreal kMargin = 42;
constexpr qreal kPageWidth = 595 - 2 * kMargin;
constexpr int kSampleColumns = 10;
constexpr qreal kRowHeight = 14;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QFont ReportFont(qreal points, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

class PageWriter {
  public:
    explicit PageWriter(QPainter& painter) : painter_(painter) {}

    qreal Y() const { return y_; }
    void Skip(qreal height) { y_ += height; }

    void Line(const QString& text, const QFont& font, qreal height) {
        painter_.setFont(font);
        painter_.drawText(QRectF(kMargin, y_, kPageWidth, height), Qt::AlignLeft | Qt::AlignVCenter,
                          text);
        y_ += height;
    }

    void Wrapped(const QString& text, const QFont& font) {
        painter_.setFont(font);
        const QRectF box(kMargin, y_, kPageWidth, 200);
        const QRectF used = painter_.boundingRect(box, Qt::TextWordWrap, text);
        painter_.drawText(box, Qt::TextWordWrap, text);
        y_ += used.height();
    }

    // Label-value rows from x, `labelWidth` for the labels; returns the height used.
    qreal Rows(const std::vector<ResultRow>& rows, qreal x, qreal labelWidth, qreal valueWidth) {
        painter_.setFont(ReportFont(9));
        qreal y = y_;
        for (const ResultRow& row : rows) {
            painter_.setPen(QColor(0xF0, 0xF0, 0xF0));
            painter_.drawLine(QPointF(x, y + kRowHeight),
                              QPointF(x + labelWidth + valueWidth, y + kRowHeight));
            painter_.setPen(Qt::black);
            painter_.drawText(QRectF(x, y, labelWidth, kRowHeight), Qt::AlignVCenter,
                              Text(row.label));
            painter_.drawText(QRectF(x + labelWidth, y, valueWidth, kRowHeight),
                              Qt::AlignVCenter | Qt::AlignRight, Text(row.value));
            y += kRowHeight;
        }
        return y - y_;
    }

    // The values in rows of ten, each row headed by the number of its first value.
    void SampleTable(const std::vector<std::string>& values) {
        const qreal headWidth = 34;
        const qreal cellWidth = (kPageWidth - headWidth) / kSampleColumns;
        painter_.setFont(ReportFont(8));
        const QFontMetricsF metrics(painter_.font());
        for (std::size_t i = 0; i < values.size(); i += kSampleColumns) {
            painter_.setPen(Qt::darkGray);
            painter_.drawText(QRectF(kMargin, y_, headWidth - 4, kRowHeight),
                              Qt::AlignVCenter | Qt::AlignRight, QString::number(i + 1) + ':');
            painter_.setPen(Qt::black);
            for (std::size_t c = 0; c < kSampleColumns && i + c < values.size(); ++c) {
                const QRectF cell(kMargin + headWidth + cellWidth * static_cast<qreal>(c), y_,
                                  cellWidth, kRowHeight);
                painter_.drawRect(cell);
                painter_.drawText(
                    cell.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignRight,
                    metrics.elidedText(Text(values[i + c]), Qt::ElideRight, cellWidth - 4));
            }
            y_ += kRowHeight;
        }
    }

  private:
    QPainter& painter_;
    qreal y_ = kMargin;
};

bool PaintReport(QPdfWriter& pdf, const CalculationRecord& record, ChartView& chart,
                 const QDate& date) {
    QPainter painter;
    if (!painter.begin(&pdf)) {
        return false;
    }
    const std::vector<ResultRow> rows = ResultRows(record);
    const ResultRow identification = RowsOf(rows, ResultGroup::Identification).front();
    const ResultRow verdict = RowsOf(rows, ResultGroup::Verdict).front();

    PageWriter page(painter);
    page.Line(QStringLiteral("Статистична обробка результатів вимірювань"), ReportFont(15, true),
              22);
    page.Line(QStringLiteral("Перевірка узгодженості з нормальним законом розподілу за "
                             "критерієм Пірсона"),
              ReportFont(10), 16);
    page.Skip(6);
    page.Line(Text(identification.label) + QStringLiteral(": ") + Text(identification.value),
              ReportFont(10), 15);
    page.Line(QStringLiteral("Дата: ") + date.toString(QStringLiteral("dd.MM.yyyy")),
              ReportFont(10), 15);
    page.Skip(8);
    page.Line(QStringLiteral("Вибірка, мм (n = %1)").arg(record.sampleSize), ReportFont(10, true),
              16);
    page.SampleTable(record.sampleTexts);
    page.Skip(10);

    const qreal top = page.Y();
    page.Line(QStringLiteral("Параметри розподілу"), ReportFont(10, true), 16);
    const qreal left = page.Rows(RowsOf(rows, ResultGroup::Parameters), kMargin, 120, 110);
    painter.setFont(ReportFont(10, true));
    const qreal testX = kMargin + kPageWidth / 2 + 20;
    painter.drawText(QRectF(testX, top, 230, 16), Qt::AlignVCenter,
                     QStringLiteral("Критерій Пірсона"));
    page.Rows(RowsOf(rows, ResultGroup::Test), testX, 120, 110);
    page.Skip(left + 8);
    page.Wrapped(Text(verdict.value), ReportFont(10, true));
    page.Skip(10);

    const qreal chartHeight = kPageWidth * chart.viewport()->height() / chart.viewport()->width();
    RenderChart(chart, painter, QRectF(kMargin, page.Y(), kPageWidth, chartHeight));
    return painter.end();
}

}  // namespace

void WriteReportPdf(const std::string& fileName, const CalculationRecord& record, ChartView& chart,
                    const QDate& date, std::optional<FileIdentity> input) {
    WriteRenderedFile(
        fileName,
        [&](QIODevice& file) {
            QPdfWriter pdf(&file);
            pdf.setTitle(QStringLiteral("Kurvograf: ") +
                         QString::fromStdString(record.identification));
            pdf.setCreator(QStringLiteral("Kurvograf"));
            pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(0, 0, 0, 0)));
            pdf.setResolution(kPointsPerInch);
            return PaintReport(pdf, record, chart, date);
        },
        input);
}

}  // namespace kurvo
