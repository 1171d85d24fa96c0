// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The open and save dialogs of the sample file commands.

#include <optional>
#include <string>
#include <vector>

namespace kurvo {

class FileDialogs {
  public:
    virtual ~FileDialogs() = default;

    // The full name of the chosen file, or nothing when the user cancelled.
    virtual std::optional<std::string> ExecuteOpen() = 0;
    // The open dialog where several files may be chosen at once: their full names in the
    // dialog's order, one name when one file was chosen, none when the user cancelled.
    virtual std::vector<std::string> ExecuteOpenFiles() {
        std::optional<std::string> one = ExecuteOpen();
        return one ? std::vector<std::string>{std::move(*one)} : std::vector<std::string>{};
    }
    // A name chosen without an extension gets `defaultExtension` (given without the dot).
    virtual std::optional<std::string> ExecuteSave(const std::string& defaultExtension) = 0;
};

}  // namespace kurvo
