// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/commands/printing_module.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <optional>

#include "core/floating_point_error.h"

namespace kurvo {
namespace {

QStringList& Folders() {
    static QStringList folders;
    return folders;
}

std::optional<PrintingEntries>& Entries() {
    static std::optional<PrintingEntries> entries;
    return entries;
}

}  // namespace

void SetPrintingModuleFolders(const QStringList& folders) {
    Folders() = folders;
    Entries().reset();
}

const PrintingEntries& PrintingModule() {
    std::optional<PrintingEntries>& entries = Entries();
    if (entries) {
        return *entries;
    }
    std::string reason = "not found";
    for (const QString& folder : Folders()) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(kPrintingModuleFile));
        if (!QFileInfo::exists(path)) {
            continue;
        }
        // Stays loaded to the program's end: QLibrary unloads only when asked.
        QLibrary module(path);
        const auto choose =
            reinterpret_cast<ChoosePrinterEntry>(module.resolve(kChoosePrinterEntry));
        const auto print = reinterpret_cast<PrintPagesEntry>(module.resolve(kPrintPagesEntry));
        if (choose != nullptr && print != nullptr) {
            entries = PrintingEntries{choose, print};
            return *entries;
        }
        reason = module.errorString().toStdString();
    }
    throw CommandFailure(std::string("Cannot load the printing module ") + kPrintingModuleFile +
                         ": " + reason);
}

}  // namespace kurvo
