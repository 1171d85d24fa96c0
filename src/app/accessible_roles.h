// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The roles screen readers announce for our own window classes, where Qt's generic guess for a
// plain widget ("filler") says nothing about what the widget is.

namespace kurvo {

// Installs the roles once; later calls do nothing. Must run before the widgets are created.
void InstallAccessibleRoles();

}  // namespace kurvo
