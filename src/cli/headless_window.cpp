// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/headless_window.h"

#include "core/decimal_separator.h"
#include "core/density_table.h"

namespace kurvo {

// Stands in for the main window by storing the texts the commands write and giving them back when
// they read. The constructor fills the density grid at once, because DensityCellText only looks
// texts up. Sample cells and their measured lines sit in two vectors that grow together in
// SetSampleCellText.
HeadlessWindow::HeadlessWindow(std::string identification,
                               std::function<void(const AnalysisState&)> plot)
    : plot_(std::move(plot)), identification_(std::move(identification)) {
    FillDensityGrid(
        [this](int column, int row, const std::string& text) {
            density_[{column, row}] = text;
        },
        DecimalSeparator());
}

std::string HeadlessWindow::SampleCellText(int row) const {
    // A negative row turns into a huge index here and so reads as an empty cell.
    const auto index = static_cast<std::size_t>(row);
    return index < cells_.size() ? cells_[index] : std::string();
}

std::string HeadlessWindow::MeasuredSampleText(int row) const {
    const auto index = static_cast<std::size_t>(row);
    return index < measured_.size() && !measured_[index].empty() ? measured_[index]
                                                                 : SampleCellText(row);
}

std::string HeadlessWindow::DensityCellText(int column, int row) const {
    const auto cell = density_.find({column, row});
    return cell != density_.end() ? cell->second : std::string();
}

void HeadlessWindow::PlotResults(const AnalysisState& state) {
    if (plot_) {
        plot_(state);
    }
}

void HeadlessWindow::SetSampleRowCount(int rowCount) {
    rowCount_ = rowCount;
}

void HeadlessWindow::SetSampleCellText(int row, const std::string& text) {
    const auto index = static_cast<std::size_t>(row);
    // Both vectors are resized together, so an index valid for one is valid for the other.
    if (cells_.size() <= index) {
        cells_.resize(index + 1);
        measured_.resize(index + 1);
    }
    cells_[index] = text;
    measured_[index].clear();
}

void HeadlessWindow::SetMeasuredSampleCell(int row, const std::string& text,
                                           const std::string& measured) {
    // Has to come first: it makes room for the row and clears the old measured text. When both
    // texts are equal nothing more is stored, as MeasuredSampleText falls back to the cell.
    SetSampleCellText(row, text);
    if (measured != text) {
        measured_[static_cast<std::size_t>(row)] = measured;
    }
}

void HeadlessWindow::EmptySampleColumn() {
    // With 20 rows and 25 stored cells, cells 20 to 24 keep their texts.
    for (int row = 0; row < rowCount_ && static_cast<std::size_t>(row) < cells_.size(); ++row) {
        cells_[static_cast<std::size_t>(row)].clear();
        measured_[static_cast<std::size_t>(row)].clear();
    }
}

}  // namespace kurvo
