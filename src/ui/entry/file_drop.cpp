// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/entry/file_drop.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace kurvo {
namespace {

// Empty unless every item dragged is a file or folder of this machine: a file URL naming no
// host or "localhost". Another host's file is no path here, whatever its name would mean.
QStringList LocalPaths(const QMimeData* data) {
    QStringList paths;
    if (data == nullptr || !data->hasUrls()) {
        return paths;
    }
    for (QUrl url : data->urls()) {
        if (!url.isLocalFile() || !(url.host().isEmpty() || url.host() == u"localhost")) {
            return {};
        }
        url.setHost(QString());
        paths.append(url.toLocalFile());
    }
    return paths;
}

}  // namespace

std::vector<std::string> SystemFileNames(const QStringList& paths) {
    std::vector<std::string> names;
    for (const QString& path : paths) {
        names.push_back(QFile::encodeName(path).toStdString());
    }
    return names;
}

FileDrop* FileDrop::Install(QWidget& window) {
    window.setAcceptDrops(true);
    auto* drop = new FileDrop(window);
    // Over an edit the drag goes to the edit, which would take the file's name as text.
    QApplication::instance()->installEventFilter(drop);
    return drop;
}

FileDrop::FileDrop(QWidget& window) : QObject(&window), window_(window) {}

bool FileDrop::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
        return false;
    }
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != &window_) {
        return false;
    }
    auto* drop = static_cast<QDropEvent*>(event);
    const QStringList paths = LocalPaths(drop->mimeData());
    if (paths.isEmpty()) {
        return false;
    }
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop) {
        // The message a refused file brings must not hold up the program it was dragged from.
        QTimer::singleShot(0, this, [this, paths] { emit FilesDropped(paths); });
    }
    return true;
}

}  // namespace kurvo
