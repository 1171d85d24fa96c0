// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// File dialogs that answer with a name set beforehand, and count how often they were shown.

#include <optional>
#include <string>
#include <vector>

#include "io/file_dialogs.h"

namespace kurvo::testing {

class FakeFileDialogs : public FileDialogs {
  public:
    std::optional<std::string> ExecuteOpen() override {
        ++shown;
        return chosen;
    }
    // Several files when `chosenFiles` names them, otherwise `chosen` as ExecuteOpen gives it.
    std::vector<std::string> ExecuteOpenFiles() override {
        if (chosenFiles.empty()) {
            return FileDialogs::ExecuteOpenFiles();
        }
        ++shown;
        return chosenFiles;
    }
    std::optional<std::string> ExecuteSave(const std::string& extension) override {
        ++shown;
        defaultExtension = extension;
        return chosen;
    }

    std::optional<std::string> chosen;
    std::vector<std::string> chosenFiles;
    int shown = 0;
    std::string defaultExtension;
};

}  // namespace kurvo::testing
