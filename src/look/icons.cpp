// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "look/icons.h"

#include <QDir>
#include <iterator>

namespace kurvo {
namespace {

// Every size the picture was built at, from the files "<name>-<pixels>.png", in the order of their
// names. The names are compared by hand: a name filter would start the regular expression engine.
QIcon PictureAtEverySize(const char* name) {
    const QString prefix = QLatin1String(name) + QLatin1Char('-');
    const QDir folder(QStringLiteral(":/icons"));
    QIcon icon;
    for (const QString& file : folder.entryList(QDir::Files, QDir::Name)) {
        if (file.startsWith(prefix)) {
            icon.addFile(folder.filePath(file));
        }
    }
    return icon;
}

}  // namespace

QIcon MenuIcon(MenuPicture picture) {
    // In the order of MenuPicture.
    static const char* const kNames[] = {"calculate", "download", "save", "clear", "help", "exit"};
    const auto index = static_cast<std::size_t>(picture);
    // The picture for denser screens is loaded only on them.
    return index < std::size(kNames)
               ? QIcon(QStringLiteral(":/icons/%1.png").arg(QLatin1String(kNames[index])))
               : QIcon();
}

QIcon ProgramIcon() {
    return PictureAtEverySize("program");
}

}  // namespace kurvo
