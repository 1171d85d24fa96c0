// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the printing module is taken from, and that a module another user could have put there,
// a damaged one or one of another build is refused before any of its code runs.
#include "export/commands/printing_module.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "io/child_process.h"
#include "io/failure_text.h"
#include "io/temporary_files.h"

namespace kurvo {
namespace {

using testing::ChildEnd;
using testing::FailureText;
using testing::TemporaryFiles;

const QString kInstalledModuleFolder = QStringLiteral(KURVO_TEST_INSTALLED_MODULE_FOLDER);

bool Exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

// Puts `module` into `folder` (made when missing) as the printing module.
std::string Plant(const std::string& module, const std::string& folder) {
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/kurvograf-print.so";
    std::filesystem::copy_file(module, path, std::filesystem::copy_options::overwrite_existing);
    ::chmod(path.c_str(), 0644);
    return path;
}

// What loading the module from `folder` in a child process said ("no failure" when it loaded),
// with the stand-ins' marker at `marker`; empty when the child did not end by itself.
std::string LoadInChild(const QString& folder, const std::string& marker,
                        const TemporaryFiles& files) {
    const std::string said = files.Path("said");
    const ChildEnd end = testing::RunInChild(&testing::NoPreparation, [&] {
        ::setenv("KURVO_TEST_MODULE_MARKER", marker.c_str(), 1);
        SetPrintingModuleFolder(folder);
        files.Write("said", FailureText([] { PrintingModule(); }));
        return 0;
    });
    return end.signal == 0 && end.status == 0 ? TemporaryFiles::Read(said) : std::string();
}

TEST(PrintingModuleTest, TheProgramTakesTheModuleOnlyFromWhereItsBuildOrInstallationPutIt) {
    const struct {
        const char* layout;
        QString programFolder;
        QString moduleFolder;
    } cases[] = {
        {"the build tree", QStringLiteral(KURVO_TEST_BUILT_PROGRAM_FOLDER),
         QFileInfo(QStringLiteral(KURVO_TEST_PRINT_MODULE)).path()},
        {"installed", QStringLiteral(KURVO_TEST_INSTALLED_PROGRAM_FOLDER), kInstalledModuleFolder},
        {"copied elsewhere", QStringLiteral("/tmp/x"), kInstalledModuleFolder},
        {"beside the build tree", QStringLiteral(KURVO_TEST_BUILT_PROGRAM_FOLDER "/x"),
         kInstalledModuleFolder},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PrintingModuleFolder(c.programFolder).toStdString(), c.moduleFolder.toStdString())
            << c.layout;
    }
    // The program the build made prints with the module its own folder names.
    SetPrintingModuleFolder(PrintingModuleFolder(QStringLiteral(KURVO_TEST_BUILT_PROGRAM_FOLDER)));
    EXPECT_NE(PrintingModule().printPages, nullptr);
}

TEST(PrintingModuleTest, AModulePlantedAroundACopyOfTheProgramIsNeverLoaded) {
    TemporaryFiles files;
    // Where another user can put files: next to the copy and in its ../lib/kurvograf.
    const std::string copy = files.Path("x");
    Plant(KURVO_TEST_STAND_IN_THIS, copy);
    Plant(KURVO_TEST_STAND_IN_THIS, files.Path("lib/kurvograf"));
    const std::string marker = files.Path("loaded");
    const QString folder = PrintingModuleFolder(QString::fromStdString(copy));
    ASSERT_EQ(folder.toStdString(), kInstalledModuleFolder.toStdString());
    // Installed or not on this machine, the planted one is not what is loaded.
    EXPECT_NE(LoadInChild(folder, marker, files), "");
    EXPECT_FALSE(Exists(marker));
}

TEST(PrintingModuleTest, AnExposedDamagedOrForeignModuleIsRefusedBeforeItsCodeRuns) {
    const std::string exposed = "Модуль друку або його папку може змінити інший користувач";
    const std::string damaged = "Модуль друку пошкоджений";
    const std::string foreign = "Модуль друку іншої версії";
    const struct {
        const char* what;
        const char* module;
        // Done to the planted module's path and its folder's.
        std::function<void(const std::string&, const std::string&)> spoil;
        std::string reason;  // empty: loaded
    } cases[] = {
        {"sound", KURVO_TEST_STAND_IN_THIS, [](const std::string&, const std::string&) {}, ""},
        {"cut short", KURVO_TEST_PRINT_MODULE,
         [](const std::string& path, const std::string&) {
             std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
         },
         damaged},
        {"of another build", KURVO_TEST_STAND_IN_OTHER,
         [](const std::string&, const std::string&) {}, foreign},
        {"declaring nothing", KURVO_TEST_STAND_IN_NONE,
         [](const std::string&, const std::string&) {}, foreign},
        {"writable by its group", KURVO_TEST_STAND_IN_THIS,
         [](const std::string& path, const std::string&) { ::chmod(path.c_str(), 0664); },
         exposed},
        {"in a folder all may write", KURVO_TEST_STAND_IN_THIS,
         [](const std::string&, const std::string& folder) { ::chmod(folder.c_str(), 0777); },
         exposed},
        {"another user's", KURVO_TEST_STAND_IN_THIS,
         [](const std::string& path, const std::string&) {
             ::chown(path.c_str(), testing::kOtherUser, testing::kOtherGroup);
         },
         ::geteuid() == 0 ? exposed : ""},
    };
    for (const auto& c : cases) {
        TemporaryFiles files;
        const std::string folder = files.Path("modules");
        const std::string path = Plant(c.module, folder);
        c.spoil(path, folder);
        const std::string marker = files.Path("loaded");
        const std::string expected =
            c.reason.empty() ? "no failure"
                             : "Cannot load the printing module kurvograf-print.so from \"" +
                                   folder + "\". " + c.reason;
        EXPECT_EQ(LoadInChild(QString::fromStdString(folder), marker, files), expected) << c.what;
        EXPECT_EQ(Exists(marker), c.reason.empty()) << c.what;
        ::chmod(folder.c_str(), 0700);
    }
}

}  // namespace
}  // namespace kurvo
