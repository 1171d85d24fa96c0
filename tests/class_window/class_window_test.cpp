// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The class window: a folder of students' files, calculated on a worker thread, shown, sorted
// and copied as a teacher uses them.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QTableView>
#include <QTest>
#include <string>
#include <vector>

#include "class_window/class_window.h"
#include "class_window/sample_lines.h"
#include "core/class_table.h"
#include "export/commands/fake_export_dialogs.h"
#include "io/temporary_files.h"

namespace kurvo::testing {
namespace {

// The sample file the repository ships.
std::string RepositorySample() {
    // KURVO_SOURCE_DIR has to be a string literal: the two literals are joined at compile time, so
    // the path does not depend on the folder the tests start in.
    return KURVO_SOURCE_DIR "/tools/sample50.txt";
}

// `kurvograf --results --format tsv FILES` as a user runs it, in the tests' own locale.
std::string ResultsTsv(const std::vector<std::string>& files) {
    QStringList arguments = {"--results", "--format", "tsv"};
    for (const std::string& file : files) {
        arguments.append(QString::fromStdString(file));
    }
    // A QProcess without an environment of its own inherits the caller's, which is how the printed
    // decimal separator comes to agree with that of the window under test.
    QProcess process;
    process.start(QStringLiteral(KURVOGRAF_PROGRAM), arguments);
    // EXPECT and not ASSERT, because ASSERT needs a function that returns void. After a timeout
    // the test is marked failed and the text read so far is still returned.
    EXPECT_TRUE(process.waitForFinished(30000));
    return process.readAllStandardOutput().toStdString();
}

// Each test gets a fresh fixture, and so a new folder, window and list of opened files. The tests
// drive the window through its child widgets and read the results back from the table's model, the
// clipboard or the written report.
class ClassWindowTest : public ::testing::Test {
  protected:
    // By default Qt quits the application when its last window closes; the tests share one
    // application, so a closed window must not end it.
    void SetUp() override { QApplication::setQuitOnLastWindowClosed(false); }

    // Opens the class and waits for its last row.
    void OpenAndWait(const std::vector<std::string>& files) {
        window_.Open(files);
        // qWaitFor runs the event loop between its checks, so events for this thread are delivered
        // while it waits; a plain sleep would hold them back. A failed ASSERT leaves this helper
        // and not the calling test.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window_.Calculating(); }, 60000));
    }

    QTableView* Table() const { return window_.findChild<QTableView*>("ClassTable"); }
    int Column(const char* key) const {
        const std::vector<ClassColumn> columns = ClassColumns();
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (std::string(columns[i].key) == key) {
                return static_cast<int>(i);
            }
        }
        // An unknown key fails the test, and the 0 returned is still a valid column, so the calls
        // that follow have something to work on.
        ADD_FAILURE() << key;
        return 0;
    }
    // The texts of one row as the table shows them, its spanned message included.
    QStringList Row(int row) const {
        QStringList texts;
        const QAbstractItemModel* model = Table()->model();
        // The step is the span of the cell just read. A calculated row gives twelve texts; in a
        // stopped row the message at column 1 spans the other eleven, so the next column is 12 and
        // the row gives two texts. The max with 1 keeps the loop moving.
        for (int column = 0; column < model->columnCount();
             column += std::max(1, Table()->columnSpan(row, column))) {
            texts.append(model->index(row, column).data().toString());
        }
        return texts;
    }
    // The names down the first column, as shown.
    QStringList Names() const {
        QStringList names;
        for (int row = 0; row < Table()->model()->rowCount(); ++row) {
            names.append(Table()->model()->index(row, 0).data().toString());
        }
        return names;
    }
    void ClickHeader(int column) const {
        QHeaderView* header = Table()->horizontalHeader();
        // The viewport position already takes scrolling into account. The middle of the section is
        // clicked because a press near its edge would start a resize instead of a sort.
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }

    TemporaryFiles files_;
    FakeExportDialogs dialogs_;
    std::vector<std::string> opened_;
    // Declared last, so destroyed first: the callback writes to opened_ and the window holds the
    // address of dialogs_, and both must outlive it.
    ClassWindow window_{nullptr, [this](const std::string& file) { opened_.push_back(file); },
                        &dialogs_};
};

TEST_F(ClassWindowTest, EachFileGivesItsResultsOrItsMessageInTheFilesOrder) {
    const std::vector<std::string> files = {
        files_.Write("one-to-thirty.txt", Lines(1, 30)),
        files_.Write("equal.txt", Repeated("5", 20)),
        files_.Write("nineteen.txt", Lines(1, 19)),
        RepositorySample(),
    };
    OpenAndWait(files);

    // ASSERT, because the rows read below must exist.
    ASSERT_EQ(Table()->model()->rowCount(), 4);
    // The texts --results prints for the same files.
    EXPECT_EQ(Row(0),
              QStringList({"one-to-thirty.txt", "30", "15,8333333333333", "8,5", "3", "6,65",
                           "7,81", "<", "приймається.", "0,08380", "0,9575", "0,2662"}));
    EXPECT_EQ(Row(1), QStringList({"equal.txt", "Floating point division by zero."}));
    EXPECT_EQ(Row(2), QStringList({"nineteen.txt", "Некоректна кількість значень у файлі!"}));
    EXPECT_EQ(Row(3), QStringList({"sample50.txt", "50", "24,94", "0,64", "4", "0,58", "9,49", "<",
                                   "приймається.", "0,9654", "0,9805", "0,5731"}));
    // Stopped files are marked where their row starts.
    const QAbstractItemModel* model = Table()->model();
    EXPECT_TRUE(model->index(0, 0).data(Qt::DecorationRole).isNull());
    EXPECT_FALSE(model->index(1, 0).data(Qt::DecorationRole).isNull());
    EXPECT_FALSE(model->index(2, 0).data(Qt::DecorationRole).isNull());
    // The bar keeps its final value after it is hidden, and stopped files count towards it: 4 for
    // two calculated and two stopped. isHidden asks whether the bar itself was hidden, whereas
    // isVisible would also be false inside a window that is not shown.
    EXPECT_EQ(window_.findChild<QProgressBar*>("ClassProgress")->value(), 4);
    EXPECT_TRUE(window_.findChild<QProgressBar*>("ClassProgress")->isHidden());
}

TEST_F(ClassWindowTest, HeadersSortByNumberAndAThirdClickGivesTheFilesOrderBack) {
    // Means about 114, 15,8 and 5,25: by text they would run the other way round.
    const std::vector<std::string> files = {
        files_.Write("hundreds.txt", Lines(100, 129)),
        files_.Write("equal.txt", Repeated("5", 20)),
        files_.Write("tens.txt", Lines(1, 30)),
        files_.Write("halves.txt", Halves(1, 20)),
    };
    OpenAndWait(files);
    const QStringList given = {"hundreds.txt", "equal.txt", "tens.txt", "halves.txt"};
    ASSERT_EQ(Names(), given);

    const int mean = Column("mean");
    ClickHeader(mean);
    // A stopped file has no mean: it goes after those that have.
    EXPECT_EQ(Names(), QStringList({"halves.txt", "tens.txt", "hundreds.txt", "equal.txt"}));
    ClickHeader(mean);
    // The first name is left out of the comparison. The other three are the calculated files, so
    // the row skipped is equal.txt, which leads when the order is downwards.
    EXPECT_EQ(Names().mid(1), QStringList({"hundreds.txt", "tens.txt", "halves.txt"}));
    ClickHeader(mean);
    EXPECT_EQ(Names(), given);

    // The third click left the table unsorted, so this first click on another column sorts
    // upwards.
    ClickHeader(Column("identification"));
    EXPECT_EQ(Names(), QStringList({"equal.txt", "halves.txt", "hundreds.txt", "tens.txt"}));
    // The message stays across the row it belongs to.
    EXPECT_EQ(Row(0), QStringList({"equal.txt", "Floating point division by zero."}));
}

TEST_F(ClassWindowTest, EnterAndDoubleClickOpenTheFileOfTheRowAsSorted) {
    const std::vector<std::string> files = {files_.Write("b.txt", Lines(1, 30)),
                                            files_.Write("a.txt", Lines(1, 20))};
    OpenAndWait(files);
    // Sorting puts a.txt, the second file given, into row 0. Opening by the row number without
    // mapping it back through the sort would give the wrong file.
    ClickHeader(Column("identification"));
    QTableView* table = Table();
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, 3));
    QTest::keyClick(table, Qt::Key_Return);
    // visualRect is in viewport coordinates, so the clicks below go to the viewport and not to the
    // table widget.
    const QRect second = table->visualRect(table->model()->index(1, 2));
    // A double click is a click and then the second press.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, second.center());
    // The exact list also shows that the single click opened nothing, as that would have added a
    // third entry.
    EXPECT_EQ(opened_, std::vector<std::string>({files[1], files[0]}));
}

TEST_F(ClassWindowTest, CopiedTableIsTheCommandLinesTsvInTheOrderShown) {
    const std::vector<std::string> files = {files_.Write("b.txt", Lines(1, 30)),
                                            files_.Write("nineteen.txt", Lines(1, 19)),
                                            files_.Write("a.txt", Lines(3, 52))};
    OpenAndWait(files);
    QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // nineteen.txt is a stopped file, so the comparison covers the line of a stopped file as well
    // as the calculated ones.
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), ResultsTsv(files));

    ClickHeader(Column("identification"));
    QTest::keyClick(Table(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              ResultsTsv({files[2], files[0], files[1]}));
}

TEST_F(ClassWindowTest, CtrlRWritesTheClassReportInTheOrderShown) {
    const std::vector<std::string> files = {files_.Write("a.txt", Lines(1, 30)),
                                            files_.Write("b.txt", Lines(1, 19)),
                                            files_.Write("c.txt", Lines(3, 52))};
    OpenAndWait(files);
    // By name, downwards: c, b, a.
    ClickHeader(Column("identification"));
    ClickHeader(Column("identification"));
    const QString pdf = QString::fromStdString(files_.Path("class.pdf"));
    // Set before the key press, because the window asks the dialogs for the file name while it
    // handles the shortcut.
    dialogs_.reportFile = pdf;
    QTest::keyClick(Table(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(dialogs_.proposedReportName.startsWith("Клас "));

    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    // pdftotext ends each page with a form feed, so five pages split into six pieces, the last one
    // empty. Hence at least 5 below and not exactly 5.
    const QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split('\f');
    // The table, then c's two pages and a's two: b stopped.
    ASSERT_GE(pages.size(), 5);
    // The report's summary is the status line's.
    const QString summary = window_.findChild<QLabel*>("ClassSummary")->text();
    EXPECT_EQ(summary, "Файлів: 3. Розраховано: 2. Не розраховано: 1.");
    EXPECT_TRUE(pages[0].contains(summary)) << pages[0].toStdString();
    EXPECT_LT(pages[0].indexOf("c.txt"), pages[0].indexOf("b.txt"));
    EXPECT_LT(pages[0].indexOf("b.txt"), pages[0].indexOf("a.txt"));
    EXPECT_TRUE(pages[1].contains("c.txt")) << pages[1].toStdString();
    EXPECT_TRUE(pages[1].contains("Сторінка 1 з 2 (у документі: 2 з 5)"));
    EXPECT_TRUE(pages[4].contains("a.txt")) << pages[4].toStdString();
}

TEST_F(ClassWindowTest, FilesThatAreNoSampleGiveOneRowEachWithoutHanging) {
    // Opening a FIFO for reading blocks until somebody opens it for writing, and nobody does here:
    // a plain open would hold the worker thread for good.
    const std::string fifo = files_.Path("fifo.txt");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = files_.Path("folder.txt");
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    // A gibibyte that costs no disk: a hole.
    const std::string huge = files_.Write("huge.txt", "1\n");
    // off_t{1} makes the shift happen in the type truncate takes. The size becomes 2^30 bytes, of
    // which the first two are written and the rest read as zeros.
    ASSERT_EQ(::truncate(huge.c_str(), off_t{1} << 30), 0);
    const std::string missing = files_.Path("missing.txt");
    OpenAndWait({fifo, folder, huge, missing});

    ASSERT_EQ(Table()->model()->rowCount(), 4);
    EXPECT_EQ(Row(0), QStringList({"fifo.txt", "Некоректна кількість значень у файлі!"}));
    // The comparison stops after the path, because the system's reason that follows depends on the
    // locale.
    EXPECT_TRUE(Row(1).value(1).startsWith("Cannot open file \"" + QString::fromStdString(folder)));
    EXPECT_EQ(Row(2), QStringList({"huge.txt", "Некоректна кількість значень у файлі!"}));
    EXPECT_TRUE(
        Row(3).value(1).startsWith("Cannot open file \"" + QString::fromStdString(missing)));
}

TEST_F(ClassWindowTest, TwoThousandFilesGiveTwoThousandRows) {
    const std::string sample = files_.Write("sample.txt", Lines(1, 30));
    std::vector<std::string> files;
    for (int i = 0; i < 2000; ++i) {
        const std::string link = files_.Path("student" + std::to_string(i) + ".txt");
        // Hard links give 2000 names to one stored file, so the test measures the handling of many
        // rows without writing 2000 samples.
        ASSERT_EQ(::link(sample.c_str(), link.c_str()), 0);
        files.push_back(link);
    }
    OpenAndWait(files);
    ASSERT_EQ(Table()->model()->rowCount(), 2000);
    EXPECT_EQ(Table()->model()->index(1999, 0).data().toString(), "student1999.txt");
}

TEST_F(ClassWindowTest, ANewClassReplacesOneStillCalculating) {
    const std::string sample = files_.Write("sample.txt", Lines(1, 30));
    window_.Open(std::vector<std::string>(500, sample));
    OpenAndWait({files_.Write("only.txt", Lines(1, 20))});
    // Gives the event loop time to deliver whatever the abandoned calculation had already queued;
    // a late result of it would show up as an additional row.
    QTest::qWait(50);
    EXPECT_EQ(Names(), QStringList({"only.txt"}));
}

}  // namespace
}  // namespace kurvo::testing
