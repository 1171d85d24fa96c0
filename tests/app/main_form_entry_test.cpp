// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Entering a sample as people do: a column pasted through the real clipboard, undo and redo of
// whole-sample changes, a file dropped on the window, either decimal separator. From a fresh
// start, with real key and mouse events.

#include <QClipboard>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QToolTip>

#include "core/decimal_separator.h"
#include "io/temporary_files.h"
#include "main_form_fixture.h"

namespace kurvo::testing {
namespace {

char Point() {
    return '.';
}

QString Column(int count) {
    QString text;
    for (int i = 1; i <= count; ++i) {
        text += QStringLiteral("%1.25\r\n").arg(i);
    }
    return text;
}

class MainFormEntryTest : public MainFormTest {
  protected:
    void TearDown() override { SetDecimalSeparatorSource(nullptr); }

    void ClickValueCell(int row) const {
        const QPoint centre = Grid()->visualRect(Grid()->model()->index(row, 1)).center();
        QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, centre);
    }
    // The clipboard's text, put there as another program would, pasted with `key`.
    void Paste(const QString& text, const QKeySequence& key = QKeySequence::Paste) const {
        QGuiApplication::clipboard()->setText(text);
        const std::size_t shown = modals_.records.size();
        QTest::keySequence(QApplication::focusWidget(), key);
        WaitUntilBack(shown);
    }
    void Send(const QKeySequence& key) const {
        QTest::keySequence(QApplication::focusWidget(), key);
        QApplication::processEvents();
    }
    // Everything the user entered: identification, size, selector and every value cell kept.
    QStringList Entry() const {
        QStringList entry = {Identification()->text(), QString::number(Grid()->RowCount()),
                             Selector()->currentText()};
        for (int row = 0; row < 50; ++row) {
            entry.append(Grid()->ValueText(row));
        }
        return entry;
    }

    TemporaryFiles files_;
};

TEST_F(MainFormEntryTest, ColumnPastedFromRowOneOfATwentyRowGridGrowsItToFifty) {
    ChooseSize(QStringLiteral("20"));
    ClickValueCell(0);
    Paste(Column(50));
    EXPECT_TRUE(modals_.records.empty());
    EXPECT_EQ(Grid()->RowCount(), 50);
    EXPECT_EQ(Selector()->currentText(), "50");
    EXPECT_EQ(form_->State().SampleValues.size(), 50u);
    QStringList expected;
    for (int i = 1; i <= 50; ++i) {
        expected.append(QStringLiteral("%1,25").arg(i));
    }
    EXPECT_EQ(ValueTexts(), expected);
    EXPECT_EQ(Grid()->NumberText(49), "50");
    // The editor shows the pasted value and goes on taking keys.
    EXPECT_EQ(Grid()->CurrentCell(), QPoint(1, 0));
    Type(QStringLiteral("7"));
    EXPECT_EQ(Grid()->ValueText(0), "1,257");
}

TEST_F(MainFormEntryTest, ASpreadsheetTableIsRefusedWholeAndItsRowOrColumnPasted) {
    TypeIdentification(QStringLiteral("Ivanenko, KM-21"));
    ClickValueCell(0);
    Type(QStringLiteral("7"));
    const QStringList before = Entry();
    // "№ | розмір" as a spreadsheet copies it: tabs between the cells, CR LF after each row.
    QString table;
    for (int i = 1; i <= 30; ++i) {
        table += QStringLiteral("%1\t24,%2\r\n").arg(i).arg(50 + i);
    }
    Paste(table);
    ASSERT_EQ(modals_.records.size(), 1u);
    EXPECT_EQ(modals_.records[0].text,
              QStringLiteral("Вставлений текст має кілька стовпців\n(рядків: 30, стовпців: 2).\n"
                             "Виділіть і скопіюйте лише стовпець значень.\nТаблицю не змінено."));
    EXPECT_EQ(Entry(), before);

    // A row copied across goes down the column.
    modals_.records.clear();
    ClickValueCell(2);
    Paste(QStringLiteral("24,85\t24.9\t25\r\n"));
    EXPECT_TRUE(modals_.records.empty());
    EXPECT_EQ(ValueTexts().mid(0, 6), (QStringList{"7", "", "24,85", "24,9", "25", ""}));
    EXPECT_EQ(Grid()->RowCount(), 50);
}

TEST_F(MainFormEntryTest, AWholeSamplePastedFromCellOneSetsTheSizeUndoably) {
    TypeValues(0, Numbers(1, 50));
    ClickValueCell(0);
    QString column;
    for (int i = 1; i <= 25; ++i) {
        column += QStringLiteral("2%1,5\n").arg(i % 10);
    }
    Paste(column);
    EXPECT_TRUE(modals_.records.empty());
    EXPECT_EQ(Grid()->RowCount(), 25);
    EXPECT_EQ(Selector()->currentText(), "25");
    EXPECT_EQ(form_->State().SampleValues.size(), 25u);
    EXPECT_EQ(Grid()->ValueText(24), "25,5");
    // Undone, the size and every value come back.
    Send(QKeySequence::Undo);
    EXPECT_EQ(Grid()->RowCount(), 50);
    EXPECT_EQ(ValueTexts(), Numbers(1, 50));
}

TEST_F(MainFormEntryTest, RefusedPasteChangesNothingAndNamesTheLine) {
    TypeIdentification(QStringLiteral("Ivanenko, KM-21"));
    ChooseSize(QStringLiteral("20"));
    TypeValues(0, {"1", "2,5"});
    ClickValueCell(1);
    const QStringList before = Entry();
    const struct {
        QString text;
        const char* message;
    } cases[] = {
        {Column(51),
         "Рядок №50 вставленого тексту\nне вміщується в 50 рядків таблиці.\n"
         "Таблицю не змінено."},
        {QStringLiteral("1\n2,5.1\n"),
         "Рядок №2 вставленого тексту\nне є числом.\nТаблицю не "
         "змінено."},
        {QString(10 * 1024 * 1024, QLatin1Char('7')),
         "\n    Вставлений текст завеликий!\n    Таблицю не змінено."},
    };
    for (const auto& c : cases) {
        modals_.records.clear();
        Paste(c.text);
        ASSERT_EQ(modals_.records.size(), 1u);
        EXPECT_EQ(modals_.records[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(Entry(), before);
        // The focus waits in the cell the paste was made in.
        EXPECT_EQ(QApplication::focusWidget()->objectName(), "StringGrid1Editor");
        EXPECT_EQ(Grid()->CurrentCell(), QPoint(1, 1));
    }
    // They left nothing to undo: undo takes back the last value typed.
    Send(QKeySequence::Undo);
    EXPECT_EQ(Grid()->ValueText(1), "");
    EXPECT_EQ(Grid()->ValueText(0), "1");
}

TEST_F(MainFormEntryTest, OneLineIsPastedAtTheCaretAndTheEditorKeysWork) {
    ClickValueCell(2);
    Type(QStringLiteral("12"));
    Paste(QStringLiteral("3,5\n"), QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    EXPECT_EQ(Grid()->ValueText(2), "123,5");
    Send(QKeySequence::SelectAll);
    Send(QKeySequence::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "123,5");
    // Ctrl+Z first undoes the editing in the cell, the typing with the text pasted into it.
    Send(QKeySequence::Undo);
    EXPECT_EQ(Grid()->ValueText(2), "");
    Send(QKeySequence::Redo);
    EXPECT_EQ(Grid()->ValueText(2), "123,5");
}

TEST_F(MainFormEntryTest, TheIdentificationPastesAtTheCaretByKeyAndMenu) {
    TypeIdentification(QStringLiteral("21 "));
    Identification()->home(false);
    Paste(QStringLiteral("КМ-"));
    EXPECT_EQ(Identification()->text(), "КМ-21 ");
    Identification()->end(false);
    QGuiApplication::clipboard()->setText(QStringLiteral("Петренко"));
    QTimer::singleShot(50, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
        ASSERT_NE(paste, nullptr);
        EXPECT_TRUE(paste->isEnabled());
        paste->trigger();
        menu->close();
    });
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5),
                                Identification()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(Identification(), &menuEvent);
    EXPECT_EQ(Identification()->text(), "КМ-21 Петренко");
}

TEST_F(MainFormEntryTest, UndoAfterPasteLoadAndClearRestoresTheExactEarlierEntry) {
    TypeIdentification(QStringLiteral("Ivanenko, KM-21"));
    TypeValues(0, Numbers(1, 30));
    ChooseSize(QStringLiteral("25"));
    const QStringList typed = Entry();

    ClickValueCell(10);
    Paste(Column(20));
    const QStringList pasted = Entry();
    ASSERT_EQ(pasted[1], "30");

    std::string lines;
    for (int i = 0; i < 20; ++i) {
        lines += "4,5\r\n";
    }
    dialogs_.chosen = files_.Write("sample.txt", lines);
    Click("Download");
    const QStringList loaded = Entry();
    ASSERT_EQ(loaded[1], "20");

    Click("Clear");
    ASSERT_TRUE(Identification()->text().isEmpty());

    // Where the user is after Clear: in the identification field, once the window is back.
    Identification()->setFocus(Qt::MouseFocusReason);
    Send(QKeySequence::Undo);
    EXPECT_EQ(Entry(), loaded);
    ClickValueCell(3);
    Send(QKeySequence::Undo);
    EXPECT_EQ(Entry(), pasted);
    Send(QKeySequence::Undo);
    EXPECT_EQ(Entry(), typed);
    EXPECT_EQ(form_->State().SampleValues.size(), 25u);

    Send(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    EXPECT_EQ(Entry(), pasted);
    // The chart has the focus: the window's keys still undo.
    Chart()->setFocus(Qt::MouseFocusReason);
    Send(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    EXPECT_EQ(Entry(), loaded);
    Send(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(Entry(), pasted);
}

TEST_F(MainFormEntryTest, UndoTakesBackTheLastChangeWhereverItWasAndKeepsTheTyping) {
    // Typing alone is a change to undo and redo.
    TypeIdentification(QStringLiteral("Petrenko"));
    Send(QKeySequence::Undo);
    EXPECT_EQ(Identification()->text(), "");
    Send(QKeySequence::Redo);
    EXPECT_EQ(Identification()->text(), "Petrenko");

    ClickValueCell(0);
    Paste(Column(20));
    ClickValueCell(4);
    Type(QStringLiteral("44"));
    ClickValueCell(5);
    Type(QStringLiteral("77"));
    const QStringList typed = Entry();

    // Back in the identification, the last change is still the one in the last cell.
    QTest::mouseClick(Identification(), Qt::LeftButton);
    Send(QKeySequence::Undo);
    EXPECT_EQ(Grid()->ValueText(5), "6,25");
    EXPECT_EQ(Grid()->ValueText(4), "44");
    EXPECT_EQ(Identification()->text(), "Petrenko");
    Send(QKeySequence::Undo);
    EXPECT_EQ(Grid()->ValueText(4), "5,25");
    Send(QKeySequence::Undo);
    EXPECT_EQ(Grid()->ValueText(0), "");
    EXPECT_EQ(Identification()->text(), "Petrenko");
    Send(QKeySequence::Undo);
    EXPECT_EQ(Identification()->text(), "");
    for (int i = 0; i < 4; ++i) {
        Send(QKeySequence::Redo);
    }
    EXPECT_EQ(Entry(), typed);

    // A later paste undone leaves the typing before it.
    ClickValueCell(10);
    Paste(Column(3));
    EXPECT_EQ(Grid()->ValueText(12), "3,25");
    Send(QKeySequence::Undo);
    EXPECT_EQ(Entry(), typed);
}

TEST_F(MainFormEntryTest, GridMenuPastesAndUndoes) {
    ClickValueCell(0);
    QGuiApplication::clipboard()->setText(QStringLiteral("1\n2\n3\n"));
    const auto chooseFromMenu = [](const char* name) {
        QTimer::singleShot(50, [name] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            auto* action = menu->findChild<QAction*>(QString::fromLatin1(name));
            ASSERT_NE(action, nullptr) << name;
            EXPECT_TRUE(action->isEnabled()) << name;
            action->trigger();
            menu->close();
        });
    };
    const QPoint cell = Grid()->visualRect(Grid()->model()->index(4, 1)).center();
    chooseFromMenu("edit-paste");
    // A right click on another cell opens the menu there.
    QTest::mouseClick(Grid()->viewport(), Qt::RightButton, {}, cell);
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, cell,
                                Grid()->viewport()->mapToGlobal(cell));
    QApplication::sendEvent(Grid()->viewport(), &menuEvent);
    EXPECT_EQ(Grid()->CurrentCell(), QPoint(1, 4));
    EXPECT_EQ(Grid()->ValueText(4), "1");
    EXPECT_EQ(Grid()->ValueText(6), "3");

    chooseFromMenu("edit-undo");
    QApplication::sendEvent(Grid()->viewport(), &menuEvent);
    EXPECT_TRUE(Grid()->ValueText(4).isEmpty());
    EXPECT_TRUE(Grid()->ValueText(6).isEmpty());
}

TEST_F(MainFormEntryTest, ShiftF10AndTheMenuKeyOpenTheEditMenuBelowTheCaret) {
    ChooseSize(QStringLiteral("20"));
    TypeIdentification(QStringLiteral("KM-21"));
    TypeValues(3, {QStringLiteral("24,86")});
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_F10, Qt::ShiftModifier}, {Qt::Key_Menu, Qt::NoModifier}};
    for (const auto& key : keys) {
        for (const bool inCell : {true, false}) {
            if (inCell) {
                Grid()->FocusValueCell(3);
            } else {
                Identification()->setFocus(Qt::TabFocusReason);
            }
            auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_NE(edit, nullptr);
            QString opened;
            QPoint at;
            QTimer::singleShot(50, [&opened, &at] {
                if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                    opened = menu->objectName();
                    at = menu->pos();
                    menu->close();
                }
            });
            // As the platform sends them, to the window, which gives them to the focus.
            QTest::sendKeyEvent(QTest::Click, form_->windowHandle(), key.key, QString(),
                                key.modifiers);
            const char* where = inCell ? "a value cell" : "the identification";
            EXPECT_EQ(opened, "EditMenu") << where << " " << key.key;
            const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
            EXPECT_EQ(at, edit->mapToGlobal(caret.bottomLeft())) << where << " " << key.key;
        }
    }
}

TEST_F(MainFormEntryTest, FilesOfEitherSeparatorLoadAndDroppedFilesLoadToo) {
    std::string commas;
    std::string points;
    for (int i = 1; i <= 25; ++i) {
        commas += std::to_string(i) + ",5\r\n";
        points += std::to_string(i) + ".5\n";
    }
    const std::string commaFile = files_.Write("commas.txt", commas);
    const std::string pointFile = files_.Write("points.txt", points);

    dialogs_.chosen = pointFile;
    Click("Download");
    EXPECT_TRUE(modals_.records.empty());
    EXPECT_EQ(Grid()->ValueText(24), "25,5");

    SetDecimalSeparatorSource(&Point);
    Grid()->SetValueText(0, QString());
    Drop(Identification(), {QString::fromStdString(commaFile)});
    EXPECT_TRUE(modals_.records.empty());
    EXPECT_EQ(Grid()->RowCount(), 25);
    EXPECT_EQ(Grid()->ValueText(0), "1.5");
    EXPECT_EQ(Grid()->ValueText(24), "25.5");
    // The identification field took no file name as text.
    EXPECT_TRUE(Identification()->text().isEmpty());
    Send(QKeySequence::Undo);
    EXPECT_TRUE(Grid()->ValueText(0).isEmpty());
    EXPECT_EQ(Grid()->ValueText(24), "25,5");

    // Refused drops keep what the grid holds, each with one message.
    const QStringList before = Entry();
    const std::string folder = files_.Path("");
    Drop(Grid()->viewport(), {QString::fromStdString(folder)});
    Drop(form_.get(), {QString::fromStdString(files_.Path("missing.txt"))});
    ASSERT_EQ(modals_.records.size(), 2u);
    EXPECT_EQ(modals_.records[0].title, "Kurvograf");
    EXPECT_NE(modals_.records[0].text.indexOf(QString::fromStdString(folder)), -1);
    EXPECT_NE(modals_.records[1].text.indexOf("missing.txt"), -1);
    EXPECT_EQ(Entry(), before);
}

TEST_F(MainFormEntryTest, TheUkrainianPointKeyTypesTheSeparatorAndARefusedKeySaysWhy) {
    // Each character as its key under the Ukrainian layout sends it, Cyrillic ones included.
    const auto typeKeys = [](const QString& text) {
        for (const QChar character : text) {
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(),
                                Qt::Key(character.toUpper().unicode()), QString(character),
                                Qt::NoModifier);
        }
    };
    ClickValueCell(0);
    // The keys of "." and "," type "ю" and "б" under the Ukrainian layout.
    typeKeys(QStringLiteral("24ю86"));
    EXPECT_EQ(Grid()->ValueText(0), "24,86");
    ClickValueCell(1);
    typeKeys(QStringLiteral("-3Б5"));
    EXPECT_EQ(Grid()->ValueText(1), "-3,5");
    EXPECT_FALSE(QToolTip::isVisible());

    for (const QString& refused : {QStringLiteral("к"), QStringLiteral("ю"), QStringLiteral(" ")}) {
        typeKeys(refused);
        EXPECT_EQ(Grid()->ValueText(1), "-3,5");
        ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }))
            << refused.toStdString();
        EXPECT_TRUE(QToolTip::text().contains("кома в дробі (24,86)"));
        QToolTip::hideText();
        ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    }
    // Keys that type no character of their own pass in silence: Enter, and Ctrl with a letter
    // of the Ukrainian layout alone (Ctrl+Т where the window has no shortcut for it).
    Press(Qt::Key_Return);
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(QChar(u'Е').unicode()),
                        QStringLiteral("е"), Qt::ControlModifier);
    QTest::qWait(50);
    EXPECT_FALSE(QToolTip::isVisible());
    EXPECT_EQ(Grid()->ValueText(1), "-3,5");
}

TEST_F(MainFormEntryTest, ARefusedKeyHeldDownSaysWhyOnce) {
    ClickValueCell(0);
    Type(QStringLiteral("24"));
    const auto press = [](bool repeated) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_K, Qt::NoModifier, QStringLiteral("k"), repeated);
        QApplication::sendEvent(QApplication::focusWidget(), &key);
    };
    press(false);
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
    QToolTip::hideText();
    ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    // The keyboard's repeats of the key held down: each is refused, none brings the tip back
    // (a screen reader would say it again at each).
    for (int i = 0; i < 3; ++i) {
        press(true);
    }
    QTest::qWait(50);
    EXPECT_FALSE(QToolTip::isVisible());
    EXPECT_EQ(Grid()->ValueText(0), "24");
}

TEST_F(MainFormEntryTest, GridToolTipNamesTheSeparator) {
    const QPoint cell = Grid()->visualRect(Grid()->model()->index(3, 1)).center();
    for (const bool point : {false, true}) {
        SetDecimalSeparatorSource(point ? &Point : nullptr);
        QHelpEvent help(QEvent::ToolTip, cell, Grid()->viewport()->mapToGlobal(cell));
        QApplication::sendEvent(Grid()->viewport(), &help);
        ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
        EXPECT_TRUE(
            QToolTip::text().contains(point ? "крапка в дробі (24.86)" : "кома в дробі (24,86)"))
            << QToolTip::text().toStdString();
        QToolTip::hideText();
    }
}

}  // namespace
}  // namespace kurvo::testing
