// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/report_summary_page.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "core/result_rows.h"
#include "export/paper_chart.h"
#include "export/report_font.h"
#include "export/report_page.h"

namespace kurvo {
namespace {

// Lays out the report's first page from top to bottom. PaintSummaryPage turns the record into
// labelled rows once, then picks them by group for the identification, the parameters, the test
// and the verdict. A ReportPage carries the current height down the page, and two narrower ones
// run side by side from the same height for the two columns. The chart comes last because its
// height depends on what the text above has used.
constexpr int kSampleColumns = 10;
// An identification longer than this many lines ends with "…".
constexpr int kIdentificationLines = 4;
// The parameters' and the test's columns, side by side.
constexpr qreal kParameterColumnWidth = 230;
// The parameters take 230 of these 275 points, which leaves a gap of 45 between the columns.
constexpr qreal kTestColumnLeft = kReportMargin + 275;
constexpr qreal kLabelWidth = 120;
// The chart is never taller than this share of its width.
constexpr qreal kTallestChart = 0.7;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// Keeps the order of the rows and converts their UTF-8 texts for ReportPage::Rows.
std::vector<LabelledText> Labelled(const std::vector<ResultRow>& rows) {
    std::vector<LabelledText> texts;
    for (const ResultRow& row : rows) {
        texts.push_back({Text(row.label), Text(row.value)});
    }
    return texts;
}

// The values in rows of ten, each row headed by the number of its first value.
void SampleTable(QPainter& painter, ReportPage& page, const std::vector<std::string>& values) {
    const qreal headWidth = 34;
    // What the row numbers leave of the width is shared equally by the ten cells, so a full row
    // ends at the page's right edge.
    const qreal cellWidth = (page.Width() - headWidth) / kSampleColumns;
    const QFont font = ReportFont(9);
    // Measured for the painter's device, not the screen, so that the elided texts fit at the
    // resolution they are painted in.
    const QFontMetricsF metrics(font, painter.device());
    painter.setFont(font);
    // i is the index of a row's first value: 23 values give rows headed 1, 11 and 21, the last
    // with three cells. An empty sample draws nothing.
    for (std::size_t i = 0; i < values.size(); i += kSampleColumns) {
        const qreal y = page.Y();
        painter.setPen(Qt::darkGray);
        painter.drawText(QRectF(page.Left(), y, headWidth - 4, kReportRowHeight),
                         Qt::AlignVCenter | Qt::AlignRight, QString::number(i + 1) + ':');
        // Black serves both the cell borders and the values; the grey is for the row number alone.
        painter.setPen(Qt::black);
        for (std::size_t c = 0; c < kSampleColumns && i + c < values.size(); ++c) {
            const QRectF cell(page.Left() + headWidth + cellWidth * static_cast<qreal>(c), y,
                              cellWidth, kReportRowHeight);
            painter.drawRect(cell);
            // The text is inset by 2 points on each side, which is why it is elided to the cell's
            // width less 4.
            painter.drawText(
                cell.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignRight,
                metrics.elidedText(Text(values[i + c]), Qt::ElideRight, cellWidth - 4));
        }
        page.Skip(kReportRowHeight);
    }
}

}  // namespace

void PaintSummaryPage(QPainter& painter, const CalculationRecord& record, ChartView& chart,
                      const QDateTime& when) {
    const std::vector<ResultRow> rows = ResultRows(record);
    // front() needs at least one row in the group, so ResultRows must supply an identification and
    // a verdict for the record.
    const ResultRow identification = RowsOf(rows, ResultGroup::Identification).front();
    const ResultRow verdict = RowsOf(rows, ResultGroup::Verdict).front();

    ReportPage page(painter);
    page.Line(QCoreApplication::translate("Report", "Статистична обробка результатів вимірювань"),
              ReportFont(15, true), 22);
    page.Line(
        QCoreApplication::translate(
            "Report", "Перевірка узгодженості з нормальним законом розподілу за критерієм Пірсона"),
        ReportFont(10), 16);
    page.Skip(6);
    page.Wrapped(Text(identification.label) + QStringLiteral(": ") + Text(identification.value),
                 ReportFont(10), 15, kIdentificationLines);
    page.Line(QCoreApplication::translate("Report", "Дата: %1")
                  .arg(when.toString(QStringLiteral("dd.MM.yyyy HH:mm"))),
              ReportFont(10), 15);
    page.Skip(8);
    page.Line(QCoreApplication::translate("Report", "Вибірка, мм (n = %1)").arg(record.sampleSize),
              ReportFont(10, true), 16);
    SampleTable(painter, page, record.measuredTexts);
    page.Skip(10);

    // The parameters on the left; the test and its verdict beside them on the right.
    const qreal top = page.Y();
    // Both columns start at `top` and move down independently; `page` itself stays where it was
    // until MoveTo.
    ReportPage parameters(painter, kReportMargin, kParameterColumnWidth, top);
    parameters.Line(QCoreApplication::translate("Report", "Параметри розподілу"),
                    ReportFont(10, true), 16);
    parameters.Rows(Labelled(RowsOf(rows, ResultGroup::Parameters)), ReportFont(9), kLabelWidth,
                    Qt::AlignRight);
    ReportPage test(painter, kTestColumnLeft, kReportPageWidth - kReportMargin - kTestColumnLeft,
                    top);
    test.Line(QCoreApplication::translate("Report", "Критерій Пірсона"), ReportFont(10, true), 16);
    test.Rows(Labelled(RowsOf(rows, ResultGroup::Test)), ReportFont(9), kLabelWidth,
              Qt::AlignRight);
    test.Skip(10);
    test.Wrapped(Text(verdict.value), ReportFont(10, true), 15, 4);
    // The taller column decides where the chart begins, so neither column can run into it.
    page.MoveTo(std::max(parameters.Y(), test.Y()) + 12);

    // The room left on the page limits the chart first, then its proportions: at a width of 500 it
    // is at most 350 high, however much room remains.
    const qreal chartHeight = std::min(page.Room(), page.Width() * kTallestChart);
    RenderChartForPaper(chart, painter, QRectF(page.Left(), page.Y(), page.Width(), chartHeight));
}

}  // namespace kurvo
