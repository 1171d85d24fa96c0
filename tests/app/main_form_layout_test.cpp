// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's controls, tab order and menu as the user meets them.

#include <QAccessible>
#include <QAction>
#include <QKeySequence>

#include "main_form_fixture.h"

namespace kurvo::testing {
namespace {

using MainFormLayoutTest = MainFormTest;

TEST_F(MainFormLayoutTest, ControlsSitAtTheirPlacesInAFixedClientArea) {
    QWidget* client = form_->centralWidget();
    EXPECT_EQ(client->size(), QSize(1236, 582));
    // Equal limits leave the user no size to drag the window to.
    EXPECT_EQ(form_->minimumSize(), form_->maximumSize());
    EXPECT_FALSE(form_->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form_->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(form_->windowTitle(), "Kurvograf");

    // Each rectangle is x, y, width and height within the client area. Some lie inside others:
    // RadioGroup1 and StringGrid2 within Chart1, the numbered edits within Image1 or Image2.
    std::vector<std::pair<QString, QRect>> places = {
        {"LabeledEdit1", {8, 24, 168, 26}},  {"ComboBox1", {136, 60, 40, 21}},
        {"Label2", {8, 60, 124, 18}},        {"StringGrid1", {30, 87, 123, 484}},
        {"Chart1", {176, 8, 889, 569}},      {"RadioGroup1", {897, 536, 161, 41}},
        {"StringGrid2", {968, 120, 97, 49}}, {"Label1", {1072, 8, 151, 18}},
        {"Image1", {1072, 32, 161, 329}},    {"Image2", {1072, 445, 161, 132}},
        {"Edit14", {1105, 477, 35, 21}},     {"Edit15", {1188, 477, 35, 21}},
        {"Edit16", {1188, 452, 35, 21}},
    };
    // The fields stand 25 pixels apart: Edit1 at 34, Edit13 at 34 + 25 * 12 = 334.
    for (int i = 1; i <= 13; ++i) {
        places.emplace_back(QStringLiteral("Edit%1").arg(i),
                            QRect(1129, 34 + 25 * (i - 1), 65, 21));
    }
    for (const auto& [name, bounds] : places) {
        QWidget* control = Control(name);
        ASSERT_NE(control, nullptr);
        // Overlapping controls are still siblings. Were one a child of the panel beneath it, its
        // geometry would count from that panel and not from the client area.
        EXPECT_EQ(control->parentWidget(), client) << name.toStdString();
        EXPECT_EQ(control->geometry(), bounds) << name.toStdString();
        EXPECT_EQ(control->isVisible(), name != "StringGrid2") << name.toStdString();
        // A screen reader names every control.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(accessible, nullptr);
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << name.toStdString();
    }
    EXPECT_EQ(Control(QStringLiteral("Label3"))->pos(), QPoint(1072, 368));
}

// The control a focus widget belongs to (the grid's editor belongs to the grid, a radio button
// to its group).
QString OwnerName(QWidget* widget) {
    // The pattern is anchored at both ends, so an inner widget with a longer or different name
    // does not match and the search goes on to its parent.
    static const QRegularExpression named(
        QStringLiteral("^(ComboBox1|LabeledEdit1|StringGrid[12]|Chart1|RadioGroup1|Edit\\d+)$"));
    // The search begins with the widget itself. With no focus widget at all the loop is skipped
    // and "(none)" shows up in the comparison.
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (named.match(widget->objectName()).hasMatch()) {
            return widget->objectName();
        }
    }
    return QStringLiteral("(none)");
}

TEST_F(MainFormLayoutTest, TabVisitsTheControlsInOrderBothWays) {
    // The chart takes the focus in its turn, for its menu on the Menu key.
    QStringList expected = {"ComboBox1", "LabeledEdit1", "StringGrid1", "Chart1", "RadioGroup1"};
    for (int i = 1; i <= 16; ++i) {
        expected.append(QStringLiteral("Edit%1").arg(i));
    }
    ASSERT_EQ(OwnerName(QApplication::focusWidget()), "LabeledEdit1");
    // The walk starts from the first control in the order, though the window opens with the focus
    // in the second.
    Selector()->setFocus(Qt::TabFocusReason);

    QStringList forward;
    // The name is read before each Tab. 5 + 16 = 21 presses visit every control once, and the last
    // one wraps round to the selector.
    for (int i = 0; i < expected.size(); ++i) {
        forward.append(OwnerName(QApplication::focusWidget()));
        Press(Qt::Key_Tab);
    }
    EXPECT_EQ(forward, expected);
    EXPECT_EQ(OwnerName(QApplication::focusWidget()), "ComboBox1");

    QStringList backward;
    // Here the press comes first, because the focus already stands on the selector: the first step
    // wraps back to Edit16 and the last reaches ComboBox1. Prepending turns the names into forward
    // order again.
    for (int i = 0; i < expected.size(); ++i) {
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        backward.prepend(OwnerName(QApplication::focusWidget()));
    }
    EXPECT_EQ(backward, expected);
}

TEST_F(MainFormLayoutTest, MenuHoldsSixPicturedCommandsWithTheirAccessKeys) {
    // The keys are capitals because a mnemonic is given as Alt with the capital letter's code,
    // whatever the case in the caption. Save is marked at its second letter, as Download has the
    // first.
    const struct {
        const char* name;
        const char* caption;
        QChar accessKey;
    } commands[] = {
        {"Calculate", "&Розрахувати", QChar(0x0420)},  // Р
        {"Download", "&Завантажити", QChar(0x0417)},   // З
        {"Save", "З&берегти", QChar(0x0411)},          // б, as Б
        {"Clear", "&Очистити", QChar(0x041E)},         // О
        {"Help", "&Довідка", QChar(0x0414)},           // Д
        {"CloseProgramm", "&Вихід", QChar(0x0412)},    // В
    };
    const QList<QAction*> actions = form_->menuBar()->actions();
    // The loop below indexes both lists with one counter, so a different length has to end the
    // test here.
    ASSERT_EQ(actions.size(), std::size(commands));
    for (int i = 0; i < actions.size(); ++i) {
        const auto& command = commands[i];
        const QAction* action = actions[i];
        EXPECT_EQ(action->objectName(), command.name);
        EXPECT_EQ(action->text(), QString::fromUtf8(command.caption));
        // An entry without a submenu runs its command at once.
        EXPECT_FALSE(action->menu()) << command.name;
        EXPECT_FALSE(action->icon().pixmap(16, 16).isNull()) << command.name;
        EXPECT_EQ(
            QKeySequence::mnemonic(action->text()),
            QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(command.accessKey.unicode()))))
            << command.name;
    }
}

TEST_F(MainFormLayoutTest, AltKeysRunCalculateLoadSaveAndExit) {
    // The identification is still empty, which is what the message complains of. The letters are
    // sent in lower case, as typed without Shift.
    PressAltKey(QChar(0x0440));  // р
    ASSERT_EQ(modals_.records.size(), 1u);
    EXPECT_EQ(modals_.records[0].text,
              QString::fromUtf8("\n   Будь ласка, введіть ідентифікаційні дані!"));

    // With a name given, the check gets as far as the first empty cell.
    Identification()->setText(QStringLiteral("A"));
    PressAltKey(QChar(0x0431));  // б
    ASSERT_EQ(modals_.records.size(), 2u);
    EXPECT_EQ(modals_.records[1].text,
              QString::fromUtf8("\n             Комірка #1 не заповнена!"));
    // Save stopped at the message, before any file dialog.
    EXPECT_EQ(dialogs_.shown, 0);

    // "З" opens the load dialog, though "Зберегти" begins with it too.
    PressAltKey(QChar(0x0437));  // з
    EXPECT_EQ(dialogs_.shown, 1);
    EXPECT_TRUE(dialogs_.defaultExtension.empty());

    // Exit comes last, since it hides the window the other keys are sent to.
    PressAltKey(QChar(0x0432));  // в
    EXPECT_FALSE(form_->isVisible());
}

}  // namespace
}  // namespace kurvo::testing
