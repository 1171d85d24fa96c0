// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/command_line_help.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "cli/output_formats.h"

namespace kurvo {
namespace {

// Builds the help page and the version text. HelpText turns the options into rows of a left cell
// and a description, measures the widest left cell over both of its tables, and hands each table
// to Table with the same column. Table has Wrapped break every description to the space right of
// that column. Fixed texts are looked up through QCoreApplication::translate when a function is
// called, so a translator has to be installed before the call to have an effect.
constexpr qsizetype kLineWidth = 80;

using Row = std::pair<QString, QString>;

// Gives the names as typed, with the dashes that QCommandLineOption leaves out: names "h" and
// "help" become "-h, --help", and a value name such as FILE adds " <FILE>" once, after the last
// name.
QString OptionNames(const QCommandLineOption& option) {
    QStringList names;
    for (const QString& name : option.names()) {
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    }
    QString text = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty()) {
        text += QStringLiteral(" <%1>").arg(option.valueName());
    }
    return text;
}

// The words of text in lines of at most width characters (a longer word stands alone).
QStringList Wrapped(const QString& text, qsizetype width) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The 1 counts the joining space: at width 10, "abcd" and "efghi" make exactly 10 and stay
        // together. The check for an empty line keeps a too long first word from pushing out an
        // empty line before it.
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    // Added even when empty, so the result has at least one line; Table's constFirst() depends on
    // that for an empty description.
    lines << line;
    return lines;
}

// column counts from the left edge to the first character of the descriptions, so column 30 leaves
// them 50 of the 80 characters.
QString Table(const std::vector<Row>& rows, qsizetype column) {
    QString text;
    for (const auto& [left, description] : rows) {
        const QStringList lines = Wrapped(description, kLineWidth - column);
        // The two spaces of indent are part of column, hence the padding to column - 2.
        // leftJustified does not cut longer text, so a caller must choose column wide enough or
        // the first line shifts.
        text += QStringLiteral("  ") + left.leftJustified(column - 2) + lines.constFirst() + '\n';
        for (qsizetype i = 1; i < lines.size(); ++i) {
            text += QString(column, QLatin1Char(' ')) + lines[i] + '\n';
        }
    }
    return text;
}

// "text|tsv|json", for the synopsis.
QString FormatChoices() {
    QStringList names;
    for (const OutputFormat& format : OutputFormats()) {
        names.append(QString::fromUtf8(format.name));
    }
    return names.join(QLatin1Char('|'));
}

}  // namespace

QString HelpText(const QList<QCommandLineOption>& options) {
    std::vector<Row> optionRows;
    for (const QCommandLineOption& option : options) {
        if (!(option.flags() & QCommandLineOption::HiddenFromHelp)) {
            optionRows.emplace_back(OptionNames(option), option.description());
        }
    }
    // The parser handles "--" itself and it is no option in the list, so its row is added by hand.
    optionRows.emplace_back(
        QStringLiteral("--"),
        QCoreApplication::translate("CommandLine",
                                    "Кінець параметрів: усі аргументи далі — імена файлів, "
                                    "також ті, що починаються з «-»."));
    const std::vector<Row> argumentRows = {
        {QCoreApplication::translate("CommandLine", "ФАЙЛ"),
         QCoreApplication::translate("CommandLine", "Файл вибірки (одне значення в рядку).")}};

    qsizetype widest = 0;
    // Both tables are measured together so their descriptions start at one column; std::cref
    // spares copying the vectors into the list.
    for (const std::vector<Row>& rows : {std::cref(optionRows), std::cref(argumentRows)}) {
        for (const Row& row : rows) {
            widest = std::max(widest, row.first.size());
        }
    }
    // Two characters of indent and at least two between the cells: a widest cell of 24 gives
    // column 28.
    const qsizetype column = 2 + widest + 2;
    // arg() applies to this first text only, before the tables are appended, so a "%1" in an
    // option's description is left alone.
    return QCoreApplication::translate(
               "CommandLine",
               "Використання: kurvograf [ПАРАМЕТРИ] [--] [ФАЙЛ...]\n"
               "Статистична обробка результатів вимірювань: групування вибірки, параметри\n"
               "розподілу, нормальний закон і перевірка за критерієм Пірсона (α = 0,05).\n"
               "Без параметрів відкриває вікно; з ФАЙЛОМ — вікно з завантаженою вибіркою;\n"
               "з кількома ФАЙЛАМИ — ще й вікно «Клас» з розрахунком кожного.\n\n"
               "  kurvograf [ФАЙЛ...]\n"
               "  kurvograf --results [--format %1] [--identification ТЕКСТ] ФАЙЛ...\n"
               "  kurvograf --report [--identification ТЕКСТ] ФАЙЛ ЗВІТ.pdf\n"
               "  kurvograf --class-report ЗВІТ.pdf ФАЙЛ...\n\n"
               "Параметри:\n")
               .arg(FormatChoices()) +
           Table(optionRows, column) +
           QCoreApplication::translate("CommandLine", "\nАргументи:\n") +
           Table(argumentRows, column) +
           QCoreApplication::translate(
               "CommandLine",
               "\nКод завершення: 0 — усі файли розраховано, 1 — файл не прийнято "
               "або\nрозрахунок не вдався, 2 — неправильний виклик.\n");
}

QString VersionText(const QString& version) {
    // The version goes in after the lookup, so the translated text's key is the same for every
    // version.
    return QCoreApplication::translate("CommandLine",
                                       "kurvograf %1\n"
                                       "© 2026 Розробники Kurvograf\n"
                                       "Ліцензія GPL-3.0-or-later: GNU GPL версії 3 або новішої\n"
                                       "<https://www.gnu.org/licenses/gpl.html>.\n"
                                       "Це вільна програма: її можна змінювати й поширювати.\n"
                                       "Жодних гарантій, наскільки це дозволяє закон.\n")
        .arg(version);
}

}  // namespace kurvo
