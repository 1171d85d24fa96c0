// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The roles screen readers announce for our own window classes, where Qt's generic guess for a
// plain widget ("filler") says nothing about what the widget is; and the open context menus
// among the application's children, where a screen reader looks for them.

namespace kurvo {

// Installs the roles for the application object in being; a second call in its life does
// nothing. Must run before the widgets are created and the application is first asked for.
void InstallAccessibleRoles();

}  // namespace kurvo
