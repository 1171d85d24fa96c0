// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The modeless help window with the fixed help text.

#include <QPlainTextEdit>
#include <QWidget>

namespace kurvo {

class HelpWindow : public QWidget {
    Q_OBJECT

  public:
    // Hidden until asked for; closing it only hides it again.
    explicit HelpWindow(QWidget* mainWindow);

    // The Help command: shows the window, or brings it to the front when it is open.
    void Present();

  private:
    // The text is made when the window is first asked for: the first frame has no use for it.
    void CreateMemo();

    QPlainTextEdit* memo_ = nullptr;
    bool placed_ = false;
};

}  // namespace kurvo
