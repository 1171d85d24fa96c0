// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "io/file_replacement.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>

#include "core/translated_text.h"
#include "io/file_descriptor.h"
#include "io/file_failure.h"
#include "io/file_start.h"
#include "io/temporary_file.h"

namespace kurvo {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kCreate = "Cannot create";
constexpr const char* kWrite = "Cannot write";
// Why a write onto the file being read is refused.
constexpr CatalogueText kInputReason =
    KURVO_TEXT("FileReplacement", "Це файл, з якого читається вибірка");
// Why a write is given up when another program swapped the target while it was written.
constexpr CatalogueText kChangedReason =
    KURVO_TEXT("FileReplacement", "Файл змінився під час запису");
// Why a write into a FIFO or device is given up.
constexpr CatalogueText kStalledReason =
    KURVO_TEXT("FileReplacement", "Програма, що читає файл, не приймає даних");
// Never a controlling terminal, and a FIFO without a reader fails at once instead of hanging.
constexpr int kOpenFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

std::string FolderOf(const std::string& fileName) {
    const auto slash = fileName.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : fileName.substr(0, slash);
}

std::string BaseOf(const std::string& fileName) {
    const auto slash = fileName.find_last_of('/');
    return slash == std::string::npos ? fileName : fileName.substr(slash + 1);
}

FileIdentity IdentityIn(const struct stat& seen) {
    return {seen.st_dev, seen.st_ino};
}

bool SameFile(const struct stat& one, const struct stat& other) {
    return IdentityIn(one) == IdentityIn(other) &&
           (one.st_mode & S_IFMT) == (other.st_mode & S_IFMT);
}

// Writes all of `bytes` at the file's position; false with errno set when a write fails.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(put));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

bool WriteAllAt(int fd, std::string_view bytes, off_t offset) {
    while (!bytes.empty()) {
        const ssize_t put = ::pwrite(fd, bytes.data(), bytes.size(), offset);
        if (put >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(put));
            offset += put;
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

// Gives the new file the old one's owner, group and mode; false when the system does not let
// this user do so (or drops a bit, as it does with setgid for a group the user is not in).
bool TakeOwnerAndMode(int fd, const struct stat& old) {
    struct stat made {};
    if (::fstat(fd, &made) != 0) {
        return false;
    }
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        return false;
    }
    // After the owner: changing it clears the setuid and setgid bits.
    return ::fchmod(fd, old.st_mode & 07777) == 0 && ::fstat(fd, &made) == 0 &&
           made.st_uid == old.st_uid && made.st_gid == old.st_gid &&
           (made.st_mode & 07777) == (old.st_mode & 07777);
}

// Access lists a new file would not carry over.
bool HasAccessList(int fd) {
    return ::fgetxattr(fd, "system.posix_acl_access", nullptr, 0) >= 0;
}

// Keeps SIGPIPE from this thread while it lives, and takes back one raised meanwhile: a reader
// that goes away shows as the write's EPIPE instead of ending the program.
class PipeSignalHeld {
  public:
    PipeSignalHeld() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe_, &before_);
    }
    PipeSignalHeld(const PipeSignalHeld&) = delete;
    PipeSignalHeld& operator=(const PipeSignalHeld&) = delete;
    ~PipeSignalHeld() {
        const timespec now{};
        while (sigtimedwait(&pipe_, nullptr, &now) == SIGPIPE) {
        }
        pthread_sigmask(SIG_SETMASK, &before_, nullptr);
    }

  private:
    sigset_t pipe_{};
    sigset_t before_{};
};

// A folder, open, and a name in it.
struct Place {
    FileDescriptor folder;
    std::string name;
};

// A file this write made through a link to a missing file: removed again unless the write
// succeeds, so that a failure leaves nothing new behind.
class MadeThroughLink {
  public:
    MadeThroughLink(const Place* place, int fd) : place_(place), fd_(fd) {}
    MadeThroughLink(const MadeThroughLink&) = delete;
    MadeThroughLink& operator=(const MadeThroughLink&) = delete;
    ~MadeThroughLink() {
        if (place_ != nullptr && StillNamed(place_->folder.get(), place_->name.c_str(), fd_)) {
            ::unlinkat(place_->folder.get(), place_->name.c_str(), 0);
        }
    }
    void Keep() { place_ = nullptr; }

  private:
    const Place* place_;
    int fd_;
};

class Replacement {
  public:
    Replacement(const std::string& fileName, std::string_view bytes,
                const ReplacementOptions& options, ReplacementSteps& steps)
        : fileName_(fileName), bytes_(bytes), options_(options), steps_(steps) {}

    // What the name leads to (links followed by open(2) itself) decides how it gets the bytes:
    //
    //   nothing, the name free             a new file, named once written whole
    //   nothing, behind a link             made through the link, then as a regular file
    //   the file being read, a folder      refused
    //   a FIFO or device                   written directly, within the reader's patience
    //   a regular file (Replace)           one name, no access list, a folder that takes new
    //                                      files, an owner and mode this process may give:
    //                                      a new file renamed over it; otherwise in place
    //   changed while written              refused, the old file kept
    void Run() {
        FileDescriptor file;
        struct stat old {};
        bool made = false;
        if (!OpenExisting(file, old)) {
            struct stat named {};
            if (::lstat(fileName_.c_str(), &named) != 0 || !S_ISLNK(named.st_mode)) {
                Create();
                return;
            }
            file.Reset(steps_.OpenTarget(fileName_.c_str(), O_WRONLY | O_CREAT | kOpenFlags));
            if (file.get() < 0 || ::fstat(file.get(), &old) != 0) {
                throw FileFailure(kCreate, fileName_, errno);
            }
            made = S_ISREG(old.st_mode) && old.st_size == 0 && old.st_nlink == 1 &&
                   old.st_uid == ::geteuid();
        }
        if (options_.input && *options_.input == IdentityIn(old)) {
            throw FileFailure(kCreate, fileName_, Translated(kInputReason));
        }
        if (!S_ISREG(old.st_mode)) {
            WriteDirectly(file.get());
            return;
        }
        Replace(file.get(), old, made);
    }

  private:
    // Opens what the name leads to, once its kind is known: a regular file for reading too
    // where it may be, to keep the bytes an in-place write overwrites; never a FIFO, which would
    // then always open, reader or not. False when the name leads to nothing.
    bool OpenExisting(FileDescriptor& file, struct stat& old) {
        const FileDescriptor probe(::open(fileName_.c_str(), O_PATH | O_CLOEXEC));
        struct stat seen {};
        if (probe.get() < 0 || ::fstat(probe.get(), &seen) != 0) {
            if (errno == ENOENT) {
                return false;
            }
            throw FileFailure(kCreate, fileName_, errno);
        }
        if (S_ISDIR(seen.st_mode)) {
            throw FileFailure(kCreate, fileName_, EISDIR);
        }
        // Writing over a file the user may not change is refused, as writing in place would be.
        const bool regular = S_ISREG(seen.st_mode);
        file.Reset(steps_.OpenTarget(fileName_.c_str(), (regular ? O_RDWR : O_WRONLY) | kOpenFlags));
        if (file.get() < 0 && regular && errno == EACCES) {
            file.Reset(steps_.OpenTarget(fileName_.c_str(), O_WRONLY | kOpenFlags));
        }
        if (file.get() < 0 || ::fstat(file.get(), &old) != 0) {
            throw FileFailure(kCreate, fileName_, errno);
        }
        // Swapped between the look and the open: what is open now is not what was judged.
        if (!SameFile(old, seen)) {
            throw FileFailure(kWrite, fileName_, Translated(kChangedReason));
        }
        return true;
    }

    void Create() {
        const FileDescriptor folder(OpenFolder(FolderOf(fileName_)));
        RemoveStaleTemporaries(folder.get());
        TemporaryFile temporary(folder.get());
        if (!temporary.Create(steps_)) {
            throw FileFailure(kCreate, fileName_, errno);
        }
        Fill(temporary);
        if (temporary.PutInPlace(steps_, BaseOf(fileName_), false) != 0) {
            throw FileFailure(kCreate, fileName_, errno);
        }
        steps_.SyncFolder(folder.get());
    }

    // `file` is the regular file open, `made` when this write made it through a link.
    void Replace(int file, const struct stat& old, bool made) {
        if (old.st_nlink > 1 || HasAccessList(file)) {
            WriteInPlace(file, old);
            return;
        }
        const std::optional<Place> place = Locate(file);
        if (!place) {
            WriteInPlace(file, old);
            return;
        }
        MadeThroughLink madeFile(made ? &*place : nullptr, file);
        RemoveStaleTemporaries(place->folder.get());
        TemporaryFile temporary(place->folder.get());
        if (!temporary.Create(steps_)) {
            // A folder that admits no new file still lets an existing writable file be rewritten.
            if (errno != EACCES && errno != EPERM) {
                throw FileFailure(kCreate, fileName_, errno);
            }
            WriteInPlace(file, old);
        } else if (!TakeOwnerAndMode(temporary.fd(), old)) {
            WriteInPlace(file, old);
        } else {
            Fill(temporary);
            // The name must still be the file judged: another's file put there is not replaced.
            if (!StillNamed(place->folder.get(), place->name.c_str(), file)) {
                throw FileFailure(kWrite, fileName_, Translated(kChangedReason));
            }
            if (temporary.PutInPlace(steps_, place->name, true) != 0) {
                throw FileFailure(kWrite, fileName_, errno);
            }
            steps_.SyncFolder(place->folder.get());
        }
        madeFile.Keep();
    }

    // The folder and the name of the regular file open as `file`: the given ones, or where the
    // system's following of a link led. Nothing when that cannot be known (no /proc).
    std::optional<Place> Locate(int file) {
        std::string path = fileName_;
        struct stat named {};
        if (::lstat(path.c_str(), &named) != 0 || S_ISLNK(named.st_mode)) {
            path.assign(PATH_MAX, '\0');
            const std::string self = "/proc/self/fd/" + std::to_string(file);
            const ssize_t length = ::readlink(self.c_str(), path.data(), path.size());
            if (length <= 0 || path.front() != '/') {
                return std::nullopt;
            }
            path.resize(static_cast<std::size_t>(length));
        }
        Place place{FileDescriptor(OpenFolder(FolderOf(path))), BaseOf(path)};
        if (!StillNamed(place.folder.get(), place.name.c_str(), file)) {
            throw FileFailure(kWrite, fileName_, Translated(kChangedReason));
        }
        return place;
    }

    int OpenFolder(const std::string& folder) {
        int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0 && errno == EACCES) {
            // A folder that may be entered but not listed still takes new files.
            fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        }
        if (fd < 0) {
            throw FileFailure(kCreate, fileName_, errno);
        }
        return fd;
    }

    void Fill(TemporaryFile& temporary) {
        if (!WriteAll(temporary.fd(), bytes_) || steps_.SyncFile(temporary.fd()) != 0) {
            throw FileFailure(kWrite, fileName_, errno);
        }
    }

    // A FIFO or device, open without blocking: its reader gets the patience to take the bytes,
    // however it reads them, and no more, so that a stalled reader cannot hold the window.
    void WriteDirectly(int fd) {
        const PipeSignalHeld held;
        const Clock::time_point deadline = Clock::now() + options_.readerPatience;
        std::string_view rest = bytes_;
        while (!rest.empty()) {
            const ssize_t put = ::write(fd, rest.data(), rest.size());
            if (put >= 0) {
                rest.remove_prefix(static_cast<std::size_t>(put));
                continue;
            }
            if (errno == EINTR) {
                continue;
            }
            if (errno != EAGAIN) {
                throw FileFailure(kWrite, fileName_, errno);
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd ready{fd, POLLOUT, 0};
            if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) == 0) {
                throw FileFailure(kWrite, fileName_, Translated(kStalledReason));
            }
        }
    }

    // Rewrites the file itself. The whole new content is known and room for it reserved before
    // the first old byte is overwritten, and the bytes to be overwritten are kept; the old bytes
    // past a shorter new content stay until the new ones are on the disk. A failure puts the kept
    // bytes back, unless a shorter new content has already cut the file: the old content cannot
    // be whole again then, and the new one stays. Only a crash or power cut during the write
    // itself can leave a mix.
    void WriteInPlace(int fd, const struct stat& old) {
        const auto length = static_cast<off_t>(bytes_.size());
        if (length > 0) {
            if (const int error = ::posix_fallocate(fd, 0, length); error != 0) {
                ::ftruncate(fd, old.st_size);
                throw FileFailure(kWrite, fileName_, error);
            }
        }
        const std::size_t overwritten =
            std::min(bytes_.size(), static_cast<std::size_t>(old.st_size));
        std::string kept;
        const bool keptWhole = ReadFileStart(fd, overwritten, kept) && kept.size() == overwritten;
        if (!WriteAllAt(fd, bytes_, 0) || steps_.SyncFile(fd) != 0 ||
            ::ftruncate(fd, length) != 0 || steps_.SyncFile(fd) != 0) {
            const int error = errno;
            if (keptWhole) {
                PutBack(fd, old, kept);
            }
            throw FileFailure(kWrite, fileName_, error);
        }
    }

    // Writes the kept old bytes back over the new ones, where that makes the old content whole:
    // never when the old bytes past them are gone, which would leave a mix or a tail of zeros.
    static void PutBack(int fd, const struct stat& old, const std::string& kept) {
        struct stat now {};
        if (static_cast<off_t>(kept.size()) < old.st_size &&
            (::fstat(fd, &now) != 0 || now.st_size < old.st_size)) {
            return;
        }
        if (WriteAllAt(fd, kept, 0)) {
            ::ftruncate(fd, old.st_size);
            ::fsync(fd);
        }
    }

    const std::string& fileName_;
    std::string_view bytes_;
    const ReplacementOptions& options_;
    ReplacementSteps& steps_;
};

}  // namespace

int ReplacementSteps::OpenTarget(const char* fileName, int flags) {
    return ::open(fileName, flags, 0666);
}

int ReplacementSteps::OpenTemporary(int folder, const char* name, int flags) {
    return ::openat(folder, name, flags, 0666);
}

int ReplacementSteps::SyncFile(int fd) {
    return ::fsync(fd);
}

int ReplacementSteps::LinkUnnamed(int fd, int folder, const char* to) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, self.c_str(), folder, to, AT_SYMLINK_FOLLOW);
}

int ReplacementSteps::Rename(int folder, const char* from, const char* to, unsigned flags) {
    return ::renameat2(folder, from, folder, to, flags);
}

int ReplacementSteps::SyncFolder(int folder) {
    // A folder open only as a path cannot be synced; its rename stands all the same.
    return ::fsync(folder);
}

std::optional<FileIdentity> IdentityOf(const std::string& fileName) {
    struct stat seen {};
    if (::stat(fileName.c_str(), &seen) != 0) {
        return std::nullopt;
    }
    return IdentityIn(seen);
}

void ReplaceFile(const std::string& fileName, std::string_view bytes,
                 const ReplacementOptions& options) {
    ReplacementSteps systemSteps;
    Replacement(fileName, bytes, options, options.steps ? *options.steps : systemSteps).Run();
}

}  // namespace kurvo
