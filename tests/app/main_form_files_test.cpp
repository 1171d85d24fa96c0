// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Load and Save run from the menu of the real window, with files chosen by stand-in dialogs.

#include <cerrno>

#include "io/file_failure.h"
#include "io/temporary_files.h"
#include "main_form_fixture.h"

namespace kurvo::testing {
namespace {

// Runs saving and loading through menu clicks on the shown main window and checks what the user
// would then see. Each test puts a path into dialogs_.chosen before the click, since the dialog
// then answers with it. Afterwards the grid, the size selector, the recorded message windows or
// the file itself are compared with the expected state. The paths come from files_, which also
// writes the files to be loaded.
class MainFormFilesTest : public MainFormTest {
  protected:
    TemporaryFiles files_;
};

TEST_F(MainFormFilesTest, SavedSampleLoadsBackWithItsSize) {
    QStringList typed;
    QStringList loaded;
    for (int i = 1; i <= 25; ++i) {
        // Typed text keeps its trailing zero in the grid and in the file, but a loaded number is
        // shown without it: for i = 3, "-3,50" goes in and "-3,5" comes back.
        typed.append(QStringLiteral("-%1,50").arg(i));
        loaded.append(QStringLiteral("-%1,5").arg(i));
    }
    EnterSample(QStringLiteral("25"), typed);
    ASSERT_EQ(ValueTexts(), typed);
    dialogs_.chosen = files_.Path("sample.txt");
    Click("Save");
    EXPECT_EQ(dialogs_.shown, 1);
    EXPECT_EQ(dialogs_.defaultExtension, "txt");
    EXPECT_EQ(QString::fromStdString(TemporaryFiles::Read(*dialogs_.chosen)),
              typed.join("\r\n") + "\r\n");

    // Size and cells are moved away from the saved sample first, so the 25 rows and their values
    // can only come from the file.
    ChooseSize(QStringLiteral("50"));
    Click("Clear");
    Click("Download");

    EXPECT_TRUE(modals_.records.empty());
    EXPECT_EQ(Grid()->RowCount(), 25);
    EXPECT_EQ(Selector()->currentText(), "25");
    EXPECT_EQ(ValueTexts(), loaded);
    EXPECT_EQ(form_->State().SampleValues.size(), 25u);
}

TEST_F(MainFormFilesTest, RefusedFileLeavesTheTypedGridAsItWas) {
    const QStringList typed = {"1", "2,5", "-3"};
    TypeValues(0, typed);
    const QStringList before = ValueTexts();
    const std::string missing = files_.Path("missing.txt");
    const struct {
        std::string fileName;
        const char* title;
        std::string text;
    } cases[] = {
        {files_.Write("three.txt", "1\r\n2\r\n3\r\n"), "Помилка!",
         "\n    Некоректна кількість значень у файлі!"},
        {files_.Write("empty.txt", ""), "Помилка!", "\n    Некоректна кількість значень у файлі!"},
        {missing, "Kurvograf",
         "Cannot open file \"" + missing + "\". " + SystemErrorText(ENOENT) + "."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName);
        // Drops the previous case's message, so that the count of one below belongs to this file
        // alone.
        modals_.records.clear();
        dialogs_.chosen = c.fileName;
        Click("Download");
        ASSERT_EQ(modals_.records.size(), 1u);
        EXPECT_EQ(modals_.records[0].title, QString::fromUtf8(c.title));
        EXPECT_EQ(modals_.records[0].text, QString::fromStdString(c.text));
        EXPECT_EQ(ValueTexts(), before);
        EXPECT_EQ(Grid()->RowCount(), 50);
        EXPECT_EQ(Selector()->currentText(), "50");
    }
}

TEST_F(MainFormFilesTest, UnreadableLineIsReportedAndTheFocusWaitsInItsCell) {
    std::string lines;
    for (int i = 1; i <= 20; ++i) {
        lines += (i == 4 || i == 9 ? "12,5.0" : std::to_string(i)) + "\r\n";
    }
    dialogs_.chosen = files_.Write("two_separators.txt", lines);
    Click("Download");

    ASSERT_EQ(modals_.records.size(), 1u);
    EXPECT_EQ(modals_.records[0].text,
              QString::fromUtf8("Перевірте правильність вводу значення №4\nу файлі або введіть "
                                "його безпосередньо у\nкомірку."));
    EXPECT_EQ(Grid()->RowCount(), 20);
    EXPECT_EQ(Grid()->CurrentCell(), QPoint(1, 3));
    // Keys go to whatever has the focus, so the 4 reaches row 3 only if the focus is in that cell
    // once the message has closed.
    Type(QStringLiteral("4"));
    EXPECT_EQ(Grid()->ValueText(3), "4");
    EXPECT_TRUE(Grid()->ValueText(8).isEmpty());
}

// The grid shows a loaded "24,00" as "24"; the calculation records the line as measured until a
// value is typed over it, and then the value as typed.
TEST_F(MainFormFilesTest, LoadedValuesAreRecordedAsMeasuredUntilRetyped) {
    QStringList lines = {QStringLiteral("24,00"), QStringLiteral(" 25.10")};
    for (int i = 2; i < 20; ++i) {
        lines.append(QStringLiteral("2%1,%2").arg(4 + i % 2).arg(i));
    }
    dialogs_.chosen = files_.Write("measured.txt", lines.join("\n").toStdString() + "\n");
    Click("Download");
    TypeIdentification(QStringLiteral("x"));
    // Passing through the cell changes nothing.
    Grid()->FocusValueCell(0);
    Press(Qt::Key_Down);
    Click("Calculate");
    ASSERT_TRUE(modals_.records.empty());
    EXPECT_EQ(Grid()->ValueText(0), QStringLiteral("24"));
    // Asks the form anew at each call, so the checks after the second Calculate see its result and
    // not the first one's.
    const auto measured = [this] { return form_->Calculation().Exportable()->measuredTexts; };
    EXPECT_EQ(measured()[0], "24,00");
    // The leading space is dropped and the point becomes a comma, but the trailing zero stays.
    EXPECT_EQ(measured()[1], "25,10");

    Grid()->FocusValueCell(0);
    Press(Qt::Key_End);
    // Two presses from the end empty the cell, which shows "24" although the file had "24,00".
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Backspace);
    Type(QStringLiteral("24,0"));
    Click("Calculate");
    ASSERT_TRUE(modals_.records.empty());
    EXPECT_EQ(measured()[0], "24,0");
    EXPECT_EQ(measured()[1], "25,10");
}

TEST_F(MainFormFilesTest, SaveWithAnEmptyCellShowsNoDialog) {
    TypeValues(0, Numbers(1, 6));
    // Rows 0 to 5 and 7 to 49 are filled, leaving row 6, which the message counts from one as #7.
    TypeValues(7, Numbers(8, 50));
    dialogs_.chosen = files_.Path("never.txt");
    Click("Save");

    EXPECT_EQ(dialogs_.shown, 0);
    ASSERT_EQ(modals_.records.size(), 1u);
    EXPECT_EQ(modals_.records[0].text,
              QString::fromUtf8("\n             Комірка #7 не заповнена!"));
    EXPECT_EQ(Grid()->CurrentCell(), QPoint(1, 6));
    EXPECT_TRUE(Grid()->isAncestorOf(QApplication::focusWidget()));
    EXPECT_TRUE(TemporaryFiles::Read(*dialogs_.chosen).empty());
}

}  // namespace
}  // namespace kurvo::testing
