// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/entry/edit_commands.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include "clipboard/clipboard_text.h"
#include "ui/windows/error_box.h"

namespace kurvo {
namespace {

void AddItem(QMenu& menu, const char* name, const QString& caption, QKeySequence::StandardKey key,
             bool enabled, const std::function<void()>& handler) {
    QString text = caption;
    if (key != QKeySequence::UnknownKey) {
        text += QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
    }
    QAction* action = menu.addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setEnabled(enabled);
    QObject::connect(action, &QAction::triggered, &menu, handler);
}

}  // namespace

void EditCommands::Install(QLineEdit& edit, QAction& undo, QAction& redo,
                           std::function<void()> paste) {
    edit.installEventFilter(new EditCommands(edit, undo, redo, std::move(paste)));
}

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
        InsertClipboardText(QClipboard::Selection);
        return true;
    }
    return false;
}

void EditCommands::Undo() {
    undo_.trigger();
}

void EditCommands::Redo() {
    redo_.trigger();
}

void EditCommands::InsertClipboardText(QClipboard::Mode mode) {
    // No more than the edit can hold; UTF-8 takes at most four bytes a character.
    const auto limit = static_cast<std::size_t>(edit_.maxLength()) * 4;
    RunCommand(&edit_, [this, limit, mode] {
        edit_.insert(QString::fromStdString(ClipboardText(limit, mode)));
    });
}

void EditCommands::ShowMenu(const QPoint& globalPosition) {
    // The edit's own items, with undo, redo and paste going where the keys go.
    QMenu menu(&edit_);
    const bool selected = edit_.hasSelectedText();
    AddItem(menu, "edit-undo", tr("&Скасувати"), QKeySequence::Undo, undo_.isEnabled(),
            [this] { Undo(); });
    AddItem(menu, "edit-redo", tr("&Повторити"), QKeySequence::Redo, redo_.isEnabled(),
            [this] { Redo(); });
    menu.addSeparator();
    AddItem(menu, "edit-cut", tr("Ви&різати"), QKeySequence::Cut, selected,
            [this] { edit_.cut(); });
    AddItem(menu, "edit-copy", tr("&Копіювати"), QKeySequence::Copy, selected,
            [this] { edit_.copy(); });
    AddItem(menu, "edit-paste", tr("&Вставити"), QKeySequence::Paste, ClipboardHasText(), paste_);
    AddItem(menu, "edit-delete", tr("Ви&далити"), QKeySequence::UnknownKey, selected,
            [this] { edit_.del(); });
    menu.addSeparator();
    AddItem(menu, "select-all", tr("Виділити &все"), QKeySequence::SelectAll,
            !edit_.text().isEmpty() && edit_.selectedText() != edit_.text(),
            [this] { edit_.selectAll(); });
    menu.exec(globalPosition);
}

}  // namespace kurvo
