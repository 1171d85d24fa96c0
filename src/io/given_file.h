// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// File dialogs that answer with a file named beforehand, for a file given on the command line.

#include <string>

#include "io/file_dialogs.h"

namespace kurvo {

class GivenFile : public FileDialogs {
  public:
    explicit GivenFile(std::string fileName) : fileName_(std::move(fileName)) {}

    std::optional<std::string> ExecuteOpen() override { return fileName_; }
    std::optional<std::string> ExecuteSave(const std::string&) override { return fileName_; }

  private:
    std::string fileName_;
};

}  // namespace kurvo
