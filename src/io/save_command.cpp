// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "io/save_command.h"

#include <optional>
#include <string>
#include <vector>

#include "core/sample_messages.h"
#include "io/sample_file.h"

namespace kurvo {

// Collects the cells' texts from the top row down, then asks for a file name and writes them in
// one go. The first empty cell ends the command, and without a name nothing is written.
void SaveClick(SampleWindow& window, FileDialogs& dialogs) {
    const int n = window.SampleRowCount();
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(n));
    for (int r = 0; r < n; ++r) {
        std::string text = window.SampleCellText(r);
        if (text.empty()) {
            // The message counts from 1, the grid from 0: row 4 is reported as 5.
            window.ShowErrorWindow(EmptyCellMessage(r + 1));
            window.FocusSampleCell(r);
            return;
        }
        lines.push_back(std::move(text));
    }
    const std::optional<std::string> fileName = dialogs.ExecuteSave("txt");
    if (fileName) {
        WriteSampleLines(*fileName, lines);
    }
}

}  // namespace kurvo
