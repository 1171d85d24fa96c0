// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving arbitrary lines over an existing sample, reached through a symbolic or hard link, or
// over a FIFO, a read-only or another user's file, while the disk has room for only some bytes:
// either the new lines are in the file or the old bytes are, whole; the target keeps its kind,
// owner and mode, and nothing else is left in the folder.
#include <dirent.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "core/floating_point_error.h"
#include "io/file_size_limit.h"
#include "io/sample_file.h"
#include "io/text_lines.h"

namespace {

std::string Folder() {
    static const std::string folder = [] {
        char name[] = "/tmp/fuzz_sample_file_writer-XXXXXX";
        return std::string(::mkdtemp(name));
    }();
    return folder;
}

std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Entries() {
    std::vector<std::string> names;
    DIR* listing = ::opendir(Folder().c_str());
    while (const dirent* entry = ::readdir(listing)) {
        if (std::string_view(entry->d_name) != "." && std::string_view(entry->d_name) != "..") {
            names.emplace_back(entry->d_name);
        }
    }
    ::closedir(listing);
    std::sort(names.begin(), names.end());
    return names;
}

void Empty() {
    for (const std::string& name : Entries()) {
        ::unlink((Folder() + "/" + name).c_str());
    }
}

// What the write is aimed at; the sample itself is always data.txt.
enum class Target { File, SymbolicLink, DanglingLink, HardLink, Fifo, OtherUsers, Count };

struct stat Lstat(const std::string& path) {
    struct stat seen {};
    ::lstat(path.c_str(), &seen);
    return seen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) {
        return 0;
    }
    const auto limit = static_cast<rlim_t>(data[0]) * 4;
    const std::string old(static_cast<std::size_t>(data[1]) * 2, '7');
    const auto target = static_cast<Target>(data[2] % static_cast<int>(Target::Count));
    const mode_t mode = 0600 | ((data[3] & 0x3F) | (data[3] & 0x40 ? S_ISGID : 0));
    std::vector<std::string> lines;
    std::string_view rest(reinterpret_cast<const char*>(data) + 4, size - 4);
    for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos;
         rest.remove_prefix(end + 1)) {
        lines.emplace_back(rest.substr(0, end));
    }

    Empty();
    const std::string sample = Folder() + "/data.txt";
    const std::string aimed = Folder() + "/aimed.txt";
    if (target == Target::Fifo) {
        ::mkfifo(sample.c_str(), 0600);
    } else if (target != Target::DanglingLink) {
        std::ofstream(sample, std::ios::binary) << old;
        ::chmod(sample.c_str(), mode);
    }
    if (target == Target::OtherUsers && ::geteuid() == 0) {
        ::chown(sample.c_str(), 54321, 54321);
        ::chmod(sample.c_str(), mode);
    }
    if (target == Target::SymbolicLink || target == Target::DanglingLink) {
        ::symlink("data.txt", aimed.c_str());
    } else if (target == Target::HardLink) {
        ::link(sample.c_str(), aimed.c_str());
    }
    const bool viaLink = target == Target::SymbolicLink || target == Target::DanglingLink ||
                         target == Target::HardLink;
    const std::vector<std::string> before = Entries();
    const struct stat was = Lstat(sample);
    const struct stat linkWas = Lstat(aimed);

    bool written = true;
    {
        const kurvo::testing::FileSizeLimit full(limit);
        try {
            kurvo::WriteSampleLines(viaLink ? aimed : sample, lines);
        } catch (const kurvo::CommandFailure&) {
            written = false;
        }
    }
    const struct stat now = Lstat(sample);
    std::vector<std::string> after = Entries();
    if (target == Target::DanglingLink && written) {
        // The link's file is made; nothing else.
        after.erase(std::find(after.begin(), after.end(), "data.txt"));
    }
    const bool sameKind =
        target == Target::DanglingLink ||
        ((now.st_mode & S_IFMT) == (was.st_mode & S_IFMT) && now.st_uid == was.st_uid &&
         now.st_gid == was.st_gid && (now.st_mode & 07777) == (was.st_mode & 07777));
    const bool linkKept = !viaLink || (Lstat(aimed).st_mode & S_IFMT) == (linkWas.st_mode & S_IFMT);
    const bool contentRight =
        target == Target::Fifo || written
            ? target == Target::Fifo || Read(sample) == kurvo::JoinLines(lines)
        : target == Target::DanglingLink ? ::access(sample.c_str(), F_OK) != 0
                                         : Read(sample) == old;
    // Nobody reads the FIFO: a write that claims success lost the bytes.
    const bool fifoRefused = target != Target::Fifo || !written;
    if (!sameKind || !linkKept || !contentRight || !fifoRefused || after != before) {
        std::abort();
    }
    return 0;
}
