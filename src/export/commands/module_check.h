// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What is checked of a module's file before it is loaded: nobody but root and the user could
// have put it there, it is whole, and it declares the interface this program calls. A module
// that fails is never loaded, so neither its start-up code nor a damaged page can run.

#include <string>
#include <string_view>

namespace kurvo {

struct ModuleCheck {
    enum class Outcome {
        Sound,
        // It cannot be opened: `error` says why (not there, for one).
        Unreadable,
        // It or a folder above it is another user's, or writable by a group or other users.
        Exposed,
        // Cut short or not a module: what its headers promise is not in the file.
        Damaged,
        // Built for another machine, or without the declaration `interface` asks for.
        OtherBuild,
    };
    Outcome outcome = Outcome::Sound;
    int error = 0;
    // The file with every link resolved: the name to load it by.
    std::string path;
};

// Checks the module `file` in `folder` against the note (owner `owner`, type `type`) that must
// hold `interface`.
ModuleCheck CheckModuleFile(const std::string& folder, const std::string& file,
                            std::string_view owner, unsigned type, std::string_view interface);

}  // namespace kurvo
