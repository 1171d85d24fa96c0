// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The editing commands of a line edit in the main window: undo and redo are the window's, which
// know every change of the entry, the edit's own typing included, so that undo takes back the
// last change wherever it was; paste reads no more of the clipboard than the edit can hold.

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QObject>
#include <functional>

namespace kurvo {

class EditCommands : public QObject {
    Q_OBJECT

  public:
    // Ctrl+Z and Ctrl+Shift+Z, and the undo and redo of the edit's context menu, run `undo` and
    // `redo`; the edit's own undo, which knows only its own typing, is never reached. Ctrl+V,
    // Shift+Insert and the menu's paste run `paste` when given, else insert the clipboard's text
    // as the edit's own paste would, but without fetching more of it than the edit can hold; so
    // does the middle button with the text last selected. The menu opens on a right click, and
    // below the caret on the Menu key or Shift+F10. Lives as long as `edit`.
    static void Install(QLineEdit& edit, QAction& undo, QAction& redo,
                        std::function<void()> paste = {});

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    EditCommands(QLineEdit& edit, QAction& undo, QAction& redo, std::function<void()> paste);

    void Undo();
    void Redo();
    void InsertClipboardText(QClipboard::Mode mode);
    QPoint CaretPosition() const;
    void ShowMenu(const QPoint& globalPosition);

    QLineEdit& edit_;
    QAction& undo_;
    QAction& redo_;
    std::function<void()> paste_;
};

}  // namespace kurvo
