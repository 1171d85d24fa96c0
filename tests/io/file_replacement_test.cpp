// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a write may replace: regular files only, keeping their owner, mode and other names;
// pipes and devices are written to; the input is refused; a crash leaves nothing behind.
#include "io/file_replacement.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/floating_point_error.h"
#include "io/child_process.h"
#include "io/failure_text.h"
#include "io/file_failure.h"
#include "io/file_size_limit.h"
#include "io/temporary_files.h"

namespace kurvo {
namespace {

using Names = std::vector<std::string>;
using testing::ChildEnd;
using testing::FailureText;
using testing::FileSizeLimit;
using testing::RunInChild;
using testing::TemporaryFiles;

struct stat Stat(const std::string& path) {
    struct stat seen {};
    EXPECT_EQ(::stat(path.c_str(), &seen), 0) << path;
    return seen;
}

bool IsRoot() {
    return ::geteuid() == 0;
}

TEST(ReplaceFileTest, PipesAndDevicesAreWrittenToNeverReplaced) {
    TemporaryFiles files;
    const std::string fifo = files.Path("fifo.pdf");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // More than a pipe holds at once: the writer must wait for its reader, not give up.
    const std::string bytes(200 * 1024, 'p');
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // Keeps the reader from seeing the end before the writer came.
    const int keeper = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(keeper, 0);
    const pid_t child = testing::StartChild(&testing::NoPreparation, [&] {
        ::close(keeper);
        ::fcntl(reader, F_SETFL, 0);
        std::size_t got = 0;
        char buffer[4096];
        for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;) {
            got += static_cast<std::size_t>(n);
        }
        return got == bytes.size() ? 0 : 1;
    });
    ::close(reader);
    ReplaceFile(fifo, bytes);
    ::close(keeper);
    EXPECT_EQ(testing::WaitForChild(child).status, 0);
    EXPECT_TRUE(S_ISFIFO(Stat(fifo).st_mode));

    // Without a reader the write fails at once rather than hang.
    EXPECT_EQ(FailureText([&] { ReplaceFile(fifo, "1"); }),
              "Cannot create file \"" + fifo + "\". " + SystemErrorText(ENXIO));

    // A device node of its own (the null device's numbers), never the system's.
    const std::string node = files.Path("node.pdf");
    if (::mknod(node.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0) {
        GTEST_SKIP() << "this user may not make device nodes: " << std::strerror(errno);
    }
    ReplaceFile(node, "report");
    EXPECT_TRUE(S_ISCHR(Stat(node).st_mode));
    EXPECT_EQ(Stat(node).st_rdev, ::makedev(1, 3));
    EXPECT_EQ(files.Names(), (Names{"fifo.pdf", "node.pdf"}));
}

// Swaps the target for a FIFO between the writer's look at it and its opening, as another
// program racing the write would; or lets the FIFO's reader go once the writer has it open.
class RacingTarget : public ReplacementSteps {
  public:
    enum class Race { SwapForFifo, ReaderLeaves };
    RacingTarget(Race race, int reader) : race_(race), reader_(reader) {}
    int OpenTarget(const char* fileName, int flags) override {
        if (race_ == Race::SwapForFifo && !raced_) {
            raced_ = true;
            ::rename(fileName, (std::string(fileName) + ".moved").c_str());
            ::mkfifo(fileName, 0600);
        }
        const int fd = ReplacementSteps::OpenTarget(fileName, flags);
        if (race_ == Race::ReaderLeaves) {
            ::close(reader_);
        }
        return fd;
    }

  private:
    Race race_;
    int reader_;
    bool raced_ = false;
};

TEST(ReplaceFileTest, APipeThatDoesNotTakeTheBytesOrWasSwappedInFailsWithoutHanging) {
    using Race = RacingTarget::Race;
    const std::string bytes(200 * 1000, 'p');
    const struct {
        const char* what;
        bool fifo;  // the target is a FIFO from the start, else a regular file
        std::optional<Race> race;
        std::string reason;
    } cases[] = {
        {"swapped in", false, Race::SwapForFifo, "Файл змінився під час запису"},
        {"stalled reader", true, std::nullopt, "Програма, що читає файл, не приймає даних"},
        {"reader gone", true, Race::ReaderLeaves, SystemErrorText(EPIPE)},
    };
    for (const auto& c : cases) {
        TemporaryFiles files;
        const std::string target = c.fifo ? files.Path("report.pdf")
                                          : files.Write("report.pdf", "old");
        if (c.fifo) {
            ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
        }
        // In a child, which an alarm ends should the write hang; a SIGPIPE would end it too.
        // Its reader never reads.
        const ChildEnd end = RunInChild(&testing::NoPreparation, [&] {
            ::alarm(30);
            const int reader = c.fifo ? ::open(target.c_str(), O_RDONLY | O_NONBLOCK) : -1;
            std::optional<RacingTarget> racing;
            if (c.race) {
                racing.emplace(*c.race, reader);
            }
            ReplacementOptions options;
            options.steps = racing ? &*racing : nullptr;
            options.readerPatience = std::chrono::milliseconds(200);
            const std::string text = FailureText([&] { ReplaceFile(target, bytes, options); });
            return text == "Cannot write file \"" + target + "\". " + c.reason ? 0 : 1;
        });
        EXPECT_EQ(end.signal, 0) << c.what;
        EXPECT_EQ(end.status, 0) << c.what;
        struct stat seen {};
        ASSERT_EQ(::lstat(target.c_str(), &seen), 0) << c.what;
        EXPECT_TRUE(S_ISFIFO(seen.st_mode)) << c.what;
        if (c.race == Race::SwapForFifo) {
            EXPECT_EQ(TemporaryFiles::Read(target + ".moved"), "old");
            EXPECT_EQ(files.Names(), (Names{"report.pdf", "report.pdf.moved"}));
        }
    }
}

TEST(ReplaceFileTest, LinksLeadToTheFileTheyName) {
    TemporaryFiles files;
    // A symbolic link, also one whose file is missing, leads to that file.
    const std::string data = files.Write("data.txt", "old");
    ASSERT_EQ(::symlink("data.txt", files.Path("link.txt").c_str()), 0);
    ReplaceFile(files.Path("link.txt"), "new");
    EXPECT_EQ(TemporaryFiles::Read(data), "new");
    ASSERT_EQ(::symlink("made.txt", files.Path("dangling.txt").c_str()), 0);
    ReplaceFile(files.Path("dangling.txt"), "made");
    EXPECT_EQ(TemporaryFiles::Read(files.Path("made.txt")), "made");
    struct stat seen {};
    ASSERT_EQ(::lstat(files.Path("dangling.txt").c_str(), &seen), 0);
    EXPECT_TRUE(S_ISLNK(seen.st_mode));

    // Every name of a hard-linked file sees the new content.
    const std::string other = files.Path("other.txt");
    ASSERT_EQ(::link(data.c_str(), other.c_str()), 0);
    const ino_t inode = Stat(data).st_ino;
    ReplaceFile(other, "both");
    EXPECT_EQ(TemporaryFiles::Read(data), "both");
    EXPECT_EQ(Stat(other).st_ino, inode);
    EXPECT_EQ(files.Names(),
              (Names{"dangling.txt", "data.txt", "link.txt", "made.txt", "other.txt"}));

    // Links that go round name the target and the system's reason.
    const std::string loop = files.Path("loop.txt");
    ASSERT_EQ(::symlink("loop.txt", loop.c_str()), 0);
    EXPECT_EQ(FailureText([&] { ReplaceFile(loop, "x"); }),
              "Cannot create file \"" + loop + "\". " + SystemErrorText(ELOOP));
}

TEST(ReplaceFileTest, AnotherUsersLinkInASharedFolderIsFollowedOnlyWhereTheSystemWould) {
    if (!IsRoot()) {
        GTEST_SKIP() << "planting another user's link needs root";
    }
    TemporaryFiles files;
    const std::string secret = files.Write("secret.txt", "root's");
    ASSERT_EQ(::chmod(secret.c_str(), 0600), 0);
    // A folder all users share, like /tmp, where the other user planted two links: one to
    // root's file, one to a file not there yet.
    const std::string shared = files.Path("shared");
    ASSERT_EQ(::mkdir(shared.c_str(), 0700), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const std::string toSecret = shared + "/report.pdf";
    const std::string toMissing = shared + "/sample.txt";
    ASSERT_EQ(::symlink(secret.c_str(), toSecret.c_str()), 0);
    ASSERT_EQ(::symlink(files.Path("planted.txt").c_str(), toMissing.c_str()), 0);
    for (const std::string& link : {toSecret, toMissing}) {
        ASSERT_EQ(::lchown(link.c_str(), testing::kOtherUser, testing::kOtherGroup), 0);
    }
    // What the system itself does with such a link, as cp meets it.
    const int probe = ::open(toSecret.c_str(), O_RDONLY | O_CLOEXEC);
    if (probe >= 0) {
        ::close(probe);
        GTEST_SKIP() << "fs.protected_symlinks is off on this machine: the system follows "
                        "another user's link in a shared folder, and so does the writer";
    }
    ASSERT_EQ(errno, EACCES);
    for (const std::string& link : {toSecret, toMissing}) {
        EXPECT_EQ(FailureText([&] { ReplaceFile(link, "planted"); }),
                  "Cannot create file \"" + link + "\". " + SystemErrorText(EACCES));
    }
    EXPECT_EQ(TemporaryFiles::Read(secret), "root's");
    EXPECT_EQ(files.Names(), (Names{"secret.txt", "shared"}));
}

TEST(ReplaceFileTest, AFileKeepsItsModeIncludingSetgid) {
    TemporaryFiles files;
    const std::string path = files.Write("data.txt", "old");
    ASSERT_EQ(::chmod(path.c_str(), 02640), 0);
    ReplaceFile(path, "new");
    EXPECT_EQ(Stat(path).st_mode & 07777, 02640u);
    EXPECT_EQ(TemporaryFiles::Read(path), "new");
}

TEST(ReplaceFileTest, TheFileBeingReadIsRefusedUnderAnyName) {
    TemporaryFiles files;
    const std::string input = files.Write("data.txt", "sample");
    ASSERT_EQ(::symlink("data.txt", files.Path("report.pdf").c_str()), 0);
    const ReplacementOptions options{IdentityOf(input)};
    for (const std::string& target : {input, files.Path("report.pdf")}) {
        EXPECT_EQ(FailureText([&] { ReplaceFile(target, "%PDF", options); }),
                  "Cannot create file \"" + target + "\". Це файл, з якого читається вибірка");
    }
    EXPECT_EQ(TemporaryFiles::Read(input), "sample");
    ReplaceFile(files.Path("other.pdf"), "%PDF", options);
    EXPECT_EQ(TemporaryFiles::Read(files.Path("other.pdf")), "%PDF");
}

// Opens as a file system without unnamed files (NFS, FAT) does: the new content's file then
// has a name while it is written.
int OpenWithoutUnnamedFiles(int folder, const char* name, int flags) {
    if ((flags & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return ::openat(folder, name, flags, 0666);
}

// Records the calls that make a write durable, making them for real.
class RecordedSteps : public ReplacementSteps {
  public:
    std::vector<std::string> calls;
    int SyncFile(int fd) override {
        calls.push_back("sync file");
        return ReplacementSteps::SyncFile(fd);
    }
    int LinkUnnamed(int fd, int folder, const char* to) override {
        calls.push_back(std::string("link ") + (std::string_view(to) == "data.txt" ? to : "temp"));
        return ReplacementSteps::LinkUnnamed(fd, folder, to);
    }
    int Rename(int folder, const char* from, const char* to, unsigned flags) override {
        calls.push_back(std::string("rename to ") + to);
        return ReplacementSteps::Rename(folder, from, to, flags);
    }
    int SyncFolder(int folder) override {
        calls.push_back("sync folder");
        return ReplacementSteps::SyncFolder(folder);
    }
};

class RecordedWithoutUnnamedFiles : public RecordedSteps {
  public:
    int OpenTemporary(int folder, const char* name, int flags) override {
        return OpenWithoutUnnamedFiles(folder, name, flags);
    }
};

TEST(ReplaceFileTest, DataReachesTheDiskBeforeItsNameAndTheFolderAfter) {
    TemporaryFiles files;
    const std::string path = files.Path("data.txt");
    RecordedSteps created;
    ReplaceFile(path, "1", {std::nullopt, &created});
    RecordedSteps replaced;
    ReplaceFile(path, "2", {std::nullopt, &replaced});
    EXPECT_EQ(TemporaryFiles::Read(path), "2");
    // An unnamed file is named once written; a file system without unnamed files renames.
    if (created.calls.size() == 3 && created.calls[1] == "link data.txt") {
        EXPECT_EQ(created.calls, (Names{"sync file", "link data.txt", "sync folder"}));
        EXPECT_EQ(replaced.calls,
                  (Names{"sync file", "link temp", "rename to data.txt", "sync folder"}));
    } else {
        EXPECT_EQ(created.calls, (Names{"sync file", "rename to data.txt", "sync folder"}));
        EXPECT_EQ(replaced.calls, created.calls);
    }
    for (const char* bytes : {"3", "4"}) {
        RecordedWithoutUnnamedFiles named;
        ReplaceFile(files.Path("named.txt"), bytes, {std::nullopt, &named});
        EXPECT_EQ(named.calls, (Names{"sync file", "rename to named.txt", "sync folder"}));
    }
    EXPECT_EQ(TemporaryFiles::Read(files.Path("named.txt")), "4");
}

// Puts another program's file where a new one is going while it is written, when given a
// name; `named` as on a file system without unnamed files, `plainRename` where renames know no
// RENAME_NOREPLACE (NFS).
class PlantedWhileWritten : public ReplacementSteps {
  public:
    PlantedWhileWritten(std::string planted, bool named, bool plainRename)
        : planted_(std::move(planted)), named_(named), plainRename_(plainRename) {}
    int OpenTemporary(int folder, const char* name, int flags) override {
        return named_ ? OpenWithoutUnnamedFiles(folder, name, flags)
                      : ReplacementSteps::OpenTemporary(folder, name, flags);
    }
    int SyncFile(int fd) override {
        if (!planted_.empty()) {
            std::ofstream(planted_, std::ios::binary) << "another program's";
        }
        return ReplacementSteps::SyncFile(fd);
    }
    int Rename(int folder, const char* from, const char* to, unsigned flags) override {
        if (plainRename_ && (flags & RENAME_NOREPLACE) != 0) {
            errno = EINVAL;
            return -1;
        }
        return ReplacementSteps::Rename(folder, from, to, flags);
    }

  private:
    std::string planted_;
    bool named_;
    bool plainRename_;
};

TEST(ReplaceFileTest, ANewFileNeverReplacesOneThatAppearedWhileItWasWritten) {
    const struct {
        const char* what;
        bool named;
        bool plainRename;
    } cases[] = {
        {"unnamed", false, false},
        {"named", true, false},
        {"named, renames without RENAME_NOREPLACE", true, true},
    };
    for (const auto& c : cases) {
        TemporaryFiles files;
        const std::string made = files.Path("made.txt");
        PlantedWhileWritten alone("", c.named, c.plainRename);
        ReplaceFile(made, "ours", {std::nullopt, &alone});
        EXPECT_EQ(TemporaryFiles::Read(made), "ours") << c.what;

        const std::string taken = files.Path("taken.txt");
        PlantedWhileWritten racing(taken, c.named, c.plainRename);
        EXPECT_EQ(FailureText([&] {
                      ReplaceFile(taken, "ours", {std::nullopt, &racing});
                  }),
                  "Cannot create file \"" + taken + "\". " + SystemErrorText(EEXIST))
            << c.what;
        EXPECT_EQ(TemporaryFiles::Read(taken), "another program's") << c.what;
        EXPECT_EQ(files.Names(), (Names{"made.txt", "taken.txt"})) << c.what;
    }
}

// Fails one sync, the first unless told, as a failing disk would; the others are made.
class FailingSync : public ReplacementSteps {
  public:
    explicit FailingSync(int failing = 1) : failing_(failing) {}
    int SyncFile(int fd) override {
        if (++made_ == failing_) {
            errno = EIO;
            return -1;
        }
        return ReplacementSteps::SyncFile(fd);
    }

  private:
    int failing_;
    int made_ = 0;
};

TEST(ReplaceFileTest, InPlaceWritesThatFailKeepTheOldFileWhole) {
    TemporaryFiles files;
    const std::string old(300, '7');
    const std::string path = files.Write("data.txt", old);
    ASSERT_EQ(::link(path.c_str(), files.Path("other.txt").c_str()), 0);
    {
        // No room for the new content: nothing is overwritten.
        const FileSizeLimit limit(400);
        EXPECT_EQ(FailureText([&] { ReplaceFile(path, std::string(500, 'n')); }),
                  "Cannot write file \"" + path + "\". " + SystemErrorText(EFBIG));
    }
    EXPECT_EQ(TemporaryFiles::Read(path), old);
    EXPECT_EQ(Stat(path).st_size, 300);

    // A failure after the new bytes were written puts the old ones back, shorter or longer; once
    // a shorter content has cut the file, the old bytes past its end are gone, and the new
    // content stays whole rather than a mix of both.
    const struct {
        std::string bytes;
        int failingSync;
        std::string left;
    } cases[] = {
        {std::string(100, 's'), 1, old},
        {std::string(500, 'l'), 1, old},
        {std::string(500, 'l'), 2, old},
        {std::string(100, 's'), 2, std::string(100, 's')},
    };
    for (const auto& [bytes, failingSync, left] : cases) {
        const std::string name = std::to_string(bytes.size()) + " bytes, sync " +
                                 std::to_string(failingSync) + " failing";
        ReplaceFile(path, old);
        FailingSync failing(failingSync);
        EXPECT_EQ(FailureText([&] {
                      ReplaceFile(path, bytes, {std::nullopt, &failing});
                  }),
                  "Cannot write file \"" + path + "\". " + SystemErrorText(EIO))
            << name;
        EXPECT_EQ(TemporaryFiles::Read(path), left) << name;
    }
    EXPECT_EQ(files.Names(), (Names{"data.txt", "other.txt"}));
}

TEST(ReplaceFileTest, AFailedReplacementLeavesTheOldFileAndNothingElse) {
    TemporaryFiles files;
    const std::string path = files.Write("data.txt", "old");
    FailingSync failing;
    EXPECT_EQ(FailureText([&] {
                  ReplaceFile(path, "new", {std::nullopt, &failing});
              }),
              "Cannot write file \"" + path + "\". " + SystemErrorText(EIO));
    FailingSync failingAgain;
    EXPECT_EQ(FailureText([&] {
                  ReplaceFile(files.Path("new.txt"), "new", {std::nullopt, &failingAgain});
              }),
              "Cannot write file \"" + files.Path("new.txt") + "\". " + SystemErrorText(EIO));
    EXPECT_EQ(TemporaryFiles::Read(path), "old");
    EXPECT_EQ(files.Names(), Names{"data.txt"});
}

// Fails the final rename, as a full disk or a FAT stick can.
class FailingRename : public ReplacementSteps {
  public:
    int Rename(int, const char*, const char*, unsigned) override {
        errno = EIO;
        return -1;
    }
};

TEST(ReplaceFileTest, AFailedRenameLeavesNoTemporaryFileAndNoFileMadeThroughALink) {
    TemporaryFiles files;
    const std::string path = files.Write("data.txt", "old");
    const std::string link = files.Path("link.txt");
    ASSERT_EQ(::symlink("made.txt", link.c_str()), 0);
    FailingRename failing;
    for (const std::string& target : {path, link}) {
        EXPECT_EQ(FailureText([&] {
                      ReplaceFile(target, "new", {std::nullopt, &failing});
                  }),
                  "Cannot write file \"" + target + "\". " + SystemErrorText(EIO));
    }
    EXPECT_EQ(TemporaryFiles::Read(path), "old");
    EXPECT_EQ(files.Names(), (Names{"data.txt", "link.txt"}));
}

// Kills its own process at the call named, as a user's kill -9 or a crash would.
class KilledAt : public ReplacementSteps {
  public:
    explicit KilledAt(std::string call) : call_(std::move(call)) {}
    int SyncFile(int fd) override {
        return At("sync", [&] { return ReplacementSteps::SyncFile(fd); });
    }
    int Rename(int folder, const char* from, const char* to, unsigned flags) override {
        return At("rename", [&] { return ReplacementSteps::Rename(folder, from, to, flags); });
    }

  private:
    int At(const char* call, const auto& make) {
        if (call_ == call) {
            ::kill(::getpid(), SIGKILL);
        }
        return make();
    }
    std::string call_;
};

TEST(ReplaceFileTest, AWriterKilledHalfWayLeavesNothingThatOutlivesTheNextWrite) {
    TemporaryFiles files;
    const std::string path = files.Write("data.txt", "old");
    for (const char* call : {"sync", "rename"}) {
        const ChildEnd end = RunInChild(&testing::NoPreparation, [&] {
            KilledAt killed(call);
            ReplaceFile(path, "new", {std::nullopt, &killed});
            return 0;
        });
        EXPECT_EQ(end.signal, SIGKILL) << call;
        EXPECT_EQ(TemporaryFiles::Read(path), "old") << call;
    }
    // A temporary file some other writer holds is not taken for a leftover.
    const std::string held = files.Write(".kurvograf-held.tmp", "");
    const int holder = ::open(held.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    ReplaceFile(path, "new");
    EXPECT_EQ(TemporaryFiles::Read(path), "new");
    EXPECT_EQ(files.Names(), (Names{".kurvograf-held.tmp", "data.txt"}));
    ::close(holder);
}

// Opens as a file system without unnamed files does, and locks the first new file as a
// neighbour watching the folder could, between its making and the writer's lock.
class LockedByNeighbour : public ReplacementSteps {
  public:
    LockedByNeighbour() = default;
    LockedByNeighbour(const LockedByNeighbour&) = delete;
    LockedByNeighbour& operator=(const LockedByNeighbour&) = delete;
    ~LockedByNeighbour() override { ::close(held); }
    int OpenTemporary(int folder, const char* name, int flags) override {
        const int fd = OpenWithoutUnnamedFiles(folder, name, flags);
        if (fd >= 0 && held < 0) {
            held = ::openat(folder, name, O_RDONLY | O_CLOEXEC);
            ::flock(held, LOCK_EX);
        }
        return fd;
    }
    int held = -1;
};

TEST(ReplaceFileTest, ANeighbourWhoLocksTheNewFileFirstNeitherHoldsTheWriteNorKeepsAFile) {
    TemporaryFiles files;
    for (const std::string& target : {files.Write("data.txt", "old"), files.Path("new.txt")}) {
        // In a child, which an alarm ends should the write wait for the lock.
        const ChildEnd end = RunInChild(&testing::NoPreparation, [&] {
            ::alarm(10);
            LockedByNeighbour neighbour;
            ReplaceFile(target, "new", {std::nullopt, &neighbour});
            return neighbour.held >= 0 ? 0 : 1;
        });
        EXPECT_EQ(end.signal, 0) << target;
        EXPECT_EQ(end.status, 0) << target;
        EXPECT_EQ(TemporaryFiles::Read(target), "new") << target;
    }
    EXPECT_EQ(files.Names(), (Names{"data.txt", "new.txt"}));
}

TEST(ReplaceFileTest, AReadOnlyFileIsRefusedAndKept) {
    TemporaryFiles files;
    const std::string path = files.Write("data.txt", "old");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    // As root too: without the power to ignore permissions, as a user has it.
    const ChildEnd end = RunInChild(&testing::DropFilePrivileges, [&] {
        return FailureText([&] { ReplaceFile(path, "new"); }) ==
                       "Cannot create file \"" + path + "\". " + SystemErrorText(EACCES)
                   ? 0
                   : 1;
    });
    EXPECT_EQ(end.status, 0);
    EXPECT_EQ(TemporaryFiles::Read(path), "old");
    EXPECT_EQ(files.Names(), Names{"data.txt"});
}

// The owner, group and mode of a file; what a replacement must keep.
struct Ownership {
    uid_t owner;
    gid_t group;
    mode_t mode;
    bool operator==(const Ownership&) const = default;
};

Ownership OwnershipOf(const std::string& path) {
    const struct stat seen = Stat(path);
    return {seen.st_uid, seen.st_gid, seen.st_mode & 07777};
}

TEST(ReplaceFileTest, AnotherUsersFileKeepsItsOwnerGroupAndMode) {
    if (!IsRoot()) {
        GTEST_SKIP() << "making another user's file needs root";
    }
    TemporaryFiles files;
    ASSERT_EQ(::chmod(files.Path("").c_str(), 0777), 0);
    const std::string path = files.Write("data.txt", "hers");
    ASSERT_EQ(::chown(path.c_str(), testing::kOtherUser, testing::kOtherGroup), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0664), 0);
    const Ownership hers{testing::kOtherUser, testing::kOtherGroup, 0664};

    // A member of her group saves over it: the file stays hers, written in place.
    const ino_t inode = Stat(path).st_ino;
    const ChildEnd member = RunInChild(
        [] {
            return testing::BecomeUser(testing::kThirdUser, testing::kThirdUser,
                                       {testing::kOtherGroup});
        },
        [&] {
            ReplaceFile(path, "his");
            return 0;
        });
    EXPECT_EQ(member.status, 0);
    EXPECT_EQ(TemporaryFiles::Read(path), "his");
    EXPECT_EQ(OwnershipOf(path), hers);
    EXPECT_EQ(Stat(path).st_ino, inode);

    // Root saves over it: replaced, and still hers.
    ReplaceFile(path, "root's");
    EXPECT_EQ(TemporaryFiles::Read(path), "root's");
    EXPECT_EQ(OwnershipOf(path), hers);
    EXPECT_EQ(files.Names(), Names{"data.txt"});
}

TEST(ReplaceFileTest, AFolderThatAdmitsNoNewFileStillLetsAWritableFileBeRewritten) {
    TemporaryFiles files;
    const std::string path = files.Write("data.txt", "old");
    ASSERT_EQ(::chmod(files.Path("").c_str(), 0555), 0);
    const ChildEnd end = RunInChild(&testing::DropFilePrivileges, [&] {
        ReplaceFile(path, "new");
        return FailureText([&] { ReplaceFile(path + ".new", "x"); }) ==
                       "Cannot create file \"" + path + ".new\". " + SystemErrorText(EACCES)
                   ? 0
                   : 1;
    });
    ASSERT_EQ(::chmod(files.Path("").c_str(), 0700), 0);
    EXPECT_EQ(end.status, 0);
    EXPECT_EQ(TemporaryFiles::Read(path), "new");
    EXPECT_EQ(files.Names(), Names{"data.txt"});
}

}  // namespace
}  // namespace kurvo
