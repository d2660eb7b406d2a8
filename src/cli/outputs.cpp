// The renderer's outputs, one FrameOutput each (PNG frames, trace, GIF,
// event log, plot), and what they share: the checks of the places they will
// write, before anything is written, and OutputFile, the file that appears
// whole or not at all.
#include "cli/outputs.h"

#include "cli/trace.h"
#include "core/event_log.h"
#include "paint/frame.h"

#include <QBuffer>
#include <QByteArray>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kulomir::cli {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kTraceChunk = 1 << 16;

// Built by appending: GCC 12 at -O3 warns of an overlapping copy (a false
// -Wrestrict) in the inlined operator+ chain.
std::string Quoted(const fs::path& path) {
    const std::string& name = path.native();
    std::string text;
    text.reserve(name.size() + 2);
    text.push_back('\'');
    text.append(name);
    text.push_back('\'');
    return text;
}

bool CanWriteInto(const fs::path& folder) { return ::access(folder.c_str(), W_OK | X_OK) == 0; }
bool CanWrite(const fs::path& file) { return ::access(file.c_str(), W_OK) == 0; }

fs::file_status StatusOf(const fs::path& path) {
    std::error_code ec;
    return fs::status(path, ec);
}

// The folder a new file or folder at `path` would be made in: the nearest
// ancestor that exists. Empty when that ancestor is not a folder.
std::optional<fs::path> NearestExistingFolder(const fs::path& path) {
    std::error_code ec;
    fs::path p = fs::absolute(path, ec).lexically_normal();
    if (!p.has_filename())
        p = p.parent_path();
    fs::path ancestor = p.parent_path();
    while (!fs::exists(StatusOf(ancestor)) && ancestor.has_relative_path())
        ancestor = ancestor.parent_path();
    if (!fs::is_directory(StatusOf(ancestor)))
        return std::nullopt;
    return ancestor;
}

std::string FolderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// The frame number of "frame-0012.png", if the name has that form.
std::optional<long long> FrameNumberOf(std::string_view name) {
    constexpr std::string_view prefix = "frame-";
    constexpr std::string_view suffix = ".png";
    if (!name.starts_with(prefix) || !name.ends_with(suffix))
        return std::nullopt;
    const std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    if (digits.empty() || digits.size() > 18 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoll(std::string(digits));
}

// What is not a file nor a device nor a pipe cannot take an output.
std::optional<std::string> WhatIsNotWritable(const fs::file_status& status) {
    if (fs::is_socket(status))
        return "a socket";
    if (fs::is_block_file(status))
        return "a block device";
    return std::nullopt;
}

// An output file: refused when it exists without `force`, when it is a
// folder or a socket, when its name is too long for its folder, or when it
// or its folder cannot be written.
Error CheckFile(const std::string& option, const std::string& name, bool force) {
    const fs::path path(name);
    const fs::file_status status = StatusOf(path);
    if (fs::is_directory(status))
        return option + ": " + Quoted(path) + " is a folder";
    if (const std::optional<std::string> what = WhatIsNotWritable(status))
        return option + ": cannot write " + Quoted(path) + ": it is " + *what;
    if (fs::is_regular_file(status)) {
        if (!force)
            return option + ": " + Quoted(path) + " already exists; add --force to overwrite";
        if (!CanWrite(path))
            return option + ": cannot overwrite " + Quoted(path) + ": " + ReasonOf(errno);
    } else if (fs::exists(status)) {
        if (!CanWrite(path))
            return option + ": cannot write " + Quoted(path) + ": " + ReasonOf(errno);
        return std::nullopt;
    }
    // A new file, or a replacement, is made in its folder and renamed.
    const fs::path folder = FolderOf(name);
    const fs::file_status folderStatus = StatusOf(folder);
    if (!fs::is_directory(folderStatus))
        return option + ": cannot write " + Quoted(path) + ": " + Quoted(folder) +
               (fs::exists(folderStatus) ? " is not a folder" : " does not exist");
    if (!CanWriteInto(folder))
        return option + ": cannot write " + Quoted(path) + ": no write permission in " + Quoted(folder);
    errno = 0;
    const long nameMax = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    const std::size_t nameLength = path.filename().native().size();
    if ((nameMax > 0 && nameLength > static_cast<std::size_t>(nameMax)) || name.size() >= PATH_MAX)
        return option + ": cannot write " + Quoted(path) + ": " + ReasonOf(ENAMETOOLONG);
    return std::nullopt;
}

// Where an output will land, to compare outputs with each other.
struct Place {
    std::string option;
    std::string given;                               // the name as given
    fs::path path;                                   // canonical, as far as it exists
    std::optional<std::pair<dev_t, ino_t>> existing; // an existing file's identity
    bool device = false;                             // a character device (/dev/null) may be shared
};

Place PlaceOf(const std::string& option, const std::string& name) {
    Place place;
    place.option = option;
    place.given = name;
    std::error_code ec;
    struct stat info {};
    if (::stat(name.c_str(), &info) == 0) {
        place.existing = std::make_pair(info.st_dev, info.st_ino);
        place.device = S_ISCHR(info.st_mode);
        place.path = fs::canonical(name, ec);
    }
    if (!place.existing || ec)
        place.path = fs::weakly_canonical(fs::absolute(name, ec), ec);
    return place;
}

} // namespace

Error CheckSeparatePlaces(const std::vector<PlannedFile>& files, const std::optional<std::string>& pngFolder,
                          long long lastFrame) {
    std::vector<Place> places;
    const PlannedFile* standardOutput = nullptr;
    for (const PlannedFile& file : files) {
        if (file.path == "-") {
            if (standardOutput != nullptr)
                return file.option + ": standard output is also the output of " + standardOutput->option;
            standardOutput = &file;
            continue;
        }
        Place place = PlaceOf(file.option, file.path);
        for (const Place& other : places) {
            if (place.device || other.device)
                continue;
            if ((place.existing && place.existing == other.existing) || place.path == other.path)
                return file.option + ": " + Quoted(file.path) + " is the same file as the output of " + other.option;
        }
        places.push_back(std::move(place));
    }
    if (!pngFolder)
        return std::nullopt;

    // The frames the folder will hold: those there now, by identity, and
    // every name of the run, by path.
    std::error_code ec;
    const fs::path folder = fs::weakly_canonical(fs::absolute(*pngFolder, ec), ec);
    std::vector<std::pair<dev_t, ino_t>> frames;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        struct stat info {};
        if (PngOutput::FrameOf(it->path().filename().native(), lastFrame) && ::stat(it->path().c_str(), &info) == 0)
            frames.emplace_back(info.st_dev, info.st_ino);
    }
    for (const Place& place : places) {
        if (place.device)
            continue;
        const bool sameAsFolder = place.path == folder;
        const bool inFolder = place.path.parent_path() == folder &&
                              PngOutput::FrameOf(place.path.filename().native(), lastFrame).has_value();
        const bool sameAsFrame =
            place.existing && std::find(frames.begin(), frames.end(), *place.existing) != frames.end();
        if (sameAsFolder)
            return place.option + ": " + Quoted(place.given) + " is the folder of --png";
        if (inFolder || sameAsFrame)
            return place.option + ": " + Quoted(place.given) + " is one of the frames of --png";
    }
    return std::nullopt;
}

// ---- PNG frames -----------------------------------------------------------

std::string PngOutput::FileName(long long frame, long long lastFrame) {
    const int width = std::max<int>(4, static_cast<int>(std::to_string(lastFrame).size()));
    std::string number = std::to_string(frame);
    if (static_cast<int>(number.size()) < width)
        number.insert(0, static_cast<std::size_t>(width) - number.size(), '0');
    return "frame-" + number + ".png";
}

std::optional<long long> PngOutput::FrameOf(std::string_view name, long long lastFrame) {
    const std::optional<long long> frame = FrameNumberOf(name);
    if (!frame || *frame > lastFrame || FileName(*frame, lastFrame) != name)
        return std::nullopt;
    return frame;
}

Error PngOutput::Check(bool force) const {
    const fs::path folder(folder_);
    const fs::file_status status = StatusOf(folder);
    if (!fs::exists(status)) {
        const std::optional<fs::path> parent = NearestExistingFolder(folder);
        if (!parent)
            return "--png: cannot create folder " + Quoted(folder) + ": a part of the path is not a folder";
        if (!CanWriteInto(*parent))
            return "--png: cannot create folder " + Quoted(folder) + ": no write permission in " + Quoted(*parent);
        return std::nullopt;
    }
    if (!fs::is_directory(status))
        return "--png: " + Quoted(folder) + " exists and is not a folder";
    if (!CanWriteInto(folder))
        return "--png: cannot write into " + Quoted(folder) + ": " + ReasonOf(errno);

    // Only the names this run would write count; other files stay alone.
    std::error_code ec;
    std::vector<std::string> clashes;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!FrameOf(name, lastFrame_))
            continue;
        if (!it->is_regular_file())
            return "--png: " + Quoted(it->path()) + " is in the way and is not a file";
        if (force && !CanWrite(it->path()))
            return "--png: cannot overwrite " + Quoted(it->path()) + ": " + ReasonOf(errno);
        clashes.push_back(name);
    }
    if (ec)
        return "--png: cannot read folder " + Quoted(folder) + ": " + ec.message();
    if (!clashes.empty() && !force) {
        std::sort(clashes.begin(), clashes.end());
        std::string message = "--png: " + Quoted(folder / clashes.front()) + " already exists";
        if (clashes.size() > 1)
            message += " (and " + std::to_string(clashes.size() - 1) + " more frames)";
        return message + "; add --force to overwrite";
    }
    return std::nullopt;
}

Error PngOutput::Begin() {
    // The missing folders, made from the outside in and remembered, so that
    // Abort can take them back.
    std::vector<fs::path> missing;
    for (fs::path p = fs::path(folder_).lexically_normal(); !p.empty() && !fs::exists(StatusOf(p));
         p = p.parent_path()) {
        missing.push_back(p);
        if (p == p.parent_path())
            break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (::mkdir(it->c_str(), 0777) != 0 && errno != EEXIST) {
            const int error = errno;
            Abort();
            return "--png: cannot create folder " + Quoted(folder_) + ": " + ReasonOf(error);
        }
        created_.push_back(it->native());
    }
    // A file made and removed again: the folder takes new files.
    std::string probe = (fs::path(folder_) / ".kulomir-XXXXXX").native();
    const int fd = ::mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        Abort();
        return "--png: cannot write into " + Quoted(folder_) + ": " + ReasonOf(error);
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return std::nullopt;
}

void PngOutput::Abort() {
    for (auto it = created_.rbegin(); it != created_.rend(); ++it)
        ::rmdir(it->c_str());
    created_.clear();
}

Error PngOutput::Write(long long frame, const TSimState&, const StepEvents&, const QImage* picture) {
    const fs::path path = fs::path(folder_) / FileName(frame, lastFrame_);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture->save(&buffer, "PNG"))
        return "--png: cannot make the picture of " + Quoted(path);
    if (std::optional<std::string> error =
            WriteWholeFile(path.native(), std::string_view(bytes.constData(), bytes.size())))
        return "--png: cannot write " + Quoted(path) + ": " + *error;
    return std::nullopt;
}

// ---- CSV trace ------------------------------------------------------------

TraceOutput::TraceOutput(std::string path, std::FILE* standardOutput, QString decimalSeparator)
    : file_("--trace", std::move(path), standardOutput), decimalSeparator_(std::move(decimalSeparator)) {}

TraceOutput::~TraceOutput() = default; // an uncommitted file is removed

Error TraceOutput::Check(bool force) const { return file_.Check(force); }

Error TraceOutput::Begin() {
    buffer_.reserve(kTraceChunk + 256);
    buffer_ = TraceHeader();
    return file_.Open();
}

const std::string& TraceOutput::TextFor(CachedText& cache, int ball, double velocity, std::int32_t vscale) {
    // Compared as bits: -0.0 and 0.0 are told apart, like the painter would.
    if (!cache.valid || std::memcmp(&cache.velocity, &velocity, sizeof velocity) != 0) {
        cache.text = VelocityText(ball, velocity, vscale, decimalSeparator_).toStdString();
        cache.velocity = velocity;
        cache.valid = true;
    }
    return cache.text;
}

Error TraceOutput::Write(long long frame, const TSimState& s, const StepEvents&, const QImage*) {
    // vscale never changes after a reset, so it is not part of the cache key.
    AppendTraceRow(buffer_, frame, s, TextFor(text1_, 1, s.v1, s.vscale), TextFor(text2_, 2, s.v2, s.vscale));
    if (buffer_.size() >= kTraceChunk)
        return Flush();
    return std::nullopt;
}

Error TraceOutput::Flush() {
    QIODevice& device = file_.Device();
    const bool written =
        device.write(buffer_.data(), static_cast<qint64>(buffer_.size())) == static_cast<qint64>(buffer_.size());
    buffer_.clear();
    if (!written)
        return "--trace: cannot write " + file_.Shown() + ": " + device.errorString().toStdString();
    return std::nullopt;
}

Error TraceOutput::Finish() {
    if (Error error = Flush())
        return error;
    return file_.Commit();
}

// ---- Whole files ----------------------------------------------------------

Error OutputFile::Check(bool force) const {
    if (path_ == "-") {
        if (standardOutput_ == nullptr)
            return option_ + ": '-' (standard output) is not possible here; give a file name";
        return std::nullopt;
    }
    return CheckFile(option_, path_, force);
}

std::string OutputFile::Shown() const { return path_ == "-" ? std::string("standard output") : Quoted(path_); }

Error OutputFile::Open() {
    if (std::optional<std::string> error = sink_.Open())
        return option_ + ": cannot write " + Shown() + ": " + *error;
    return std::nullopt;
}

Error OutputFile::Commit() {
    if (std::optional<std::string> error = sink_.Commit())
        return option_ + ": cannot write " + Shown() + ": " + *error;
    return std::nullopt;
}

// ---- GIF --------------------------------------------------------------------

Error GifOutput::Begin() {
    if (Error error = file_.Open())
        return error;
    writer_ = std::make_unique<GifWriter>(file_.Device());
    return std::nullopt;
}

Error GifOutput::Write(long long frame, const TSimState&, const StepEvents&, const QImage* picture) {
    if (frame < from_)
        return std::nullopt;
    if (ExportError error = writer_->AddFrame(*picture))
        return "--gif: cannot write " + file_.Shown() + ": " + WithReason(*error);
    return std::nullopt;
}

Error GifOutput::Finish() {
    if (ExportError error = writer_->Finish())
        return "--gif: cannot write " + file_.Shown() + ": " + WithReason(*error);
    return file_.Commit();
}

std::string GifOutput::WithReason(const std::string& error) {
    const QString reason = file_.Device().errorString();
    return reason.isEmpty() || reason == QStringLiteral("Unknown error") ? error : reason.toStdString();
}

// ---- Event log --------------------------------------------------------------

Error LogOutput::Begin() {
    buffer_ = EventLogHeader();
    return file_.Open();
}

Error LogOutput::Write(long long frame, const TSimState& s, const StepEvents& events, const QImage*) {
    AppendEventRows(buffer_, frame, s, events);
    if (buffer_.size() >= kTraceChunk)
        return Flush();
    return std::nullopt;
}

Error LogOutput::Flush() {
    QIODevice& device = file_.Device();
    const bool written =
        device.write(buffer_.data(), static_cast<qint64>(buffer_.size())) == static_cast<qint64>(buffer_.size());
    buffer_.clear();
    if (!written)
        return "--log: cannot write " + file_.Shown() + ": " + device.errorString().toStdString();
    return std::nullopt;
}

Error LogOutput::Finish() {
    if (Error error = Flush())
        return error;
    return file_.Commit();
}

// ---- Plot -------------------------------------------------------------------

Error PlotOutput::Write(long long frame, const TSimState& s, const StepEvents& events, const QImage*) {
    // Frame 0 is the picture before Start: its state holds the parameters.
    if (!parameters_)
        parameters_ = PlotParametersOf(s, run_);
    recorder_.Add(frame, s, &events);
    return std::nullopt;
}

Error PlotOutput::Finish() {
    // Drawn in memory and written in one go: the file's write is checked
    // here, and libpng has no failed write of its own to complain about.
    const PlotFormat format = PlotFormatForPath(file_.Path()).value_or(PlotFormat::Svg);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (ExportError error =
            WritePlot(buffer, format, recorder_, parameters_.value_or(PlotParameters{}), decimalSeparator_, catalogue_))
        return "--plot: " + file_.Shown() + ": " + *error;
    QIODevice& device = file_.Device();
    if (device.write(bytes) != bytes.size())
        return "--plot: cannot write " + file_.Shown() + ": " + device.errorString().toStdString();
    return file_.Commit();
}

} // namespace kulomir::cli
