// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's command line, run as a user runs it: a separate process without a display.

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <set>
#include <sstream>

#include "cli/system_reason.h"
#include "io/temporary_files.h"
#include "program_run.h"

namespace kurvo::testing {
namespace {

// SetUp writes four samples: one that is calculated and three that stop for different reasons.
// Kurvograf runs the program on them and returns its status and both streams, and Tool runs the
// PDF utilities that read back a written report. Each test has its own folder, so file names do
// not clash between tests.
class CommandLineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        good_ = files_.Write("good.txt", OneToThirtyLines());
        // Seven lines: no sample size.
        short_ = files_.Write("short.txt", "1\n2\n3\n4\n5\n6\n7\n");
        std::string unreadable;
        for (int i = 1; i <= 20; ++i) {
            // Twenty lines are an accepted count, so the fourth line, "4.x", is the sole reason
            // for this file to be refused, and the message has to name number 4.
            unreadable += (i == 4 ? std::string("4.x") : std::to_string(i)) + "\n";
        }
        unreadable_ = files_.Write("unreadable.txt", unreadable);
        // Twenty equal values: the standard deviation is 0.
        std::string equal;
        // The count is accepted here too: the file passes the input checks and stops later, in the
        // calculation. That is why its status is "failed" and not "refused".
        for (int i = 1; i <= 20; ++i) {
            equal += "5\n";
        }
        equal_ = files_.Write("equal.txt", equal);
    }

    // Runs the program without a display, in a locale whose separator is the comma, in the
    // language LANGUAGE names (none: the locale's, Ukrainian).
    ProgramRun Kurvograf(const QStringList& arguments, const QString& folder = {},
                         const QString& language = {}) const {
        QProcess process;
        // An empty folder leaves the child in the working directory of the tests. One is passed
        // where a file is given by its relative name.
        process.setWorkingDirectory(folder);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("uk_UA.UTF-8"));
        // Set even when empty: a LANGUAGE inherited from the user's session would otherwise choose
        // the language of the messages over LC_ALL.
        environment.insert(QStringLiteral("LANGUAGE"), language);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(KURVOGRAF_PROGRAM), arguments);
        EXPECT_TRUE(process.waitForFinished(30000));
        // exitCode means something after a normal exit alone, so a crash is reported as -1, which
        // no expected status equals.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                process.readAllStandardOutput().toStdString(),
                process.readAllStandardError().toStdString()};
    }

    // Runs a utility found through PATH and returns its standard output. A missing utility or a
    // non-zero exit fails the test here, and the text is returned all the same so that the
    // caller's checks can go on.
    static std::string Tool(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
        EXPECT_EQ(process.exitCode(), 0) << program.toStdString();
        return process.readAllStandardOutput().toStdString();
    }

    static QString Q(const std::string& text) { return QString::fromStdString(text); }

    TemporaryFiles files_;
    // Private to the user, as Qt wants it.
    QTemporaryDir runtime_;
    std::string good_, short_, unreadable_, equal_;
};

TEST_F(CommandLineTest, ResultsOfEachFileInTheThreeFormats) {
    const std::string missing = files_.Path("missing.txt");
    // One calculated file followed by four that stop, each in its own way. The order matters,
    // because standard error is compared as a whole below.
    const QStringList all = {Q(good_), Q(short_), Q(unreadable_), Q(equal_), Q(missing)};
    const std::string refusedCount = "Некоректна кількість значень у файлі!";
    const std::string refusedLine =
        "Перевірте правильність вводу значення №4 у файлі або введіть його безпосередньо у "
        "комірку.";
    const std::string divisionByZero = "Floating point division by zero.";
    // The wording of the reason belongs to the C library and its translation, so it is asked from
    // the system for the same locale instead of being written out here.
    const std::string cannotOpen =
        "Cannot open file \"" + missing + "\". " + SystemReasonIn("uk_UA.UTF-8", ENOENT) + ".";
    const std::string verdict =
        "Отже, гіпотеза про відповідність порівнюваних розподілів приймається.";

    const ProgramRun text = Kurvograf(QStringList{"--results"} + all);
    // A single stopped file is enough for status 1, although the good file's results are printed
    // in full.
    EXPECT_EQ(text.status, 1);
    // The labels are padded to 22 columns: the identification label is 20 characters long and gets
    // two spaces, "n" gets 21.
    EXPECT_NE(
        text.out.find(good_ + "\n  Ідентифікаційні дані  good.txt\n  n                     30\n"),
        std::string::npos)
        << text.out;
    // Unicode has no single character for X with a bar, so the label is a plain X followed by the
    // combining macron U+0304.
    EXPECT_NE(text.out.find("  X\u0304, мм                 15,8333333333333\n"), std::string::npos);
    EXPECT_NE(text.out.find("  Висновок              " + verdict +
                            "\n"
                            "  p для X²              0,08380\n"
                            "  Шапіро–Вілк W         0,9575\n"
                            "  Шапіро–Вілк p         0,2662\n"
                            "  № Нижня межа"),
              std::string::npos)
        << text.out;
    // The two prefixes keep apart a file whose content was not accepted and one where opening or
    // calculating went wrong.
    for (const std::string& line : {short_ + "\n  Файл не прийнято: " + refusedCount + "\n",
                                    unreadable_ + "\n  Файл не прийнято: " + refusedLine + "\n",
                                    equal_ + "\n  Помилка: " + divisionByZero + "\n",
                                    missing + "\n  Помилка: " + cannotOpen + "\n"}) {
        EXPECT_NE(text.out.find(line), std::string::npos) << line;
    }
    // Equality and not a search: one line for each stopped file in the order given, and no line
    // for the calculated one.
    EXPECT_EQ(text.err, "kurvograf: " + short_ + ": " + refusedCount + "\nkurvograf: " +
                            unreadable_ + ": " + refusedLine + "\nkurvograf: " + equal_ + ": " +
                            divisionByZero + "\nkurvograf: " + missing + ": " + cannotOpen + "\n");

    const ProgramRun tsv =
        Kurvograf(QStringList{"--results", "--format", "tsv", "--identification", "КМ-21"} + all);
    EXPECT_EQ(tsv.status, 1);
    // The two tabs after "calculated" enclose the empty message field, which keeps the later
    // columns in place. The numbers can be followed from there: 30 values from 1 to 30 have the
    // range 29, and 29 over 6 intervals gives 4,83.
    EXPECT_NE(tsv.out.find(good_ +
                           "\tcalculated\t\tКМ-21\t30\t1\t30\t29\t5,91\t6\t4,83\t5\t0\t30\t"
                           "15,8333333333333\t8,5\t72,25\t51\t0,05\t3\t6,65\t7,81\t<\t" +
                           verdict + "\t0,08380\t0,9575\t0,2662\n"),
              std::string::npos)
        << tsv.out;
    // A refused file still has its identification, but the fields after it are empty.
    EXPECT_NE(tsv.out.find(short_ + "\trefused\t" + refusedCount + "\tКМ-21\t\t"),
              std::string::npos);
    // A failed file keeps what was found before the division: 20 values, smallest 5, largest 5,
    // range 0.
    EXPECT_NE(tsv.out.find(equal_ + "\tfailed\t" + divisionByZero + "\tКМ-21\t20\t5\t5\t0\t"),
              std::string::npos);

    // The format is joined with "=" here and given as a separate argument elsewhere, so both
    // spellings are covered.
    const ProgramRun json = Kurvograf({"--results", "--format=json", Q(good_), Q(unreadable_)});
    EXPECT_EQ(json.status, 1);
    EXPECT_NE(json.out.find("{\"file\": \"" + good_ +
                            "\", \"status\": \"calculated\", \"message\": null, "
                            "\"identification\": \"good.txt\", \"sample_size\": 30, "),
              std::string::npos)
        << json.out;
    // The statistics are strings with the locale's comma, as they are shown to the user. The
    // p-value is a JSON number, so it has a point whatever the locale, and its further digits are
    // left unchecked.
    EXPECT_NE(json.out.find("\"chi_square\": \"6,65\", \"chi_square_critical\": \"7,81\", "
                            "\"relation\": \"<\", \"verdict\": \"" +
                            verdict + "\", \"p_value\": 0.0838"),
              std::string::npos);
    // The refused file comes last, so its missing values, written as null, are followed directly
    // by the end of the array.
    EXPECT_NE(json.out.find("\"shapiro_wilk_p\": null}\n]\n"), std::string::npos);
    EXPECT_NE(json.out.find("\"status\": \"refused\", \"message\": \"" + refusedLine + "\""),
              std::string::npos);

    // Every file calculated: status 0, nothing on standard error.
    const ProgramRun good = Kurvograf({"--results", "--format", "tsv", Q(good_), Q(good_)});
    EXPECT_EQ(good.status, 0);
    EXPECT_EQ(good.err, "");
}

TEST_F(CommandLineTest, TheDecimalSeparatorFollowsTheLocale) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    process.setProcessEnvironment(environment);
    std::string thirty;
    for (int i = 1; i <= 30; ++i) {
        // The values 1.5 to 30.5 are written with a point, so the file has to be read, and the
        // results printed, with the separator of en_US. The range stays 29, as in the whole-number
        // sample.
        thirty += std::to_string(i) + ".5\n";
    }
    process.start(QStringLiteral(KURVOGRAF_PROGRAM),
                  {"--results", "--format", "tsv", Q(files_.Write("point.txt", thirty))});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_NE(process.readAllStandardOutput().toStdString().find("\t30\t1.5\t30.5\t29\t5.91\t"),
              std::string::npos);
}

TEST_F(CommandLineTest, VersionAndHelpInUkrainian) {
    const ProgramRun version = Kurvograf({"--version"});
    EXPECT_EQ(version.status, 0);
    // rfind with position 0 can match at the very start alone, so this tests for a prefix without
    // searching the rest of the text.
    EXPECT_EQ(version.out.rfind("kurvograf " KURVO_TEST_VERSION "\n", 0), 0u) << version.out;
    EXPECT_NE(version.out.find("Ліцензія GPL-3.0-or-later"), std::string::npos) << version.out;

    // The three spellings must print the same help. Qt's own parser would add "--help-all" to the
    // list of options, so the check below makes sure it is accepted but not shown.
    for (const char* asked : {"--help", "-h", "--help-all"}) {
        const ProgramRun help = Kurvograf({asked});
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.out.rfind("Використання: kurvograf [ПАРАМЕТРИ] [--] [ФАЙЛ...]\n", 0), 0u)
            << help.out;
        for (const char* shown : {"--results", "--report", "--format <вигляд>", "--identification",
                                  "-v, --version", "\n  --  ", "Параметри:", "Аргументи:"}) {
            EXPECT_NE(help.out.find(shown), std::string::npos) << shown;
        }
        // None of Qt's own English lines.
        for (const char* english : {"Usage", "Options:", "Displays", "help-all"}) {
            EXPECT_EQ(help.out.find(english), std::string::npos) << english;
        }
        for (const QString& line : Q(help.out).split('\n')) {
            // Counted on the QString: a Cyrillic letter is one unit there but two bytes in UTF-8,
            // so the length of the std::string would reject lines that fit into 80 columns.
            EXPECT_LE(line.size(), 80) << line.toStdString();
        }
    }
}

TEST_F(CommandLineTest, BadUsageIsNamedAsWritten) {
    // Each entry pairs the arguments with the exact message they must give. Among them, "-das" has
    // to be reported whole and not split into three one-letter options, and "-hx" must not be
    // taken for "-h".
    const struct {
        QStringList arguments;
        std::string message;
    } badUsages[] = {
        {{"--results"}, "--results потребує хоча б одного файлу"},
        {{"--results", "--format", "xml", Q(good_)}, "невідомий вигляд «xml»: text, tsv або json"},
        {{"--format", "json", Q(good_)}, "--format лише разом з --results"},
        {{"--identification", "x"}, "--identification лише разом з --results або --report"},
        {{"--report", Q(good_)}, "--report потребує ФАЙЛ і ЗВІТ.pdf"},
        {{"--results", "--report", Q(good_), "out.pdf"},
         "--results і --report не можна поєднувати"},
        {{"--no-such-option"}, "невідомий параметр «--no-such-option»"},
        {{"--results", "-das", Q(good_)}, "невідомий параметр «-das»"},
        {{"--results", "-hx", Q(good_)}, "невідомий параметр «-hx»"},
        {{"--results=yes", Q(good_)}, "«--results» не приймає значення"},
        {{"--results", Q(good_), "--identification"}, "після «--identification» бракує значення"},
    };
    for (const auto& [arguments, message] : badUsages) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const ProgramRun run = Kurvograf(arguments);
        EXPECT_EQ(run.status, 2);
        // Bad usage stops the run before any result is printed, even where the arguments also name
        // a good file.
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "kurvograf: " + message + "\nДокладніше: kurvograf --help\n");
    }
}

// Works on UTF-16 units because the bytes of UTF-8 do not show the alphabet directly. The range is
// Unicode's Cyrillic block, in which each letter is a single unit, so no surrogate pairs have to
// be considered.
bool HasCyrillic(const std::string& text) {
    const QString wide = QString::fromStdString(text);
    return std::any_of(wide.begin(), wide.end(),
                       [](QChar c) { return c.unicode() >= 0x0400 && c.unicode() <= 0x04FF; });
}

TEST_F(CommandLineTest, EnglishWordsWithTheLocalesNumbers) {
    // Passed as LANGUAGE while LC_ALL stays Ukrainian. The words and the number format come from
    // different settings, and this test keeps them apart.
    const QString english = QStringLiteral("en");
    const std::string missing = files_.Path("missing.txt");
    const ProgramRun help = Kurvograf({"--help"}, {}, english);
    EXPECT_EQ(help.out.rfind("Usage: kurvograf [OPTIONS] [--] [FILE...]\n", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("--format <format>"), std::string::npos) << help.out;
    for (const QString& line : Q(help.out).split('\n')) {
        EXPECT_LE(line.size(), 80) << line.toStdString();
    }
    const ProgramRun version = Kurvograf({"--version"}, {}, english);
    const ProgramRun usage = Kurvograf({"--results", "--format", "xml", Q(good_)}, {}, english);
    // The quotation marks follow the language as well: curly ones here, angle quotes in the
    // Ukrainian message for the same arguments.
    EXPECT_EQ(usage.err,
              "kurvograf: unknown format “xml”: text, tsv or json\n"
              "More information: kurvograf --help\n");
    const ProgramRun text = Kurvograf({"--results", Q(good_), Q(short_), Q(missing)}, {}, english);
    // The words are English, the numbers keep the Ukrainian locale's comma.
    EXPECT_NE(text.out.find("  X\u0304, mm"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("15,8333333333333\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Hence the hypothesis that the compared distributions agree is "
                            "accepted."),
              std::string::npos);
    // The system's reason too, though the locale's messages are Ukrainian.
    EXPECT_NE(text.err.find(missing + ": Cannot open file \"" + missing + "\". " +
                            SystemReasonIn("C", ENOENT) + ".\n"),
              std::string::npos)
        << text.err;
    const ProgramRun json = Kurvograf({"--results", "--format", "json", Q(short_)}, {}, english);
    EXPECT_NE(json.out.find("\"message\": \"Wrong number of values in the file!\""),
              std::string::npos)
        << json.out;
    // The last sweep goes over both streams of all five runs and catches a message left
    // untranslated that none of the single checks names. It relies on the file names of this test
    // having no Cyrillic letters.
    for (const ProgramRun* run : {&help, &version, &usage, &text, &json}) {
        EXPECT_FALSE(HasCyrillic(run->out + run->err)) << run->out << run->err;
    }

    // The same keys and digits in either language; only the verdict's words differ.
    std::string tsv = Kurvograf({"--results", "--format", "tsv", Q(good_)}, {}, english).out;
    std::string ukrainianTsv = Kurvograf({"--results", "--format", "tsv", Q(good_)}).out;
    // Puts the same mark in place of either verdict so that the two tables can be compared whole.
    // The ASSERT leaves the lambda alone, so a verdict that was not found still leads to the final
    // comparison.
    const auto replaced = [](std::string& table, const std::string& from) {
        const std::size_t at = table.find(from);
        ASSERT_NE(at, std::string::npos) << table;
        table.replace(at, from.size(), "<verdict>");
    };
    replaced(tsv, "Hence the hypothesis that the compared distributions agree is accepted.");
    replaced(ukrainianTsv, "Отже, гіпотеза про відповідність порівнюваних розподілів приймається.");
    EXPECT_EQ(tsv, ukrainianTsv);
}

TEST_F(CommandLineTest, FileNamesAfterTheEndOfOptions) {
    // A file whose name starts with a dash is a file after "--".
    files_.Write("-sample.txt", TemporaryFiles::Read(good_));
    // The file is given by its bare name, because a full path would not start with a dash. The
    // working directory is therefore set to the folder of the samples.
    const ProgramRun run = Kurvograf({"--results", "--format", "tsv", "--", "-sample.txt"},
                                     QFileInfo(Q(good_)).path());
    EXPECT_EQ(run.status, 0) << run.err;
    // The line break before the name ties it to the start of a row, after the header line, and
    // shows that the name is printed as it was given.
    EXPECT_NE(run.out.find("\n-sample.txt\tcalculated\t"), std::string::npos) << run.out;
}

TEST_F(CommandLineTest, ReportIsTwoReadableA4Pages) {
    const std::string pdf = files_.Path("звіт.pdf");
    const ProgramRun run =
        Kurvograf({"--report", Q(good_), Q(pdf), "--identification", "Іваненко, КМ-21"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");

    const std::string info = Tool(QStringLiteral("pdfinfo"), {Q(pdf)});
    EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
    // A4 is 210 by 297 mm, which is 595 by 842 points of 1/72 inch.
    EXPECT_NE(info.find("595 x 842 pts (A4)"), std::string::npos) << info;

    // "-layout" keeps texts that stand side by side on one line, and the final "-" sends the text
    // to standard output instead of a file.
    const std::string text = Tool(QStringLiteral("pdftotext"), {"-layout", Q(pdf), "-"});
    for (const char* expected :
         {"Статистична обробка результатів вимірювань", "Іваненко, КМ-21",
          "Дата:", "15,8333333333333", "72,25", "6,65", "7,81",
          // The verdict beside the test, on two lines.
          "Отже, гіпотеза про відповідність", "порівнюваних розподілів приймається.",
          // The chart is drawn as text and lines: its legend and its point marks are text.
          "P(x) - теоретична", "0,167",
          // The second page: the interval table behind X², its p-value, the second opinion.
          "Таблиця розрахунку X²", "X² = 6,65", "p = P(χ² ≥ X²) при f = 3: 0,08380.",
          "Критерій Шапіро–Вілка", "W = 0,9575; p = 0,2662"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }

    const std::string page = files_.Path("page");
    // With "-singlefile" the first page alone is drawn, and the name gets ".png" without a page
    // number, which is the name loaded below.
    Tool(QStringLiteral("pdftoppm"), {"-png", "-r", "50", "-singlefile", Q(pdf), Q(page)});
    const QImage rendered(Q(page + ".png"));
    // A4 at 50 dpi, not blank.
    EXPECT_NEAR(rendered.width(), 413, 1);
    EXPECT_NEAR(rendered.height(), 585, 1);
    // The corner lies in the page margin, so it must be nearly white, with 255 as full white.
    EXPECT_GT(rendered.convertToFormat(QImage::Format_Grayscale8).pixelColor(0, 0).value(), 250);

    // A refused file writes no report.
    const std::string none = files_.Path("none.pdf");
    const ProgramRun refused = Kurvograf({"--report", Q(short_), Q(none)});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(
        refused.err.find("kurvograf: " + short_ + ": Некоректна кількість значень у файлі!\n"),
        std::string::npos);
    // Not even an empty file may be left under the report's name.
    EXPECT_FALSE(QFileInfo::exists(Q(none)));
}

// Measured sizes as a student writes them down, two decimals each: "24,00" among them.
std::string MeasuredLines(int count) {
    std::string lines;
    for (int i = 0; i < count; ++i) {
        // Whole hundredths avoid floating-point rounding. The sum lies between 2400 and 2400 + 100
        // + 80 = 2580, so the text always has four digits and the cut after two gives the comma
        // its place: i = 1 gives 2400 + 37 + 40 = 2477, written "24,77".
        const int hundredths = 2400 + (i * 37) % 101 + (i % 3) * 40;
        const std::string text = std::to_string(hundredths);
        // The third line is fixed at "24,00", a value whose zeros a general number format would
        // drop. The formula alone would have given 2554 there.
        lines += (i == 2 ? std::string("24,00") : text.substr(0, 2) + "," + text.substr(2)) + "\n";
    }
    return lines;
}

TEST_F(CommandLineTest, AReportIsTwoPagesOfTheNotationWithValuesAsMeasuredAndFootersThatSayWhose) {
    const std::string owner = "Петренко О. І., КМ-21";
    // Both sizes have to fit the same two pages although the larger one has two and a half times
    // as many values to print. The sample file is overwritten in the second round, while each size
    // has its own report.
    for (const int size : {20, 50}) {
        SCOPED_TRACE(size);
        const std::string sample = files_.Write("measured.txt", MeasuredLines(size));
        const std::string pdf = files_.Path("report-" + std::to_string(size) + ".pdf");
        const ProgramRun run =
            Kurvograf({"--report", "--identification", Q(owner), Q(sample), Q(pdf)});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(Tool(QStringLiteral("pdfinfo"), {Q(pdf)}).find("Pages:           2\n"),
                  std::string::npos);
        std::string pages[2];
        for (int page = 1; page <= 2; ++page) {
            const QString number = QString::number(page);
            // Equal first and last page numbers take out one page, so each footer and owner is
            // looked for on its own page and not somewhere in the document. The pages count from
            // 1, the array from 0.
            pages[page - 1] =
                Tool(QStringLiteral("pdftotext"), {"-f", number, "-l", number, Q(pdf), "-"});
            const std::string& text = pages[page - 1];
            // A dropped page finds its student again.
            EXPECT_NE(text.find(owner), std::string::npos) << text;
            EXPECT_NE(text.find("Сторінка " + std::to_string(page) + " з 2"), std::string::npos)
                << text;
        }
        // The loaded line, not the grid's general format.
        EXPECT_NE(pages[0].find("\n24,00\n"), std::string::npos) << pages[0];
        EXPECT_NE(pages[1].find("Нормальний Q–Q графік"), std::string::npos) << pages[1];

        // The exercise's notation as itself, in one embedded family.
        const std::string text = pages[0] + pages[1];
        for (const char* sign : {"α", "χ²", "x̄", "X̄", "m′j", "φ(uj)", "X′min"}) {
            EXPECT_NE(text.find(sign), std::string::npos) << sign;
        }
        // No Latin "a" for α, Cyrillic "х" for χ or "ф" for φ, "сер." for a bar, "'" or "`" for
        // a prime, "Разом" for Σ.
        for (const char* standIn : {"X²a", "х²", "ф(", "сер.", "m'j", "k`", "Разом"}) {
            EXPECT_EQ(text.find(standIn), std::string::npos) << standIn;
        }
        std::istringstream fonts(Tool(QStringLiteral("pdffonts"), {Q(pdf)}));
        std::set<std::string> families;
        std::string line;
        // The body is empty on purpose: the condition itself reads and drops the two header lines
        // of pdffonts, the column titles and the dashes.
        for (int header = 0; header < 2 && std::getline(fonts, line); ++header) {
        }
        while (std::getline(fonts, line)) {
            // "ABCDEF+DejaVuSans-Bold" is of the family "DejaVuSans".
            std::string family = line.substr(0, line.find(' '));
            // A name without a subset prefix has no "+". find then returns npos, and npos + 1
            // wraps round to 0, so the whole name is kept.
            family = family.substr(family.find('+') + 1);
            // Without a "-" the length is npos, which substr takes as the rest of the string, so
            // the regular face gives the same family as the bold one.
            families.insert(family.substr(0, family.find('-')));
            EXPECT_NE(line.find(" yes "), std::string::npos) << "not embedded: " << line;
        }
        // Comparing the whole set also fails when no font was listed at all, which the loop alone
        // would let pass.
        EXPECT_EQ(families, std::set<std::string>{"DejaVuSans"});
    }
}

TEST_F(CommandLineTest, AClassReportIsTheTableThenEachCalculatedStudentsPages) {
    const std::string pdf = files_.Path("клас.pdf");
    const std::string sample = files_.Write("sample.txt", MeasuredLines(50));
    // The two stopped files stand between the calculated ones, so the page numbers of the second
    // student show that stopped files take up no pages of their own.
    const ProgramRun run =
        Kurvograf({"--class-report", Q(pdf), Q(good_), Q(short_), Q(equal_), Q(sample)});
    // Written with the stopped files marked; the status still tells of them.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    // Each stopped file is named on standard error once, in the order given, just as in a run with
    // --results.
    EXPECT_EQ(run.err, "kurvograf: " + short_ + ": Некоректна кількість значень у файлі!\n" +
                           "kurvograf: " + equal_ + ": Floating point division by zero.\n");

    // 1 + 2 + 2 pages: the table, then the two calculated students' reports.
    EXPECT_NE(Tool(QStringLiteral("pdfinfo"), {Q(pdf)}).find("Pages:           5\n"),
              std::string::npos);
    // Runs pdftotext anew for each page asked for; "-layout" keeps the cells of a table row on one
    // line, which the patterns below depend on.
    const auto page = [this, &pdf](int number) {
        const QString n = QString::number(number);
        return Tool(QStringLiteral("pdftotext"), {"-layout", "-f", n, "-l", n, Q(pdf), "-"});
    };
    const std::string table = page(1);
    for (const char* line :
         {"good.txt +30 +15,8333333333333 +8,5 +6,65 +7,81 +приймається\\. +0,08380 +0,9575 +2\n",
          "short.txt +Некоректна кількість значень у файлі!\n",
          "equal.txt +Floating point division by zero\\.\n", "sample.txt +50 .* +4\n",
          "Сторінка 1 з 1 \\(у документі: 1 з 5\\)"}) {
        // The lines are regular expressions: " +" takes up the varying padding between columns,
        // and literal dots and brackets are escaped. The last number of a calculated row is the
        // page its report starts on: 2 for good.txt and, two pages later, 4 for sample.txt.
        EXPECT_TRUE(QString::fromStdString(table).contains(QRegularExpression(Q(line))))
            << line << "\n"
            << table;
    }
    // The footers count twice, within the student's report and within the document. The table is
    // page 1, so good.txt has pages 2 and 3 and sample.txt pages 4 and 5.
    const struct {
        int page;
        const char* owner;
        const char* footer;
    } students[] = {{2, "good.txt", "Сторінка 1 з 2 (у документі: 2 з 5)"},
                    {3, "good.txt", "Сторінка 2 з 2 (у документі: 3 з 5)"},
                    {4, "sample.txt", "Сторінка 1 з 2 (у документі: 4 з 5)"},
                    {5, "sample.txt", "Сторінка 2 з 2 (у документі: 5 з 5)"}};
    for (const auto& student : students) {
        const std::string text = page(student.page);
        EXPECT_NE(text.find(student.owner), std::string::npos) << student.page;
        EXPECT_NE(text.find(student.footer), std::string::npos) << student.page << "\n" << text;
    }

    // Every file calculated: status 0.
    EXPECT_EQ(Kurvograf({"--class-report", Q(pdf), Q(good_), Q(sample)}).status, 0);
    EXPECT_NE(Tool(QStringLiteral("pdfinfo"), {Q(pdf)}).find("Pages:           5\n"),
              std::string::npos);
}

TEST_F(CommandLineTest, AClassReportPrintsEveryNameWholeWithinItsRow) {
    // Two names that differ only at their end, longer than the name column; names with a line
    // break (legal on Linux), of a calculated and of a stopped file.
    const std::string longName =
        "Шевченко-Гордієнко-Ярославська Олександра Іванівна, група КМ-21, варіант ";
    const std::vector<std::string> names = {longName + "3.txt", longName + "4.txt",
                                            "Іван\nПетренко.txt", "Марія\nКоваль.txt"};
    QStringList arguments = {"--class-report", Q(files_.Path("клас.pdf"))};
    for (const std::string& name : names) {
        // One line is too few values, so the file whose name starts with "Марія" is stopped while
        // the other three are calculated. Write returns the path, which becomes the next argument.
        arguments << Q(files_.Write(name, name.starts_with("Марія") ? "1\n" : OneToThirtyLines()));
    }
    EXPECT_EQ(Kurvograf(arguments).status, 1);

    // In the order drawn: a name's lines, then its row's other cells.
    const QString table =
        Q(Tool(QStringLiteral("pdftotext"), {"-raw", "-f", "1", "-l", "1", arguments[1], "-"}));
    QString joined = table;
    // A long name may be wrapped anywhere. With all white space removed from the page, and the
    // spaces from the name, the comparison no longer depends on where the lines break. The names
    // differ in one digit near the end, so a shortened one would not be found.
    joined.remove(QRegularExpression(QStringLiteral("\\s")));
    for (const std::string& name : {names[0], names[1]}) {
        EXPECT_TRUE(joined.contains(Q(name).remove(' '))) << name << "\n" << table.toStdString();
    }
    // The line break within the name is printed as a space, which keeps the name and its numbers
    // on one line of the table.
    EXPECT_TRUE(table.contains("\nІван Петренко.txt 30 15,8333333333333 ")) << table.toStdString();
    EXPECT_TRUE(table.contains("\nМарія Коваль.txt Некоректна кількість значень у файлі!\n"))
        << table.toStdString();
}

TEST_F(CommandLineTest, AClassReportNeedsFilesAndNeverReplacesOne) {
    const std::string pdf = files_.Path("клас.pdf");
    // In turn: no files to report on, two combinations with another mode, an option that does not
    // go with a class report, and no report name at all.
    for (const QStringList& arguments :
         {QStringList{"--class-report", Q(pdf)},
          QStringList{"--class-report", Q(pdf), "--results", Q(good_)},
          QStringList{"--class-report", Q(pdf), "--report", Q(good_), Q(pdf)},
          QStringList{"--class-report", Q(pdf), "--identification", "КМ-21", Q(good_)},
          QStringList{"--class-report"}}) {
        const ProgramRun run = Kurvograf(arguments);
        EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString() << "\n" << run.err;
        EXPECT_NE(run.err.find("kurvograf --help"), std::string::npos) << run.err;
    }
    // Checked once after all five runs, since none of them may have created the report.
    EXPECT_FALSE(QFileInfo::exists(Q(pdf)));

    // The report's name forgotten before a glob ("--class-report *.txt"): the first file would
    // be the report. A name not ending in .pdf is bad usage, and nothing is written.
    const std::string before = TemporaryFiles::Read(good_);
    // The three names are an existing sample, a name without an ending, and one where ".pdf" is
    // not at the end.
    for (const std::string& report : {good_, files_.Path("клас"), files_.Path("клас.pdf.txt")}) {
        const ProgramRun glob = Kurvograf({"--class-report", Q(report), Q(short_), Q(equal_)});
        EXPECT_EQ(glob.status, 2) << report << "\n" << glob.err;
        // The message has to quote the rejected name, so that the user sees which argument was
        // taken for the report.
        EXPECT_NE(glob.err.find("«" + report + "»"), std::string::npos) << glob.err;
        EXPECT_NE(glob.err.find("kurvograf --help"), std::string::npos) << glob.err;
        EXPECT_TRUE(glob.out.empty()) << glob.out;
    }
    EXPECT_EQ(TemporaryFiles::Read(good_), before);
    // The name must not have been completed or created as it stands.
    EXPECT_FALSE(QFileInfo::exists(Q(files_.Path("клас"))));
    const std::string upper = files_.Path("КЛАС.PDF");
    // The ending is compared without regard to case, so ".PDF" is accepted.
    EXPECT_EQ(Kurvograf({"--class-report", Q(upper), Q(good_)}).status, 0);
    EXPECT_TRUE(QFileInfo(Q(upper)).size() > 0);

    // The report named after a student's file, or written where nothing can be: status 1, the
    // files as they were.
    const std::string student = files_.Write("студент.pdf", before);
    const ProgramRun over = Kurvograf({"--class-report", Q(student), Q(short_), Q(student)});
    EXPECT_EQ(over.status, 1);
    EXPECT_NE(over.err.find("kurvograf: " + student + ": Cannot create file"), std::string::npos)
        << over.err;
    // The content is compared, not just the existence of the file, so a report written over it or
    // a file cut short would both be noticed.
    EXPECT_EQ(TemporaryFiles::Read(student), before);
    const std::string folder = files_.Path("тека.pdf");
    // A folder with a valid report name also passes the check of the name; it is the creation of
    // the file that has to fail.
    ASSERT_TRUE(QDir().mkdir(Q(folder)));
    const ProgramRun nowhere = Kurvograf({"--class-report", Q(folder), Q(good_)});
    EXPECT_EQ(nowhere.status, 1);
    EXPECT_NE(nowhere.err.find("Cannot create file"), std::string::npos) << nowhere.err;
}

}  // namespace
}  // namespace kurvo::testing
