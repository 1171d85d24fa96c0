// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading and writing sample files, including files that are no samples at all.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/floating_point_error.h"
#include "io/failure_text.h"
#include "io/file_failure.h"
#include "io/file_size_limit.h"
#include "io/sample_file.h"
#include "io/temporary_files.h"

namespace kurvo {
namespace {

using Lines = std::vector<std::string>;
using testing::FailureText;
using testing::FileSizeLimit;
using testing::TemporaryFiles;

TEST(ReadSampleLinesTest, ReadsDecodedLines) {
    TemporaryFiles files;
    // The explicit length keeps the zero bytes of the UTF-16 text. The literal is split so that
    // the digit 1 is not read as part of the escape \xFE, nor the digit 2 as part of \0.
    const auto lines = ReadSampleLines(files.Write("utf16.txt", std::string("\xFF\xFE"
                                                                            "1\0\n\0"
                                                                            "2\0",
                                                                            8)));
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (Lines{"1", "2"}));
}

TEST(ReadSampleLinesTest, FilesThatCannotBeOpenedNameTheFileAndTheCause) {
    TemporaryFiles files;
    const std::string missing = files.Path("missing.txt");
    // FailureText runs the call and gives back the text of its failure, so the whole message is
    // compared, path and system cause included.
    EXPECT_EQ(FailureText([&] { ReadSampleLines(missing); }),
              "Cannot open file \"" + missing + "\". " + SystemErrorText(ENOENT));
    const std::string folder = files.Path("");
    // Linux lets a directory be opened for reading and fails only the read, with EISDIR. The
    // message must still say that the file cannot be opened.
    EXPECT_EQ(FailureText([&] { ReadSampleLines(folder); }),
              "Cannot open file \"" + folder + "\". " + SystemErrorText(EISDIR));
}

TEST(ReadSampleLinesTest, FilesLargerThanAnySampleAreNotReadToTheirEnd) {
    TemporaryFiles files;
    // One byte over the limit and all on one line, so it is the size that is refused, not the
    // number of lines.
    const std::string numbers(kMaxSampleFileBytes + 1, '1');
    EXPECT_FALSE(ReadSampleLines(files.Write("large.txt", numbers)));
    // This device never reaches an end, so the test finishes only if the reader stops by itself.
    EXPECT_FALSE(ReadSampleLines("/dev/zero"));
    // Exactly at the limit is still read. Every byte is a break, so there are as many empty lines
    // as bytes.
    const std::string largestAllowed(kMaxSampleFileBytes, '\n');
    EXPECT_EQ(ReadSampleLines(files.Write("breaks.txt", largestAllowed))->size(),
              kMaxSampleFileBytes);
}

TEST(ReadSampleLinesTest, PipesGiveWhatTheyHoldWithoutWaiting) {
    TemporaryFiles files;
    const std::string fifo = files.Path("fifo.txt");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Nobody has the pipe open for writing. An ordinary blocking open would wait here for a
    // writer, but the reader has to return with no lines.
    EXPECT_EQ(ReadSampleLines(fifo), Lines{});

    // A writer that has sent part of its data and then goes silent.
    const int writer = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    // Opened for reading and writing, because a non-blocking open for writing alone fails while
    // the pipe has no reader.
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::write(writer, "1\n2\n", 4), 4);
    // The writer is still open, so the pipe holds four bytes and no end of file. The reader must
    // take what is there and not wait for more.
    EXPECT_EQ(ReadSampleLines(fifo), (Lines{"1", "2"}));
    ::close(writer);
}

TEST(ReadSampleLinesTest, RandomBytesGiveSomeLines) {
    TemporaryFiles files;
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::string bytes(64 * 1024, '\0');
    for (char& byte : bytes) {
        // Gives 1 to 255. Zero is left out because it would end the text early and leave most of
        // the bytes undecoded.
        byte = static_cast<char>(random() % 255 + 1);
    }
    // The same bytes are read without a mark and then as UTF-16 little-endian, UTF-16 big-endian
    // and UTF-8.
    for (const char* prefix : {"", "\xFF\xFE", "\xFE\xFF", "\xEF\xBB\xBF"}) {
        EXPECT_TRUE(ReadSampleLines(files.Write("binary.bin", std::string(prefix) + bytes)))
            << prefix;
    }
}

TEST(WriteSampleLinesTest, ReplacesTheFileWithCrLfLines) {
    TemporaryFiles files;
    // The old content is far longer than the new one, so a file that was overwritten but not
    // shortened would show a tail of x.
    const std::string path = files.Write("data.txt", std::string(500, 'x'));
    // "-" and "1," are written as they stand: this function does not check that a line is a
    // finished number.
    WriteSampleLines(path, {"12,5", "-", "1,"});
    EXPECT_EQ(TemporaryFiles::Read(path), "12,5\r\n-\r\n1,\r\n");
}

TEST(WriteSampleLinesTest, FilesThatCannotBeCreatedNameTheFileAndTheCause) {
    TemporaryFiles files;
    const std::string inMissingFolder = files.Path("missing/data.txt");
    EXPECT_EQ(FailureText([&] { WriteSampleLines(inMissingFolder, {"1"}); }),
              "Cannot create file \"" + inMissingFolder + "\". " + SystemErrorText(ENOENT));
    const std::string folder = files.Path("");
    EXPECT_EQ(FailureText([&] { WriteSampleLines(folder, {"1"}); }),
              "Cannot create file \"" + folder + "\". " + SystemErrorText(EISDIR));
}

Lines Repeated(const std::string& text, int count) {
    return Lines(static_cast<std::size_t>(count), text);
}

TEST(WriteSampleLinesTest, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
    TemporaryFiles files;
    // 80 bytes fit under the limit of 200, while the new sample needs 50 lines of 6 + 2 bytes, 400
    // in all. The write therefore starts and fails part of the way through.
    const std::string old(80, '7');
    const std::string path = files.Write("data.txt", old);
    const std::string added = files.Path("new.txt");
    {
        // Room for the old file but not for a 50-value sample: the disk fills up mid-write.
        const FileSizeLimit limit(200);
        EXPECT_EQ(FailureText([&] { WriteSampleLines(path, Repeated("123,45", 50)); }),
                  "Cannot write file \"" + path + "\". " + SystemErrorText(EFBIG));
        EXPECT_EQ(FailureText([&] { WriteSampleLines(added, Repeated("123,45", 50)); }),
                  "Cannot write file \"" + added + "\". " + SystemErrorText(EFBIG));
    }
    // Read after the block has ended, when the usual file size limit is back in force.
    EXPECT_EQ(TemporaryFiles::Read(path), old);
    // Neither a half-written new file nor a temporary one is left behind.
    EXPECT_EQ(files.Names(), Lines{"data.txt"});
}

TEST(WriteSampleLinesTest, ALongFileNameIsQuotedByItsEnd) {
    // The tail has 51 + 9 = 60 characters, and the message keeps just these after the ellipsis.
    // The folder name of 4000 characters is far over what Linux allows for one name, which gives
    // ENAMETOOLONG.
    const std::string tail = std::string(51, 'x') + "/data.txt";
    const std::string path = "/" + std::string(4000, 'x') + "/" + tail;
    EXPECT_EQ(FailureText([&] { WriteSampleLines(path, {"1"}); }),
              "Cannot create file \"…" + tail + "\". " + SystemErrorText(ENAMETOOLONG));
}

TEST(WriteSampleLinesTest, WriteFailuresAreReported) {
    TemporaryFiles files;
    // A node of its own with the numbers of the device that is always full.
    const std::string full = files.Path("full.txt");
    // Making a device node needs a privilege that ordinary users lack, so the test is skipped for
    // them and does not fail.
    if (::mknod(full.c_str(), S_IFCHR | 0666, ::makedev(1, 7)) != 0) {
        GTEST_SKIP() << "this user may not make device nodes: " << std::strerror(errno);
    }
    // Opening the device works and only the write fails, so the message says "write" where the
    // tests above expect "create".
    EXPECT_EQ(FailureText([&] { WriteSampleLines(full, {"1"}); }),
              "Cannot write file \"" + full + "\". " + SystemErrorText(ENOSPC));
}

}  // namespace
}  // namespace kurvo
