// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A main window stand-in that keeps the grid, selector and messages the commands act on.

#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "fake_file_dialogs.h"
#include "io/clear_window.h"
#include "io/entry_window.h"

namespace kurvo::testing {

// Answers window calls from plain fields, so a test can set up a sample, run code against it and
// read back what changed. Cell text, measured lines and row labels sit in parallel vectors indexed
// by a row counted from 0, while `rowCount` says how many of those rows are in use. Clearing, axis
// and result-field calls are also written as text to `calls`, in the order they arrive; cell
// edits, messages and focus changes are not.
constexpr int kGridRows = 50;

class FakeSampleWindow : public EntryWindow, public ClearWindow {
  public:
    // Six decimals with a point, whatever the locale the test program runs in.
    static std::string Fixed(double value) {
        char text[64];
        const auto end =
            std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
        // to_chars writes no terminating null, so the length comes from `end.ptr`; 0.5 gives
        // "0.500000".
        return std::string(text, end.ptr);
    }

    FakeSampleWindow() {
        for (int r = 0; r < kGridRows; ++r) {
            numbers[static_cast<std::size_t>(r)] = std::to_string(r + 1);
        }
    }

    int SampleRowCount() const override { return rowCount; }
    // Only the count moves: cells past a smaller count keep their text and show again when it
    // grows.
    void SetSampleRowCount(int count) override { rowCount = count; }
    std::string SampleCellText(int row) const override { return values.at(Index(row)); }
    void SetSampleCellText(int row, const std::string& text) override {
        values.at(Index(row)) = text;
        // A newly set value no longer stems from the line kept for the old one.
        measured.at(Index(row)).clear();
    }
    std::string MeasuredSampleText(int row) const override {
        const std::string& kept = measured.at(Index(row));
        return kept.empty() ? SampleCellText(row) : kept;
    }
    void SetMeasuredSampleCell(int row, const std::string& text, const std::string& line) override {
        // Must come first, since it clears the kept line that the next statement sets.
        SetSampleCellText(row, text);
        // Text "1.5" from line "1.5 kg" keeps the line; from line "1.5" it keeps nothing, and
        // MeasuredSampleText falls back to the cell.
        measured.at(Index(row)) = line != text ? line : std::string();
    }
    void SetRowNumberText(int row, const std::string& text) override {
        numbers.at(Index(row)) = text;
    }
    void EmptySampleColumn() override {
        calls.push_back("EmptySampleColumn");
        // Rows at or past `rowCount` are left as they were.
        for (int r = 0; r < rowCount; ++r) {
            values[Index(r)].clear();
            measured[Index(r)].clear();
        }
    }
    void SelectSampleSizeItem(int index) override { selectedItem = index; }
    void ShowErrorWindow(const std::string& text) override { messages.push_back(text); }
    void FocusSampleCell(int row) override { focusedRows.push_back(row); }
    std::string IdentificationText() const override { return identification; }
    void SetIdentificationText(const std::string& text) override { identification = text; }

    void SetBottomAxisRange(double minimum, double maximum) override {
        calls.push_back("SetBottomAxisRange " + Fixed(minimum) + " " + Fixed(maximum));
    }
    void ClearChartSeries(ChartSeries series) override {
        calls.push_back("ClearChartSeries " + std::to_string(series));
    }
    void EmptyIdentification() override {
        calls.push_back("EmptyIdentification");
        identification.clear();
    }
    void SetFieldText(ResultField field, const std::string& text) override {
        calls.push_back("SetFieldText " + std::to_string(static_cast<int>(field)) + " \"" + text +
                        "\"");
    }
    void DrawTestPanel() override { calls.push_back("DrawTestPanel"); }

    // The value cells of the rows the grid has.
    std::vector<std::string> ShownValues() const {
        return {values.begin(), values.begin() + rowCount};
    }

    // Must stay within 0 and kGridRows, because the vectors never grow with it.
    int rowCount = kGridRows;
    int selectedItem = 6;
    std::vector<std::string> values = std::vector<std::string>(kGridRows);
    // Beside each value the line it was read from, where that differs from it.
    std::vector<std::string> measured = std::vector<std::string>(kGridRows);
    std::vector<std::string> numbers = std::vector<std::string>(kGridRows);
    std::string identification;
    std::vector<std::string> messages;
    std::vector<int> focusedRows;
    std::vector<std::string> calls;

  private:
    // A negative row turns into a huge index, which `at` rejects by throwing std::out_of_range.
    static std::size_t Index(int row) { return static_cast<std::size_t>(row); }
};

}  // namespace kurvo::testing
