// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/file_calculation.h"

#include <exception>

#include "cli/headless_window.h"
#include "core/calculate_command.h"
#include "core/floating_point_error.h"
#include "io/given_file.h"
#include "io/load_command.h"

namespace kurvo {

// Runs one sample file through loading and calculating against a HeadlessWindow and reports the
// outcome as a status, a one-line message and the record. CalculateSampleFile starts each call
// with a new state and window, so files do not affect one another. MessageLine holds a space back
// until the next visible character, which is how trailing spaces vanish.
std::string MessageLine(const std::string& text) {
    std::string line;
    bool pendingSpace = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            pendingSpace = !line.empty();
            continue;
        }
        if (pendingSpace) {
            line += ' ';
            pendingSpace = false;
        }
        line += c;
    }
    return line;
}

std::string FileNameOf(const std::string& path) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is returned.
    return path.substr(path.rfind('/') + 1);
}

FileCalculation CalculateSampleFile(const std::string& file, const std::string& identification,
                                    const std::function<void(const AnalysisState&)>& plot) {
    FileCalculation calculation;
    calculation.file = file;
    calculation.record.identification = identification;
    AnalysisState state;
    HeadlessWindow window(identification, plot);
    try {
        GivenFile dialogs(file);
        DownloadClick(state, window, dialogs);
        // A message from loading means there is no accepted sample, so calculating is skipped.
        if (window.Messages().empty()) {
            CalculateClick(state, window, calculation.record);
        }
        if (!window.Messages().empty()) {
            calculation.status = FileStatus::Refused;
            calculation.message = MessageLine(window.Messages().front());
        }
    } catch (const std::exception& failure) {
        // An exception skips the check for messages above, so Failed and its text win even if a
        // message was shown before.
        calculation.status = FileStatus::Failed;
        calculation.message = MessageLine(ErrorBoxText(failure.what()));
    }
    return calculation;
}

}  // namespace kurvo
