// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The editing items of every text control's context menu (value cells, the identification, the
// value fields, the help text, the calculation table's notes): one caption, access key and
// shortcut each, wherever they appear, in place of the toolkit's own menus.

#include <QString>
#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QWidget;

namespace kurvo {

enum class EditItem { Undo, Redo, Cut, Copy, Paste, Delete, SelectAll };

// Adds `item` to `menu`: its caption with its access key, its shortcut shown beside it (and
// given to a screen reader), its object name ("edit-copy", ...), greyed unless `enabled`.
QAction* AddEditItem(QMenu& menu, EditItem item, bool enabled, std::function<void()> run);

// The menu of a text the user reads but does not change: Копіювати (the selection) and
// Виділити все. The caller adds its own items after them and shows it.
QMenu* CreateReadOnlyTextMenu(QLineEdit& edit);
QMenu* CreateReadOnlyTextMenu(QPlainTextEdit& text);
QMenu* CreateReadOnlyTextMenu(QLabel& label);

// Shows the read-only menu on a right click and on the Menu key or Shift+F10.
void AttachReadOnlyTextMenu(QPlainTextEdit& text);
void AttachReadOnlyTextMenu(QLabel& label);

}  // namespace kurvo
