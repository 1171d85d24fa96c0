// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the Load and Save commands need of the main window, and nothing more.

#include <string>

namespace kurvo {

class SampleWindow {
  public:
    virtual ~SampleWindow() = default;

    // Rows of StringGrid1, counted from 0; rows beyond the count keep their texts.
    virtual int SampleRowCount() const = 0;
    virtual void SetSampleRowCount(int rowCount) = 0;
    // Column 1 (the values).
    virtual std::string SampleCellText(int row) const = 0;
    virtual void SetSampleCellText(int row, const std::string& text) = 0;
    // The value as measured: the line it was read from while the cell still holds what was
    // written from it, else the cell's text.
    virtual std::string MeasuredSampleText(int row) const = 0;
    // Column 1 as Load and a paste write it: `text` in the grid's format, and `measured`, the
    // line's own text, kept beside it until the cell's text changes.
    virtual void SetMeasuredSampleCell(int row, const std::string& text,
                                       const std::string& measured) = 0;
    // Column 0 (the row numbers).
    virtual void SetRowNumberText(int row, const std::string& text) = 0;
    // Empties column 1 in the rows the grid has now.
    virtual void EmptySampleColumn() = 0;
    // Shows item `index` of ComboBox1 without running ComboBox1Select.
    virtual void SelectSampleSizeItem(int index) = 0;

    // Shows the message window modally; returns once the user closed it.
    virtual void ShowErrorWindow(const std::string& text) = 0;
    // Focus to StringGrid1 with column 1, `row` as the current cell.
    virtual void FocusSampleCell(int row) = 0;
};

}  // namespace kurvo
