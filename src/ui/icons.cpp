#include "ui/icons.h"

// Resources of a static library are linked in only when asked for by name.
static void LoadIconResources() {
    static const bool loaded = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    (void)loaded;
}

namespace kurvo {
namespace {

QIcon IconFile(const char* name) {
    LoadIconResources();
    return QIcon(QStringLiteral(":/icons/") + QLatin1String(name));
}

}  // namespace

QIcon MenuIcon(MenuPicture picture) {
    switch (picture) {
        case MenuPicture::Calculate:
            return IconFile("calculate.svg");
        case MenuPicture::Download:
            return IconFile("download.svg");
        case MenuPicture::Save:
            return IconFile("save.svg");
        case MenuPicture::Clear:
            return IconFile("clear.svg");
        case MenuPicture::Help:
            return IconFile("help.svg");
        case MenuPicture::CloseProgramm:
            return IconFile("exit.svg");
    }
    return {};
}

QIcon ProgramIcon() {
    return IconFile("program.svg");
}

}  // namespace kurvo
