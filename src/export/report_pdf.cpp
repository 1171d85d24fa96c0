// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/report_pdf.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include "export/rendered_file.h"
#include "export/report_pages.h"

namespace kurvo {
namespace {

// The page is laid out in points (1/72 inch).
constexpr int kPointsPerInch = 72;

}  // namespace

// Cleans the identification in steps whose order matters. A run of forbidden characters becomes
// one space, and simplified then merges neighbouring spaces, so "a/b: c" turns into "a b c" before
// the date is added.
QString ReportFileName(const std::string& identification, const QDate& date) {
    QString name = QString::fromStdString(identification);
    // Characters no file system or shell takes kindly become spaces.
    name.replace(QRegularExpression(QStringLiteral("[\\x00-\\x1f\\x7f/\\\\:*?\"<>|]+")),
                 QStringLiteral(" "));
    name = name.simplified();
    // A leading dot would hide the file on Unix and a leading hyphen can be read as a command
    // option; "--x" becomes "x" in two passes.
    while (name.startsWith(QLatin1Char('.')) || name.startsWith(QLatin1Char('-'))) {
        name.remove(0, 1);
    }
    constexpr int kMostCharacters = 60;
    // The cut can fall just after a space, hence the second trim. The limit leaves out the date:
    // 60 characters, a space and a ten-character date make 71.
    name = name.left(kMostCharacters).trimmed();
    // An identification that was empty, or held nothing but removed characters, still gets a
    // usable name.
    if (name.isEmpty()) {
        name = QCoreApplication::translate("Report", "звіт");
    }
    return name + QLatin1Char(' ') + date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString ReportDocumentName(const std::string& identification, const QDate& date) {
    return ReportFileName(identification, date) + QStringLiteral(".pdf");
}

void SetUpReportPdf(QPdfWriter& pdf, const QString& title) {
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Kurvograf"));
    pdf.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    pdf.setResolution(kPointsPerInch);
}

bool PaintReport(QPagedPaintDevice& device, const CalculationRecord& record, ChartView& chart,
                 const QDateTime& when) {
    // The pages are laid out in points, so at another resolution everything would come out at the
    // wrong scale; such a device is refused before painting begins.
    if (device.logicalDpiX() != kPointsPerInch) {
        return false;
    }
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    const bool painted = PaintReportPages(painter, device, record, chart, when);
    // end() stands first so that it runs even when a page failed; with the operands swapped, a
    // failure would skip it.
    return painter.end() && painted;
}

void WriteReportPdf(const std::string& fileName, const CalculationRecord& record, ChartView& chart,
                    const QDateTime& when, std::optional<FileIdentity> input) {
    WriteRenderedFile(
        fileName,
        [&](QIODevice& file) {
            // The writer lives inside the callback, so it is gone before WriteRenderedFile goes on
            // with the rendered data.
            QPdfWriter pdf(&file);
            SetUpReportPdf(
                pdf, QStringLiteral("Kurvograf: ") + QString::fromStdString(record.identification));
            return PaintReport(pdf, record, chart, when);
        },
        input);
}

}  // namespace kurvo
