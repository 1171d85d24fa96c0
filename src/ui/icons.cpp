#include "ui/icons.h"

#include <iterator>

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
    // In the order of MenuPicture.
    static const char* const kFiles[] = {"calculate.svg", "download.svg", "save.svg",
                                         "clear.svg",     "help.svg",     "exit.svg"};
    const auto index = static_cast<std::size_t>(picture);
    return index < std::size(kFiles) ? IconFile(kFiles[index]) : QIcon();
}

QIcon ProgramIcon() {
    return IconFile("program.svg");
}

}  // namespace kurvo
