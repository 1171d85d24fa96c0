// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "io/load_command.h"

#include <optional>
#include <string>
#include <vector>

#include "core/decimal_separator.h"
#include "core/number_rules.h"
#include "core/sample_sizes.h"
#include "core/translated_text.h"
#include "io/sample_file.h"
#include "io/sample_size_adoption.h"
#include "io/sample_value_text.h"

namespace kurvo {
namespace {

std::string WrongLineCountMessage() {
    return Translated(KURVO_TEXT("LoadCommand", "\r\n    Некоректна кількість значень у файлі!"));
}

std::string UnreadableLineMessage(int lineNumber, char separator) {
    return Translated(KURVO_TEXT("LoadCommand",
                                 "Перевірте правильність вводу значення №%1\r\nу "
                                 "файлі або введіть його безпосередньо у\r\nкомірку."),
                      {FormatGeneral(lineNumber, separator)});
}

}  // namespace

void DownloadClick(AnalysisState& state, SampleWindow& window, FileDialogs& dialogs) {
    const std::optional<std::string> fileName = dialogs.ExecuteOpen();
    if (!fileName) {
        return;
    }
    const std::optional<std::vector<std::string>> lines = ReadSampleLines(*fileName);
    // A refused file leaves the grid as the user had it.
    if (!lines || !IsSampleSize(static_cast<long long>(lines->size()))) {
        window.ShowErrorWindow(WrongLineCountMessage());
        return;
    }
    const int n = static_cast<int>(lines->size());
    window.EmptySampleColumn();
    AdoptSampleSize(n, state, window);

    const char separator = DecimalSeparator();
    // Every loaded row is written, so a row hidden earlier keeps no stale text that would
    // mask a line that is not a number.
    for (int r = 0; r < n; ++r) {
        const std::string& line = (*lines)[static_cast<std::size_t>(r)];
        const std::string text = SampleValueText(line, separator);
        window.SetMeasuredSampleCell(r, text,
                                     text.empty() ? text : MeasuredValueText(line, separator));
    }
    for (int r = 0; r < n; ++r) {
        if (window.SampleCellText(r).empty()) {
            window.ShowErrorWindow(UnreadableLineMessage(r + 1, separator));
            window.FocusSampleCell(r);
            return;
        }
    }
}

}  // namespace kurvo
