// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Arbitrary command lines (arguments split at NUL bytes) run without a window, in a folder that
// holds a sample, a short file, a FIFO, a link and a folder: every run ends with status 0, 1 or
// 2, and what the folder holds keeps its kind; files a report writes are removed after each run.
#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"

// Qt keeps caches (fonts, styles) to the end of the process, as the program does; they are no
// leak of one input.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

namespace {

const std::set<std::string> kFixtures = {"good.txt", "short.txt", "fifo.txt", "link.txt", "folder"};

std::string Sample(int count) {
    std::string lines;
    for (int i = 1; i <= count; ++i) {
        lines += std::to_string(i % 7 + 10) + ",5\r\n";
    }
    return lines;
}

// The scratch folder, made current, with its fixtures. The fuzzer then runs elsewhere: give it
// absolute corpus paths and -artifact_prefix, and -close_fd_mask=3 to keep the program's own
// output out of its log.
void Prepare() {
    static bool prepared = false;
    if (prepared) {
        return;
    }
    prepared = true;
    char name[] = "/tmp/fuzz_command_line-XXXXXX";
    if (::mkdtemp(name) == nullptr || ::chdir(name) != 0) {
        std::abort();
    }
    ::mkfifo("fifo.txt", 0600);
    ::symlink("good.txt", "link.txt");
    ::mkdir("folder", 0700);
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
}

void Restore() {
    std::ofstream("good.txt", std::ios::binary | std::ios::trunc) << Sample(30);
    std::ofstream("short.txt", std::ios::binary | std::ios::trunc) << Sample(7);
    DIR* listing = ::opendir(".");
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != ".." && !kFixtures.contains(std::string(name))) {
            ::unlink(entry->d_name);
        }
    }
    ::closedir(listing);
}

bool KindIs(const char* name, mode_t kind) {
    struct stat seen {};
    return ::lstat(name, &seen) == 0 && (seen.st_mode & S_IFMT) == kind;
}

// Qt's options that load plugins or pick a platform end the process in Qt itself when the
// choice does not exist: the user's own request, not a fault of the command line.
bool ChoosesQtPlugins(std::string_view argument) {
    for (const std::string_view option : {"-platform", "-plugin", "--platform", "--plugin"}) {
        if (argument.starts_with(option)) {
            return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Prepare();
    Restore();
    std::vector<std::string> arguments = {"kurvograf"};
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty() && arguments.size() < 9) {
        const std::size_t end = rest.find('\0');
        arguments.emplace_back(rest.substr(0, end));
        if (ChoosesQtPlugins(arguments.back())) {
            return 0;
        }
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    int argc = static_cast<int>(arguments.size());
    const int status = kurvo::IsWindowlessRun(argc, argv.data())
                           ? kurvo::RunWindowless(argc, argv.data())
                           : (kurvo::CheckWindowArguments(argc, argv.data()) ? 0 : 2);
    if (status < 0 || status > 2 || !KindIs("fifo.txt", S_IFIFO) || !KindIs("link.txt", S_IFLNK) ||
        !KindIs("folder", S_IFDIR) || !KindIs("good.txt", S_IFREG)) {
        std::abort();
    }
    return 0;
}
