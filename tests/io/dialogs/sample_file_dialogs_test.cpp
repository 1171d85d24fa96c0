// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// OpenDialog1 and SaveDialog1, driven the way a user would.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "io/dialogs/sample_file_dialogs.h"
#include "io/temporary_files.h"

namespace kurvo {
namespace {

using testing::TemporaryFiles;

// Types the name into the dialog's file name field and presses its default button.
void Type(QFileDialog& dialog, const QString& name) {
    // Found by the object name Qt gives the field in its own dialog; a native dialog would have no
    // such child. A failed ASSERT leaves only this helper, not the test that called it.
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(field, nullptr);
    field->setText(name);
    // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the file
    // dialog's own checks still run.
    static_cast<QDialog&>(dialog).accept();
}

// Types the name key by key into the focused file name field and presses Enter.
void KeyIn(QFileDialog& dialog, const QString& name) {
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(field, nullptr);
    QApplication::setActiveWindow(&dialog);
    field->setFocus(Qt::OtherFocusReason);
    field->clear();
    for (const QChar character : name) {
        // The text travels in the event with key code 0, since the field inserts the text and
        // Cyrillic letters need no key code of their own. Unlike setText, this also emits
        // textEdited, as real typing does.
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(field, &key);
    }
    QTest::keyClick(field, Qt::Key_Return);
}

// A test first arms a user action with WhenShown or Choose, then calls an Execute method, which
// blocks while the dialog is open. `window` is declared before `dialogs`, which is given its
// address and so must be destroyed first.
class SampleFileDialogsTest : public ::testing::Test {
  protected:
    // Null until the dialog has been created as a child of the window.
    QFileDialog* Dialog(const char* name) {
        return window.findChild<QFileDialog*>(QString::fromLatin1(name));
    }
    // Runs `user` on the dialog once it is shown modally.
    void WhenShown(const char* name, std::function<void(QFileDialog&)> user) {
        // The timer fires inside the dialog's own event loop, so it has to be set before the
        // blocking call. The action is copied because WhenShown has returned by then; `name` is
        // kept as a bare pointer and must live on, as a string literal does.
        QTimer::singleShot(0, &window, [this, name, user] {
            QFileDialog* dialog = Dialog(name);
            ASSERT_TRUE(dialog && dialog->isVisible());
            user(*dialog);
        });
    }
    // Types `name` into the file name field of the dialog, in `folder`, and confirms.
    void Choose(const char* dialogName, const std::string& folder, const QString& name) {
        WhenShown(dialogName, [folder, name](QFileDialog& dialog) {
            // The folder is set before the name is typed, since a relative name is taken from the
            // dialog's current folder.
            dialog.setDirectory(QString::fromStdString(folder));
            Type(dialog, name);
        });
    }

    TemporaryFiles files;
    QWidget window;
    SampleFileDialogs dialogs{&window};
};

TEST_F(SampleFileDialogsTest, DialogsHaveTheirSettings) {
    struct Expected {
        const char* name;
        const char* title;
        QFileDialog::AcceptMode mode;
    };
    // Neither dialog exists before its first use.
    EXPECT_EQ(Dialog("OpenDialog1"), nullptr);
    EXPECT_EQ(Dialog("SaveDialog1"), nullptr);
    // Cancelling is enough to have the dialog created; it stays a child of the window, so its
    // settings can be read afterwards.
    WhenShown("OpenDialog1", [](QFileDialog& dialog) { dialog.reject(); });
    dialogs.ExecuteOpen();
    WhenShown("SaveDialog1", [](QFileDialog& dialog) { dialog.reject(); });
    dialogs.ExecuteSave("txt");
    for (const Expected& e : {Expected{"OpenDialog1", "Завантажити:", QFileDialog::AcceptOpen},
                              Expected{"SaveDialog1", "Зберегти:", QFileDialog::AcceptSave}}) {
        SCOPED_TRACE(e.name);
        QFileDialog* dialog = Dialog(e.name);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(e.title));
        EXPECT_EQ(dialog->accessibleName(), QString::fromUtf8(e.title));
        EXPECT_EQ(dialog->acceptMode(), e.mode);
        EXPECT_EQ(dialog->nameFilters(), QStringList{"*.txt"});
        // AnyFile lets a name be confirmed though no such file exists, which the next test relies
        // on.
        EXPECT_EQ(dialog->fileMode(), QFileDialog::AnyFile);
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        // The dialog itself does not ask before an existing file is chosen for saving.
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_TRUE(dialog->isSizeGripEnabled());
    }
}

TEST_F(SampleFileDialogsTest, OpenAcceptsAMissingFileAndProposesItNextTime) {
    Choose("OpenDialog1", files.Path(""), "missing.txt");
    EXPECT_EQ(dialogs.ExecuteOpen(), files.Path("missing.txt"));

    QStringList proposed;
    // Capturing by reference is fine here: the action runs during ExecuteOpen, while `proposed` is
    // still alive.
    WhenShown("OpenDialog1", [&proposed](QFileDialog& dialog) {
        proposed = dialog.selectedFiles();
        dialog.reject();
    });
    // A cancelled dialog gives no name at all, even though one was proposed.
    EXPECT_EQ(dialogs.ExecuteOpen(), std::nullopt);
    EXPECT_EQ(proposed, QStringList{QString::fromStdString(files.Path("missing.txt"))});
}

TEST_F(SampleFileDialogsTest, SaveProposesDataAndAddsTheExtension) {
    QString proposed;
    WhenShown("SaveDialog1", [&proposed, this](QFileDialog& dialog) {
        // value(0) gives an empty string for an empty selection, so a missing proposal fails the
        // comparison below instead of crashing.
        proposed = QFileInfo(dialog.selectedFiles().value(0)).fileName();
        dialog.setDirectory(QString::fromStdString(files.Path("")));
        Type(dialog, "results");
    });
    EXPECT_EQ(dialogs.ExecuteSave("txt"), files.Path("results.txt"));
    EXPECT_EQ(proposed, "data.txt");

    // A typed extension is kept.
    Choose("SaveDialog1", files.Path(""), "sample.dat");
    // The extension passed in is added only to a name without one: "results" became "results.txt",
    // while "sample.dat" stays as typed despite the *.txt filter.
    EXPECT_EQ(dialogs.ExecuteSave("txt"), files.Path("sample.dat"));
}

TEST_F(SampleFileDialogsTest, QuotesInATypedNameArePartOfTheName) {
    // The file Qt would take the quoted word for is there, to be replaced by mistake.
    files.Write("вибірка.txt", "old");
    // Qt's dialog reads quoted words as a list of separate names. Here the whole text is one name,
    // even in the last case, which looks just like such a list; the second case also gets its
    // extension after the closing part, as "\"вибірка\" 2.txt".
    const struct {
        bool save;
        QString typed;
        std::string chosen;
    } cases[] = {
        {true, "дані \"вибірка\" 1.txt", "дані \"вибірка\" 1.txt"},
        {true, "\"вибірка\" 2", "\"вибірка\" 2.txt"},
        {false, "дані \"вибірка\" 1.txt", "дані \"вибірка\" 1.txt"},
        {false, "\"вибірка.txt\" \"інша.txt\"", "\"вибірка.txt\" \"інша.txt\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        WhenShown(c.save ? "SaveDialog1" : "OpenDialog1", [this, &c](QFileDialog& dialog) {
            dialog.setDirectory(QString::fromStdString(files.Path("")));
            // Keyed in and not set with setText, so the field goes through the same signals as for
            // a user.
            KeyIn(dialog, c.typed);
        });
        EXPECT_EQ(c.save ? dialogs.ExecuteSave("txt") : dialogs.ExecuteOpen(),
                  files.Path(c.chosen));
    }
    EXPECT_EQ(TemporaryFiles::Read(files.Path("вибірка.txt")), "old");
}

TEST_F(SampleFileDialogsTest, FilesPickedTogetherInTheListingAreAllChosen) {
    const std::string a = files.Write("a.txt", "1\n");
    files.Write("b.txt", "2\n");
    const std::string c = files.Write("c.txt", "3\n");
    // Only arms the clicks; the dialog is opened by the ExecuteOpenFiles call that follows each
    // use. The names are copied into the action because it runs after this lambda has returned.
    const auto pick = [this](const QStringList& names) {
        WhenShown("OpenDialog1", [this, names](QFileDialog& dialog) {
            dialog.setDirectory(QString::fromStdString(files.Path("")));
            auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
            ASSERT_NE(list, nullptr);
            // Qt fills the listing in the background, so the clicks wait until all three files are
            // there.
            ASSERT_TRUE(QTest::qWaitFor(
                [list] { return list->model()->rowCount(list->rootIndex()) == 3; }));
            for (const QString& name : names) {
                // match() stops at the first hit by default, so the size is 1 when the file is
                // listed and 0 when it is not.
                const QModelIndexList found = list->model()->match(
                    list->model()->index(0, 0, list->rootIndex()), Qt::DisplayRole, name);
                ASSERT_EQ(found.size(), 1) << name.toStdString();
                // A click, then Ctrl and a click for each further file.
                QTest::mouseClick(list->viewport(), Qt::LeftButton,
                                  name == names.front() ? Qt::NoModifier : Qt::ControlModifier,
                                  list->visualRect(found.front()).center());
            }
            auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            ASSERT_NE(buttons, nullptr);
            QTest::mouseClick(buttons->button(QDialogButtonBox::Open), Qt::LeftButton);
        });
    };
    // b.txt lies between the two and is left out, which shows that Ctrl adds single files and not
    // a range.
    pick({"a.txt", "c.txt"});
    EXPECT_EQ(dialogs.ExecuteOpenFiles(), std::vector<std::string>({a, c}));
    // A plain click starts a new selection, so nothing remains of the earlier pair.
    pick({"c.txt"});
    EXPECT_EQ(dialogs.ExecuteOpenFiles(), std::vector<std::string>({c}));
}

}  // namespace
}  // namespace kurvo
