// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/commands/module_check.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "io/file_descriptor.h"
#include "io/file_start.h"

// The running program's own ELF header, which the linker provides: a module must match it.
extern "C" const ElfW(Ehdr) __ehdr_start __attribute__((visibility("hidden")));

namespace kurvo {
namespace {

using Outcome = ModuleCheck::Outcome;

// Far more than the module's size; a larger file is not one.
constexpr off_t kLargestModule = off_t{64} << 20;

// Root's or this user's, and writable by nobody else. A folder above the module's own may be a
// shared sticky one (/tmp), where other users cannot move what is not theirs.
bool Guarded(const struct stat& seen, bool sharedStickyAllowed) {
    if (seen.st_uid != 0 && seen.st_uid != ::geteuid()) {
        return false;
    }
    return (seen.st_mode & (S_IWGRP | S_IWOTH)) == 0 ||
           (sharedStickyAllowed && S_ISDIR(seen.st_mode) && (seen.st_mode & S_ISVTX) != 0);
}

// Whether `folder` (every link resolved) and each folder above it up to the root are guarded.
bool FoldersGuarded(std::string folder) {
    for (bool own = true;; own = false) {
        struct stat seen {};
        if (::stat(folder.c_str(), &seen) != 0 || !Guarded(seen, !own)) {
            return false;
        }
        if (folder == "/") {
            return true;
        }
        const auto slash = folder.find_last_of('/');
        folder.resize(slash == 0 ? 1 : slash);
    }
}

bool Within(std::string_view bytes, std::uint64_t offset, std::uint64_t length) {
    return offset <= bytes.size() && length <= bytes.size() - offset;
}

template <typename T>
bool ReadAt(std::string_view bytes, std::uint64_t offset, T& value) {
    if (!Within(bytes, offset, sizeof(T))) {
        return false;
    }
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return true;
}

// Whether the notes of one segment, padded to `align`, hold the note asked for.
bool DeclaresInterface(std::string_view notes, std::uint64_t align, std::string_view owner,
                       unsigned type, std::string_view interface) {
    const std::uint64_t step = align == 8 ? 8 : 4;
    const auto padded = [step](std::uint64_t length) { return (length + step - 1) / step * step; };
    ElfW(Nhdr) note{};
    for (std::uint64_t at = 0; ReadAt(notes, at, note);) {
        const std::uint64_t name = at + sizeof(note);
        const std::uint64_t description = name + padded(note.n_namesz);
        if (!Within(notes, name, note.n_namesz) ||
            !Within(notes, description, note.n_descsz)) {
            return false;
        }
        // Both are texts with their final NUL.
        if (note.n_type == type && notes.substr(name, note.n_namesz) == std::string(owner) + '\0') {
            return notes.substr(description, note.n_descsz) == std::string(interface) + '\0';
        }
        at = description + padded(note.n_descsz);
    }
    return false;
}

Outcome Inspect(std::string_view file, std::string_view owner, unsigned type,
                std::string_view interface) {
    ElfW(Ehdr) header{};
    if (!ReadAt(file, 0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) {
        return Outcome::Damaged;
    }
    if (header.e_ident[EI_CLASS] != __ehdr_start.e_ident[EI_CLASS] ||
        header.e_ident[EI_DATA] != __ehdr_start.e_ident[EI_DATA] ||
        header.e_machine != __ehdr_start.e_machine) {
        return Outcome::OtherBuild;
    }
    if (header.e_type != ET_DYN || header.e_phentsize != sizeof(ElfW(Phdr)) ||
        !Within(file, header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(ElfW(Phdr)))) {
        return Outcome::Damaged;
    }
    // The section headers come last: a file cut short loses them first.
    if (header.e_shnum != 0 &&
        (header.e_shentsize != sizeof(ElfW(Shdr)) ||
         !Within(file, header.e_shoff, std::uint64_t{header.e_shnum} * sizeof(ElfW(Shdr))))) {
        return Outcome::Damaged;
    }
    bool declared = false;
    for (std::uint64_t i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment{};
        ReadAt(file, header.e_phoff + i * sizeof(segment), segment);
        // A page mapped past the file's end would end the program at its first touch.
        if (!Within(file, segment.p_offset, segment.p_filesz)) {
            return Outcome::Damaged;
        }
        if (segment.p_type == PT_NOTE &&
            DeclaresInterface(file.substr(segment.p_offset, segment.p_filesz), segment.p_align,
                              owner, type, interface)) {
            declared = true;
        }
    }
    return declared ? Outcome::Sound : Outcome::OtherBuild;
}

}  // namespace

ModuleCheck CheckModuleFile(const std::string& folder, const std::string& file,
                            std::string_view owner, unsigned type, std::string_view interface) {
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(folder.c_str(), nullptr),
                                                           &std::free);
    if (real == nullptr) {
        return {Outcome::Unreadable, errno, {}};
    }
    ModuleCheck check{Outcome::Sound, 0, std::string(real.get()) + "/" + file};
    const FileDescriptor module(
        ::open(check.path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat seen {};
    if (module.get() < 0 || ::fstat(module.get(), &seen) != 0) {
        check.outcome = Outcome::Unreadable;
        check.error = errno;
        return check;
    }
    if (!Guarded(seen, false) || !FoldersGuarded(real.get())) {
        check.outcome = Outcome::Exposed;
        return check;
    }
    std::string bytes;
    if (!S_ISREG(seen.st_mode) || seen.st_size > kLargestModule) {
        check.outcome = Outcome::Damaged;
    } else if (!ReadFileStart(module.get(), static_cast<std::size_t>(seen.st_size), bytes)) {
        check.outcome = Outcome::Unreadable;
        check.error = errno;
    } else {
        check.outcome = Inspect(bytes, owner, type, interface);
    }
    return check;
}

}  // namespace kurvo
