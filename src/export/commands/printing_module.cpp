// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/commands/printing_module.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <optional>

#include "core/floating_point_error.h"
#include "export/commands/module_check.h"
#include "io/file_failure.h"

namespace kurvo {
namespace {

// Finds, checks and loads the printing module and keeps its two entry points.
// SetPrintingModuleFolder has to run before the first PrintingModule call, which has
// CheckModuleFile inspect the file, opens the path it returns and looks up the entries. Folder and
// Entries hold the shared state. A failed check, load or lookup is thrown as a CommandFailure and
// leaves Entries empty, so the next call starts again from the check.
QString& Folder() {
    static QString folder;
    return folder;
}

std::optional<PrintingEntries>& Entries() {
    static std::optional<PrintingEntries> entries;
    return entries;
}

std::string Translated(const char* text) {
    return QCoreApplication::translate("PrintingModule", text).toStdString();
}

CommandFailure LoadFailure(const std::string& reason) {
    return CommandFailure(std::string("Cannot load the printing module ") + kPrintingModuleFile +
                          " from \"" + QFile::encodeName(Folder()).toStdString() + "\". " +
                          reason);
}

std::string Reason(ModuleCheck::Outcome outcome, int error) {
    switch (outcome) {
        case ModuleCheck::Outcome::Unreadable:
            return SystemErrorText(error);
        case ModuleCheck::Outcome::Exposed:
            return Translated(QT_TRANSLATE_NOOP(
                "PrintingModule", "Модуль друку або його папку може змінити інший користувач"));
        case ModuleCheck::Outcome::Damaged:
            return Translated(QT_TRANSLATE_NOOP("PrintingModule", "Модуль друку пошкоджений"));
        // These two share the text after the switch; with no default, a compiler can warn of an
        // outcome added later.
        case ModuleCheck::Outcome::OtherBuild:
        case ModuleCheck::Outcome::Sound:
            break;
    }
    return Translated(QT_TRANSLATE_NOOP("PrintingModule", "Модуль друку іншої версії"));
}

}  // namespace

QString PrintingModuleFolder(const QString& programFolder) {
    // The build puts the program and the module side by side in its top folder.
    const QString build = QStringLiteral(KURVO_BUILD_FOLDER);
    const QString canonical = QFileInfo(programFolder).canonicalFilePath();
    // canonicalFilePath is empty for a missing folder, so without the first test two missing
    // folders would count as the same one.
    if (!canonical.isEmpty() && canonical == QFileInfo(build).canonicalFilePath()) {
        return build;
    }
    return QStringLiteral(KURVO_INSTALLED_PRINT_MODULE_FOLDER);
}

void SetPrintingModuleFolder(const QString& folder) {
    Folder() = folder;
    // Makes the next PrintingModule call check and load again; a reference it returned earlier
    // must not be used after this.
    Entries().reset();
}

const PrintingEntries& PrintingModule() {
    std::optional<PrintingEntries>& entries = Entries();
    if (entries) {
        return *entries;
    }
    const ModuleCheck check =
        CheckModuleFile(QFile::encodeName(Folder()).toStdString(), kPrintingModuleFile,
                        kPrintingNoteOwner, kPrintingNoteType, KURVO_PRINTING_INTERFACE);
    if (check.outcome != ModuleCheck::Outcome::Sound) {
        throw LoadFailure(Reason(check.outcome, check.error));
    }
    // Stays loaded to the program's end.
    void* module = ::dlopen(check.path.c_str(), RTLD_NOW | RTLD_LOCAL);
    // RTLD_NOW binds the module's functions during the load, so a missing one fails here with
    // dlerror's text and not in the middle of a print.
    if (module == nullptr) {
        throw LoadFailure(::dlerror());
    }
    const auto choose = reinterpret_cast<ChoosePrinterEntry>(::dlsym(module, kChoosePrinterEntry));
    const auto print = reinterpret_cast<PrintPagesEntry>(::dlsym(module, kPrintPagesEntry));
    // Both entries are needed; a module with just one is reported as belonging to another build.
    if (choose == nullptr || print == nullptr) {
        throw LoadFailure(Reason(ModuleCheck::Outcome::OtherBuild, 0));
    }
    entries = PrintingEntries{choose, print};
    return *entries;
}

}  // namespace kurvo
