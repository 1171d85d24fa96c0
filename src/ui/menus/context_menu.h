// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A context menu made afresh each time it is asked for, by mouse or by keyboard.

#include <QMenu>
#include <functional>

class QKeyEvent;
class QWidget;

namespace kurvo {

// Opens the menu `create` makes for `widget` on a right click on it, and on the Menu key or
// Shift+F10 while it has the focus (at its centre); the menu is deleted once closed.
void AttachContextMenu(QWidget& widget, std::function<QMenu*(QWidget*)> create);

// Whether `key` asks for the focused control's menu: the Menu key or Shift+F10, which reach it
// as plain keys on some platforms (X among them) rather than as a request for the menu.
bool IsContextMenuKey(const QKeyEvent& key);

}  // namespace kurvo
