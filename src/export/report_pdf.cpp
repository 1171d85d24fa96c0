// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/report_pdf.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>
#include <vector>

#include "chart/chart_view.h"
#include "core/result_rows.h"
#include "export/chart_image.h"
#include "export/rendered_file.h"
#include "export/report_working_page.h"
#include "look/fonts.h"

namespace kurvo {
namespace {

// The page is laid out in points (1/72 inch): A4 is 595 x 842.
constexpr int kPointsPerInch = 72;
constexpr qreal kPageHeight = 842;
constexpr qreal kMargin = 42;
constexpr qreal kPageWidth = 595 - 2 * kMargin;
constexpr qreal kFooterHeight = 14;
constexpr qreal kBottom = kPageHeight - kMargin - kFooterHeight;
constexpr int kSampleColumns = 10;
constexpr qreal kRowHeight = 14;
// An identification longer than this many lines ends with "…".
constexpr int kIdentificationLines = 4;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// The page's one family is the chart's, so the chart's texts and the page's match.
QFont ReportFont(qreal points, bool bold = false) {
    QFont font = TahomaPixels(kChartSmallestTextPixels);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// `text` broken into lines no wider than `width`; line breaks count as spaces. Beyond
// `maxLines` the last line kept ends with "…".
QStringList WrappedLines(const QString& text, const QFont& font, QPaintDevice& device, qreal width,
                         int maxLines) {
    QString flat = text;
    flat.replace(QRegularExpression(QStringLiteral("[\\r\\n\\t]+")), QStringLiteral(" "));
    QTextLayout layout(flat, font, &device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() == maxLines) {
            const QFontMetricsF metrics(font, &device);
            lines.back() =
                metrics.elidedText(lines.back() + QStringLiteral(" …"), Qt::ElideRight, width);
            if (!lines.back().endsWith(QChar(0x2026))) {
                lines.back() += QChar(0x2026);
            }
            break;
        }
        lines.append(flat.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

class PageWriter {
  public:
    PageWriter(QPagedPaintDevice& device, QPainter& painter, QString footer)
        : device_(device), painter_(painter), footer_(std::move(footer)) {
        Footer();
    }

    qreal Y() const { return y_; }
    void Skip(qreal height) { y_ += height; }

    // Starts a new page unless `height` still fits on this one; false when the device failed.
    bool Room(qreal height) {
        if (y_ + height <= kBottom || y_ == kMargin) {
            return true;
        }
        if (!device_.newPage()) {
            return false;
        }
        y_ = kMargin;
        Footer();
        return true;
    }

    void Line(const QString& text, const QFont& font, qreal height) {
        Room(height);
        painter_.setFont(font);
        const QFontMetricsF metrics(font, &device_);
        painter_.drawText(QRectF(kMargin, y_, kPageWidth, height), Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(text, Qt::ElideRight, kPageWidth));
        y_ += height;
    }

    void Wrapped(const QString& text, const QFont& font, qreal lineHeight, int maxLines) {
        for (const QString& line : WrappedLines(text, font, device_, kPageWidth, maxLines)) {
            Line(line, font, lineHeight);
        }
    }

    // Label-value rows from x, `labelWidth` for the labels; returns the height used.
    qreal Rows(const std::vector<ResultRow>& rows, qreal x, qreal labelWidth, qreal valueWidth) {
        painter_.setFont(ReportFont(9));
        qreal y = y_;
        for (const ResultRow& row : rows) {
            painter_.setPen(QColor(0xD0, 0xD0, 0xD0));
            painter_.drawLine(QPointF(x, y + kRowHeight),
                              QPointF(x + labelWidth + valueWidth, y + kRowHeight));
            painter_.setPen(Qt::black);
            Label(QRectF(x, y, labelWidth, kRowHeight), Text(row.label));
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
        const QFont font = ReportFont(9);
        const QFontMetricsF metrics(font, &device_);
        for (std::size_t i = 0; i < values.size(); i += kSampleColumns) {
            Room(kRowHeight);
            painter_.setFont(font);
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
    // A result's label in the page's font. Where the font lacks a sign the window's panels
    // show it as they do: "a" for α, "`" for a prime, a line over a letter for its macron.
    void Label(const QRectF& box, QString text) {
        const QFontMetricsF metrics(painter_.font(), &device_);
        // The font itself, not the fallbacks Qt would draw a missing sign with.
        const QRawFont font = QRawFont::fromFont(painter_.font());
        for (const auto& [sign, standIn] :
             {std::pair{QChar(0x03B1), QChar('a')}, std::pair{QChar(0x2032), QChar('`')}}) {
            if (!font.supportsCharacter(sign)) {
                text.replace(sign, standIn);
            }
        }
        const QChar macron(0x0304);
        const qsizetype marked = text.indexOf(macron);
        if (marked > 0 && !font.supportsCharacter(macron)) {
            text.remove(marked, 1);
            const qreal left = box.left() + metrics.horizontalAdvance(text.left(marked - 1));
            const qreal width = metrics.horizontalAdvance(text.at(marked - 1));
            const qreal top = box.center().y() - metrics.height() / 2 +
                              (metrics.ascent() - metrics.capHeight()) / 2;
            painter_.drawLine(QPointF(left + 1, top), QPointF(left + width - 1, top));
        }
        painter_.drawText(box, Qt::AlignVCenter, text);
    }

    void Footer() {
        painter_.save();
        painter_.setFont(ReportFont(9));
        painter_.setPen(Qt::darkGray);
        painter_.drawText(QRectF(kMargin, kPageHeight - kMargin - kFooterHeight + 4, kPageWidth,
                                 kFooterHeight - 4),
                          Qt::AlignRight | Qt::AlignVCenter, footer_);
        painter_.restore();
    }

    QPagedPaintDevice& device_;
    QPainter& painter_;
    QString footer_;
    qreal y_ = kMargin;
};

}  // namespace

QString ReportFooter(const QDateTime& when) {
    return QStringLiteral("Kurvograf %1 · %2")
        .arg(QStringLiteral(KURVO_VERSION), when.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
}

QString ReportFileName(const std::string& identification, const QDate& date) {
    QString name = Text(identification);
    // Characters no file system or shell takes kindly become spaces.
    name.replace(QRegularExpression(QStringLiteral("[\\x00-\\x1f\\x7f/\\\\:*?\"<>|]+")),
                 QStringLiteral(" "));
    name = name.simplified();
    while (name.startsWith(QLatin1Char('.')) || name.startsWith(QLatin1Char('-'))) {
        name.remove(0, 1);
    }
    constexpr int kMostCharacters = 60;
    name = name.left(kMostCharacters).trimmed();
    if (name.isEmpty()) {
        name = QStringLiteral("звіт");
    }
    return name + QLatin1Char(' ') + date.toString(QStringLiteral("yyyy-MM-dd"));
}

bool PaintReport(QPagedPaintDevice& device, const CalculationRecord& record, ChartView& chart,
                 const QDateTime& when) {
    if (device.logicalDpiX() != kPointsPerInch) {
        return false;
    }
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }

    const std::vector<ResultRow> rows = ResultRows(record);
    const ResultRow identification = RowsOf(rows, ResultGroup::Identification).front();
    const ResultRow verdict = RowsOf(rows, ResultGroup::Verdict).front();
    const std::vector<ResultRow> parameters = RowsOf(rows, ResultGroup::Parameters);
    const std::vector<ResultRow> test = RowsOf(rows, ResultGroup::Test);

    PageWriter page(device, painter, ReportFooter(when));
    page.Line(QStringLiteral("Статистична обробка результатів вимірювань"), ReportFont(15, true),
              22);
    page.Line(QStringLiteral("Перевірка узгодженості з нормальним законом розподілу за "
                             "критерієм Пірсона"),
              ReportFont(10), 16);
    page.Skip(6);
    page.Wrapped(Text(identification.label) + QStringLiteral(": ") + Text(identification.value),
                 ReportFont(10), 15, kIdentificationLines);
    page.Line(QStringLiteral("Дата: ") + when.toString(QStringLiteral("dd.MM.yyyy HH:mm")),
              ReportFont(10), 15);
    page.Skip(8);
    page.Line(QStringLiteral("Вибірка, мм (n = %1)").arg(record.sampleSize), ReportFont(10, true),
              16);
    page.SampleTable(record.sampleTexts);
    page.Skip(10);

    const qreal rowsHeight = 16 + kRowHeight * static_cast<qreal>(parameters.size());
    page.Room(rowsHeight);
    const qreal top = page.Y();
    page.Line(QStringLiteral("Параметри розподілу"), ReportFont(10, true), 16);
    const qreal left = page.Rows(parameters, kMargin, 120, 110);
    painter.setFont(ReportFont(10, true));
    const qreal testX = kMargin + kPageWidth / 2 + 20;
    painter.drawText(QRectF(testX, top, 230, 16), Qt::AlignVCenter,
                     QStringLiteral("Критерій Пірсона"));
    page.Rows(test, testX, 120, 110);
    page.Skip(left + 8);
    page.Wrapped(Text(verdict.value), ReportFont(10, true), 15, 3);
    page.Skip(10);

    const QSize print = ChartPrintSize(chart, kPageWidth);
    const qreal chartHeight = kPageWidth * print.height() / print.width();
    if (!page.Room(chartHeight)) {
        return false;
    }
    RenderChartForPaper(chart, painter, QRectF(kMargin, page.Y(), kPageWidth, chartHeight));
    page.Skip(chartHeight);

    // The working behind the verdict on a page of its own.
    if (!page.Room(kPageHeight)) {
        return false;
    }
    PaintWorkingPage(painter, record, kMargin,
                     [](qreal points, bool bold) { return ReportFont(points, bold); });
    return painter.end();
}

void WriteReportPdf(const std::string& fileName, const CalculationRecord& record, ChartView& chart,
                    const QDateTime& when, std::optional<FileIdentity> input) {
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
            return PaintReport(pdf, record, chart, when);
        },
        input);
}

}  // namespace kurvo
