// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A class opened from the main window (files dropped together, or picked together in the open
// dialog), and a student's row opened back in the main window.

#include <QTableView>

#include "class_window/class_window.h"
#include "class_window/sample_lines.h"
#include "io/temporary_files.h"
#include "main_form_fixture.h"

namespace kurvo::testing {
namespace {

class MainFormClassTest : public MainFormTest {
  protected:
    // The class window once its last row is in.
    QTableView* ClassTable() const {
        ClassWindow* window = form_->Class();
        EXPECT_NE(window, nullptr);
        if (window == nullptr) {
            return nullptr;
        }
        EXPECT_TRUE(QTest::qWaitFor([window] { return !window->Calculating(); }, 30000));
        EXPECT_TRUE(window->isVisible());
        return window->findChild<QTableView*>("ClassTable");
    }

    TemporaryFiles files_;
};

TEST_F(MainFormClassTest, ThreeDroppedFilesMakeAClassAndARowOpensItsStudentUndoably) {
    TypeIdentification(QStringLiteral("Ivanenko"));
    TypeValues(0, Numbers(31, 50));
    const QStringList typed = ValueTexts();
    const QStringList files = {QString::fromStdString(files_.Write("a.txt", Lines(1, 30))),
                               QString::fromStdString(files_.Write("b.txt", Halves(1, 25))),
                               QString::fromStdString(files_.Write("c.txt", Lines(1, 19)))};
    Drop(Grid()->viewport(), files);

    QTableView* table = ClassTable();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->model()->rowCount(), 3);
    EXPECT_TRUE(modals_.records.empty());
    // Nothing of the class reached the main window by itself.
    EXPECT_EQ(ValueTexts(), typed);

    const QRect b = table->visualRect(table->model()->index(1, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, b.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, b.center());
    QApplication::processEvents();
    EXPECT_EQ(Identification()->text(), "b.txt");
    EXPECT_EQ(Grid()->RowCount(), 25);
    EXPECT_EQ(Grid()->ValueText(24), "12,5");
    // Calculated there: the fields and the exports describe b.txt.
    EXPECT_EQ(Field(10)->text(), table->model()->index(1, 2).data().toString());
    ASSERT_NE(form_->Calculation().Exportable(), nullptr);
    EXPECT_EQ(form_->Calculation().Exportable()->identification, "b.txt");

    // A refused student is shown with its message and is not calculated.
    table->setCurrentIndex(table->model()->index(2, 0));
    QTest::keyClick(table, Qt::Key_Return);
    WaitUntilBack(0);
    ASSERT_EQ(modals_.records.size(), 1u);
    EXPECT_EQ(modals_.records[0].text, "\n    Некоректна кількість значень у файлі!");
    EXPECT_EQ(Identification()->text(), "b.txt");

    ASSERT_TRUE(Activate(form_.get()));
    QTest::keySequence(form_.get(), QKeySequence::Undo);
    EXPECT_EQ(Identification()->text(), "Ivanenko");
    EXPECT_EQ(ValueTexts(), typed);
}

TEST_F(MainFormClassTest, FilesPickedTogetherInTheOpenDialogMakeAClass) {
    dialogs_.chosenFiles = {files_.Write("a.txt", Lines(1, 30)),
                            files_.Write("b.txt", Lines(1, 20))};
    Click("Download");
    QTableView* table = ClassTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->model()->rowCount(), 2);
    EXPECT_EQ(dialogs_.shown, 1);
    EXPECT_EQ(Grid()->RowCount(), 50);

    // The class report's file is chosen over the class window, which stays in front.
    ASSERT_TRUE(Activate(form_->Class()));
    QTest::keyClick(table, Qt::Key_R, Qt::ControlModifier);
    ASSERT_EQ(modals_.records.size(), 1u);
    EXPECT_EQ(modals_.records[0].owner, "ClassWindow");
}

}  // namespace
}  // namespace kurvo::testing
