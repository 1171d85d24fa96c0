// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A chart without a window: keeps the points as the real chart does and records the settings.

#include <array>
#include <string>
#include <vector>

#include "chart/chart_operations.h"
#include "chart/series_store.h"

namespace kurvo::testing {

// Points pass through a SeriesStore, so a test sees the same stored and smoothed series that the
// store gives. Titles, flags and axis settings land in public members that tests read directly.
class RecordingChart : public ChartOperations {
  public:
    void Clear(int series) override { store.Clear(series); }
    void AddXY(int series, double x, double y) override { store.Add(series, ChartPoint{x, y}); }
    void AddXYs(int series, const std::vector<ChartPoint>& points) override {
        store.Add(series, points);
    }
    void SetTitle(int series, const std::string& title) override {
        // at() throws std::out_of_range for an unknown series. A negative number turns into a huge
        // index in the cast and is caught in the same way.
        titles.at(static_cast<std::size_t>(series)) = title;
    }
    void SetShowInLegend(int series, bool shown) override {
        inLegend.at(static_cast<std::size_t>(series)) = shown;
    }
    void SetActive(int series, bool isActive) override {
        active.at(static_cast<std::size_t>(series)) = isActive;
    }
    // Left to the store like the points themselves, because the smoothed result is read back
    // through Points.
    void SetSeries4DataSource() override { store.SetSeries4DataSource(); }
    void CheckDataSource() override { store.CheckDataSource(); }
    void SetBottomAxisAutomatic(bool automaticMinimum, bool automaticMaximum) override {
        bottomAutomatic = {automaticMinimum, automaticMaximum};
    }
    void SetBottomAxisRange(double minimum, double maximum) override {
        bottomRange = {minimum, maximum};
    }
    void SetLeftAxisTitle(const std::string& title) override { leftAxisTitle = title; }

    const std::vector<ChartPoint>& Points(int series) const { return store.Points(series); }

    SeriesStore store;
    // A title that still reads "start3" was never set. Entries stand at the index each series
    // constant has, so the order need not follow the digits in the names.
    std::array<std::string, kSeriesCount> titles{"start1", "", "start4", "start3", ""};
    std::array<bool, kSeriesCount> inLegend{true, false, true, true, false};
    std::array<bool, kSeriesCount> active{true, true, true, true, true};
    // Both begin as true so that a switch to a fixed axis shows up as a change.
    std::array<bool, 2> bottomAutomatic{true, true};
    std::array<double, 2> bottomRange{0, 0};
    std::string leftAxisTitle = "start";
};

}  // namespace kurvo::testing
