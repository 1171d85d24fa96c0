// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "io/temporary_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string_view>

namespace kurvo {
namespace {

// The names of this program's temporary files: ".kurvograf-<random>.tmp".
constexpr std::string_view kTemporaryPrefix = ".kurvograf-";
constexpr std::string_view kTemporarySuffix = ".tmp";

std::string RandomTemporaryName() {
    static std::mt19937_64 random{std::random_device{}()};
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string name(kTemporaryPrefix);
    for (std::uint64_t bits = random(), i = 0; i < 12; ++i, bits >>= 4) {
        name += kDigits[bits & 0xF];
    }
    return name + std::string(kTemporarySuffix);
}

bool IsTemporaryName(std::string_view name) {
    return name.size() > kTemporaryPrefix.size() + kTemporarySuffix.size() &&
           name.starts_with(kTemporaryPrefix) && name.ends_with(kTemporarySuffix);
}

// Unnamed files can be given a name without privileges only through /proc.
bool CanNameUnnamedFiles() {
    static const bool can = ::access("/proc/self/fd", F_OK) == 0;
    return can;
}

}  // namespace

bool StillNamed(int folder, const char* name, int fd) {
    struct stat named {};
    struct stat open {};
    return ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &open) == 0 &&
           named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

void RemoveStaleTemporaries(int folder) {
    const int listingFd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listingFd < 0) {
        return;
    }
    DIR* listing = ::fdopendir(listingFd);
    if (listing == nullptr) {
        ::close(listingFd);
        return;
    }
    while (const dirent* entry = ::readdir(listing)) {
        if (!IsTemporaryName(entry->d_name)) {
            continue;
        }
        FileDescriptor file(::openat(folder, entry->d_name,
                                     O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat seen {};
        if (file.get() >= 0 && ::fstat(file.get(), &seen) == 0 && S_ISREG(seen.st_mode) &&
            seen.st_uid == ::geteuid() && ::flock(file.get(), LOCK_EX | LOCK_NB) == 0 &&
            StillNamed(folder, entry->d_name, file.get())) {
            ::unlinkat(folder, entry->d_name, 0);
        }
    }
    ::closedir(listing);
}

TemporaryFile::~TemporaryFile() {
    if (!name_.empty()) {
        ::unlinkat(folder_, name_.c_str(), 0);
    }
}

bool TemporaryFile::Create(ReplacementSteps& steps) {
    if (CanNameUnnamedFiles()) {
        file_.Reset(steps.OpenTemporary(folder_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC));
        if (fd() >= 0) {
            // Never waited for: whoever holds the lock need not let go.
            return ::flock(fd(), LOCK_EX | LOCK_NB) == 0;
        }
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            return false;
        }
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = RandomTemporaryName();
        file_.Reset(
            steps.OpenTemporary(folder_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC));
        if (fd() < 0) {
            if (errno == EEXIST) {
                continue;
            }
            return false;
        }
        // Another writer may have taken it for a leftover before it was locked, or a neighbour
        // who can read the folder opened and locked it first, and need never let go: either way
        // another name, and ours removed where it still is ours.
        if (::flock(fd(), LOCK_EX | LOCK_NB) == 0 && StillNamed(folder_, name.c_str(), fd())) {
            name_ = name;
            return true;
        }
        if (StillNamed(folder_, name.c_str(), fd())) {
            ::unlinkat(folder_, name.c_str(), 0);
        }
    }
    errno = EEXIST;
    return false;
}

int TemporaryFile::PutInPlace(ReplacementSteps& steps, const std::string& target, bool replace) {
    if (name_.empty()) {
        if (!replace) {
            return steps.LinkUnnamed(fd(), folder_, target.c_str());
        }
        // A link cannot replace a name: the file is named, still locked, for the rename.
        for (int attempt = 0; attempt < 100 && name_.empty(); ++attempt) {
            const std::string name = RandomTemporaryName();
            if (steps.LinkUnnamed(fd(), folder_, name.c_str()) == 0) {
                name_ = name;
            } else if (errno != EEXIST) {
                return -1;
            }
        }
    }
    if (steps.Rename(folder_, name_.c_str(), target.c_str(), replace ? 0 : RENAME_NOREPLACE) != 0) {
        // A file system that knows no such rename (NFS) refuses a taken name to a link instead.
        if (replace || errno != EINVAL ||
            ::linkat(folder_, name_.c_str(), folder_, target.c_str(), 0) != 0) {
            return -1;
        }
        ::unlinkat(folder_, name_.c_str(), 0);
    }
    name_.clear();
    return 0;
}

}  // namespace kurvo
