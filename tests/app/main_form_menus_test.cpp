// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every menu of the program, as a keyboard user meets it: each item has an access key, and no
// two items of one menu share one, in every language the program speaks.

#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTableView>
#include <QTableWidget>
#include <functional>
#include <memory>
#include <optional>

#include "calculation_table/calculation_table_window.h"
#include "class_window/class_window.h"
#include "io/temporary_files.h"
#include "main_form_fixture.h"
#include "platform/interface_language.h"

namespace kurvo::testing {
namespace {

class MainFormMenusTest : public MainFormTest {
  protected:
    // A right click at `at` in `widget` (its middle when not given), as the mouse gives it to
    // its window.
    static void RightClick(QWidget* widget, std::optional<QPoint> at = {}) {
        QWidget* window = widget->window();
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                          widget->mapTo(window, at.value_or(widget->rect().center())));
    }

    // The captions of the menu `open` brings up, separators left out; the menu is closed.
    // `name` is given the menu's name for a screen reader.
    static QStringList Captions(const std::function<void()>& open, QString* name = nullptr) {
        auto captions = std::make_shared<QStringList>();
        auto seen = std::make_shared<bool>(false);
        // A menu that runs its own loop (exec) is read from inside that loop.
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [captions, seen, name] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr || *seen) {
                return;
            }
            if (name != nullptr) {
                *name = menu->accessibleName();
            }
            for (const QAction* action : menu->actions()) {
                if (!action->isSeparator()) {
                    captions->append(action->text());
                }
            }
            *seen = true;
            menu->close();
        });
        timer.start(10);
        open();
        EXPECT_TRUE(QTest::qWaitFor([seen] { return *seen; }));
        return *captions;
    }

    // Each of `captions` has an access key, and none shares another's (case aside, as the
    // keyboard gives them).
    static void ExpectDistinctAccessKeys(const QString& menu, const QStringList& captions) {
        SCOPED_TRACE(menu.toStdString());
        EXPECT_FALSE(captions.isEmpty());
        QList<QKeySequence> keys;
        for (const QString& caption : captions) {
            const QKeySequence key = QKeySequence::mnemonic(caption);
            EXPECT_FALSE(key.isEmpty()) << "no access key: " << caption.toStdString();
            EXPECT_FALSE(keys.contains(key) && !key.isEmpty())
                << "access key taken twice: " << caption.toStdString();
            keys.append(key);
        }
    }

    // The captions of the context menu `open` brings up; its name is kept in `contextMenuNames_`.
    QStringList ContextMenuCaptions(const QString& menu, const std::function<void()>& open) {
        QString name;
        QStringList captions = Captions(open, &name);
        contextMenuNames_.emplace_back(menu, name);
        return captions;
    }

    // Every menu of the main window, the calculation table and the help window.
    std::vector<std::pair<QString, QStringList>> EveryMenu() {
        std::vector<std::pair<QString, QStringList>> menus;
        QStringList bar;
        for (const QAction* action : form_->menuBar()->actions()) {
            bar.append(action->text());
        }
        menus.emplace_back(QStringLiteral("main menu"), bar);

        EnterSample(QStringLiteral("30"), Numbers(1, 30));
        Click("Calculate");
        Grid()->FocusValueCell(2);
        const std::pair<const char*, QWidget*> controls[] = {
            {"value cell", Grid()->viewport()},
            {"identification", Identification()},
            {"chart", Chart()},
            {"parameter panel", Control(QStringLiteral("Image1"))},
            {"test panel", Control(QStringLiteral("Image2"))},
            {"value field", Field(10)},
        };
        for (const auto& [name, control] : controls) {
            menus.emplace_back(QString::fromLatin1(name),
                               ContextMenuCaptions(QString::fromLatin1(name),
                                                   [control = control] { RightClick(control); }));
        }

        EXPECT_TRUE(Activate(form_.get()));
        QTest::keyClick(form_->windowHandle(), Qt::Key_T, Qt::ControlModifier);
        auto* table = form_->findChild<CalculationTableWindow*>();
        if (table == nullptr || !QTest::qWaitForWindowExposed(table)) {
            ADD_FAILURE() << "no calculation table";
            return menus;
        }
        for (const char* name : {"IntervalTable", "OpinionTable"}) {
            QWidget* view = table->findChild<QTableWidget*>(QString::fromLatin1(name))->viewport();
            menus.emplace_back(QString::fromLatin1(name),
                               ContextMenuCaptions(QString::fromLatin1(name),
                                                   [view] { RightClick(view); }));
        }
        auto* notes = table->findChild<QLabel*>(QStringLiteral("TableNotes"));
        menus.emplace_back(QStringLiteral("table notes"),
                           ContextMenuCaptions(QStringLiteral("table notes"),
                                               [notes] { RightClick(notes); }));
        table->close();

        form2_->Present();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form2_));
        QWidget* memo = form2_->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->viewport();
        auto* keys = form2_->findChild<QLabel*>(QStringLiteral("KeysText"));
        menus.emplace_back(QStringLiteral("help text"),
                           ContextMenuCaptions(QStringLiteral("help text"),
                                               [memo] { RightClick(memo); }));
        menus.emplace_back(QStringLiteral("help keys"),
                           ContextMenuCaptions(QStringLiteral("help keys"),
                                               [keys] { RightClick(keys); }));
        form2_->close();

        // Two files picked together open the class window.
        std::string lines;
        for (int i = 1; i <= 20; ++i) {
            lines += std::to_string(i) + "\r\n";
        }
        dialogs_.chosenFiles = {files_.Write("a.txt", lines), files_.Write("b.txt", lines)};
        Click("Download");
        ClassWindow* window = form_->Class();
        if (window == nullptr || !QTest::qWaitFor([window] { return !window->Calculating(); })) {
            ADD_FAILURE() << "no class window";
            return menus;
        }
        QStringList classBar;
        for (const QAction* action : window->menuBar()->actions()) {
            classBar.append(action->text());
        }
        menus.emplace_back(QStringLiteral("class menu"), classBar);
        QWidget* rows = window->findChild<QTableView*>(QStringLiteral("ClassTable"))->viewport();
        menus.emplace_back(QStringLiteral("class table"), Captions([rows] { RightClick(rows); }));
        window->close();
        return menus;
    }

    TemporaryFiles files_;
    // The context menus EveryMenu opened in the window and the small windows, with their names.
    std::vector<std::pair<QString, QString>> contextMenuNames_;
};

TEST_F(MainFormMenusTest, EveryItemHasAnAccessKeyOfItsOwnAndEveryContextMenuAName) {
    for (const char* language : {"uk", "en"}) {
        SCOPED_TRACE(language);
        const InterfaceLanguage speaking{QString::fromLatin1(language)};
        // A window made in the language, as the program makes it at start.
        form_ = std::make_unique<MainForm>(&dialogs_);
        form2_ = form_->Form2();
        form3_ = form_->Form3();
        form_->show();
        ASSERT_TRUE(Activate(form_.get()));
        contextMenuNames_.clear();
        for (const auto& [menu, captions] : EveryMenu()) {
            ExpectDistinctAccessKeys(menu, captions);
        }
        // A screen reader says which menu opened, as it says which window did.
        ASSERT_FALSE(contextMenuNames_.empty());
        for (const auto& [menu, name] : contextMenuNames_) {
            EXPECT_FALSE(name.isEmpty()) << menu.toStdString();
        }
    }
}

TEST_F(MainFormMenusTest, TheAccessKeyOfPasteChoosesItInTheCellsMenu) {
    ChooseSize(QStringLiteral("20"));
    Grid()->FocusValueCell(0);
    QGuiApplication::clipboard()->setText(QStringLiteral("1\n2\n3\n"));
    QTimer::singleShot(50, [] {
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr);
        // В, as the Ukrainian keyboard types it.
        QTest::sendKeyEvent(QTest::Click, menu, Qt::Key(0x0412), QString(QChar(0x0432)),
                            Qt::NoModifier);
    });
    // Should the key only move the highlight, the menu is closed, and the test fails, not hangs.
    QTimer::singleShot(1000, [] {
        if (QWidget* menu = QApplication::activePopupWidget()) {
            ADD_FAILURE() << "the menu stayed open";
            menu->close();
        }
    });
    RightClick(Grid()->viewport(), Grid()->visualRect(Grid()->model()->index(0, 1)).center());
    QTest::qWait(100);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(ValueTexts().mid(0, 4), (QStringList{"1", "2", "3", ""}));
}

TEST_F(MainFormMenusTest, EveryKeyOfTheWindowIsInTheHelp) {
    form2_->Present();
    const QString help = form2_->findChild<QLabel*>(QStringLiteral("KeysText"))->text();
    QList<QKeySequence> keys;
    for (const QShortcut* shortcut : form_->findChildren<QShortcut*>()) {
        keys.append(shortcut->key());
    }
    for (const QAction* action : form_->actions()) {
        keys.append(action->shortcuts());
    }
    ASSERT_FALSE(keys.isEmpty());
    for (const QKeySequence& key : keys) {
        // Keys of other keyboards than a PC's (F14, undo on a Sun keyboard) are not told.
        if (key[0].key() >= Qt::Key_F13 && key[0].key() <= Qt::Key_F35) {
            continue;
        }
        const QString text = key.toString(QKeySequence::NativeText);
        EXPECT_TRUE(help.contains(text)) << text.toStdString();
    }
}

}  // namespace
}  // namespace kurvo::testing
