// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The working and the second opinion in the command line's text and JSON forms.

#include "cli/working_formats.h"

#include <charconv>

#include <gtest/gtest.h>

#include "core/calculated_record.h"

namespace kurvo {
namespace {

using testing::CalculatedRecord;
using testing::CountingTo;

// Every number in `json`, as written.
std::vector<std::string> Numbers(const std::string& json) {
    std::vector<std::string> numbers;
    for (std::size_t i = 0; i < json.size();) {
        const char c = json[i];
        // Only a digit or a minus sign can begin a JSON number, so null and punctuation fall
        // through to the single step below.
        if ((c >= '0' && c <= '9') || c == '-') {
            // The last number may have nothing after it. end is then npos, substr takes the rest
            // of the text, and i = npos ends the loop.
            const std::size_t end = json.find_first_of(",]}", i);
            numbers.push_back(json.substr(i, end - i));
            i = end;
        } else if (c == '"') {
            // Jumping over the whole key keeps digits inside names out of the result, such as the
            // 95 in "mean_ci_95".
            i = json.find('"', i + 1) + 1;  // a key: no escapes in ours
        } else {
            ++i;
        }
    }
    return numbers;
}

TEST(WorkingFormatsTest, JsonGivesTheStoredDoublesAsShortestNumbers) {
    const CalculationRecord record = CalculatedRecord(CountingTo(30));
    const std::string members = WorkingJsonMembers(record);
    // Position 0 shows that the members begin with a comma, ready to be appended to an object that
    // already has some.
    EXPECT_EQ(members.find(", \"p_value\": 0.0838"), 0u) << members;
    // m is 4 because only 1 to 4 fall here: the value 5 lies on the boundary and counts in the
    // next interval. Pu is 4 / 30 in full, while u and phi are held rounded.
    EXPECT_NE(members.find(", \"intervals\": [{\"lower\": 0, \"upper\": 5, \"midpoint\": 2.5, "
                           "\"m\": 4, \"Pu\": 0.13333333333333333, \"u\": 1.57, \"phi\": 0.1163, "
                           "\"P\": "),
              std::string::npos)
        << members;
    // The last interval takes its upper bound too, so 25 to 30 give m = 6.
    EXPECT_NE(members.find("{\"lower\": 25, \"upper\": 30, \"midpoint\": 27.5, \"m\": 6, "
                           "\"Pu\": 0.2, \"u\": 1.37, \"phi\": 0.1561, \"P\": "),
              std::string::npos);
    // The long fractions are compared only by their leading digits, which leaves room for
    // differences in the final places.
    EXPECT_NE(members.find("}], \"raw_mean\": 15.5, \"raw_standard_deviation\": 8.8034084308295"),
              std::string::npos);
    EXPECT_NE(members.find(", \"skewness\": 0, \"kurtosis\": -1.2"), std::string::npos);
    EXPECT_NE(members.find(", \"mean_ci_95\": [12.21275326754"), std::string::npos);
    EXPECT_NE(members.find(", \"outlier_rows\": [], \"shapiro_wilk_w\": 0.957450559043"),
              std::string::npos);
    EXPECT_NE(members.find(", \"shapiro_wilk_p\": 0.266232679"), std::string::npos);

    // Each number is the shortest text that reads back as the same double.
    const std::vector<std::string> numbers = Numbers(members);
    // One p-value, ten numbers for each of six intervals, then pairs for mean and deviation,
    // skewness and kurtosis, the confidence bounds, and W with its p. The empty outlier list adds
    // none: 69 in all.
    EXPECT_EQ(numbers.size(), 1u + 6 * 10 + 2 + 2 + 2 + 2);
    for (const std::string& text : numbers) {
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        char shortest[32];
        // to_chars without a precision writes the shortest form that round-trips, and 32
        // characters are enough for any double in that form.
        const auto end = std::to_chars(shortest, shortest + sizeof shortest, value).ptr;
        EXPECT_EQ(text, std::string(shortest, end));
    }

    // Twenty equal values have no spread, so there is no working to give; the keys must remain,
    // each with null.
    const CalculationRecord stopped = CalculatedRecord(std::vector<double>(20, 10.0));
    EXPECT_EQ(WorkingJsonMembers(stopped),
              ", \"p_value\": null, \"intervals\": null, \"raw_mean\": null, "
              "\"raw_standard_deviation\": null, \"skewness\": null, \"kurtosis\": null, "
              "\"mean_ci_95\": null, \"outlier_rows\": null, \"shapiro_wilk_w\": null, "
              "\"shapiro_wilk_p\": null");
}

TEST(WorkingFormatsTest, TextAlignsTheIntervalTableUnderTheResults) {
    const std::string text = WorkingAsText(CalculatedRecord(CountingTo(30)));
    // Unlike the JSON, the table rounds to fixed places and uses decimal commas:
    // 0.13333333333333333 appears as 0,1333. The last column adds up to 6,652, shown as X² = 6,65.
    // The closing note lists the intervals whose m′j is below 5, here 2,052, 4,355 and 2,755; the
    // third interval's 6,524 keeps it out.
    EXPECT_EQ(text,
              "  № Нижня межа Верхня межа   xj mj    Puj   uj  φ(uj)     Pj   m′j "
              "(mj − m′j)²/m′j\n"
              "  1          0           5  2,5  4 0,1333 1,57 0,1163 0,0684 2,052           "
              "1,848\n"
              "  2          5          10  7,5  5 0,1667 0,98 0,2468 0,1452 4,355           "
              "0,095\n"
              "  3         10          15 12,5  5 0,1667 0,39 0,3697 0,2175 6,524           "
              "0,356\n"
              "  4         15          20 17,5  5 0,1667 0,20 0,3910 0,2300 6,900           "
              "0,523\n"
              "  5         20          25 22,5  5 0,1667 0,78 0,2943 0,1731 5,194           "
              "0,007\n"
              "  6         25          30 27,5  6 0,2000 1,37 0,1561 0,0918 2,755           "
              "3,823\n"
              "  Σ                             30                    0,9260             X² = "
              "6,65\n"
              "  p = P(χ² ≥ X²) при f = 3: 0,08380.\n"
              "  Теоретична частота m′j менша за 5 в інтервалах 1, 2, 6: наближення χ² тут "
              "неточне.\n");
    // The same sample without spread gives no table at all, not even a heading.
    EXPECT_EQ(WorkingAsText(CalculatedRecord(std::vector<double>(20, 10.0))), "");
}

}  // namespace
}  // namespace kurvo
