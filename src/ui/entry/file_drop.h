// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Files dropped anywhere on a window, the edits included, are the window's to open.

#include <QObject>
#include <QStringList>
#include <string>
#include <vector>

class QWidget;

namespace kurvo {

// Dropped paths as the system names the files, for the commands that open them.
std::vector<std::string> SystemFileNames(const QStringList& paths);

class FileDrop : public QObject {
    Q_OBJECT

  public:
    // Watches drags over `window` and its controls from now on, as long as `window` lives.
    static FileDrop* Install(QWidget& window);

  signals:
    // The local paths of the files dropped, sent once the drop has ended.
    void FilesDropped(const QStringList& paths);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit FileDrop(QWidget& window);

    QWidget& window_;
};

}  // namespace kurvo
