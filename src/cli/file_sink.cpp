// Checked writes through file descriptors, and files that appear whole.
#include "cli/file_sink.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <locale.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kulomir::cli {

namespace fs = std::filesystem;

std::string ReasonOf(int error) {
    // The C locale's words are English whatever the user's locale.
    static const locale_t english = ::newlocale(LC_ALL_MASK, "C", locale_t{});
    return english != locale_t{} ? ::strerror_l(error, english) : std::strerror(error);
}

namespace {

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// The permissions a new file gets: those of the file it replaces, or what
// the user's umask leaves of rw-rw-rw-.
mode_t ModeFor(const struct stat* replaced) {
    if (replaced != nullptr)
        return replaced->st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Syncs and closes `fd`; the errno of the first failure, or 0. A file system
// that cannot sync (EINVAL) is no failure.
int SyncAndClose(int fd) {
    int error = 0;
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        error = errno;
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    return error;
}

// A new temporary file beside `target`: its name, or nothing with errno set.
std::optional<std::string> MakeTemporary(const std::string& target, int& fd) {
    std::string name = FolderOf(target) + "/.kulomir-XXXXXX";
    fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    return name;
}

} // namespace

int WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return EIO;
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

qint64 FdDevice::writeData(const char* data, qint64 size) {
    if (errno_ != 0)
        return -1;
    errno_ = WriteAll(fd_, std::string_view(data, static_cast<std::size_t>(size)));
    if (errno_ != 0) {
        setErrorString(QString::fromStdString(ReasonOf(errno_)));
        return -1;
    }
    return size;
}

std::optional<std::string> FileSink::Open() {
    if (ToStandardOutput()) {
        if (std::fflush(standardOutput_) != 0)
            return ReasonOf(errno);
        fd_ = ::fileno(standardOutput_);
        ownsFd_ = false;
    } else {
        struct stat info {};
        const bool exists = ::stat(path_.c_str(), &info) == 0;
        if (exists && !S_ISREG(info.st_mode)) {
            // A device or a pipe is written in place, never replaced.
            fd_ = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
            if (fd_ < 0)
                return ReasonOf(errno);
        } else {
            // A link to a file replaces the file it leads to, not the link.
            std::error_code ec;
            target_ = exists ? fs::canonical(path_, ec).native() : path_;
            if (ec)
                target_ = path_;
            std::optional<std::string> temporary = MakeTemporary(target_, fd_);
            if (!temporary)
                return ReasonOf(errno);
            temporary_ = *temporary;
            if (::fchmod(fd_, ModeFor(exists ? &info : nullptr)) != 0) {
                const int error = errno;
                Discard();
                return ReasonOf(error);
            }
        }
        ownsFd_ = true;
    }
    device_.emplace(fd_);
    device_->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    return std::nullopt;
}

std::optional<std::string> FileSink::Commit() {
    int error = device_ ? device_->FailedErrno() : EBADF;
    if (ToStandardOutput() || !ownsFd_) {
        return error == 0 ? std::nullopt : std::optional<std::string>(ReasonOf(error));
    }
    if (temporary_.empty()) {
        if (::close(fd_) != 0 && error == 0 && errno != EINTR)
            error = errno;
        fd_ = -1;
        return error == 0 ? std::nullopt : std::optional<std::string>(ReasonOf(error));
    }
    if (error == 0)
        error = SyncAndClose(fd_);
    else
        ::close(fd_);
    fd_ = -1;
    if (error == 0 && ::rename(temporary_.c_str(), target_.c_str()) != 0)
        error = errno;
    if (error != 0) {
        Discard();
        return ReasonOf(error);
    }
    temporary_.clear();
    return std::nullopt;
}

void FileSink::Discard() {
    if (fd_ >= 0 && ownsFd_)
        ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

std::optional<std::string> WriteWholeFile(const std::string& path, std::string_view data) {
    FileSink sink(path, nullptr);
    if (std::optional<std::string> error = sink.Open())
        return error;
    if (sink.Device().write(data.data(), static_cast<qint64>(data.size())) != static_cast<qint64>(data.size()))
        return sink.Device().errorString().toStdString();
    return sink.Commit();
}

} // namespace kulomir::cli
