// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where an exported chart or report goes: every export replaces only what the user may replace
// and names the real cause when it cannot write.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>

#include "chart/chart_view.h"
#include "core/floating_point_error.h"
#include "export/chart_image.h"
#include "export/report_pdf.h"
#include "io/acting_user.h"
#include "io/child_process.h"
#include "io/failure_text.h"
#include "io/file_failure.h"
#include "io/file_size_limit.h"
#include "io/temporary_files.h"

namespace kurvo {
namespace {

using testing::FailureText;
using testing::TemporaryFiles;

// One export to try. `name` is used as the end of each target's file name, so prefixes such as
// "fifo-" leave the extension in place; the two chart entries call the same function and differ
// only by that extension. `signature` is what the finished file must begin with.
struct Export {
    const char* name;
    const char* signature;
    std::function<void(ChartView&, const std::string&)> write;
};

const Export kExports[] = {
    {"chart.png", "\x89PNG",
     [](ChartView& chart, const std::string& file) { SaveChartImage(chart, file); }},
    {"chart.svg", "<?xml",
     [](ChartView& chart, const std::string& file) { SaveChartImage(chart, file); }},
    {"report.pdf", "%PDF",
     [](ChartView& chart, const std::string& file) {
         // Only the identification is filled in: the tests look at the start of the PDF, so no
         // calculation is needed, and the fixed time keeps the input the same in every run.
         CalculationRecord record;
         record.identification = "Іваненко";
         WriteReportPdf(file, record, chart, QDateTime(QDate(2026, 12, 16), QTime(10, 0)));
     }},
};

// Follows symbolic links. A failed stat is recorded without ending the test, and the zeroed result
// then matches neither a pipe nor a device.
struct stat Stat(const std::string& path) {
    struct stat seen {};
    EXPECT_EQ(::stat(path.c_str(), &seen), 0) << path;
    return seen;
}

class ExportTargetsTest : public ::testing::Test {
  protected:
    // The chart is never shown here, so it gets its size explicitly.
    ExportTargetsTest() { chart_.resize(600, 400); }
    ChartView chart_{nullptr, QStringLiteral("Tahoma")};
    TemporaryFiles files_;
};

TEST_F(ExportTargetsTest, PipesAndDevicesAreWrittenToNeverReplaced) {
    for (const Export& e : kExports) {
        SCOPED_TRACE(e.name);
        const std::string fifo = files_.Path(std::string("fifo-") + e.name);
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        // The reading end comes first: a non-blocking open for writing fails with ENXIO while the
        // pipe has no reader. `keeper` then holds a writing end open, so the child cannot meet the
        // end of the data before the export has opened the pipe.
        const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        const int keeper = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        const std::string received = files_.Path(std::string("received-") + e.name);
        // The child drains the pipe while the parent exports, as a full pipe would block the
        // writer. It closes its own copy of `keeper`, or its read would never report the end, and
        // clears O_NONBLOCK so that an empty pipe makes it wait.
        const pid_t child = testing::StartChild(&testing::NoPreparation, [&] {
            ::close(keeper);
            ::fcntl(reader, F_SETFL, 0);
            const int out = ::open(received.c_str(), O_WRONLY | O_CREAT, 0600);
            char buffer[4096];
            for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;) {
                if (::write(out, buffer, static_cast<std::size_t>(n)) != n) {
                    return 1;
                }
            }
            return 0;
        });
        ::close(reader);
        e.write(chart_, fifo);
        ::close(keeper);
        // The child ends only after the last writer has closed, so `keeper` must be closed before
        // this wait. Once it has ended, the received copy is complete.
        EXPECT_EQ(testing::WaitForChild(child).status, 0);
        EXPECT_TRUE(S_ISFIFO(Stat(fifo).st_mode));
        // With start position 0, rfind tries only the beginning: 0 means the signature is there,
        // npos that it is not.
        EXPECT_EQ(TemporaryFiles::Read(received).rfind(e.signature, 0), 0u);

        const std::string node = files_.Path(std::string("node-") + e.name);
        // Making a device node needs privilege; where it is refused, this half is passed over and
        // does not fail the test.
        if (::mknod(node.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) {
            e.write(chart_, node);
            EXPECT_TRUE(S_ISCHR(Stat(node).st_mode));
        }
    }
}

TEST_F(ExportTargetsTest, EveryNameOfAHardLinkedFileSeesTheExport) {
    for (const Export& e : kExports) {
        SCOPED_TRACE(e.name);
        const std::string path = files_.Write(e.name, "old");
        const std::string other = files_.Path(std::string("other-") + e.name);
        ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
        e.write(chart_, other);
        // The export went to `other` but is read through `path`. Renaming a new file over `other`
        // would leave "old" here and give the two names different inodes.
        EXPECT_EQ(TemporaryFiles::Read(path).rfind(e.signature, 0), 0u);
        EXPECT_EQ(Stat(path).st_ino, Stat(other).st_ino);
    }
}

TEST_F(ExportTargetsTest, AFullDiskIsNamedAndTheOldFileKept) {
    for (const Export& e : kExports) {
        SCOPED_TRACE(e.name);
        const std::string path = files_.Write(e.name, "old");
        // Stands in for a full disk, so the expected cause is EFBIG, the error for a file grown
        // too large. It is set after the three bytes of "old" are written and lasts until the end
        // of this round.
        const testing::FileSizeLimit full(100);
        EXPECT_EQ(FailureText([&] { e.write(chart_, path); }),
                  "Cannot write file \"" + path + "\". " + SystemErrorText(EFBIG));
        EXPECT_EQ(TemporaryFiles::Read(path), "old");
    }
}

TEST_F(ExportTargetsTest, AnotherUsersFileStaysHers) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "making another user's file needs root";
    }
    // The third user must be able to reach the folder and create files in it.
    ASSERT_EQ(::chmod(files_.Path("").c_str(), 0777), 0);
    for (const Export& e : kExports) {
        SCOPED_TRACE(e.name);
        const std::string path = files_.Write(e.name, "hers");
        ASSERT_EQ(::chown(path.c_str(), testing::kOtherUser, testing::kOtherGroup), 0);
        // Group write is what entitles the member to export over the file.
        ASSERT_EQ(::chmod(path.c_str(), 0664), 0);
        {
            // A member of her group exports over it.
            const testing::ActingUser member(testing::kThirdUser, testing::kThirdUser,
                                             testing::kOtherGroup);
            e.write(chart_, path);
        }
        // Read after ActingUser is gone, as root again. A file newly created by the member would
        // belong to kThirdUser, so the unchanged owner shows that hers was kept.
        const struct stat seen = Stat(path);
        EXPECT_EQ(seen.st_uid, testing::kOtherUser);
        EXPECT_EQ(seen.st_gid, testing::kOtherGroup);
        EXPECT_EQ(seen.st_mode & 07777, 0664u);
        EXPECT_EQ(TemporaryFiles::Read(path).rfind(e.signature, 0), 0u);
    }
}

}  // namespace
}  // namespace kurvo
