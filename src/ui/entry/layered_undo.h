// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Undo in a line edit of the main window: the edit's own typing first, then the window's undo of
// whole-sample changes (a pasted column, Load, Clear).

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QObject>
#include <functional>

namespace kurvo {

class LayeredUndo : public QObject {
    Q_OBJECT

  public:
    // Ctrl+Z and Ctrl+Shift+Z, and the undo and redo of the edit's context menu, undo and redo
    // the edit's own typing; once it has none left they run `undo` and `redo`. Ctrl+V,
    // Shift+Insert and the menu's paste run `paste` when given, else insert the clipboard's text
    // as the edit's own paste would, but without fetching more of it than the edit can hold; so
    // does the middle button with the text last selected. Lives as long as `edit`.
    static void Install(QLineEdit& edit, QAction& undo, QAction& redo,
                        std::function<void()> paste = {});

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    LayeredUndo(QLineEdit& edit, QAction& undo, QAction& redo, std::function<void()> paste);

    void Undo();
    void Redo();
    void InsertClipboardText(QClipboard::Mode mode);
    void ShowMenu(const QPoint& globalPosition);

    QLineEdit& edit_;
    QAction& undo_;
    QAction& redo_;
    std::function<void()> paste_;
};

}  // namespace kurvo
