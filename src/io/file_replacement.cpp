// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "io/file_replacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <random>

#include "core/translated_text.h"
#include "io/file_descriptor.h"
#include "io/file_failure.h"

namespace kurvo {
namespace {

constexpr const char* kCreate = "Cannot create";
constexpr const char* kWrite = "Cannot write";
// Why a write onto the file being read is refused.
constexpr CatalogueText kInputReason =
    KURVO_TEXT("FileReplacement", "Це файл, з якого читається вибірка");
// The names of this program's temporary files: ".kurvograf-<random>.tmp".
constexpr std::string_view kTemporaryPrefix = ".kurvograf-";
constexpr std::string_view kTemporarySuffix = ".tmp";
// As many links in a row as the system itself follows.
constexpr int kMaxLinks = 40;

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

// Follows the symbolic links `fileName` ends in, also a dangling one, to the name of what it
// points at; `seen` describes that and `exists` says whether there is anything. False with
// errno set when a name cannot be looked at or the links go round.
bool FollowLinks(std::string& fileName, struct stat& seen, bool& exists) {
    for (int hops = 0;; ++hops) {
        if (::lstat(fileName.c_str(), &seen) != 0) {
            exists = false;
            return errno == ENOENT;
        }
        exists = true;
        if (!S_ISLNK(seen.st_mode)) {
            return true;
        }
        if (hops == kMaxLinks) {
            errno = ELOOP;
            return false;
        }
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(fileName.c_str(), target.data(), target.size());
        if (length < 0) {
            return false;
        }
        target.resize(static_cast<std::size_t>(length));
        fileName =
            !target.empty() && target.front() == '/' ? target : FolderOf(fileName) + "/" + target;
    }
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

// The first `length` bytes of the file, or fewer when it cannot be read.
std::string ReadPrefix(int fd, std::size_t length) {
    std::string bytes(length, '\0');
    std::size_t got = 0;
    while (got < length) {
        const ssize_t read = ::pread(fd, bytes.data() + got, length - got, static_cast<off_t>(got));
        if (read > 0) {
            got += static_cast<std::size_t>(read);
        } else if (read == 0 || errno != EINTR) {
            break;
        }
    }
    bytes.resize(got);
    return bytes;
}

std::string RandomTemporaryName() {
    static std::mt19937_64 random{std::random_device{}()};
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string name(kTemporaryPrefix);
    for (std::uint64_t bits = random(), i = 0; i < 12; ++i, bits >>= 4) {
        name += kDigits[bits & 0xF];
    }
    return name + std::string(kTemporarySuffix);
}

bool IsTemporaryName(std::string_view name) {
    return name.size() > kTemporaryPrefix.size() + kTemporarySuffix.size() &&
           name.starts_with(kTemporaryPrefix) && name.ends_with(kTemporarySuffix);
}

// True when `name` in `folder` is still the file open as `fd`.
bool StillNamed(int folder, const char* name, int fd) {
    struct stat named {};
    struct stat open {};
    return ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &open) == 0 &&
           IdentityIn(named) == IdentityIn(open);
}

// Temporary files of this program that no running writer holds locked are left over from a
// run that was killed: removed, so that crashes leave nothing behind for long. Other users'
// files are left alone.
void RemoveStaleTemporaries(int folder) {
    const int listingFd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listingFd < 0) {
        return;
    }
    DIR* listing = ::fdopendir(listingFd);
    if (listing == nullptr) {
        ::close(listingFd);
        return;
    }
    while (const dirent* entry = ::readdir(listing)) {
        if (!IsTemporaryName(entry->d_name)) {
            continue;
        }
        FileDescriptor file(::openat(folder, entry->d_name,
                                     O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat seen {};
        if (file.get() >= 0 && ::fstat(file.get(), &seen) == 0 && S_ISREG(seen.st_mode) &&
            seen.st_uid == ::geteuid() && ::flock(file.get(), LOCK_EX | LOCK_NB) == 0 &&
            StillNamed(folder, entry->d_name, file.get())) {
            ::unlinkat(folder, entry->d_name, 0);
        }
    }
    ::closedir(listing);
}

// Unnamed files can be given a name without privileges only through /proc.
bool CanNameUnnamedFiles() {
    static const bool can = ::access("/proc/self/fd", F_OK) == 0;
    return can;
}

// The new content's file while it is written: unnamed where the file system allows, so that a
// crash leaves nothing; otherwise under a temporary name, removed unless it was put in place.
// Either is locked as long as this program has it open, which tells it from a leftover.
class TemporaryFile {
  public:
    explicit TemporaryFile(int folder) : folder_(folder) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!name_.empty()) {
            ::unlinkat(folder_, name_.c_str(), 0);
        }
    }

    int fd() const { return file_.get(); }

    // False with errno set when the folder admits no new file.
    bool Create() {
        if (CanNameUnnamedFiles()) {
            file_.Reset(::openat(folder_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
            if (fd() >= 0) {
                return ::flock(fd(), LOCK_EX) == 0;
            }
            if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
                return false;
            }
        }
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string name = RandomTemporaryName();
            file_.Reset(
                ::openat(folder_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
            if (fd() < 0) {
                if (errno == EEXIST) {
                    continue;
                }
                return false;
            }
            name_ = name;
            // Another writer may have taken it for a leftover before it was locked.
            if (::flock(fd(), LOCK_EX) == 0 && StillNamed(folder_, name_.c_str(), fd())) {
                return true;
            }
            name_.clear();
        }
        errno = EEXIST;
        return false;
    }

    // Gives the file the name `target`, replacing any file of that name when `replace`; -1
    // with errno set on failure.
    int PutInPlace(DurableSteps& steps, const std::string& target, bool replace) {
        if (name_.empty()) {
            if (!replace) {
                return steps.LinkUnnamed(fd(), folder_, target.c_str());
            }
            // A link cannot replace a name: the file is named, still locked, for the rename.
            for (int attempt = 0; attempt < 100 && name_.empty(); ++attempt) {
                const std::string name = RandomTemporaryName();
                if (steps.LinkUnnamed(fd(), folder_, name.c_str()) == 0) {
                    name_ = name;
                } else if (errno != EEXIST) {
                    return -1;
                }
            }
        }
        if (steps.Rename(folder_, name_.c_str(), target.c_str()) != 0) {
            return -1;
        }
        name_.clear();
        return 0;
    }

  private:
    int folder_;
    FileDescriptor file_;
    std::string name_;
};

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

class Replacement {
  public:
    Replacement(const std::string& fileName, std::string_view bytes,
                const ReplacementOptions& options, DurableSteps& steps)
        : fileName_(fileName), bytes_(bytes), options_(options), steps_(steps) {}

    void Run() {
        std::string target = fileName_;
        struct stat seen {};
        bool exists = false;
        if (!FollowLinks(target, seen, exists)) {
            throw FileFailure(kCreate, fileName_, errno);
        }
        if (!exists) {
            Create(target);
        } else if (S_ISDIR(seen.st_mode)) {
            throw FileFailure(kCreate, fileName_, EISDIR);
        } else {
            Replace(target, S_ISREG(seen.st_mode));
        }
    }

  private:
    void Create(const std::string& target) {
        FileDescriptor folder(OpenFolder(target));
        RemoveStaleTemporaries(folder.get());
        TemporaryFile temporary(folder.get());
        if (!temporary.Create()) {
            throw FileFailure(kCreate, fileName_, errno);
        }
        Fill(temporary);
        if (temporary.PutInPlace(steps_, BaseOf(target), false) != 0) {
            throw FileFailure(kCreate, fileName_, errno);
        }
        steps_.SyncFolder(folder.get());
    }

    void Replace(const std::string& target, bool regular) {
        // Writing over a file the user may not change is refused, as writing in place would be.
        // Non-blocking, so that a FIFO without a reader fails at once instead of hanging.
        constexpr int kFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        // Opened for reading too where it may be, to keep the bytes an in-place write overwrites;
        // never a FIFO, which would then always open, reader or not.
        FileDescriptor file(::open(target.c_str(), (regular ? O_RDWR : O_WRONLY) | kFlags));
        if (file.get() < 0 && regular && errno == EACCES) {
            file.Reset(::open(target.c_str(), O_WRONLY | kFlags));
        }
        struct stat old {};
        if (file.get() < 0 || ::fstat(file.get(), &old) != 0) {
            throw FileFailure(kCreate, fileName_, errno);
        }
        if (options_.input && *options_.input == IdentityIn(old)) {
            throw FileFailure(kCreate, fileName_, Translated(kInputReason));
        }
        if (!S_ISREG(old.st_mode)) {
            // A FIFO or a device is written to, never replaced.
            WriteDirectly(file.get());
            return;
        }
        if (old.st_nlink > 1 || HasAccessList(file.get())) {
            WriteInPlace(file.get(), old);
            return;
        }
        FileDescriptor folder(OpenFolder(target));
        RemoveStaleTemporaries(folder.get());
        TemporaryFile temporary(folder.get());
        if (!temporary.Create()) {
            // A folder that admits no new file still lets an existing writable file be rewritten.
            if (errno == EACCES || errno == EPERM) {
                WriteInPlace(file.get(), old);
                return;
            }
            throw FileFailure(kCreate, fileName_, errno);
        }
        if (!TakeOwnerAndMode(temporary.fd(), old)) {
            WriteInPlace(file.get(), old);
            return;
        }
        Fill(temporary);
        if (temporary.PutInPlace(steps_, BaseOf(target), true) != 0) {
            throw FileFailure(kWrite, fileName_, errno);
        }
        steps_.SyncFolder(folder.get());
    }

    int OpenFolder(const std::string& target) {
        const std::string folder = FolderOf(target);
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

    void WriteDirectly(int fd) {
        // A FIFO with a reader takes all the bytes, however slowly it is read.
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        if (!WriteAll(fd, bytes_)) {
            throw FileFailure(kWrite, fileName_, errno);
        }
    }

    // Rewrites the file itself. The whole new content is known and room for it reserved before
    // the first old byte is overwritten, and the bytes to be overwritten are kept: a failure
    // then puts them back. Only a crash or power cut during the write itself can leave a mix.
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
        const std::string kept = ReadPrefix(fd, overwritten);
        if (!WriteAllAt(fd, bytes_, 0) || steps_.SyncFile(fd) != 0 ||
            ::ftruncate(fd, length) != 0 || steps_.SyncFile(fd) != 0) {
            const int error = errno;
            if (kept.size() == overwritten) {
                WriteAllAt(fd, kept, 0);
                ::ftruncate(fd, old.st_size);
                ::fsync(fd);
            }
            throw FileFailure(kWrite, fileName_, error);
        }
    }

    const std::string& fileName_;
    std::string_view bytes_;
    const ReplacementOptions& options_;
    DurableSteps& steps_;
};

}  // namespace

int DurableSteps::SyncFile(int fd) {
    return ::fsync(fd);
}

int DurableSteps::LinkUnnamed(int fd, int folder, const char* to) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, self.c_str(), folder, to, AT_SYMLINK_FOLLOW);
}

int DurableSteps::Rename(int folder, const char* from, const char* to) {
    return ::renameat(folder, from, folder, to);
}

int DurableSteps::SyncFolder(int folder) {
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
    DurableSteps systemSteps;
    Replacement(fileName, bytes, options, options.steps ? *options.steps : systemSteps).Run();
}

}  // namespace kurvo
