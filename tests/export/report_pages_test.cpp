// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Students' reports painted into one longer document after a page of its own, as a class report
// does: each page's footer names its student, its page in that report and in the document.
#include <gtest/gtest.h>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>

#include "chart/chart_view.h"
#include "chart/plot_results.h"
#include "core/calculate_command.h"
#include "core/fake_analysis_window.h"
#include "export/report_pages.h"
#include "export/report_pdf.h"
#include "io/temporary_files.h"

namespace kurvo {
namespace {

// Asks pdftotext for a single page (first and last are the same) on standard output. simplified()
// turns line breaks and runs of spaces into single spaces, so a phrase is found however the page
// lays it out.
QString PageText(const QString& pdf, int page) {
    QProcess process;
    const QString number = QString::number(page);
    process.start(QStringLiteral("pdftotext"), {"-f", number, "-l", number, pdf, "-"});
    EXPECT_TRUE(process.waitForFinished(30000));
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

TEST(ReportPagesTest, StudentsPagesInALongerDocumentSayWhoseAndWhereTheyStand) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    ChartView chart(nullptr, QStringLiteral("Tahoma"));
    // Lets the chart count as shown without a window appearing on the screen.
    chart.setAttribute(Qt::WA_DontShowOnScreen);
    chart.resize(889, 569);
    chart.show();
    testing::TemporaryFiles files;
    const QString path = QString::fromStdString(files.Path("class.pdf"));
    const QDateTime when(QDate(2026, 12, 16), QTime(10, 0));
    const char* const students[] = {"Іваненко Петро, КМ-21", "Петренко Олена, КМ-21"};
    {
        // This scope must close before the file is read: the painter, declared last, is destroyed
        // first and ends the painting, then the writer goes.
        QPdfWriter pdf(path);
        SetUpReportPdf(pdf, QStringLiteral("Клас"));
        QPainter painter(&pdf);
        painter.drawText(QPointF(100, 100), QStringLiteral("Таблиця класу"));
        for (int s = 0; s < 2; ++s) {
            std::vector<std::string> values;
            // The samples differ: the first student gets 1 to 20, the second the even numbers from
            // 2 to 60.
            for (int v = 1; v <= 20 + 10 * s; ++v) {
                values.push_back(std::to_string(v * (s + 1)));
            }
            testing::FakeAnalysisWindow window(values, students[s]);
            // State and record are new for each student, but the chart is shared, so a student's
            // pages are painted before the next results are plotted.
            AnalysisState state;
            CalculationRecord record;
            CalculateClick(state, window, record);
            ASSERT_TRUE(record.Completed());
            PlotResults(state, chart);
            ASSERT_TRUE(pdf.newPage());
            // With two pages to a report, the students start at document pages 2 and 4, of 1 + 2 *
            // 2 = 5.
            ASSERT_TRUE(PaintReportPages(painter, pdf, record, chart, when,
                                         {.firstDocumentPage = 2 + kReportPageCount * s,
                                          .documentPages = 1 + 2 * kReportPageCount}));
        }
    }
    // The class table's page is not part of any report and has no footer.
    EXPECT_FALSE(PageText(path, 1).contains(QStringLiteral("Сторінка")));
    for (int page = 2; page <= 5; ++page) {
        const QString text = PageText(path, page);
        // Page 4, for example, gives student (4 - 2) / 2 = 1 and report page (4 - 2) % 2 + 1 = 1,
        // so its footer reads "1 з 2" and "4 з 5".
        const int student = (page - 2) / kReportPageCount;
        EXPECT_TRUE(text.contains(QString::fromUtf8(students[student]))) << page;
        EXPECT_FALSE(text.contains(QString::fromUtf8(students[1 - student]))) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("Сторінка %1 з 2 (у документі: %2 з 5)")
                                      .arg((page - 2) % kReportPageCount + 1)
                                      .arg(page)))
            << page << ": " << text.toStdString();
    }
}

}  // namespace
}  // namespace kurvo
