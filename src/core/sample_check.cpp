/*
 * Prints the outcomes of checking sample files in three forms: aligned text for people,
 * tab-separated lines and JSON. All three take their result rows from ResultRows, so keys, labels
 * and order are decided there and not here. The text form shows either the message or the rows of
 * a file, while the other two write both for every file so that each record has the same shape.
 * The helpers measure label widths, escape JSON strings and fold a multi-line message into one
 * line.
 */
#include "core/sample_check.h"

#include <algorithm>
#include <cstdio>

namespace kurvo {
namespace {

// In UTF-8 each byte after the first of a character has the bit pattern 10xxxxxx, so masking the
// top two bits and comparing with 0x80 picks these out.
bool IsContinuationByte(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Columns a UTF-8 text takes in a terminal: one per character, none for combining marks.
std::size_t DisplayWidth(const std::string& text) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Skipping these makes each character count once, at its lead byte: "мм" is four bytes but
        // two columns.
        if (IsContinuationByte(c)) {
            continue;
        }
        // U+0300..U+036F, the combining diacritical marks, are CC 80..CD AF.
        const bool combining = i + 1 < text.size() &&
                               ((c == 0xCC && static_cast<unsigned char>(text[i + 1]) >= 0x80) ||
                                (c == 0xCD && static_cast<unsigned char>(text[i + 1]) <= 0xAF));
        // The label "X̄, мм" has nine bytes and six characters, yet takes five columns because the
        // macron sits on the X.
        width += combining ? 0 : 1;
    }
    return width;
}

// Returns the text with its surrounding quotes. Bytes of 0x80 and above are copied as they are, so
// UTF-8 input stays UTF-8 in the output.
std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    out += escaped;
                } else {
                    out += ch;
                }
        }
    }
    return out + "\"";
}

}  // namespace

// A space is only noted when whitespace is met and written when the next visible character
// arrives. Trailing whitespace therefore never reaches the line, and a run such as " \r\n  " gives
// a single space.
std::string MessageLine(const std::string& text) {
    std::string line;
    bool pendingSpace = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            // Stays false while the line is empty, which drops the line break and indent that the
            // message texts begin with.
            pendingSpace = !line.empty();
            continue;
        }
        if (pendingSpace) {
            line += ' ';
            pendingSpace = false;
        }
        line += c;
    }
    return line;
}

const char* StatusName(CheckStatus status) {
    switch (status) {
        case CheckStatus::Calculated:
            return "calculated";
        case CheckStatus::Refused:
            return "refused";
        case CheckStatus::Failed:
            return "failed";
    }
    // Reached only by a value that is none of the enumerators. With no default label above, a
    // compiler can warn when a new status is not handled.
    return "";
}

// Separates files with a blank line. A refused or failed file ends after its message, so its
// partly filled record is not printed.
std::string ChecksAsText(const std::vector<SampleCheck>& checks) {
    std::string out;
    for (const SampleCheck& check : checks) {
        if (!out.empty()) {
            out += '\n';
        }
        out += check.file + '\n';
        if (check.status == CheckStatus::Refused) {
            out += "  Файл не прийнято: " + check.message + '\n';
            continue;
        }
        if (check.status == CheckStatus::Failed) {
            out += "  Помилка: " + check.message + '\n';
            continue;
        }
        const std::vector<ResultRow> rows = ResultRows(check.record);
        // Measured anew for each file, in columns and not bytes, since labels mix Latin, Cyrillic
        // and combining marks.
        std::size_t labelWidth = 0;
        for (const ResultRow& row : rows) {
            labelWidth = std::max(labelWidth, DisplayWidth(row.label));
        }
        for (const ResultRow& row : rows) {
            // Pads by hand because the standard width formatting counts bytes. If the widest label
            // takes 20 columns, "n" gets 20 + 2 - 1 = 21 spaces; the widest itself still gets two.
            out += "  " + row.label + std::string(labelWidth + 2 - DisplayWidth(row.label), ' ') +
                   OneCellText(row.value) + '\n';
        }
    }
    return out;
}

std::string ChecksAsTsv(const std::vector<SampleCheck>& checks) {
    std::string out = "file\tstatus\tmessage";
    // An empty record is enough for the header, because ResultRows gives the same keys in the same
    // order for any record.
    for (const ResultRow& row : ResultRows(CalculationRecord{})) {
        out += '\t';
        out += row.key;
    }
    out += '\n';
    for (const SampleCheck& check : checks) {
        out += OneCellText(check.file) + '\t' + StatusName(check.status) + '\t' + check.message;
        // Written for refused and failed files too: whatever the record lacks becomes an empty
        // cell, and the column count stays equal to the header's.
        for (const ResultRow& row : ResultRows(check.record)) {
            out += '\t' + OneCellText(row.value);
        }
        out += '\n';
    }
    return out;
}

// Every object carries file, status and message and then all result keys, whatever the status.
// With no checks the result is still a valid empty array.
std::string ChecksAsJson(const std::vector<SampleCheck>& checks) {
    std::string out = "[";
    for (std::size_t i = 0; i < checks.size(); ++i) {
        const SampleCheck& check = checks[i];
        // The separator goes before each object except the first, so no trailing comma is left,
        // which JSON would reject.
        out += i == 0 ? "\n" : ",\n";
        out += "{\"file\": " + JsonString(check.file) +
               ", \"status\": " + JsonString(StatusName(check.status)) +
               ", \"message\": " + (check.message.empty() ? "null" : JsonString(check.message));
        for (const ResultRow& row : ResultRows(check.record)) {
            out += ", " + JsonString(row.key) + ": ";
            // The sample size is the one result written as a bare JSON number, or null when blank.
            // The others stay strings because they hold display text, such as "0,05" with its
            // decimal comma, which is not a JSON number.
            if (std::string(row.key) == "sample_size") {
                out += row.value.empty() ? "null" : row.value;
            } else {
                out += JsonString(row.value);
            }
        }
        out += "}";
    }
    return out + "\n]\n";
}

}  // namespace kurvo
