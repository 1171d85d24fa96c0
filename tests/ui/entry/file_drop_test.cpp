// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which dragged items the window takes as files to open.
#include "ui/entry/file_drop.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

namespace kurvo {
namespace {

// Sends a drag and then a drop of each list of URLs to a new window and compares the paths it
// hands over. Local files are taken, also when the URL names localhost; web addresses and files of
// another host are refused. One refused item refuses the whole list.
TEST(FileDropTest, OnlyFilesOfThisMachineAreTaken) {
    const struct {
        QStringList urls;
        QStringList paths;  // empty: refused
    } cases[] = {
        {{QStringLiteral("file:///tmp/sample.txt")}, {QStringLiteral("/tmp/sample.txt")}},
        {{QStringLiteral("file://localhost/tmp/sample.txt")}, {QStringLiteral("/tmp/sample.txt")}},
        {{QStringLiteral("file://otherhost/tmp/sample.txt")}, {}},
        {{QStringLiteral("https://example.org/sample.txt")}, {}},
        {{QStringLiteral("file:///tmp/a.txt"), QStringLiteral("file://otherhost/b.txt")}, {}},
    };
    for (const auto& c : cases) {
        QWidget window;
        QStringList dropped;
        QObject::connect(FileDrop::Install(window), &FileDrop::FilesDropped,
                         [&dropped](const QStringList& paths) { dropped = paths; });
        // Both events only point to this data, so it has to outlive them.
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& url : c.urls) {
            urls.append(QUrl(url));
        }
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &enter);
        EXPECT_EQ(enter.isAccepted(), !c.paths.isEmpty()) << c.urls.join(' ').toStdString();
        // Sent even after a refused drag, so the drop must yield no paths by itself.
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &drop);
        // Lets queued work run, so that paths reported after the drop event returns are counted
        // too.
        QApplication::processEvents();
        EXPECT_EQ(dropped.join('|').toStdString(), c.paths.join('|').toStdString())
            << c.urls.join(' ').toStdString();
    }
}

}  // namespace
}  // namespace kurvo
