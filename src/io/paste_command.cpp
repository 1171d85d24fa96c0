// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "io/paste_command.h"

#include <algorithm>
#include <cstdint>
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

std::string CellNotANumberMessage(int cellNumber) {
    return Translated(
        KURVO_TEXT("PasteCommand",
                   "Комірка №%1 вставленого рядка\r\nне є числом.\r\nТаблицю не змінено."),
        {WholeNumberText(cellNumber)});
}

std::string CellPastTheLastRowMessage(int cellNumber) {
    return Translated(KURVO_TEXT("PasteCommand",
                                 "Комірка №%1 вставленого рядка\r\nне вміщується в %2 "
                                 "рядків таблиці.\r\nТаблицю не змінено."),
                      {WholeNumberText(cellNumber), WholeNumberText(kLargestSampleSize)});
}

std::string BlockMessage(std::size_t rows, std::size_t columns) {
    return Translated(KURVO_TEXT("PasteCommand",
                                 "Вставлений текст має кілька стовпців\r\n(рядків: %1, "
                                 "стовпців: %2).\r\nВиділіть і скопіюйте лише стовпець "
                                 "значень.\r\nТаблицю не змінено."),
                      {WholeNumberText(static_cast<std::int64_t>(rows)),
                       WholeNumberText(static_cast<std::int64_t>(columns))});
}

// Control characters (NUL among them) make binary data, never a value for the editor.
bool IsPrintableLine(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

// A spreadsheet's cells are separated by tabs; blank cells at a line's end are padding, no cells.
std::vector<std::string_view> Cells(std::string_view line) {
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find('\t', start);
        cells.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    while (cells.size() > 1 && cells.back().find_first_not_of(' ') == std::string_view::npos) {
        cells.pop_back();
    }
    return cells;
}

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
    const std::size_t room = static_cast<std::size_t>(std::max(kLargestSampleSize - row, 0));
    // One line more than fits tells a text that does not fit.
    const std::vector<std::string> lines = SplitLines(text, room + 1);
    if (lines.empty()) {
        return std::string();
    }
    if (lines.size() == 1 && IsPrintableLine(lines.front())) {
        return lines.front();
    }
    std::vector<std::vector<std::string_view>> cells;
    std::size_t columns = 0;
    for (const std::string& line : lines) {
        cells.push_back(Cells(line));
        columns = std::max(columns, cells.back().size());
    }
    if (lines.size() > 1 && columns > 1) {
        // Row numbers beside the values, or several samples: which column is meant is the
        // user's to say.
        return refuse(BlockMessage(SplitLines(text).size(), columns));
    }
    // A spreadsheet row copied across goes down the column as a copied column would.
    const bool across = lines.size() == 1 && columns > 1;
    std::vector<std::string_view> texts;
    if (across) {
        texts = cells.front();
    } else {
        for (const auto& line : cells) {
            texts.push_back(line.front());
        }
    }
    const char separator = DecimalSeparator();
    std::vector<std::string> values;
    std::vector<std::string> measured;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        if (i >= room) {
            return refuse(across ? CellPastTheLastRowMessage(number)
                                 : PastTheLastRowMessage(number));
        }
        values.push_back(SampleValueText(texts[i], separator));
        if (values.back().empty()) {
            return refuse(across ? CellNotANumberMessage(number) : NotANumberMessage(number));
        }
        measured.push_back(MeasuredValueText(texts[i], separator));
    }
    const int count = static_cast<int>(values.size());
    const int end = row + count;
    int emptiedEnd = end;
    if (row == 0 && count >= kSmallestSampleSize) {
        // A whole sample from its first cell: the size becomes its own, and no earlier value
        // stays inside it below the pasted ones.
        const int size = SmallestSizeHolding(count);
        if (size != window.SampleRowCount()) {
            AdoptSampleSize(size, state, window);
        }
        emptiedEnd = size;
    } else if (end > window.SampleRowCount()) {
        AdoptSampleSize(SmallestSizeHolding(end), state, window);
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        window.SetMeasuredSampleCell(row + static_cast<int>(i), values[i], measured[i]);
    }
    for (int r = end; r < emptiedEnd; ++r) {
        if (!window.SampleCellText(r).empty()) {
            window.SetSampleCellText(r, std::string());
        }
    }
    return std::nullopt;
}

}  // namespace kurvo
