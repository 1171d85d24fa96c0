// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/output_formats.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>

#include "cli/display_width.h"
#include "cli/working_formats.h"
#include "core/result_rows.h"
#include "core/utf8_sequence.h"
#include "core/visible_text.h"

namespace kurvo {
namespace {

// Renders a list of file calculations as text, TSV or JSON. OutputFormats pairs each name with its
// render function, and FindOutputFormat picks one by name. The three renderers take their results
// from ResultRows, and text and JSON add the working after them. File names, messages and values
// pass through the filter that suits the form: VisibleText for a terminal, OneCellText for a TSV
// cell, JsonString for a quoted JSON string.
std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (; !text.empty(); text.remove_prefix(1)) {
        const char ch = text.front();
        const auto c = static_cast<unsigned char>(ch);
        // Length 0 means no valid sequence starts here, more than 1 a multibyte character to copy
        // whole; a length of 1 goes on to the escapes below.
        if (const std::size_t length = ValidUtf8Sequence(text); length != 1) {
            // A byte of a name that is not UTF-8 is kept as the lone surrogate U+DC00 + byte,
            // which JSON readers turn back into that byte ("surrogate escape").
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\udc%02x", c);
            out += length == 0 ? std::string(escaped) : std::string(text.substr(0, length));
            // The loop itself drops one more byte, so a three-byte character loses two here and an
            // invalid byte none.
            text.remove_prefix(length == 0 ? 0 : length - 1);
            continue;
        }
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

std::vector<OutputFormat> OutputFormats() {
    return {
        {"text", &CalculationsAsText}, {"tsv", &CalculationsAsTsv}, {"json", &CalculationsAsJson}};
}

const OutputFormat* FindOutputFormat(std::string_view name) {
    // Static, because the returned pointer points into this vector and must outlive the call.
    static const std::vector<OutputFormat> formats = OutputFormats();
    for (const OutputFormat& format : formats) {
        if (name == format.name) {
            return &format;
        }
    }
    return nullptr;
}

QString OutputFormatNames(bool markDefault) {
    const std::vector<OutputFormat> formats = OutputFormats();
    QStringList names;
    for (const OutputFormat& format : formats) {
        names.append(QString::fromUtf8(format.name));
    }
    if (markDefault) {
        // Marked before the last name is taken off, giving "text (типово), tsv або json".
        names.front() =
            QCoreApplication::translate("CommandLine", "%1 (типово)").arg(names.front());
    }
    const QString last = names.takeLast();
    return QCoreApplication::translate("CommandLine", "%1 або %2")
        .arg(names.join(QStringLiteral(", ")), last);
}

const char* StatusName(FileStatus status) {
    switch (status) {
        case FileStatus::Calculated:
            return "calculated";
        case FileStatus::Refused:
            return "refused";
        case FileStatus::Failed:
            return "failed";
    }
    // Reached only by a value that is none of the enumerators.
    return "";
}

std::string CalculationsAsText(const std::vector<FileCalculation>& calculations) {
    std::string out;
    for (const FileCalculation& calculation : calculations) {
        // Each file adds at least its name, so out is empty only before the first one and blank
        // lines fall between files.
        if (!out.empty()) {
            out += '\n';
        }
        // Names, identifications and the messages quoting them as a terminal may show them.
        out += VisibleText(calculation.file) + '\n';
        if (calculation.status == FileStatus::Refused) {
            out += "  " +
                   QCoreApplication::translate("CommandLine", "Файл не прийнято: %1")
                       .arg(QString::fromStdString(VisibleText(calculation.message)))
                       .toStdString() +
                   '\n';
            continue;
        }
        if (calculation.status == FileStatus::Failed) {
            out += "  " +
                   QCoreApplication::translate("CommandLine", "Помилка: %1")
                       .arg(QString::fromStdString(VisibleText(calculation.message)))
                       .toStdString() +
                   '\n';
            continue;
        }
        const std::vector<ResultRow> rows = ResultRows(calculation.record);
        std::size_t labelWidth = 0;
        for (const ResultRow& row : rows) {
            // Measured in terminal columns, not bytes: a Cyrillic letter is two bytes in UTF-8 but
            // one column wide.
            labelWidth = std::max(labelWidth, DisplayWidth(row.label));
        }
        for (const ResultRow& row : rows) {
            // labelWidth is the maximum over these same rows, so the unsigned subtraction cannot
            // wrap. With a widest label of 12, a label of 5 gets 9 spaces.
            out += "  " + row.label + std::string(labelWidth + 2 - DisplayWidth(row.label), ' ') +
                   VisibleText(row.value) + '\n';
        }
        out += WorkingAsText(calculation.record);
    }
    return out;
}

std::string CalculationsAsTsv(const std::vector<FileCalculation>& calculations) {
    std::string out = "file\tstatus\tmessage";
    // The keys come from an empty record, so the columns match only while ResultRows gives the
    // same rows in the same order whatever the record holds.
    for (const ResultRow& row : ResultRows(CalculationRecord{})) {
        out += '\t';
        out += row.key;
    }
    out += '\n';
    for (const FileCalculation& calculation : calculations) {
        out += OneCellText(calculation.file) + '\t' + StatusName(calculation.status) + '\t' +
               OneCellText(calculation.message);
        // Refused and failed files get their result cells too, which keeps the number of columns
        // equal on every line.
        for (const ResultRow& row : ResultRows(calculation.record)) {
            out += '\t' + OneCellText(row.value);
        }
        out += '\n';
    }
    return out;
}

std::string CalculationsAsJson(const std::vector<FileCalculation>& calculations) {
    std::string out = "[";
    for (std::size_t i = 0; i < calculations.size(); ++i) {
        const FileCalculation& calculation = calculations[i];
        out += i == 0 ? "\n" : ",\n";
        out += "{\"file\": " + JsonString(calculation.file) +
               ", \"status\": " + JsonString(StatusName(calculation.status)) + ", \"message\": " +
               (calculation.message.empty() ? "null" : JsonString(calculation.message));
        for (const ResultRow& row : ResultRows(calculation.record)) {
            if (row.group == ResultGroup::Probabilities) {
                continue;  // numbers, among the working's members below
            }
            out += ", " + JsonString(row.key) + ": ";
            // Written without quotes as a JSON number, so the row's value must already be spelled
            // as one; an empty value becomes null.
            if (std::string(row.key) == "sample_size") {
                out += row.value.empty() ? "null" : row.value;
            } else {
                out += JsonString(row.value);
            }
        }
        // No separator is added here, so the working's members must bring their own leading comma.
        out += WorkingJsonMembers(calculation.record) + "}";
    }
    // An empty list gives "[", a line break and "]", still a valid array.
    return out + "\n]\n";
}

}  // namespace kurvo
