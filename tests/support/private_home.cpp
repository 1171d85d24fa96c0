// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/private_home.h"

#include <ftw.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace kurvo::testing {
namespace {

// Makes a uniquely named folder, points the home variables into it and deletes it when the process
// exits normally. Its path and owner are globals because an atexit handler takes no arguments.
std::string homeFolder;
// A child process that ends through exit() must not take its parent's home with it.
pid_t homeOwner = 0;

int RemoveEntry(const char* path, const struct stat*, int, FTW*) {
    return ::remove(path);
}

// FTW_DEPTH visits contents before their folder, which remove() needs to find empty; FTW_PHYS
// keeps the walk from following links out of the home.
void RemoveHome() {
    if (::getpid() == homeOwner) {
        ::nftw(homeFolder.c_str(), &RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
    }
}

}  // namespace

void UsePrivateHome() {
    const char* temporary = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset. mkdtemp replaces the X's in place, so this string then
    // holds the real path.
    std::string pattern =
        std::string(temporary && *temporary ? temporary : "/tmp") + "/kurvograf-test-home-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror("kurvograf tests: no private home");
        std::exit(1);
    }
    homeFolder = pattern;
    homeOwner = ::getpid();
    std::atexit(&RemoveHome);
    const std::string runtime = pattern + "/runtime";
    ::mkdir(runtime.c_str(), 0700);
    ::setenv("HOME", pattern.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (pattern + "/.config").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (pattern + "/.cache").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (pattern + "/.local/share").c_str(), 1);
    ::setenv("XDG_STATE_HOME", (pattern + "/.local/state").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
}

}  // namespace kurvo::testing
