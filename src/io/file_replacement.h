// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Putting a whole new content where a file name points, replacing only what the user may
// replace: every file the program writes (a sample, a chart, a report) goes through here.

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace kurvo {

// One file under any of its names.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The file `fileName` names now, links followed; nothing when there is none.
std::optional<FileIdentity> IdentityOf(const std::string& fileName);

// The system calls whose moment decides what a replacement leaves, in the order the writer
// makes them: the target is opened for writing once its kind is known; the data reaches the
// disk before the new file gets the target's name, and the folder after it. Each returns like
// the system call it stands for: a descriptor, or 0, or -1 with errno set.
class ReplacementSteps {
  public:
    virtual ~ReplacementSteps() = default;
    // Opens the target by its name again, as open(2) would, links followed by the system.
    virtual int OpenTarget(const char* fileName, int flags);
    // Opens a new temporary file in `folder` as openat(2) would: unnamed (`name` ".",
    // O_TMPFILE), which a file system may refuse, or under `name` (O_CREAT | O_EXCL).
    virtual int OpenTemporary(int folder, const char* name, int flags);
    virtual int SyncFile(int fd);
    // Gives the unnamed file `fd` the name `to` in `folder`.
    virtual int LinkUnnamed(int fd, int folder, const char* to);
    // Renames within `folder` as renameat2(2) would: RENAME_NOREPLACE fails on a name taken.
    virtual int Rename(int folder, const char* from, const char* to, unsigned flags);
    virtual int SyncFolder(int folder);
};

struct ReplacementOptions {
    // The file being read, which the write must not replace.
    std::optional<FileIdentity> input;
    // nullptr: the system's own calls.
    ReplacementSteps* steps = nullptr;
    // How long a FIFO's or device's reader may take to take all the bytes.
    std::chrono::milliseconds readerPatience{5000};
};

// Makes `bytes` the content of the file `fileName` names, or throws CommandFailure "Cannot
// create file ..." / "Cannot write file ..." naming `fileName` and the reason; the old content
// then stays whole (one exception below, in place) and nothing new is left behind.
// - Symbolic links are followed where open(2) follows them, with the system's protections
//   (another user's link in a shared sticky folder is not followed): a link's target is
//   replaced, or created when missing.
// - A FIFO or device is written directly, never replaced, and given up when its reader has not
//   taken everything within the patience.
// - A regular file is replaced by a new one beside it, synced and renamed over it, keeping its
//   owner, group and mode. Where that cannot be done (another user's file, a folder that admits
//   no new file, a file with several names) it is rewritten in place: space for the new length
//   is reserved and the overwritten bytes kept first, so a failure puts the old bytes back.
//   The one exception: a shorter new content is on the disk and the file cut to its length when
//   only the last sync fails; the old bytes past that length are gone, so the new content stays,
//   whole, and the failure is still thrown.
// - A target whose kind or identity changes while it is written is refused.
// - Temporary files are unnamed while written, where the file system allows; ones left by a
//   killed run of the program are removed by the next write into that folder.
void ReplaceFile(const std::string& fileName, std::string_view bytes,
                 const ReplacementOptions& options = {});

}  // namespace kurvo
