// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "io/paste_command.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/decimal_separator.h"
#include "core/number_rules.h"
#include "core/sample_sizes.h"
#include "core/translated_text.h"
#include "io/sample_file.h"
#include "io/sample_size_adoption.h"
#include "io/sample_value_text.h"
#include "io/text_lines.h"

namespace kurvo {
namespace {

// Takes pasted text into the sample grid from a given row down. A single printable line is handed
// back as text with the grid untouched; otherwise the first field of each line is parsed into
// lists, and the grid is resized and filled only once all lines have passed. An empty optional
// therefore means either that the values were written or that the paste was refused with a
// message.
std::string TooLargeMessage() {
    return Translated(KURVO_TEXT("PasteCommand",
                                 "\r\n    Вставлений текст завеликий!\r\n    Таблицю не змінено."));
}

std::string NotANumberMessage(int lineNumber) {
    return Translated(
        KURVO_TEXT("PasteCommand",
                   "Рядок №%1 вставленого тексту\r\nне є числом.\r\nТаблицю не змінено."),
        {WholeNumberText(lineNumber)});
}

std::string PastTheLastRowMessage(int lineNumber) {
    return Translated(KURVO_TEXT("PasteCommand",
                                 "Рядок №%1 вставленого тексту\r\nне вміщується в %2 "
                                 "рядків таблиці.\r\nТаблицю не змінено."),
                      {WholeNumberText(lineNumber), WholeNumberText(kLargestSampleSize)});
}

// Control characters (NUL among them) make binary data, never a value for the editor.
bool IsPrintableLine(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and count as control
        // characters.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

// Rounds up to a size reachable from the smallest one in whole steps.
int SmallestSizeHolding(int rows) {
    int size = kSmallestSampleSize;
    while (size < rows) {
        size += kSampleSizeStep;
    }
    return size;
}

}  // namespace

std::optional<std::string> PasteSampleText(AnalysisState& state, SampleWindow& window, int row,
                                           std::string_view text) {
    // Each refusal leaves the focus where the paste was made.
    const auto refuse = [&](const std::string& message) {
        window.ShowErrorWindow(message);
        window.FocusSampleCell(row);
        return std::nullopt;
    };
    if (text.size() > kMaxSampleFileBytes) {
        return refuse(TooLargeMessage());
    }
    // Counted to the largest sample size, not the current one, since the grid may grow; the clamp
    // keeps a row past the end from wrapping to a huge unsigned number.
    const std::size_t room = static_cast<std::size_t>(std::max(kLargestSampleSize - row, 0));
    // One line more than fits tells a text that does not fit.
    const std::vector<std::string> lines = SplitLines(text, room + 1);
    if (lines.empty()) {
        return std::string();
    }
    // A tab is a control character too, so a lone "5\t7" goes on to the parsing below and yields
    // "5".
    if (lines.size() == 1 && IsPrintableLine(lines.front())) {
        return lines.front();
    }
    const char separator = DecimalSeparator();
    std::vector<std::string> values;
    std::vector<std::string> measured;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i) + 1;
        // Lines are checked in order, so an earlier line that is not a number is reported before
        // this one.
        if (i >= room) {
            return refuse(PastTheLastRowMessage(lineNumber));
        }
        // A spreadsheet's rows come with their cells separated by tabs.
        const std::string_view line = lines[i];
        const std::string_view field = line.substr(0, line.find('\t'));
        values.push_back(SampleValueText(field, separator));
        if (values.back().empty()) {
            return refuse(NotANumberMessage(lineNumber));
        }
        measured.push_back(MeasuredValueText(field, separator));
    }
    const int end = row + static_cast<int>(values.size());
    // Row 3 with 4 values ends at 7: a grid of 7 rows keeps its size, a shorter one grows before
    // its cells are written.
    if (end > window.SampleRowCount()) {
        AdoptSampleSize(SmallestSizeHolding(end), state, window);
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        window.SetMeasuredSampleCell(row + static_cast<int>(i), values[i], measured[i]);
    }
    return std::nullopt;
}

}  // namespace kurvo
