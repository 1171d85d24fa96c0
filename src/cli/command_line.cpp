// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/command_line.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "cli/argument_bytes.h"
#include "cli/class_report_command.h"
#include "cli/command_line_help.h"
#include "cli/file_calculation.h"
#include "cli/output_formats.h"
#include "cli/report_command.h"
#include "cli/usage_problem.h"
#include "core/decimal_separator.h"
#include "core/visible_text.h"
#include "platform/interface_language.h"
#include "platform/locale_decimal_separator.h"

namespace kurvo {
namespace {

// Decides from the raw argv whether a run needs the window, and carries out the runs that do not.
// RunWindowless picks the application class, then Run parses the arguments and hands them to
// PrintResults, WriteReport or WriteClass, whose return value becomes the exit status. Arguments
// for the window go through WindowSampleFiles, which parses with the same Options. Results go to
// stdout and problems to stderr, and file names pass through ArgumentText and ArgumentBytes so
// that they keep every byte.
constexpr int kExitDone = 0;
constexpr int kExitFileNotCalculated = 1;
constexpr int kExitUsage = kUsageExitStatus;

// Options that are only ever meant for a run without the window.
constexpr const char* kWindowlessOptions[] = {
    "--results", "--report",   "--class-report", "--format", "--identification", "--help", "-h",
    "-?",        "--help-all", "--version",      "-v"};

// Qt's own options for the window, with their values (one argument each) and without.
constexpr std::string_view kQtValueOptions[] = {"-platform",
                                                "-platformpluginpath",
                                                "-platformtheme",
                                                "-plugin",
                                                "-qwindowgeometry",
                                                "-qwindowicon",
                                                "-qwindowtitle",
                                                "-session",
                                                "-display",
                                                "-geometry",
                                                "-title",
                                                "-icon",
                                                "-name",
                                                "-style",
                                                "-stylesheet"};
// These stand alone: CheckWindowArguments drops just the flag, whereas for kQtValueOptions it
// drops the next argument too.
constexpr std::string_view kQtFlags[] = {"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync"};

// The one set of options for both kinds of run, so a window command line is checked against the
// same names. The texts are translated while the object is built, so the application and its
// InterfaceLanguage have to exist before it.
struct Options {
    QCommandLineOption help{
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Показати цю довідку й вийти.")};
    // What Qt programs offer besides --help; this one has no further options to show.
    QCommandLineOption helpAll{QStringLiteral("help-all"),
                               QCoreApplication::translate("CommandLine", "Те саме, що --help.")};
    QCommandLineOption version{
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Показати версію та ліцензію й вийти.")};
    QCommandLineOption results{
        QStringLiteral("results"),
        QCoreApplication::translate("CommandLine",
                                    "Розрахувати кожен ФАЙЛ і вивести результати, "
                                    "не відкриваючи вікна.")};
    QCommandLineOption report{
        QStringLiteral("report"),
        QCoreApplication::translate("CommandLine",
                                    "Розрахувати ФАЙЛ і записати звіт у ЗВІТ.pdf, не "
                                    "відкриваючи вікна.")};
    // The report's name is this option's value, so the positional arguments are all students'
    // files; --report instead takes its PDF as the second positional argument.
    QCommandLineOption classReport{
        QStringLiteral("class-report"),
        QCoreApplication::translate("CommandLine",
                                    "Розрахувати кожен ФАЙЛ і записати звіт класу в ЗВІТ.pdf "
                                    "(ім'я має закінчуватися на .pdf): таблицю класу, де "
                                    "позначено не розраховані файли, потім звіт кожного "
                                    "студента; не відкриваючи вікна."),
        QCoreApplication::translate("CommandLine", "ЗВІТ.pdf")};
    // The default makes value() name the first output format when the option is absent. isSet()
    // stays false then, and Run relies on that to notice a --format that was really typed.
    QCommandLineOption format{QStringLiteral("format"),
                              QCoreApplication::translate("CommandLine", "Вигляд результатів: %1.")
                                  .arg(OutputFormatNames(true)),
                              QCoreApplication::translate("CommandLine", "вигляд"),
                              QString::fromUtf8(OutputFormats().front().name)};
    QCommandLineOption identification{
        QStringLiteral("identification"),
        QCoreApplication::translate("CommandLine",
                                    "Ідентифікаційні дані для розрахунку (типово: ім'я файлу)."),
        QCoreApplication::translate("CommandLine", "текст")};

    Options() { helpAll.setFlags(QCommandLineOption::HiddenFromHelp); }
    QList<QCommandLineOption> All() const {
        return {help, helpAll, version, results, report, classReport, format, identification};
    }
};

void SetUp(QCommandLineParser& parser, const Options& options) {
    parser.addOptions(options.All());
}

// Writes by length, so bytes that are not valid UTF-8, or a NUL, go out as they are. The flush
// makes each message appear at once, even when stdout is a pipe.
void Print(std::FILE* stream, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

// Returns the exit status so that a caller can print and leave in one statement. ArgumentBytes
// first restores any bytes the message carries as surrogates, then VisibleText prepares them for
// printing.
int UsageError(const QString& message) {
    // The message may quote what the user typed.
    Print(stderr, "kurvograf: " + VisibleText(ArgumentBytes(message)) + '\n' +
                      QCoreApplication::translate("CommandLine", "Докладніше: kurvograf --help")
                          .toStdString() +
                      '\n');
    return kExitUsage;
}

// An --identification given once applies to every file of a --results run; otherwise each file
// goes by its own name.
std::string IdentificationFor(const QCommandLineParser& parser, const Options& options,
                              const QString& file) {
    return parser.isSet(options.identification)
               ? ArgumentBytes(parser.value(options.identification))
               : FileNameOf(ArgumentBytes(file));
}

int PrintResults(const QCommandLineParser& parser, const Options& options) {
    const QString format = parser.value(options.format);
    // The format is looked up before any file is calculated, so a mistyped name costs no work and
    // prints no partial results.
    const OutputFormat* formatter = FindOutputFormat(format.toStdString());
    if (formatter == nullptr) {
        return UsageError(QCoreApplication::translate("CommandLine", "невідомий вигляд «%1»: %2")
                              .arg(format, OutputFormatNames()));
    }
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty()) {
        return UsageError(
            QCoreApplication::translate("CommandLine", "--results потребує хоча б одного файлу"));
    }
    std::vector<FileCalculation> calculations;
    int status = kExitDone;
    for (const QString& file : files) {
        FileCalculation calculation =
            CalculateSampleFile(ArgumentBytes(file), IdentificationFor(parser, options, file));
        calculation.file = ArgumentBytes(file);
        if (calculation.status != FileStatus::Calculated) {
            // A stopped file does not end the loop, and later successes do not reset the status.
            // With three files and the second refused, stderr gets one line, all three
            // calculations are rendered, and the status is 1.
            status = kExitFileNotCalculated;
            Print(stderr, "kurvograf: " + VisibleText(calculation.file) + ": " +
                              VisibleText(calculation.message) + '\n');
        }
        calculations.push_back(std::move(calculation));
    }
    // Rendered once, after the loop, because the formatter takes the whole list, stopped files
    // included.
    Print(stdout, formatter->render(calculations));
    return status;
}

int WriteReport(const QCommandLineParser& parser, const Options& options) {
    const QStringList files = parser.positionalArguments();
    // Exactly two, in this order: the sample file, then the PDF. Swapped names are not noticed
    // here.
    if (files.size() != 2) {
        return UsageError(
            QCoreApplication::translate("CommandLine", "--report потребує ФАЙЛ і ЗВІТ.pdf"));
    }
    const std::string message =
        WriteReportFile(ArgumentBytes(files[0]), IdentificationFor(parser, options, files[0]),
                        ArgumentBytes(files[1]));
    // An empty message means the report was written. Otherwise the line names the sample file,
    // even if the trouble was with the PDF.
    if (!message.empty()) {
        Print(stderr, "kurvograf: " + VisibleText(ArgumentBytes(files[0])) + ": " +
                          VisibleText(message) + '\n');
        return kExitFileNotCalculated;
    }
    return kExitDone;
}

int WriteClass(const QCommandLineParser& parser, const Options& options) {
    const QStringList files = parser.positionalArguments();
    const QString report = parser.value(options.classReport);
    // The option takes a value: with the report's name forgotten, "--class-report *.txt" would
    // make the first student's file the report.
    if (!report.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        return UsageError(
            QCoreApplication::translate("CommandLine",
                                        "--class-report: ім'я звіту «%1» має закінчуватися на .pdf")
                .arg(report));
    }
    if (files.isEmpty()) {
        return UsageError(QCoreApplication::translate(
            "CommandLine", "--class-report потребує хоча б одного файлу"));
    }
    std::vector<std::string> names;
    for (const QString& file : files) {
        names.push_back(ArgumentBytes(file));
    }
    const std::string pdf = ArgumentBytes(report);
    // Calculates and writes everything before returning, so the messages below come only after the
    // report was written or has failed.
    const ClassReportRun run = RunClassReport(names, pdf);
    // The report is written with the stopped files marked; the status still tells of them.
    int status = kExitDone;
    for (const ClassMember& member : run.members) {
        const FileCalculation& calculation = member.calculation;
        if (calculation.status != FileStatus::Calculated) {
            status = kExitFileNotCalculated;
            Print(stderr, "kurvograf: " + VisibleText(calculation.file) + ": " +
                              VisibleText(calculation.message) + '\n');
        }
    }
    // A report that could not be written gives the same status 1 as a stopped file; both kinds of
    // message can appear in one run.
    if (!run.failure.empty()) {
        status = kExitFileNotCalculated;
        Print(stderr, "kurvograf: " + VisibleText(pdf) + ": " + VisibleText(run.failure) + '\n');
    }
    return status;
}

// The order of the checks sets what wins: a parse error first, then help, then version, and only
// then the rules on combining options. So "--help --results --report" prints the help and returns
// 0.
int Run(const QStringList& arguments) {
    Options options;
    QCommandLineParser parser;
    SetUp(parser, options);
    // parse() only reports failure, whereas process() would print its own message and exit,
    // bypassing UsageError and the status it returns.
    if (!parser.parse(arguments)) {
        return UsageError(UsageProblem(arguments, options.All(), parser.errorText()));
    }
    if (parser.isSet(options.help) || parser.isSet(options.helpAll)) {
        Print(stdout, HelpText(options.All()).toStdString());
        return kExitDone;
    }
    if (parser.isSet(options.version)) {
        Print(stdout, VersionText(QStringLiteral(KURVO_VERSION)).toStdString());
        return kExitDone;
    }
    // Has to precede the three runs below, which read sample files and print numbers; help and
    // version return earlier and do without it.
    SetDecimalSeparatorSource(&LocaleDecimalSeparator);
    const bool results = parser.isSet(options.results);
    const bool report = parser.isSet(options.report);
    const bool classReport = parser.isSet(options.classReport);
    if (results && report) {
        return UsageError(
            QCoreApplication::translate("CommandLine", "--results і --report не можна поєднувати"));
    }
    if (classReport && (results || report)) {
        return UsageError(QCoreApplication::translate(
            "CommandLine", "--class-report не можна поєднувати з --results чи --report"));
    }
    // The earlier checks leave at most one mode set, so this also refuses --format beside --report
    // or --class-report.
    if (!results && parser.isSet(options.format)) {
        return UsageError(
            QCoreApplication::translate("CommandLine", "--format лише разом з --results"));
    }
    if (results) {
        return PrintResults(parser, options);
    }
    if (report) {
        return WriteReport(parser, options);
    }
    // Each file of a class is named after itself.
    if (classReport && !parser.isSet(options.identification)) {
        return WriteClass(parser, options);
    }
    // Reached when no mode was chosen, and also by --class-report together with --identification,
    // which fails the condition above.
    return UsageError(QCoreApplication::translate(
        "CommandLine", "--identification лише разом з --results або --report"));
}

// Scans the raw argv, so it can be used before an application object exists. It matches the whole
// option or the option with "=value": "--report=x" asks for "--report", but "--reports" does not.
// Anything after a bare "--" is a file name and is not looked at.
bool Asks(int argc, char** argv, const char* option) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            return false;
        }
        const char* argument = argv[i];
        const std::size_t length = std::strlen(option);
        // Equality over length characters proves that the argument is at least that long, so
        // reading argument[length] stays within it, at worst on the terminating NUL.
        if (std::strncmp(argument, option, length) == 0 &&
            (argument[length] == '\0' || argument[length] == '=')) {
            return true;
        }
    }
    return false;
}

}  // namespace

// For example, "--reslts a.txt" is windowless because of its two dashes, while "-style fusion
// a.txt" and "-- --odd.txt" are left to the window.
bool IsWindowlessRun(int argc, char** argv) {
    for (const char* option : kWindowlessOptions) {
        if (Asks(argc, argv, option)) {
            return true;
        }
    }
    // Any other long option is a mistake, reported without a window. Qt's own options (-style,
    // -platform ...) have one dash and are the window's.
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strncmp(argv[i], "--", 2) == 0) {
            return true;
        }
    }
    return false;
}

int RunWindowless(int argc, char** argv) {
    // Chosen from argv because the decision comes before parsing: the application class and the
    // environment must be settled before Qt starts.
    if (Asks(argc, argv, "--report") || Asks(argc, argv, "--class-report")) {
        // The report draws the chart, which needs widgets but no display: render offscreen
        // unless the user chose a platform.
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        // Qt wants a private runtime folder and, without one, warns and makes one in /tmp that
        // outlives the run: this run gets its own, removed at its end.
        std::optional<QTemporaryDir> runtime;
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            runtime.emplace(QDir::tempPath() + QStringLiteral("/kurvograf-runtime-XXXXXX"));
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
        }
        // Declared after runtime and therefore destroyed before it, so the folder is still there
        // while Qt shuts down.
        QApplication app(argc, argv);
        const InterfaceLanguage language;
        // QApplication has by now removed the options it recognises from argc and argv, so a
        // "-platform minimal" does not reach the parser as an unknown option.
        const int status = Run(ArgumentTexts(argc, argv));
        if (runtime) {
            // The folder goes with the run; nothing after it may take the name for its own.
            qunsetenv("XDG_RUNTIME_DIR");
        }
        return status;
    }
    // The remaining runs only calculate and print text, so they need neither widgets nor a
    // platform plugin.
    QCoreApplication app(argc, argv);
    const InterfaceLanguage language;
    return Run(ArgumentTexts(argc, argv));
}

bool CheckWindowArguments(int argc, char** argv) {
    // QT_QPA_PLATFORM counts as soon as it is set, even to nothing, while the two display
    // variables count only when they are not empty.
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        // The window's platform takes its own options first; WindowSampleFiles checks the rest.
        return true;
    }
    // Only for the language of the messages: the window's application comes later.
    QCoreApplication app(argc, argv);
    const InterfaceLanguage language;
    QStringList arguments;
    // Starts at 0 because the parser takes the first entry for the program's name. From "kurvograf
    // -title X a.txt" this leaves "kurvograf a.txt".
    for (int i = 0; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const bool qtOption = std::find(std::begin(kQtValueOptions), std::end(kQtValueOptions),
                                        argument) != std::end(kQtValueOptions);
        if (qtOption) {
            // Skips the option's value as well, or it would pass for a sample file. When the
            // option comes last, this merely ends the loop.
            ++i;
        } else if (std::find(std::begin(kQtFlags), std::end(kQtFlags), argument) ==
                       std::end(kQtFlags) &&
                   !argument.starts_with("-qmljsdebugger=")) {
            arguments.append(ArgumentText(argument));
        }
    }
    // Only whether the parse succeeded matters here; the file list is dropped, and
    // WindowSampleFiles has already printed any error.
    return WindowSampleFiles(arguments).has_value();
}

// An empty list means a window without a file, whereas nullopt means the command line was refused,
// so callers must tell the two apart.
std::optional<QStringList> WindowSampleFiles(const QStringList& arguments) {
    Options options;
    QCommandLineParser parser;
    SetUp(parser, options);
    if (!parser.parse(arguments)) {
        UsageError(UsageProblem(arguments, options.All(), parser.errorText()));
        return std::nullopt;
    }
    return parser.positionalArguments();
}

}  // namespace kurvo
