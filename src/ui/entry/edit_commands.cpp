// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/entry/edit_commands.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include "clipboard/clipboard_text.h"
#include "ui/menus/context_menu.h"
#include "ui/menus/edit_menu.h"
#include "ui/windows/error_box.h"

namespace kurvo {

// Puts an event filter on a line edit that takes over its undo, redo and paste keys, its context
// menu and middle-button paste before the edit can act on them. Keys and menu items end in the
// same functions, so both routes behave alike. The filter is a child of the edit and keeps
// references to the two actions, which must therefore outlive the edit.
void EditCommands::Install(QLineEdit& edit, QAction& undo, QAction& redo,
                           std::function<void()> paste) {
    edit.installEventFilter(new EditCommands(edit, undo, redo, std::move(paste)));
}

// An empty `paste` is replaced here, so paste_ can be called without a check. The default captures
// `this`, which is sound because the object is neither copied nor moved.
EditCommands::EditCommands(QLineEdit& edit, QAction& undo, QAction& redo,
                           std::function<void()> paste)
    : QObject(&edit),
      edit_(edit),
      undo_(undo),
      redo_(redo),
      paste_(paste ? std::move(paste) : [this] { InsertClipboardText(QClipboard::Clipboard); }) {}

bool EditCommands::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &edit_) {
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Returning true keeps the key from the edit, even when the action is disabled and nothing
        // is undone.
        if (key->matches(QKeySequence::Undo)) {
            Undo();
            return true;
        }
        if (key->matches(QKeySequence::Redo)) {
            Redo();
            return true;
        }
        if (key->matches(QKeySequence::Paste)) {
            paste_();
            return true;
        }
        if (IsContextMenuKey(*key)) {
            ShowMenu(CaretPosition());
            return true;
        }
    } else if (event->type() == QEvent::ContextMenu) {
        const auto* request = static_cast<QContextMenuEvent*>(event);
        // A request from the keyboard has no useful pointer position, so the menu opens at the
        // caret instead.
        ShowMenu(request->reason() == QContextMenuEvent::Mouse ? request->globalPos()
                                                               : CaretPosition());
        return true;
    } else if (event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
               QGuiApplication::clipboard()->supportsSelection() && !edit_.isReadOnly()) {
        // The text last selected, where the press put the caret, as the edit itself would.
        edit_.deselect();
        InsertClipboardText(QClipboard::Selection);
        return true;
    }
    // Whatever is not handled above goes on to the edit, ordinary typing included.
    return false;
}

void EditCommands::Undo() {
    // Triggering a disabled action does nothing, so an empty history needs no check here.
    undo_.trigger();
}

void EditCommands::Redo() {
    redo_.trigger();
}

void EditCommands::InsertClipboardText(QClipboard::Mode mode) {
    // No more than the edit can hold; UTF-8 takes at most four bytes a character.
    const auto limit = static_cast<std::size_t>(edit_.maxLength()) * 4;
    RunCommand(&edit_, [this, limit, mode] {
        // The edit's own insert still applies its maximum length and validator, and replaces any
        // selected text.
        edit_.insert(QString::fromStdString(ClipboardText(limit, mode)));
    });
}

QPoint EditCommands::CaretPosition() const {
    // Below the caret, where the eyes of someone typing are.
    const QRect caret = edit_.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return edit_.mapToGlobal(caret.bottomLeft());
}

void EditCommands::ShowMenu(const QPoint& globalPosition) {
    // The edit's own items, with undo, redo and paste going where the keys go.
    QMenu menu(&edit_);
    menu.setObjectName(QStringLiteral("EditMenu"));
    menu.setAccessibleName(tr("Меню редагування"));
    // The enabled states are taken once, before the menu opens.
    const bool selected = edit_.hasSelectedText();
    AddEditItem(menu, EditItem::Undo, undo_.isEnabled(), [this] { Undo(); });
    AddEditItem(menu, EditItem::Redo, redo_.isEnabled(), [this] { Redo(); });
    menu.addSeparator();
    AddEditItem(menu, EditItem::Cut, selected, [this] { edit_.cut(); });
    AddEditItem(menu, EditItem::Copy, selected, [this] { edit_.copy(); });
    AddEditItem(menu, EditItem::Paste, ClipboardHasText(), paste_);
    // Without a selection del() would remove the character after the caret, so the item is enabled
    // only with one.
    AddEditItem(menu, EditItem::Delete, selected, [this] { edit_.del(); });
    menu.addSeparator();
    // Offered only while it would change something: there is text and not all of it is selected.
    AddEditItem(menu, EditItem::SelectAll,
                !edit_.text().isEmpty() && edit_.selectedText() != edit_.text(),
                [this] { edit_.selectAll(); });
    // exec returns once the menu has closed, so the menu can live on the stack.
    menu.exec(globalPosition);
}

}  // namespace kurvo
