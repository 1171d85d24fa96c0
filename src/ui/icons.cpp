#include "ui/icons.h"

#include <QDirIterator>
#include <QStringList>
#include <algorithm>
#include <iterator>

namespace kurvo {
namespace {

// Every size the picture was built at, from the files "<name>-<pixels>.png". The names are
// compared by hand: a name filter would start the regular expression engine for it.
QIcon PictureAtEverySize(const char* name) {
    const QString prefix = QLatin1String(name) + QLatin1Char('-');
    QStringList files;
    for (QDirIterator it(QStringLiteral(":/icons"), QDir::Files); it.hasNext();) {
        const QString file = it.next();
        if (it.fileName().startsWith(prefix)) {
            files.append(file);
        }
    }
    // In order of size, smallest first, as the window manager is given them.
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    QIcon icon;
    for (const QString& file : files) {
        icon.addFile(file);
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
