// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The file a new content is written to before it takes the target's name, and the clean-up of
// the ones a killed run left behind.

#include <string>

#include "io/file_descriptor.h"
#include "io/file_replacement.h"

namespace kurvo {

// True when `name` in `folder` is still the file open as `fd`.
bool StillNamed(int folder, const char* name, int fd);

// Temporary files of this program that no running writer holds locked are left over from a
// run that was killed: removed, so that crashes leave nothing behind for long. Other users'
// files are left alone.
void RemoveStaleTemporaries(int folder);

// The new content's file while it is written: unnamed where the file system allows, so that a
// crash leaves nothing; otherwise under a temporary name, removed unless it was put in place.
// Either is locked as long as this program has it open, which tells it from a leftover.
class TemporaryFile {
  public:
    explicit TemporaryFile(int folder) : folder_(folder) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile();

    int fd() const { return file_.get(); }

    // False with errno set when the folder admits no new file.
    bool Create(ReplacementSteps& steps);

    // Gives the file the name `target`, replacing any file of that name when `replace`, else
    // failing with EEXIST where the name is taken; -1 with errno set on failure, and the file is
    // removed with this object.
    int PutInPlace(ReplacementSteps& steps, const std::string& target, bool replace);

  private:
    int folder_;
    FileDescriptor file_;
    std::string name_;
};

}  // namespace kurvo
