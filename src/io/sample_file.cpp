#include "io/sample_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "core/floating_point_error.h"
#include "core/text_excerpt.h"
#include "io/text_decoding.h"
#include "io/text_lines.h"

namespace kurvo {
namespace {

// The system's description of an error, without trailing blanks and periods: the error box
// adds its own period.
std::string SystemErrorText(int errorNumber) {
    std::string text = std::strerror(errorNumber);
    const auto last = text.find_last_not_of(" .");
    text.resize(last == std::string::npos ? 0 : last + 1);
    return text;
}

CommandFailure FileFailure(const char* action, const std::string& fileName, int errorNumber) {
    return CommandFailure(std::string(action) + " file \"" +
                          ExcerptTail(fileName, kQuotedTextCharacters) + "\". " +
                          SystemErrorText(errorNumber));
}

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    // Closes now so that a late write error is seen; returns close's result.
    int Close() {
        if (fd_ < 0) {
            return 0;
        }
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

  private:
    int fd_;
};

// Writes all of `bytes`; false with errno set when a write fails.
bool WriteAll(int fd, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (put >= 0) {
            written += static_cast<std::size_t>(put);
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

void WriteInPlace(const std::string& fileName, const std::string& bytes) {
    // Non-blocking, so that a FIFO without a reader fails at once instead of freezing the window.
    FileDescriptor file(
        ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666));
    if (file.get() < 0) {
        throw FileFailure("Cannot create", fileName, errno);
    }
    if (!WriteAll(file.get(), bytes) || (file.Close() != 0 && errno != EINTR)) {
        throw FileFailure("Cannot write", fileName, errno);
    }
}

std::string FolderOf(const std::string& fileName) {
    const auto slash = fileName.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : fileName.substr(0, slash);
}

// A new, empty file beside `fileName` (so that renaming it over the target cannot cross file
// systems), created with the usual permissions; -1 with errno set when none can be made.
int CreateTemporarySibling(const std::string& fileName, std::string& temporaryName) {
    static unsigned counter = 0;
    const std::string folder = FolderOf(fileName);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryName = folder + "/.kurvograf-" + std::to_string(::getpid()) + "-" +
                        std::to_string(++counter) + ".tmp";
        const int fd = ::open(temporaryName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// The temporary file a save writes first; removed unless it was renamed over the target.
class TemporaryFile {
  public:
    TemporaryFile(int fd, std::string name) : file_(fd), name_(std::move(name)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!kept_) {
            ::unlink(name_.c_str());
        }
    }
    int Close() { return file_.Close(); }
    void Keep() { kept_ = true; }

  private:
    FileDescriptor file_;
    std::string name_;
    bool kept_ = false;
};

// Makes the rename itself durable; a folder that cannot be synced is no reason to fail.
void SyncFolderOf(const std::string& fileName) {
    FileDescriptor folder(::open(FolderOf(fileName).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) {
        ::fsync(folder.get());
    }
}

}  // namespace

std::optional<std::vector<std::string>> ReadSampleLines(const std::string& fileName) {
    // Non-blocking, so that a FIFO without a writer or a silent device cannot freeze the window.
    FileDescriptor file(::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) {
        throw FileFailure("Cannot open", fileName, errno);
    }
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got > 0) {
            bytes.append(buffer, static_cast<std::size_t>(got));
            if (bytes.size() > kMaxSampleFileBytes) {
                return std::nullopt;
            }
        } else if (got == 0 || errno == EAGAIN || errno == EWOULDBLOCK) {
            break;
        } else if (errno != EINTR) {
            throw FileFailure("Cannot open", fileName, errno);
        }
    }
    return SplitLines(DecodeText(bytes));
}

void WriteSampleLines(const std::string& fileName, const std::vector<std::string>& lines) {
    const std::string bytes = JoinLines(lines);
    struct stat target {};
    const bool exists = ::stat(fileName.c_str(), &target) == 0;
    if (exists && !S_ISREG(target.st_mode)) {
        // A pipe or a device cannot be replaced, only written to.
        WriteInPlace(fileName, bytes);
        return;
    }
    if (exists) {
        // Writing over a file the user may not change is refused, as writing in place would be.
        FileDescriptor probe(::open(fileName.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
        if (probe.get() < 0) {
            throw FileFailure("Cannot create", fileName, errno);
        }
    }
    // A link keeps pointing at the file it named; the file behind it is the one replaced.
    std::string realName = fileName;
    if (exists) {
        if (char* resolved = ::realpath(fileName.c_str(), nullptr)) {
            realName = resolved;
            std::free(resolved);
        }
    }
    std::string temporaryName;
    const int fd = CreateTemporarySibling(realName, temporaryName);
    if (fd < 0) {
        const int cause = errno;
        // A folder that admits no new file still lets an existing writable file be rewritten.
        if (exists && (cause == EACCES || cause == EPERM)) {
            WriteInPlace(fileName, bytes);
            return;
        }
        throw FileFailure("Cannot create", fileName, cause);
    }
    TemporaryFile temporary(fd, temporaryName);
    if (exists) {
        // The replacement keeps the old file's permissions (and owner, where allowed).
        ::fchmod(fd, target.st_mode & 07777);
        [[maybe_unused]] const int owned = ::fchown(fd, target.st_uid, target.st_gid);
    }
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0 || temporary.Close() != 0 ||
        ::rename(temporaryName.c_str(), realName.c_str()) != 0) {
        throw FileFailure("Cannot write", fileName, errno);
    }
    temporary.Keep();
    SyncFolderOf(realName);
}

}  // namespace kurvo
