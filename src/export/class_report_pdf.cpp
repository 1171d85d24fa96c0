// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/class_report_pdf.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <limits>

#include "chart/chart_view.h"
#include "chart/plot_results.h"
#include "export/rendered_file.h"
#include "export/report_font.h"
#include "export/report_footer.h"
#include "export/report_page.h"
#include "export/report_pages.h"
#include "export/report_pdf.h"
#include "look/colors.h"

namespace kurvo {
namespace {

// Paints the results of a class as one document: a table of the files, then a report for each file
// that has both a record and a plot. LayOutTable settles the sizes, page breaks and page numbers
// beforehand and the painting functions follow them, so both sides must keep to the same fonts,
// padding and heights. One chart view serves the reports in turn, refilled before each is painted.
constexpr qreal kTablePoints = 8;
constexpr qreal kHeaderHeight = 16;
constexpr qreal kLineHeight = 10;
constexpr qreal kCellPadding = 3;
// A stopped file's message is cut after this many lines.
constexpr int kMessageLines = 3;
// The name column keeps at least this width, however wide the numbers are.
constexpr qreal kNarrowestName = 90;
constexpr qreal kTitleHeight = 22;
constexpr qreal kSubtitleHeight = 16;
constexpr qreal kSummaryHeight = 16;
constexpr qreal kTitleGap = 8;
constexpr qreal kContentWidth = kReportPageWidth - 2 * kReportMargin;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QString TableOwner() {
    return Text(ClassTableName());
}

// The columns the report prints, and where each one's text comes from in a row.
struct PrintedColumn {
    QString header;
    int rowCell;  // the row's cell, or -1 for the page the student's report starts on
    bool numeric;
    bool verdict;
};

std::vector<PrintedColumn> PrintedColumns() {
    std::vector<PrintedColumn> printed;
    const std::vector<ClassColumn> columns = ClassColumns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].onReport) {
            // The column's index doubles as the number of the row's cell, so the cells of a row
            // have to stand in the order of ClassColumns even where some columns are not printed.
            printed.push_back({Text(columns[i].label), static_cast<int>(i), columns[i].numeric,
                               std::string(columns[i].key) == "verdict"});
        }
    }
    // Added last, so the first printed column stays at index 0, which the layout and the painting
    // treat as the name.
    printed.push_back({QCoreApplication::translate("ClassReport", "Звіт, с."), -1, true, false});
    return printed;
}

// Where everything of the class table goes: column widths, each row's height, name and message
// lines, and the rows on each page.
struct TableLayout {
    std::vector<PrintedColumn> columns;
    std::vector<qreal> widths;
    // The names, messages, heights and first pages have one entry for each file, in the order of
    // the files; the pages hold indices into that order.
    std::vector<QStringList> names;
    std::vector<QStringList> messages;
    std::vector<qreal> heights;
    std::vector<std::vector<std::size_t>> pages;
    // The document's page each calculated file's report starts on; 0 for a stopped one.
    std::vector<int> firstPages;
    int documentPages = 0;
};

// The page comes in as an argument because the layout calls this before page numbers exist; 0
// prints an empty cell.
QString CellText(const ClassReportFile& file, const PrintedColumn& column, int firstPage) {
    if (column.rowCell < 0) {
        return firstPage > 0 ? QString::number(firstPage) : QString();
    }
    return Text(file.row.cells[static_cast<std::size_t>(column.rowCell)].text);
}

TableLayout LayOutTable(const std::vector<ClassReportFile>& files, QPaintDevice* device) {
    TableLayout layout;
    layout.columns = PrintedColumns();
    // Text is measured for the device it will be painted on, since its width depends on that
    // device's resolution.
    const QFontMetricsF metrics(ReportFont(kTablePoints), device);
    const QFontMetricsF bold(ReportFont(kTablePoints, true), device);

    // Page numbers are not known yet: the widest a document of these files can need.
    const QString widestPage =
        QString::number(1 + static_cast<int>(files.size()) * (1 + kReportPageCount));
    qreal others = 0;
    for (std::size_t c = 0; c < layout.columns.size(); ++c) {
        qreal width = bold.horizontalAdvance(layout.columns[c].header);
        for (const ClassReportFile& file : files) {
            // Names and stopped files count as empty here: the name column gets the width left
            // over, and a stopped file shows a message in place of its cells.
            width = std::max(width,
                             metrics.horizontalAdvance(c == 0 || file.row.stop ? QString()
                                                       : layout.columns[c].rowCell < 0
                                                           ? widestPage
                                                           : CellText(file, layout.columns[c], 0)));
        }
        layout.widths.push_back(width + 2 * kCellPadding);
        others += c == 0 ? 0 : layout.widths.back();
    }
    // The name column takes what the others leave, so the table fills the width between the
    // margins unless the minimum applies.
    layout.widths[0] = std::max(kNarrowestName, kContentWidth - others);

    // Names are wrapped whole, never cut: two students whose names differ anywhere must not
    // print as the same row, and a line break in a name must not leave the row. A file name is
    // at most 255 bytes, a few lines here.
    const qreal nameSpan = layout.widths[0] - 2 * kCellPadding;
    // A message starts after the name column and runs to the right margin, less the padding that
    // PaintRow takes off on both sides.
    const qreal span = kContentWidth - layout.widths[0] - 2 * kCellPadding;
    for (const ClassReportFile& file : files) {
        const QStringList name =
            WrappedLines(CellText(file, layout.columns[0], 0), ReportFont(kTablePoints), device,
                         nameSpan, std::numeric_limits<int>::max());
        QStringList lines;
        if (file.row.stop) {
            lines = WrappedLines(Text(*file.row.stop), ReportFont(kTablePoints, false), device,
                                 span, kMessageLines);
        }
        const qreal tallest = static_cast<qreal>(std::max(name.size(), lines.size()));
        // Three lines need 3 * 10 + 4 = 34, unless kReportRowHeight is more. The 4 covers the
        // offset of 2 at which PaintRow starts the text of a stopped file.
        layout.heights.push_back(std::max(kReportRowHeight, tallest * kLineHeight + 4));
        layout.names.push_back(name);
        layout.messages.push_back(lines);
    }

    // This has to match the place where PaintTablePage puts the first row under the title and
    // header; if only one of them changes, the page breaks no longer fit what is painted.
    qreal y =
        kReportMargin + kTitleHeight + kSubtitleHeight + kSummaryHeight + kTitleGap + kHeaderHeight;
    // There is a page even without files, so the title and the header are still painted.
    layout.pages.emplace_back();
    for (std::size_t row = 0; row < files.size(); ++row) {
        // A row too tall for a page is placed on an empty one anyway; without the second condition
        // it would leave a blank page ahead of it.
        if (y + layout.heights[row] > kReportContentBottom && !layout.pages.back().empty()) {
            layout.pages.emplace_back();
            y = kReportMargin + kHeaderHeight;
        }
        layout.pages.back().push_back(row);
        y += layout.heights[row];
    }

    // The reports follow the table. With 2 table pages and three files, the second without a
    // record, the first pages are 3, 0 and 3 + kReportPageCount.
    int next = static_cast<int>(layout.pages.size()) + 1;
    for (const ClassReportFile& file : files) {
        const bool reported = file.record != nullptr && file.plotted != nullptr;
        layout.firstPages.push_back(reported ? next : 0);
        next += reported ? kReportPageCount : 0;
    }
    // After the loop, next is one past the last page in use; with no reports this is the number of
    // table pages.
    layout.documentPages = next - 1;
    return layout;
}

void PaintHeader(QPainter& painter, const TableLayout& layout, qreal y) {
    painter.setFont(ReportFont(kTablePoints, true));
    qreal x = kReportMargin;
    for (std::size_t c = 0; c < layout.columns.size(); ++c) {
        const QRectF cell(x, y, layout.widths[c], kHeaderHeight);
        // The fill comes before the border, since it would otherwise paint over the inner half of
        // the lines.
        painter.fillRect(cell, QColor(0xE8, 0xE8, 0xE8));
        painter.setPen(Qt::gray);
        painter.drawRect(cell);
        painter.setPen(Qt::black);
        painter.drawText(cell.adjusted(kCellPadding, 0, -kCellPadding, 0),
                         Qt::AlignVCenter | (c == 0 ? Qt::AlignLeft : Qt::AlignHCenter),
                         layout.columns[c].header);
        x += layout.widths[c];
    }
}

void PaintRow(QPainter& painter, const TableLayout& layout, const ClassReportFile& file,
              std::size_t row, qreal y) {
    const QFont font = ReportFont(kTablePoints);
    const QFontMetricsF metrics(font, painter.device());
    const qreal height = layout.heights[row];
    qreal x = kReportMargin;
    for (std::size_t c = 0; c < layout.columns.size(); ++c) {
        const PrintedColumn& column = layout.columns[c];
        // A stopped file's message runs from the second column to the last.
        const bool message = file.row.stop && c == 1;
        qreal width = layout.widths[c];
        if (message) {
            // The width from here to the right margin, the same span for which LayOutTable wrapped
            // the message.
            width = kContentWidth - (x - kReportMargin);
        }
        const QRectF cell(x, y, width, height);
        if (column.verdict && file.row.verdict) {
            // As the test panel shows the verdict: its face colour behind the word.
            painter.fillRect(cell, QColor(kButtonFaceColor));
        }
        painter.setPen(Qt::gray);
        painter.drawRect(cell);
        painter.setPen(Qt::black);
        // A stopped file's row is as tall as its message: its texts start at the top.
        const QRectF inside = file.row.stop ? cell.adjusted(kCellPadding, 2, -kCellPadding, 0)
                                            : cell.adjusted(kCellPadding, 0, -kCellPadding, 0);
        const Qt::Alignment vertical = file.row.stop ? Qt::AlignTop : Qt::AlignVCenter;
        if (message) {
            QFont italic = font;
            italic.setItalic(true);
            painter.setFont(italic);
            painter.drawText(inside, Qt::AlignLeft | vertical,
                             layout.messages[row].join(QLatin1Char('\n')));
            // The message has taken the place of the remaining columns, so none of their cells are
            // painted for this row.
            break;
        }
        // The painter may still hold the header's bold or the italic of a stopped file's row
        // above, so the font is set again.
        painter.setFont(font);
        // Names come already wrapped from the layout, which made the row tall enough for them. The
        // other columns were sized to their widest text, so eliding is a safeguard there.
        const QString text =
            c == 0 ? layout.names[row].join(QLatin1Char('\n'))
                   : metrics.elidedText(CellText(file, column, layout.firstPages[row]),
                                        Qt::ElideMiddle, inside.width());
        painter.drawText(inside, vertical | (column.numeric ? Qt::AlignRight : Qt::AlignLeft),
                         text);
        x += layout.widths[c];
    }
}

void PaintTablePage(QPainter& painter, const TableLayout& layout,
                    const std::vector<ClassReportFile>& files, std::size_t page,
                    const QDateTime& when) {
    qreal y = kReportMargin;
    if (page == 0) {
        ReportPage title(painter);
        title.Line(QCoreApplication::translate("ClassReport", "Звіт класу"), ReportFont(15, true),
                   kTitleHeight);
        // The student's report says the same under its title.
        title.Line(
            QCoreApplication::translate(
                "Report",
                "Перевірка узгодженості з нормальним законом розподілу за критерієм Пірсона"),
            ReportFont(10), kSubtitleHeight);
        // The summary is made from the rows of the whole class, stopped files included, and not
        // just from those on this page.
        std::vector<ClassRow> rows;
        for (const ClassReportFile& file : files) {
            rows.push_back(file.row);
        }
        title.Line(Text(ClassSummary(rows)), ReportFont(10), kSummaryHeight);
        // The header starts below the title block on the first page and at the top margin on later
        // ones, as the page breaks in LayOutTable assume.
        y = title.Y() + kTitleGap;
    }
    PaintHeader(painter, layout, y);
    y += kHeaderHeight;
    for (const std::size_t row : layout.pages[page]) {
        PaintRow(painter, layout, files[row], row, y);
        y += layout.heights[row];
    }
    // The page is given both within the table and within the document; the pair holds the page
    // this part starts on and the document's total, as it does for each student's report.
    PaintPageFooter(painter, TableOwner(), static_cast<int>(page) + 1,
                    static_cast<int>(layout.pages.size()), {1, layout.documentPages}, when);
}

}  // namespace

bool PaintClassReport(QPagedPaintDevice& device, const std::vector<ClassReportFile>& files,
                      ChartView& chart, const QDateTime& when) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    // The whole layout is made before anything is painted, because the table prints the page
    // numbers of reports that come after it.
    const TableLayout layout = LayOutTable(files, &device);
    bool painted = true;
    for (std::size_t page = 0; painted && page < layout.pages.size(); ++page) {
        // Beginning the painter has already opened the first page, so a new one is asked for from
        // the second on. A refusal ends both loops.
        painted = page == 0 || device.newPage();
        if (painted) {
            PaintTablePage(painter, layout, files, page, when);
        }
    }
    for (std::size_t row = 0; painted && row < files.size(); ++row) {
        if (layout.firstPages[row] == 0) {
            continue;
        }
        // The view still holds the previous student's series, so it is cleared before the next
        // plot. After the call it keeps the plot of the last file reported, not what it showed
        // before.
        ClearAllSeries(chart);
        PlotResults(*files[row].plotted, chart);
        // Each report opens its own page. The page numbers in the table hold only if
        // PaintReportPages fills exactly kReportPageCount pages.
        painted =
            device.newPage() && PaintReportPages(painter, device, *files[row].record, chart, when,
                                                 {layout.firstPages[row], layout.documentPages});
    }
    // Calling end() first makes it run after a failure too, and its own failure also makes the
    // result false.
    return painter.end() && painted;
}

void WriteClassReportPdf(const std::string& fileName, const std::vector<ClassReportFile>& files,
                         ChartView& chart, const QDateTime& when,
                         std::optional<FileIdentity> input) {
    WriteRenderedFile(
        fileName,
        [&](QIODevice& file) {
            QPdfWriter pdf(&file);
            // The page setup comes before painting, since the layout measures text on this writer
            // and the first page opens when the painter begins.
            SetUpReportPdf(pdf, QStringLiteral("Kurvograf: ") + TableOwner());
            // A false result goes back to WriteRenderedFile as a failed write.
            return PaintClassReport(pdf, files, chart, when);
        },
        input);
}

}  // namespace kurvo
