// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The report as a teacher gets it, read back with poppler's tools: one family of fonts, no text
// below 8 points, everything inside the margins whatever the identification, a footer with the
// program's version and the time, and the printed pages the same as the PDF's.

#include <gmock/gmock.h>
#include <QDateTime>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

#include "app/main_form_fixture.h"
#include "export/commands/fake_export_dialogs.h"
#include "export/commands/printing_module.h"
#include "export/commands/result_export.h"
#include "export/report_pdf.h"
#include "io/temporary_files.h"
#include "look/fonts.h"

namespace kurvo::testing {
namespace {

struct Word {
    QRectF box;  // points, y downwards
    QString text;
};

class ReportPdfTest : public MainFormTest {
  protected:
    void SetUp() override {
        // As the program starts: with the window's font when the machine has it.
        RegisterTahoma();
        MainFormTest::SetUp();
        for (const char* tool : {"pdftotext", "pdffonts"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
                GTEST_SKIP() << tool << " (poppler-utils) is not installed";
            }
        }
    }

    void Calculate(const QString& identification) {
        // Typed keys are Latin only in QTest; the field takes the rest as a paste would.
        TypeIdentification(QStringLiteral("x"));
        Identification()->setText(identification);
        ChooseSize(QStringLiteral("20"));
        QStringList values;
        for (int i = 0; i < 20; ++i) {
            values.append(QStringLiteral("2%1,%2").arg(i % 7).arg(i % 10));
        }
        TypeValues(0, values);
        Click("Calculate");
        ASSERT_TRUE(modals_.records.empty());
    }

    QString SaveReport(ResultExport& exporter, const std::string& name) {
        dialogs_.reportFile = QString::fromStdString(files_.Path(name));
        exporter.SaveReport();
        return *dialogs_.reportFile;
    }

    static QString Run(const QString& tool, const QStringList& arguments) {
        QProcess process;
        process.start(tool, arguments);
        EXPECT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // Every word of every page with its box, from pdftotext -bbox.
    static std::vector<std::vector<Word>> Pages(const QString& pdf) {
        const QString html =
            Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        static const QRegularExpression word(QStringLiteral(
            R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re"));
        std::vector<std::vector<Word>> pages;
        for (const QString& page : html.split(QStringLiteral("<page ")).mid(1)) {
            pages.emplace_back();
            for (auto it = word.globalMatch(page); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                pages.back().push_back(
                    {QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                            QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                     m.captured(5)});
            }
        }
        return pages;
    }

    // The font families the PDF uses: names without a subset tag or a style.
    static QSet<QString> Families(const QString& pdf) {
        QSet<QString> families;
        const QStringList lines =
            Run(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n')).mid(2);
        for (const QString& line : lines) {
            QString name = line.section(QLatin1Char(' '), 0, 0);
            if (name.isEmpty()) {
                continue;
            }
            name = name.section(QLatin1Char('+'), -1).section(QLatin1Char('-'), 0, 0);
            families.insert(name);
        }
        return families;
    }

    // The page texts with the footer's time left out, which may differ by a minute.
    static QString TextWithoutTimes(const QString& pdf) {
        QString text = Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        return text.replace(QRegularExpression(QStringLiteral(R"re(\d\d:\d\d)re")), QString());
    }

    TemporaryFiles files_;
    FakeExportDialogs dialogs_;
};

TEST_F(ReportPdfTest, OneFamilyNoTextBelowEightPointsAFooterAndAllInsideTheMargins) {
    Calculate(QStringLiteral("Іваненко Петро, КМ-21"));
    ResultExport exporter(form_.get(), *Chart(), dialogs_, form_->Calculation());
    const QImage shown = Chart()->grab().toImage();
    const QString pdf = SaveReport(exporter, "report.pdf");
    // Laid out again and set in another font for paper, the window's chart is given back as it was.
    EXPECT_EQ(Chart()->grab().toImage(), shown);

    EXPECT_EQ(Families(pdf).size(), 1)
        << QStringList(Families(pdf).values()).join(' ').toStdString();
    const auto pages = Pages(pdf);
    // The second page holds the working behind the verdict and the second opinion.
    ASSERT_EQ(pages.size(), 2u);
    QString text;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        QString pageText;
        for (const Word& word : pages[p]) {
            // A word's box is as high as its font's size.
            EXPECT_GE(word.box.height(), 8.0) << word.text.toStdString();
            pageText += word.text + QLatin1Char(' ');
        }
        // Every page says whose it is and which.
        EXPECT_TRUE(pageText.contains(QStringLiteral("Іваненко Петро, КМ-21")));
        EXPECT_TRUE(pageText.contains(QStringLiteral("Сторінка %1 з 2").arg(p + 1)));
        text += pageText;
    }
    EXPECT_TRUE(text.contains(
        QRegularExpression(QStringLiteral(R"re(Kurvograf 1\.0 · \d\d\.\d\d\.\d{4} \d\d:\d\d)re"))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy"))));
    // The chart's texts are there, as text.
    EXPECT_TRUE(text.contains(QStringLiteral("Графіки розподілу")));
    EXPECT_TRUE(text.contains(QStringLiteral("експериментальна")));

    // The save dialog proposes the identification and the date.
    EXPECT_EQ(dialogs_.proposedReportName,
              QStringLiteral("Іваненко Петро, КМ-21 ") +
                  QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
}

TEST_F(ReportPdfTest, LongAndMultiLineIdentificationsWrapInsideTheMarginsWithoutOverlap) {
    struct Case {
        const char* name;
        QString identification;
    };
    QString huge;
    for (int i = 0; i < 1000; ++i) {
        huge += QStringLiteral("Слово%1 ").arg(i);
    }
    const Case cases[] = {
        {"10 000 characters", huge.left(10000)},
        {"one unbroken word", QString(3000, QChar(0x0416))},
        {"line breaks", QStringLiteral("Іваненко\nПетро\nКМ-21\n\n\nдруга група")},
    };
    ResultExport exporter(form_.get(), *Chart(), dialogs_, form_->Calculation());
    bool calculated = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!calculated) {
            Calculate(c.identification);
            calculated = true;
        } else {
            Identification()->setText(c.identification);
            Click("Calculate");
        }
        const QString pdf = SaveReport(exporter, std::string(c.name) + ".pdf");
        const auto pages = Pages(pdf);
        ASSERT_EQ(pages.size(), 2u);
        for (const auto& page : pages) {
            for (const Word& word : page) {
                EXPECT_GE(word.box.left(), 42 - 1) << word.text.toStdString();
                EXPECT_LE(word.box.right(), 595 - 42 + 1) << word.text.toStdString();
                EXPECT_LE(word.box.bottom(), 842 - 42 + 1) << word.text.toStdString();
            }
        }
        const std::vector<Word>& words = pages[0];
        // The header's words (above the sample table) and the footer's never overlap.
        const auto headerOrFooter = [](const Word& word) {
            return word.box.top() < 200 || word.box.top() > 780;
        };
        for (std::size_t i = 0; i < words.size(); ++i) {
            for (std::size_t j = i + 1; j < words.size(); ++j) {
                if (headerOrFooter(words[i]) && headerOrFooter(words[j])) {
                    EXPECT_FALSE(words[i]
                                     .box.adjusted(0.5, 0.5, -0.5, -0.5)
                                     .intersects(words[j].box.adjusted(0.5, 0.5, -0.5, -0.5)))
                        << words[i].text.toStdString() << " / " << words[j].text.toStdString();
                }
            }
        }
        QString text;
        for (const Word& word : words) {
            text += word.text + QLatin1Char(' ');
        }
        EXPECT_TRUE(text.contains(QStringLiteral("Дата:")));
        if (c.identification.contains(QLatin1Char('\n'))) {
            EXPECT_TRUE(text.contains(QStringLiteral("Іваненко Петро КМ-21 друга група")));
        } else {
            // Cut after a few lines, and saying so.
            EXPECT_TRUE(text.contains(QChar(0x2026)));
        }
    }
}

TEST_F(ReportPdfTest, PrintingPaintsTheSamePagesAsThePdf) {
    SetPrintingModuleFolder(QStringLiteral(KURVO_TEST_PRINT_MODULE_DIR));
    Calculate(QStringLiteral("Іваненко Петро, КМ-21"));
    ResultExport exporter(form_.get(), *Chart(), dialogs_, form_->Calculation());
    const QString pdf = SaveReport(exporter, "report.pdf");
    // A CUPS queue when the calling script set one up, otherwise Qt's own PDF printer.
    dialogs_.printerName = qEnvironmentVariable("KURVO_TEST_PRINTER");
    dialogs_.printFile = QString::fromStdString(files_.Path("printed.pdf"));
    exporter.PrintReport();
    WaitUntilBack(0);
    EXPECT_TRUE(modals_.records.empty());
    const QString printed = dialogs_.printerName.isEmpty()
                                ? dialogs_.printFile
                                : qEnvironmentVariable("KURVO_TEST_PRINTED_FILE");
    if (!dialogs_.printerName.isEmpty()) {
        // The queue writes its file once the job has gone through the filters.
        ASSERT_TRUE(QTest::qWaitFor([&printed] { return QFileInfo(printed).size() > 0; }, 20000))
            << printed.toStdString();
        QTest::qWait(500);
    }
    EXPECT_EQ(TextWithoutTimes(printed).simplified().toStdString(),
              TextWithoutTimes(pdf).simplified().toStdString());
    // Printing to a file proposes the name saving proposes, whole.
    EXPECT_EQ(dialogs_.documentName, dialogs_.proposedReportName + QStringLiteral(".pdf"));
    EXPECT_EQ(Pages(printed).size(), Pages(pdf).size());
}

TEST_F(ReportPdfTest, WithoutThePrintingModulePrintingSaysSoAndPrintsNothing) {
    Calculate(QStringLiteral("Іваненко Петро, КМ-21"));
    ResultExport exporter(form_.get(), *Chart(), dialogs_, form_->Calculation());
    SetPrintingModuleFolder(QString::fromStdString(files_.Path("")));
    dialogs_.printFile = QString::fromStdString(files_.Path("printed.pdf"));
    exporter.PrintReport();
    WaitUntilBack(1);
    ASSERT_EQ(modals_.records.size(), 1U);
    EXPECT_THAT(modals_.records.front().text.toStdString(),
                ::testing::HasSubstr("Cannot load the printing module kurvograf-print.so"));
    EXPECT_FALSE(QFileInfo::exists(dialogs_.printFile));
}

}  // namespace
}  // namespace kurvo::testing
