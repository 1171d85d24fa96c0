// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The printed forms of calculated sample files: aligned text, TSV and JSON.

#include <gtest/gtest.h>

#include <algorithm>

#include "cli/output_formats.h"
#include "core/verdict_text.h"

namespace kurvo {
namespace {

// Builds two fixed calculations, one completed and one refused, and checks how they come out as
// text, TSV and JSON. Calculated() numbers its fields so that a printed value tells which field it
// was taken from: index 0 holds "1,5" and index 9 holds "10,5". Refused() carries quotes, a
// backslash and a tab, which the formats have to escape, replace or leave alone. The tests use
// these records as they are or alter a copy, then compare the whole output or fragments of it.
// They share no state, so their order does not matter.
FileCalculation Calculated() {
    FileCalculation calculation;
    calculation.file = "a.txt";
    calculation.record.identification = "Іваненко, КМ-21";
    calculation.record.sampleSize = 20;
    calculation.record.intervals.resize(6);
    for (std::size_t i = 0; i < calculation.record.fields.size(); ++i) {
        calculation.record.fields[i].text = std::to_string(i + 1) + ",5";
    }
    calculation.record.relation = Relation::Above;
    calculation.record.verdict = Verdict::Rejected;
    calculation.record.outcome = CalculationOutcome::Completed;
    return calculation;
}

// Sample size, relation and verdict stay unset, so the printers meet a record with gaps: TSV
// leaves those cells empty, while JSON writes sample_size as null and x_min as an empty string.
FileCalculation Refused() {
    FileCalculation calculation;
    calculation.file = "b \"quoted\"\\.txt";
    calculation.status = FileStatus::Refused;
    calculation.message = "Некоректна кількість значень у файлі!";
    calculation.record.identification = "tab\there";
    return calculation;
}

// Each run of spaces and line breaks shrinks to one space and both ends are trimmed, so text made
// of nothing else becomes empty.
TEST(OutputFormatsTest, MessagesBecomeOneLine) {
    EXPECT_EQ(MessageLine("\r\n    Некоректна кількість значень у файлі!"),
              "Некоректна кількість значень у файлі!");
    EXPECT_EQ(MessageLine("Перевірте №3\r\nу файлі  або\r\nкомірку."),
              "Перевірте №3 у файлі або комірку.");
    EXPECT_EQ(MessageLine(" \r\n "), "");
}

TEST(OutputFormatsTest, VerdictSentenceReadsThePanelInOneLine) {
    EXPECT_EQ(VerdictSentence(Verdict::Accepted),
              "Отже, гіпотеза про відповідність порівнюваних розподілів приймається.");
    EXPECT_EQ(VerdictSentence(std::nullopt), "");
}

TEST(OutputFormatsTest, TextAlignsTheValuesAndShowsTheMessageOfARefusedFile) {
    const std::string text = CalculationsAsText({Calculated(), Refused()});
    // Labels padded to the widest ("Ідентифікаційні дані", 20 characters) plus two spaces,
    // whatever bytes their letters take; X̄'s combining bar takes no column.
    EXPECT_NE(text.find("a.txt\n  Ідентифікаційні дані  Іваненко, КМ-21\n"
                        "  n                     20\n"
                        "  Xmin, мм              1,5\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("  X\u0304, мм                 10,5\n"), std::string::npos) << text;
    // f comes from index 15 yet is printed before indexes 13 and 14, so the rows do not follow the
    // order of the array. A row without a value keeps its label and padding.
    EXPECT_NE(text.find("  f                     16,5\n"
                        "  X²                    14,5\n"
                        "  X²α                   15,5\n"
                        "  X² порівняно з X²α    >\n"
                        "  Висновок              Отже, гіпотеза про відповідність порівнюваних "
                        "розподілів відкидається.\n"
                        "  p для X²              \n"
                        "  Шапіро–Вілк W         \n"
                        "  Шапіро–Вілк p         \n"),
              std::string::npos)
        << text;
    // The leading line feed pins the file name to the start of a line.
    EXPECT_NE(text.find("\nb \"quoted\"\\.txt\n"
                        "  Файл не прийнято: Некоректна кількість значень у файлі!\n"),
              std::string::npos)
        << text;
}

TEST(OutputFormatsTest, TsvHasAHeaderOfKeysAndOneLinePerFile) {
    const std::string tsv = CalculationsAsTsv({Calculated(), Refused()});
    // Both rows need 26 tabs to match the 27 keys of the header, however many cells are empty. The
    // tab inside the refused file's identification becomes a space, as it would otherwise shift
    // every later cell; quotes and the backslash stay as they are.
    EXPECT_EQ(tsv,
              "file\tstatus\tmessage\tidentification\tsample_size\tx_min\tx_max\trange\t"
              "interval_count\tinterval_count_corrected\tinterval_width\t"
              "interval_width_corrected\tx_min_corrected\tx_max_corrected\tmean\t"
              "standard_deviation\tvariance\tscattering_field\tsignificance_level\t"
              "degrees_of_freedom\tchi_square\tchi_square_critical\trelation\tverdict\t"
              "p_value\tshapiro_wilk_w\tshapiro_wilk_p\n"
              "a.txt\tcalculated\t\tІваненко, КМ-21\t20\t1,5\t2,5\t3,5\t4,5\t5,5\t6,5\t7,5\t"
              "8,5\t9,5\t10,5\t11,5\t12,5\t13,5\t0,05\t16,5\t14,5\t15,5\t>\t"
              "Отже, гіпотеза про відповідність порівнюваних розподілів відкидається.\t\t\t\n"
              "b \"quoted\"\\.txt\trefused\tНекоректна кількість значень у файлі!\ttab here\t\t"
              "\t\t\t\t\t\t\t\t\t\t\t\t\t0,05\t\t\t\t\t\t\t\t\n");
}

TEST(OutputFormatsTest, JsonKeepsItsKeysForEveryFileAndEscapesTexts) {
    FileCalculation control = Refused();
    control.record.identification = std::string("bell\a\r\n");
    const std::string json = CalculationsAsJson({Calculated(), control});
    EXPECT_EQ(json.substr(0, 2), "[\n");
    EXPECT_EQ(json.substr(json.size() - 3), "\n]\n");
    // The sample size is a bare number, but the fields are strings, since they keep the decimal
    // comma of the display.
    EXPECT_NE(json.find("{\"file\": \"a.txt\", \"status\": \"calculated\", \"message\": null, "
                        "\"identification\": \"Іваненко, КМ-21\", \"sample_size\": 20, "
                        "\"x_min\": \"1,5\""),
              std::string::npos)
        << json;
    // A record that did not complete has every key of the working, each null.
    EXPECT_NE(
        json.find("\"relation\": \">\", \"verdict\": \"Отже, гіпотеза про відповідність "
                  "порівнюваних розподілів відкидається.\", \"p_value\": null, "
                  "\"intervals\": null, \"raw_mean\": null, \"raw_standard_deviation\": null, "
                  "\"skewness\": null, \"kurtosis\": null, \"mean_ci_95\": null, "
                  "\"outlier_rows\": null, \"shapiro_wilk_w\": null, "
                  "\"shapiro_wilk_p\": null},\n"),
        std::string::npos)
        << json;
    EXPECT_NE(json.find("{\"file\": \"b \\\"quoted\\\"\\\\.txt\", \"status\": \"refused\", "
                        "\"message\": \"Некоректна кількість значень у файлі!\", "
                        "\"identification\": \"bell\\u0007\\r\\n\", \"sample_size\": null, "
                        "\"x_min\": \"\""),
              std::string::npos)
        << json;
    // An empty list still has to be a valid JSON array.
    EXPECT_EQ(CalculationsAsJson({}), "[\n]\n");
}

TEST(OutputFormatsTest, ControlCharactersNeverBreakARowOrAJsonString) {
    std::string controls;
    // Collects the codes 1 to 31. Zero is left out.
    for (char c = 1; c < 0x20; ++c) {
        controls += c;
    }
    FileCalculation calculation = Calculated();
    calculation.file = "a" + controls + "b.txt";
    calculation.record.identification = controls;
    FileCalculation failed = Refused();
    failed.status = FileStatus::Failed;
    failed.message = "Cannot open file \"" + controls + "\"";

    // TSV: a header and one row per file, every row with the header's number of fields; each
    // control character became a space.
    const std::string tsv = CalculationsAsTsv({calculation, failed});
    std::vector<std::string> rows;
    // Cuts the text at line feeds and drops them. The one that ends the last row opens no further
    // row, because start then equals the size.
    for (std::size_t start = 0, end; start < tsv.size(); start = end + 1) {
        end = tsv.find('\n', start);
        rows.push_back(tsv.substr(start, end - start));
    }
    // ASSERT stops the test here on a wrong count, since rows.front() and rows[1] are read below.
    ASSERT_EQ(rows.size(), 3u) << tsv;
    const auto fields = [](const std::string& row) {
        return std::count(row.begin(), row.end(), '\t') + 1;
    };
    for (const std::string& row : rows) {
        EXPECT_EQ(fields(row), fields(rows.front())) << row;
        EXPECT_EQ(std::count(row.begin(), row.end(), '\r'), 0) << row;
    }
    // 37 is 1 for "a", 31 for the control characters and 5 for "b.txt". Each one gets its own
    // space here; they are not merged as MessageLine merges them.
    EXPECT_EQ(rows[1].substr(0, 37), "a" + std::string(31, ' ') + "b.txt");

    // JSON: no raw control character inside any string; only the line feeds between objects.
    const std::string json = CalculationsAsJson({calculation, failed});
    for (const char c : json) {
        // The cast matters where char is signed: the bytes of Cyrillic letters would be negative
        // there and fail the comparison.
        EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 || c == '\n') << static_cast<int>(c);
    }
    // One line feed after the opening bracket, one after each of the two objects and one after the
    // closing bracket.
    EXPECT_EQ(std::count(json.begin(), json.end(), '\n'), 4);
    EXPECT_NE(json.find("\"identification\": \"\\u0001\\u0002"), std::string::npos) << json;
}

}  // namespace
}  // namespace kurvo
