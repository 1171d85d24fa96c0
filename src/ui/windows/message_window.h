// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// ui/windows/: the small windows: help, message, the standard error box and their frame.
//
// The small modal window that reports what the program's own checks find.

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace kurvo {

class MessageWindow : public QDialog {
    Q_OBJECT

  public:
    // Hidden until a message comes; centred over `mainWindow` each time it is shown.
    explicit MessageWindow(QWidget* mainWindow);

    // Line breaks ("\r\n", "\n" or "\r") each start one new line.
    void SetMessage(const QString& text);
    QString Message() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    QLabel* label_;
    QPushButton* button_;
};

// Shows `text` modally and returns once the user has closed the window.
void ShowErrorWindow(MessageWindow& window, const QString& text);

}  // namespace kurvo
