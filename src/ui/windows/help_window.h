// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The modeless help window with the fixed help text, and below it the keys and commands beyond
// the menu.

#include <QPlainTextEdit>
#include <QWidget>

class QLabel;

namespace kurvo {

class HelpWindow : public QWidget {
    Q_OBJECT

  public:
    // Hidden until asked for; closing it only hides it again.
    explicit HelpWindow(QWidget* mainWindow);

    // The Help command: shows the window, or brings it to the front when it is open; centred on
    // the screen the first time, later where the user left it.
    void Present();

  private:
    // The texts are made when the window is first asked for: the first frame has no use for them.
    void CreateMemo();

    QPlainTextEdit* memo_ = nullptr;
    QLabel* keys_ = nullptr;
    bool placed_ = false;
};

}  // namespace kurvo
