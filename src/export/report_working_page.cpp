// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/report_working_page.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <array>

#include "core/interval_table_text.h"
#include "core/decimal_separator.h"
#include "core/second_opinion_text.h"
#include "export/paper_chart.h"
#include "export/report_font.h"
#include "export/report_page.h"

namespace kurvo {
namespace {

// Lays out the report's second page, from the interval table and its notes to the second opinion's
// figures and plot. The texts come ready-made from the core functions, and this code converts them
// and passes them to one ReportPage, which keeps the current height. The plot is last and takes
// its size from the room left. A record without a second opinion ends the page after the notes.
constexpr qreal kHeaderHeight = 26;
// Shares of the width per column: №, two bounds, x, m, Pu, u, φ, P, m′, the term.
constexpr std::array<qreal, kIntervalTableColumns> kColumnShares = {6, 9, 9, 7, 5, 8,
                                                                       6, 8, 8, 8, 11};
// The Q–Q plot is never taller than this share of its width.
constexpr qreal kTallestPlot = 0.62;

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

std::vector<QString> Texts(const IntervalTableRow& row) {
    std::vector<QString> texts;
    for (const std::string& text : row) {
        texts.push_back(Text(text));
    }
    return texts;
}

void Table(QPainter& painter, ReportPage& page, const IntervalTableText& table) {
    qreal total = 0;
    for (qreal share : kColumnShares) {
        total += share;
    }
    // One set of widths serves the header and the rows, which keeps the columns aligned.
    std::vector<qreal> widths;
    for (qreal share : kColumnShares) {
        widths.push_back(page.Width() * share / total);
    }
    // Cells takes no font, so the painter's font is set before the header and again before the
    // rows.
    painter.setFont(ReportFont(9, true));
    page.Cells(Texts(IntervalTableHeader()), widths, kHeaderHeight,
               Qt::AlignCenter | Qt::TextWordWrap);
    painter.setFont(ReportFont(9));
    for (const IntervalTableRow& row : table.rows) {
        page.Cells(Texts(row), widths, kReportRowHeight, Qt::AlignRight | Qt::AlignVCenter);
    }
}

}  // namespace

void PaintWorkingPage(QPainter& painter, const CalculationRecord& record) {
    // Read once, so that the table and the second opinion show the same decimal separator.
    const char separator = DecimalSeparator();
    ReportPage page(painter);
    page.Line(QCoreApplication::translate("Report", "Таблиця розрахунку X²"), ReportFont(13, true),
              23);
    const IntervalTableText table = MakeIntervalTableText(record, separator);
    Table(painter, page, table);
    page.Skip(6);
    for (const std::string& note : table.notes) {
        page.Wrapped(Text(note), ReportFont(9), 13, 4);
        page.Skip(2);
    }
    // Everything below dereferences the second opinion, so this return has to stay ahead of it.
    if (!record.secondOpinion) {
        return;
    }
    page.Skip(8);
    page.Line(QCoreApplication::translate("Report",
                                          "Друга думка: за вихідними значеннями, без інтервалів"),
              ReportFont(11, true), 20);
    std::vector<LabelledText> lines;
    // The values of Edit10 and Edit11 are handed over from the record along with the second
    // opinion.
    for (const OpinionLine& line :
         SecondOpinionLines(*record.secondOpinion, record.Field(ResultField::Edit10).value,
                            record.Field(ResultField::Edit11).value, separator)) {
        lines.push_back({Text(line.label), Text(line.value)});
    }
    page.Rows(lines, ReportFont(9), page.Width() * 0.55, Qt::AlignLeft);
    page.Skip(12);
    // Whichever is smaller wins: at a width of 500 the plot is at most 310 high, and less when a
    // long table or many notes leave less room.
    const qreal plotHeight = std::min(page.Room(), page.Width() * kTallestPlot);
    RenderQuantilePlotForPaper(*record.secondOpinion, painter,
                               QRectF(page.Left(), page.Y(), page.Width(), plotHeight));
}

}  // namespace kurvo
