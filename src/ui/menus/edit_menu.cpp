// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/menus/edit_menu.h"

#include "ui/menus/context_menu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace kurvo {
namespace {

// The captions are source texts that are merely marked for translation; AddEditItem translates
// them when a menu is built, so a menu follows the translator installed at that time.
struct EditItemText {
    const char* objectName;
    const char* caption;
    QKeySequence::StandardKey key;
};

// Every caption's access key differs from the others', in one menu with all of them.
const EditItemText kItems[] = {
    {"edit-undo", QT_TRANSLATE_NOOP("kurvo::EditMenu", "&Скасувати"), QKeySequence::Undo},
    {"edit-redo", QT_TRANSLATE_NOOP("kurvo::EditMenu", "&Повторити"), QKeySequence::Redo},
    {"edit-cut", QT_TRANSLATE_NOOP("kurvo::EditMenu", "Ви&різати"), QKeySequence::Cut},
    {"edit-copy", QT_TRANSLATE_NOOP("kurvo::EditMenu", "&Копіювати"), QKeySequence::Copy},
    {"edit-paste", QT_TRANSLATE_NOOP("kurvo::EditMenu", "&Вставити"), QKeySequence::Paste},
    {"edit-delete", QT_TRANSLATE_NOOP("kurvo::EditMenu", "Ви&далити"), QKeySequence::Delete},
    {"select-all", QT_TRANSLATE_NOOP("kurvo::EditMenu", "Виді&лити все"),
     QKeySequence::SelectAll},
};

// Copy needs a selection, and Select All is offered only while something is left to select. The
// callers work out both states beforehand, so they hold for the moment the menu is made.
QMenu* ReadOnlyMenu(QWidget& owner, bool selected, bool allSelected,
                    const std::function<void()>& copy, const std::function<void()>& selectAll) {
    auto* menu = new QMenu(&owner);
    menu->setObjectName(QStringLiteral("TextMenu"));
    menu->setAccessibleName(QCoreApplication::translate("kurvo::EditMenu", "Меню тексту"));
    AddEditItem(*menu, EditItem::Copy, selected, copy);
    AddEditItem(*menu, EditItem::SelectAll, !allSelected, selectAll);
    return menu;
}

// A label's selection as its text has it: the label joins lines with U+2029, which neither
// another program's paste nor the label's own text expects.
QString LabelSelection(const QLabel& label) {
    // Each replacement swaps one character for another, so the length of the selection does not
    // change.
    QString selected = label.selectedText();
    selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    selected.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return selected;
}

}  // namespace

QAction* AddEditItem(QMenu& menu, EditItem item, bool enabled, std::function<void()> run) {
    // The enum value is the index into kItems, so the table has to keep the order of EditItem and
    // gain an entry with each new item.
    const EditItemText& text = kItems[static_cast<int>(item)];
    QAction* action = menu.addAction(QCoreApplication::translate("kurvo::EditMenu", text.caption));
    action->setObjectName(QString::fromLatin1(text.objectName));
    // Only shown while the menu is open: the control itself takes the keys otherwise.
    action->setShortcut(QKeySequence(text.key));
    action->setEnabled(enabled);
    // With the menu as context the connection ends when the menu is deleted, and `run` goes with
    // it.
    QObject::connect(action, &QAction::triggered, &menu, std::move(run));
    return action;
}

QMenu* CreateReadOnlyTextMenu(QLineEdit& edit) {
    // An empty field compares equal to its empty selection, so Select All is greyed there too.
    return ReadOnlyMenu(
        edit, edit.hasSelectedText(), edit.selectedText() == edit.text(), [&edit] { edit.copy(); },
        [&edit] { edit.selectAll(); });
}

QMenu* CreateReadOnlyTextMenu(QPlainTextEdit& text) {
    const QString whole = text.toPlainText();
    const QString selected = text.textCursor().selectedText();
    // Sizes are compared, not texts, because selectedText separates lines with U+2029 where
    // toPlainText has a newline. For "a\nb" both are 3 long when everything is selected, although
    // the strings differ.
    return ReadOnlyMenu(
        text, !selected.isEmpty(), whole.isEmpty() || selected.size() == whole.size(),
        [&text] { text.copy(); }, [&text] { text.selectAll(); });
}

QMenu* CreateReadOnlyTextMenu(QLabel& label) {
    const QString whole = label.text();
    // Expects a plain-text label: with rich text, label.text() includes the markup and would not
    // match the selection.
    return ReadOnlyMenu(
        label, label.hasSelectedText(), whole.isEmpty() || LabelSelection(label) == whole,
        [&label] { QApplication::clipboard()->setText(LabelSelection(label)); },
        [&label] { label.setSelection(0, static_cast<int>(label.text().size())); });
}

void AttachReadOnlyTextMenu(QPlainTextEdit& text) {
    // The text view's mouse events arrive at its viewport.
    for (QWidget* target : {static_cast<QWidget*>(&text), text.viewport()}) {
        // The widget passed in is ignored: a request at the viewport still builds the menu for the
        // text view, which holds the selection. The view itself needs the filter for keys pressed
        // while it has the focus.
        AttachContextMenu(*target, [&text](QWidget*) { return CreateReadOnlyTextMenu(text); });
    }
}

void AttachReadOnlyTextMenu(QLabel& label) {
    // Capturing the label by reference is sound because the filter holding the lambda is the
    // label's child.
    AttachContextMenu(label, [&label](QWidget*) { return CreateReadOnlyTextMenu(label); });
}

}  // namespace kurvo
