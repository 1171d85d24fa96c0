// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's pictures: the window icon and the menu commands' pictures.

#include <QIcon>

namespace kurvo {

enum class MenuPicture { Calculate, Download, Save, Clear, Help, CloseProgramm };

// 16 x 16 pictures for the menu commands (and the help window's icon), also drawn at the sizes
// denser screens show them at.
QIcon MenuIcon(MenuPicture picture);
// Bars of a sample under a bell curve, at the sizes window managers and task bars ask for.
QIcon ProgramIcon();

}  // namespace kurvo
