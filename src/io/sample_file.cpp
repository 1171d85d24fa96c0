#include "io/sample_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/floating_point_error.h"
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
    return CommandFailure(std::string(action) + " file \"" + fileName + "\". " +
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
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

  private:
    int fd_;
};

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
    // Non-blocking, so that a FIFO without a reader fails at once instead of freezing the window.
    FileDescriptor file(
        ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666));
    if (file.get() < 0) {
        throw FileFailure("Cannot create", fileName, errno);
    }
    const std::string bytes = JoinLines(lines);
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(file.get(), bytes.data() + written, bytes.size() - written);
        if (put >= 0) {
            written += static_cast<std::size_t>(put);
        } else if (errno != EINTR) {
            throw FileFailure("Cannot write", fileName, errno);
        }
    }
    if (file.Close() != 0 && errno != EINTR) {
        throw FileFailure("Cannot write", fileName, errno);
    }
}

}  // namespace kurvo
