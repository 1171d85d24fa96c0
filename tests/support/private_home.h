// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A home of the test program's own, made before any test runs and removed at its end, so that
// nothing a test or the toolkit writes (settings, caches, the file dialogs' history) reaches the
// real one, however the program was started.

namespace kurvo::testing {

// Points HOME, the XDG folders and XDG_RUNTIME_DIR into a new temporary folder.
void UsePrivateHome();

}  // namespace kurvo::testing
