// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The open and save dialogs of the sample file commands.

#include <optional>
#include <string>

namespace kurvo {

class FileDialogs {
  public:
    virtual ~FileDialogs() = default;

    // The full name of the chosen file, or nothing when the user cancelled.
    virtual std::optional<std::string> ExecuteOpen() = 0;
    // A name chosen without an extension gets `defaultExtension` (given without the dot).
    virtual std::optional<std::string> ExecuteSave(const std::string& defaultExtension) = 0;
};

}  // namespace kurvo
