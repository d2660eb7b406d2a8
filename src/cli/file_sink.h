// Files written through the system's calls, under the exact bytes of their
// names (a name need not be UTF-8), with every write, flush and close
// checked, and a file that takes its name only once all of it is on disk.
#pragma once

#include <QIODevice>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace kulomir::cli {

// Why a call failed, for its errno, in the language of the renderer's
// messages: the system's words in English, whatever the user's locale.
std::string ReasonOf(int error);

// A write-only, unbuffered device over a file descriptor it does not own.
// A failed write keeps the system's reason (errno) for the message.
class FdDevice final : public QIODevice {
  public:
    explicit FdDevice(int fd) : fd_(fd) {}
    bool isSequential() const override { return true; }
    // The reason of the first failed write, 0 while none failed.
    int FailedErrno() const { return errno_; }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

  private:
    int fd_;
    int errno_ = 0;
};

// Writes all of `data` to `fd`, again after an interruption or a short
// write. Returns 0 or the errno of the failure.
int WriteAll(int fd, std::string_view data);

// One output file. A regular file (new, or replaced with --force) is written
// to a temporary file in the same folder that takes the name in Commit; a
// device (/dev/null) or a pipe is written in place; "-" is standard output.
// Whatever is not committed is removed when the sink goes.
class FileSink {
  public:
    // `standardOutput`: the stream "-" stands for.
    FileSink(std::string path, std::FILE* standardOutput) : path_(std::move(path)), standardOutput_(standardOutput) {}
    ~FileSink() { Discard(); }
    FileSink(const FileSink&) = delete;
    FileSink& operator=(const FileSink&) = delete;

    // Opens the temporary file or the device. The reason when it cannot.
    std::optional<std::string> Open();
    QIODevice& Device() { return *device_; }
    // Flushes, syncs and closes the file and gives it its name.
    std::optional<std::string> Commit();
    // Removes an uncommitted temporary file.
    void Discard();

    bool ToStandardOutput() const { return path_ == "-"; }

  private:
    std::string path_;
    std::FILE* standardOutput_;
    std::string target_;    // the file the name leads to (a link followed)
    std::string temporary_; // empty when written in place
    int fd_ = -1;
    bool ownsFd_ = false;
    std::optional<FdDevice> device_;
};

// Writes `data` whole as the file `path`, through a temporary file in the
// same folder. The reason when it cannot; then nothing is left at `path`
// that was not there before.
std::optional<std::string> WriteWholeFile(const std::string& path, std::string_view data);

} // namespace kulomir::cli
