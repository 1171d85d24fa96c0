// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The identification field with its caption above it.

#include <QLineEdit>

namespace kurvo {

// At 8, 24 of its parent, 168 x 26, with the caption "Ідентифікаційні дані:" just above.
QLineEdit* CreateIdentificationEdit(QWidget* parent);

}  // namespace kurvo
