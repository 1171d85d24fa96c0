// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/entry/layered_undo.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include "clipboard/clipboard_text.h"

namespace kurvo {
namespace {

// Filters a line edit's events so that undo, redo and paste take the same route from the keys and
// from a context menu built here. Undo and redo use up the edit's own history before triggering
// the window's actions, and paste runs a replaceable handler. The filter keeps references to the
// edit and both actions, so the actions must outlive the edit.
void AddItem(QMenu& menu, const char* name, const QString& caption, QKeySequence::StandardKey key,
             bool enabled, const std::function<void()>& handler) {
    QString text = caption;
    // Text after a tab is shown as the item's shortcut but binds no key; the event filter handles
    // the undo, redo and paste keys.
    if (key != QKeySequence::UnknownKey) {
        text += QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
    }
    QAction* action = menu.addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setEnabled(enabled);
    QObject::connect(action, &QAction::triggered, &menu, handler);
}

}  // namespace

void LayeredUndo::Install(QLineEdit& edit, QAction& undo, QAction& redo,
                          std::function<void()> paste) {
    // The edit owns the filter through the QObject parent set in the constructor, so nothing else
    // has to delete it.
    edit.installEventFilter(new LayeredUndo(edit, undo, redo, std::move(paste)));
}

LayeredUndo::LayeredUndo(QLineEdit& edit, QAction& undo, QAction& redo, std::function<void()> paste)
    : QObject(&edit),
      edit_(edit),
      undo_(undo),
      redo_(redo),
      paste_(paste ? std::move(paste) : [this] { InsertClipboardText(QClipboard::Clipboard); }) {}

// Returning true keeps the event from the edit, which would otherwise run its own undo, paste or
// menu as well. Other events return false and reach the edit unchanged.
bool LayeredUndo::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &edit_) {
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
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
    } else if (event->type() == QEvent::ContextMenu) {
        ShowMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    } else if (event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
               QGuiApplication::clipboard()->supportsSelection() && !edit_.isReadOnly()) {
        // The text last selected, where the press put the caret, as the edit itself would.
        edit_.deselect();
        // insert() replaces selected text, so the selection is cleared first and this text is only
        // added at the caret.
        InsertClipboardText(QClipboard::Selection);
        return true;
    }
    return false;
}

void LayeredUndo::Undo() {
    // One call takes one step from one history: the window's action runs only when the edit has
    // nothing left to undo.
    if (edit_.isUndoAvailable()) {
        edit_.undo();
    } else if (undo_.isEnabled()) {
        undo_.trigger();
    }
}

void LayeredUndo::Redo() {
    if (edit_.isRedoAvailable()) {
        edit_.redo();
    } else if (redo_.isEnabled()) {
        redo_.trigger();
    }
}

void LayeredUndo::InsertClipboardText(QClipboard::Mode mode) {
    // No more than the edit can hold; UTF-8 takes at most four bytes a character.
    const auto limit = static_cast<std::size_t>(edit_.maxLength()) * 4;
    // With a maximum length of 256 the limit is 1024 bytes. insert() still applies the edit's
    // length limit and validator.
    edit_.insert(QString::fromStdString(ClipboardText(limit, mode)));
}

void LayeredUndo::ShowMenu(const QPoint& globalPosition) {
    // The edit's own items, with undo, redo and paste going where the keys go.
    QMenu menu(&edit_);
    // Item states are read once, before the menu opens.
    const bool selected = edit_.hasSelectedText();
    AddItem(menu, "edit-undo", QStringLiteral("&Скасувати"), QKeySequence::Undo,
            edit_.isUndoAvailable() || undo_.isEnabled(), [this] { Undo(); });
    AddItem(menu, "edit-redo", QStringLiteral("&Повторити"), QKeySequence::Redo,
            edit_.isRedoAvailable() || redo_.isEnabled(), [this] { Redo(); });
    menu.addSeparator();
    AddItem(menu, "edit-cut", QStringLiteral("Ви&різати"), QKeySequence::Cut, selected,
            [this] { edit_.cut(); });
    AddItem(menu, "edit-copy", QStringLiteral("&Копіювати"), QKeySequence::Copy, selected,
            [this] { edit_.copy(); });
    // The item shares the key's handler, so a paste given to Install serves both.
    AddItem(menu, "edit-paste", QStringLiteral("&Вставити"), QKeySequence::Paste,
            ClipboardHasText(), paste_);
    AddItem(menu, "edit-delete", QStringLiteral("Ви&далити"), QKeySequence::UnknownKey, selected,
            [this] { edit_.del(); });
    menu.addSeparator();
    AddItem(menu, "select-all", QStringLiteral("Виділити &все"), QKeySequence::SelectAll,
            !edit_.text().isEmpty() && edit_.selectedText() != edit_.text(),
            [this] { edit_.selectAll(); });
    // exec() returns only after the menu closes, so the menu can live on the stack.
    menu.exec(globalPosition);
}

}  // namespace kurvo
