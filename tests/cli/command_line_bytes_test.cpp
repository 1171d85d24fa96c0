// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line with arguments as a shell passes them: bytes, not necessarily UTF-8, with
// control characters, without a display or a runtime folder.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "cli/argument_bytes.h"
#include "io/temporary_files.h"
#include "program_run.h"

// POSIX leaves it to the program to declare environ. It stands outside the namespaces so that it
// names the C library's variable.
extern char** environ;

namespace kurvo::testing {
namespace {

// The program is started with posix_spawn and not QProcess, because QProcess takes its arguments
// as QString, which would re-encode the very bytes under test.
class CommandLineBytesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        sample_ = files_.Write("data.txt", OneToThirtyLines());
        ::mkdir(files_.Path("tmp").c_str(), 0700);
    }

    // Runs the program with exactly these argument bytes; `environment` changes the inherited
    // one ("" removes a variable). No display, a Ukrainian locale, a temporary folder of its own.
    ProgramRun Kurvograf(const std::vector<std::string>& arguments,
                         std::map<std::string, std::string> environment = {}) const {
        // emplace leaves an existing key alone, so a value the caller passed wins over these
        // defaults.
        environment.emplace("DISPLAY", "");
        environment.emplace("WAYLAND_DISPLAY", "");
        environment.emplace("QT_QPA_PLATFORM", "");
        environment.emplace("LC_ALL", "uk_UA.UTF-8");
        environment.emplace("TMPDIR", files_.Path("tmp"));
        std::vector<std::string> variables;
        for (char** v = environ; *v != nullptr; ++v) {
            const std::string variable = *v;
            // A variable named in the map is dropped from the inherited ones whether it is changed
            // or removed, so no name occurs twice. "LC_ALL=C" is cut at its first "=" to "LC_ALL"
            // for the lookup.
            if (!environment.contains(variable.substr(0, variable.find('=')))) {
                variables.push_back(variable);
            }
        }
        for (const auto& [name, value] : environment) {
            if (!value.empty()) {
                variables.push_back(name + "=" + value);
            }
        }
        // By convention the first argument is the program itself; the tested arguments start at
        // index 1.
        std::vector<std::string> all = {KURVOGRAF_PROGRAM};
        all.insert(all.end(), arguments.begin(), arguments.end());
        const std::string out = files_.Path("out.log");
        const std::string err = files_.Path("err.log");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Both logs have the same names in every run, so O_TRUNC is needed to clear the previous
        // output. They are read back before this method returns.
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        pid_t child = 0;
        // The temporary pointer arrays live until the end of this full expression, which is long
        // enough for the call. posix_spawn returns its error number instead of setting errno.
        const int spawned = ::posix_spawn(&child, KURVOGRAF_PROGRAM, &actions, nullptr,
                                          Pointers(all).data(), Pointers(variables).data());
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(spawned, 0);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child ended by a signal has no exit status; -1 cannot be mistaken for one, as those
        // run from 0 to 255.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, TemporaryFiles::Read(out),
                TemporaryFiles::Read(err)};
    }

    // Takes the strings by non-const reference because the spawn call wants char* and not const
    // char*. The pointers lead into the caller's strings, which must stay alive and unchanged
    // while they are used.
    static std::vector<char*> Pointers(std::vector<std::string>& texts) {
        std::vector<char*> pointers;
        for (std::string& text : texts) {
            pointers.push_back(text.data());
        }
        pointers.push_back(nullptr);
        return pointers;
    }

    TemporaryFiles files_;
    std::string sample_;
};

TEST(ArgumentBytesTest, EveryByteComesBack) {
    // Besides valid names the list has bytes UTF-8 does not allow: FF and FE, a sequence cut short
    // after C3, an encoded surrogate (ED A0 80) and an overlong form (C0 AF). The explicit length
    // 6 counts the two control bytes and "[31m".
    for (const std::string& bytes :
         std::vector<std::string>{"data.txt", "дані.txt", "\xFF\xFE.txt", "a\xC3", "\xED\xA0\x80",
                                  "\xF0\x9F\x98\x80", "\xC0\xAF", std::string("\x01\x1B[31m", 6)}) {
        EXPECT_EQ(ArgumentBytes(ArgumentText(bytes)), bytes);
    }
    // A round trip would succeed with any reversible coding, so this also pins valid UTF-8 to its
    // ordinary text.
    EXPECT_EQ(ArgumentText("дані"), QStringLiteral("дані"));
}

TEST_F(CommandLineBytesTest, FileNamesThatAreNotUtf8NameTheirFiles) {
    const std::string odd = files_.Path("d\xE0ni.txt");
    std::rename(sample_.c_str(), odd.c_str());
    const std::string report = files_.Path("\xFEzvit.pdf");
    const ProgramRun written = Kurvograf({"--report", odd, report});
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(TemporaryFiles::Read(report).substr(0, 5), "%PDF-");
    const ProgramRun results = Kurvograf({"--results", "--format", "json", odd});
    EXPECT_EQ(results.status, 0) << results.err;
    EXPECT_NE(results.out.find("d\\udce0ni.txt"), std::string::npos) << results.out;
    // Names Qt cannot spell are removed here, not by the temporary folder.
    ::unlink(odd.c_str());
    ::unlink(report.c_str());
}

TEST_F(CommandLineBytesTest, ControlCharactersArePrintedVisibly) {
    const std::string red = "\x1B[31m";
    const std::string named = files_.Path("data" + red + ".txt");
    std::rename(sample_.c_str(), named.c_str());
    // One run with a good and a missing file puts names on both output streams, so both can be
    // checked for raw control bytes.
    const ProgramRun run = Kurvograf({"--results", "--identification", red + "RED\x07", named,
                                      files_.Path("missing" + red + ".txt")});
    EXPECT_EQ(run.status, 1);
    for (const std::string& printed : {run.out, run.err}) {
        EXPECT_EQ(printed.find('\x1B'), std::string::npos) << printed;
        EXPECT_EQ(printed.find('\x07'), std::string::npos) << printed;
    }
    EXPECT_NE(run.out.find("data\\x1B[31m.txt\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\\x1B[31mRED\\x07\n"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("missing\\x1B[31m.txt"), std::string::npos) << run.err;
}

TEST_F(CommandLineBytesTest, TheReportNeverReplacesItsSample) {
    const std::string before = TemporaryFiles::Read(sample_);
    const std::string link = files_.Path("link.pdf");
    ASSERT_EQ(::symlink(sample_.c_str(), link.c_str()), 0);
    // The second target reaches the sample through a symbolic link, so comparing the two paths as
    // text would not notice that they are the same file.
    for (const std::string& target : {sample_, link}) {
        const ProgramRun run = Kurvograf({"--report", sample_, target});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("Cannot create file"), std::string::npos) << run.err;
        EXPECT_EQ(TemporaryFiles::Read(sample_), before);
    }
    const std::string fifo = files_.Path("fifo.pdf");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(Kurvograf({"--report", sample_, fifo}).status, 1);
    struct stat seen {};
    // lstat looks at the entry itself. The FIFO must still be there, neither replaced by a regular
    // file nor removed.
    ASSERT_EQ(::lstat(fifo.c_str(), &seen), 0);
    EXPECT_TRUE(S_ISFIFO(seen.st_mode));
}

TEST_F(CommandLineBytesTest, NoRuntimeFolderMeansNoNoiseAndNothingLeft) {
    // The empty value removes the variable. Qt may warn about a missing runtime folder and choose
    // one in the temporary folder, which is why both standard error and that folder are checked.
    const ProgramRun run =
        Kurvograf({"--report", sample_, files_.Path("report.pdf")}, {{"XDG_RUNTIME_DIR", ""}});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(TemporaryFiles::Read(files_.Path("report.pdf")).substr(0, 5), "%PDF-");
    // Nothing of the run is left in its temporary folder.
    EXPECT_EQ(::rmdir(files_.Path("tmp").c_str()), 0);
}

TEST_F(CommandLineBytesTest, WindowUsageErrorsComeBeforeAnyDisplayIsNeeded) {
    // Qt aborts when it cannot reach a display, which would give -1 here instead of 2. The second
    // list puts one of Qt's own options and its value before the bad one.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"-x", "a.txt"}, {"-style", "fusion", "-x", "a.txt", "b.txt"}}) {
        const ProgramRun run = Kurvograf(arguments);
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(run.err.find("kurvograf --help"), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace kurvo::testing
