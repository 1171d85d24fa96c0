// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The assembled windows under English: nothing a user reads or a screen reader speaks is
// Ukrainian, after a calculation, a refusal, help, the table window and every context menu.

#include <QAccessible>
#include <QAreaSeries>
#include <QChart>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QValueAxis>

#include "main_form_fixture.h"
#include "platform/interface_language.h"
#include "ui/panels/panel_canvas.h"

namespace kurvo::testing {
namespace {

// Collects the strings a window can present, from widget properties, accessibility interfaces,
// actions, table cells and charts, and fails on a character between U+0400 and U+04FF. ShownTexts
// does the collecting, ContextMenuTexts applies it to a popup before closing it, and ExpectEnglish
// checks the list and names the place. The single test leads the form through its states in order,
// because each check sees just the texts that exist at that moment.
bool HasCyrillic(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x0400 && c.unicode() <= 0x04FF; });
}

void AddChartTexts(const QChart& chart, QStringList& texts) {
    texts << chart.title();
    for (const QAbstractAxis* axis : chart.axes()) {
        texts << axis->titleText();
    }
    for (const QAbstractSeries* series : chart.series()) {
        texts << series->name();
    }
}

// Every text of the window and its children that is shown, spoken or offered as a tip.
QStringList ShownTexts(QWidget& window) {
    QStringList texts;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    // findChildren returns descendants at any depth, hidden ones too, but not the window itself;
    // without this its own title would go unchecked.
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        texts << widget->windowTitle() << widget->toolTip() << widget->accessibleName()
              << widget->accessibleDescription() << widget->statusTip() << widget->whatsThis();
        // What is spoken can differ from the widget's properties, so the interface is asked as
        // well. It also gives the content of line edits as their Value; they have no branch below.
        if (QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(widget)) {
            texts << spoken->text(QAccessible::Name) << spoken->text(QAccessible::Description)
                  << spoken->text(QAccessible::Value);
        }
        // For a QMenu these are its items, which is how ContextMenuTexts gets the item texts
        // through this function.
        for (const QAction* action : widget->actions()) {
            texts << action->text() << action->toolTip();
        }
        if (const auto* label = qobject_cast<QLabel*>(widget)) {
            texts << label->text();
        } else if (const auto* button = qobject_cast<QAbstractButton*>(widget)) {
            texts << button->text();
        } else if (const auto* group = qobject_cast<QGroupBox*>(widget)) {
            texts << group->title();
        } else if (const auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
            texts << memo->toPlainText();
        } else if (const auto* table = qobject_cast<QTableWidget*>(widget)) {
            for (int column = 0; column < table->columnCount(); ++column) {
                // A QTableWidget returns null for a header or cell that was not set, so such
                // places are skipped.
                if (const QTableWidgetItem* header = table->horizontalHeaderItem(column)) {
                    texts << header->text();
                }
                for (int row = 0; row < table->rowCount(); ++row) {
                    if (const QTableWidgetItem* item = table->item(row, column)) {
                        texts << item->text();
                    }
                }
            }
        } else if (const auto* chart = qobject_cast<QChartView*>(widget)) {
            AddChartTexts(*chart->chart(), texts);
        } else if (const auto* canvas = qobject_cast<PanelCanvas*>(widget)) {
            texts << canvas->Texts();
        }
    }
    return texts;
}

class MainFormEnglishTest : public MainFormTest {
  protected:
    // Made before SetUp builds the window, as the program makes it before its window.
    InterfaceLanguage english_{QStringLiteral("en")};

    // The texts of the menu a right click on `widget` pops up; the menu is closed again, also
    // one that runs its own event loop.
    QStringList ContextMenuTexts(QWidget* widget, QPoint at) const {
        QStringList texts;
        bool seen = false;
        QTimer watch;
        // The menu is handled from a timer because a menu with its own event loop keeps mouseClick
        // from returning. The timer still fires inside that loop, reads the texts and closes the
        // menu, and only then does the click return.
        QObject::connect(&watch, &QTimer::timeout, [&texts, &seen] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                texts << ShownTexts(*menu);
                seen = true;
                menu->close();
            }
        });
        watch.start(10);
        QWidget* window = widget->window();
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, widget->mapTo(window, at));
        // After a menu with its own loop, `seen` is already true; otherwise the wait runs events
        // until the timer finds the popup. This check matters because ExpectEnglish passes an
        // empty list, so a menu that never opened would go unnoticed.
        EXPECT_TRUE(QTest::qWaitFor([&seen] { return seen; }))
            << widget->objectName().toStdString();
        return texts;
    }

    static void ExpectEnglish(const QStringList& texts, const char* where) {
        for (const QString& text : texts) {
            EXPECT_FALSE(HasCyrillic(text)) << where << ": " << text.toStdString();
        }
    }
};

TEST_F(MainFormEnglishTest, NoUkrainianIsShownOrSpoken) {
    ExpectEnglish(ShownTexts(*form_), "the window at start");

    // A refusal, then a completed calculation; the user's own texts are English here.
    Click("Calculate");
    // The identification is still empty, so the first Calculate has to be refused. The check also
    // protects back(), which needs a record to return.
    ASSERT_FALSE(modals_.records.empty());
    EXPECT_EQ(modals_.records.back().text, "\n   Please enter the identification data!");
    EnterSample(QStringLiteral("30"), Numbers(1, 30));
    Click("Calculate");
    // A filled result field shows that the calculation went through; otherwise the checks below
    // would see a window without results.
    ASSERT_EQ(Field(16)->text(), "3");
    for (const ModalRecord& record : modals_.records) {
        ExpectEnglish({record.title, record.text}, "a modal window");
    }
    ExpectEnglish(ShownTexts(*form_), "the window after Calculate");
    ExpectEnglish(ShownTexts(*form3_), "the message window");

    Click("Help");
    ExpectEnglish(ShownTexts(*form2_), "the help window");
    ExpectEnglish(ContextMenuTexts(form2_->findChild<QLabel*>(QStringLiteral("KeysText")),
                                   QPoint(5, 5)),
                  "the help keys' menu");
    ASSERT_TRUE(Activate(form_.get()));

    QTest::keyClick(form_->windowHandle(), Qt::Key_T, Qt::ControlModifier);
    QWidget* table = nullptr;
    // The table is looked up anew at each try, since it need not exist until the shortcut has been
    // handled.
    ASSERT_TRUE(QTest::qWaitFor([this, &table] {
        table = form_->findChild<QWidget*>(QStringLiteral("CalculationTableWindow"));
        return table != nullptr && table->isVisible();
    }));
    ExpectEnglish(ShownTexts(*table), "the calculation table");
    // The help names the table and its first part in the table's own words.
    const QString keys = form2_->findChild<QLabel*>(QStringLiteral("KeysText"))->text();
    EXPECT_TRUE(keys.contains(table->windowTitle())) << keys.toStdString();
    // translate() returns the Ukrainian source text itself when it finds no translation. The help,
    // already checked to be English, could not contain that, so a lost translation fails here too.
    const QString part = QCoreApplication::translate("kurvo::CalculationTableWindow",
                                                     "Розрахунок X² за інтервалами");
    EXPECT_TRUE(keys.contains(part, Qt::CaseInsensitive)) << part.toStdString();
    ASSERT_TRUE(Activate(form_.get()));
    ExpectEnglish(ContextMenuTexts(Chart(), QPoint(400, 300)), "the chart's menu");
    ExpectEnglish(ContextMenuTexts(Control(QStringLiteral("Image1")), QPoint(5, 5)),
                  "the results menu");
    ExpectEnglish(ContextMenuTexts(Field(1), QPoint(5, 5)), "a field's menu");
    ExpectEnglish(ContextMenuTexts(Identification(), QPoint(5, 5)), "the identification's menu");
    Grid()->FocusValueCell(2);
    // Column 1 holds the values and rows count from zero, so index (2, 1) is the third value, the
    // cell focused just above.
    ExpectEnglish(
        ContextMenuTexts(Grid()->viewport(),
                         Grid()->visualRect(Grid()->model()->index(2, 1)).center()),
        "a value cell's menu");
}

}  // namespace
}  // namespace kurvo::testing
