// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The result rows' numbers, by which the class table sorts, against the texts the rows show.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "calculated_record.h"
#include "core/result_rows.h"

namespace kurvo::testing {
namespace {

// The number a shown text reads as ("15,83" → 15.83), or none where it is no number.
std::optional<double> Read(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty()
               ? std::optional<double>(value)
               : std::nullopt;
}

TEST(ResultRowsTest, EachRowsNumberIsTheOneItsTextShows) {
    // Calculated to the end; stopped by S = 0 after the first parameters.
    for (const CalculationRecord& record :
         {CalculatedRecord(CountingTo(30)), CalculatedRecord(std::vector<double>(20, 5.0))}) {
        for (const ResultRow& row : ResultRows(record)) {
            SCOPED_TRACE(std::string(row.key) + " = " + row.value);
            const std::optional<double> shown = Read(row.value);
            ASSERT_EQ(row.number.has_value(), shown.has_value());
            if (shown) {
                // Within half a unit of the text's last digit.
                const std::size_t comma = row.value.find_first_of(",.");
                const int decimals =
                    comma == std::string::npos ? 0 : static_cast<int>(row.value.size() - comma - 1);
                EXPECT_LE(std::abs(*row.number - *shown), 0.5000001 * std::pow(10.0, -decimals));
            }
        }
    }
}

}  // namespace
}  // namespace kurvo::testing
