// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An exported file, drawn whole in memory first and then put in place by the one file writer.

#include <QIODevice>
#include <functional>
#include <optional>
#include <string>

#include "io/file_replacement.h"

namespace kurvo {

// Renders through `render` into memory and, when it returned true, makes that the content of
// the file `fileName` (its bytes as the system names it) as ReplaceFile does; `input`, when
// given, is the file being read, which is refused. Throws CommandFailure "Cannot create file
// ..." or "Cannot write file ..." otherwise; the old file is then untouched.
void WriteRenderedFile(const std::string& fileName, const std::function<bool(QIODevice&)>& render,
                       std::optional<FileIdentity> input = std::nullopt);

}  // namespace kurvo
