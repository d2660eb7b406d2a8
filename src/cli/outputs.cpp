// PNG frames and the CSV trace, checked before and written whole.
#include "outputs.h"

#include "event_log.h"
#include "frame.h"
#include "trace.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace kulomir::cli {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kTraceChunk = 1 << 16;

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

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

// An output file: refused when it exists without `force`, when it is a
// folder, or when it or its folder cannot be written.
Error CheckFile(const std::string& option, const std::string& name, bool force) {
    const fs::path path(name);
    const fs::file_status status = StatusOf(path);
    if (fs::is_directory(status))
        return option + ": " + Quoted(path) + " is a folder";
    if (fs::is_regular_file(status)) {
        if (!force)
            return option + ": " + Quoted(path) + " already exists; add --force to overwrite";
        if (!CanWrite(path))
            return option + ": cannot overwrite " + Quoted(path) + ": " + std::strerror(errno);
    } else if (fs::exists(status)) {
        if (!CanWrite(path))
            return option + ": cannot write " + Quoted(path) + ": " + std::strerror(errno);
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
    return std::nullopt;
}

} // namespace

// ---- PNG frames -----------------------------------------------------------

std::string PngOutput::FileName(long long frame, long long lastFrame) {
    const int width = std::max<int>(4, static_cast<int>(std::to_string(lastFrame).size()));
    std::string number = std::to_string(frame);
    if (static_cast<int>(number.size()) < width)
        number.insert(0, static_cast<std::size_t>(width) - number.size(), '0');
    return "frame-" + number + ".png";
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
        return "--png: cannot write into " + Quoted(folder) + ": " + std::strerror(errno);

    // Only the names this run would write count; other files stay alone.
    std::error_code ec;
    std::vector<std::string> clashes;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::optional<long long> frame = FrameNumberOf(name);
        if (!frame || *frame > lastFrame_ || FileName(*frame, lastFrame_) != name)
            continue;
        if (!it->is_regular_file())
            return "--png: " + Quoted(it->path()) + " is in the way and is not a file";
        if (force && !CanWrite(it->path()))
            return "--png: cannot overwrite " + Quoted(it->path()) + ": " + std::strerror(errno);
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
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec)
        return "--png: cannot create folder " + Quoted(folder_) + ": " + ec.message();
    return std::nullopt;
}

Error PngOutput::Write(long long frame, const TSimState&, const StepEvents&, const QImage* picture) {
    const fs::path path = fs::path(folder_) / FileName(frame, lastFrame_);
    QSaveFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::WriteOnly) || !picture->save(&file, "PNG") || !file.commit())
        return "--png: cannot write " + Quoted(path) + ": " + file.errorString().toStdString();
    return std::nullopt;
}

// ---- CSV trace ------------------------------------------------------------

TraceOutput::TraceOutput(std::string path, std::FILE* standardOutput, QString decimalSeparator)
    : toStandardOutput_(path == "-"), file_("--trace", std::move(path)), standardOutput_(standardOutput),
      decimalSeparator_(std::move(decimalSeparator)) {}

TraceOutput::~TraceOutput() = default; // an uncommitted save file is discarded

Error TraceOutput::Check(bool force) const {
    if (toStandardOutput_)
        return std::nullopt;
    return file_.Check(force);
}

Error TraceOutput::Begin() {
    buffer_.reserve(kTraceChunk + 256);
    buffer_ = TraceHeader();
    if (toStandardOutput_)
        return std::nullopt;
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
    bool written = true;
    if (toStandardOutput_) {
        written = std::fwrite(buffer_.data(), 1, buffer_.size(), standardOutput_) == buffer_.size();
    } else {
        written = file_.Device().write(buffer_.data(), static_cast<qint64>(buffer_.size())) ==
                  static_cast<qint64>(buffer_.size());
    }
    buffer_.clear();
    if (!written)
        return "--trace: cannot write " + Quoted(file_.Path()) +
               (toStandardOutput_ ? std::string(" (standard output)") : "");
    return std::nullopt;
}

Error TraceOutput::Finish() {
    if (Error error = Flush())
        return error;
    if (toStandardOutput_) {
        if (std::fflush(standardOutput_) != 0 || std::ferror(standardOutput_))
            return std::string("--trace: cannot write to standard output");
        return std::nullopt;
    }
    return file_.Commit();
}

// ---- Whole files ----------------------------------------------------------

Error OutputFile::Check(bool force) const { return CheckFile(option_, path_, force); }

Error OutputFile::Open() {
    const QString name = QString::fromStdString(path_);
    const fs::file_status status = StatusOf(path_);
    QFileDevice* device = nullptr;
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        directFile_ = std::make_unique<QFile>(name);
        device = directFile_.get();
    } else {
        saveFile_ = std::make_unique<QSaveFile>(name);
        device = saveFile_.get();
    }
    if (!device->open(QIODevice::WriteOnly))
        return option_ + ": cannot write " + Quoted(path_) + ": " + device->errorString().toStdString();
    return std::nullopt;
}

QIODevice& OutputFile::Device() {
    return saveFile_ ? static_cast<QIODevice&>(*saveFile_) : static_cast<QIODevice&>(*directFile_);
}

Error OutputFile::Commit() {
    if (saveFile_ && !saveFile_->commit())
        return option_ + ": cannot write " + Quoted(path_) + ": " + saveFile_->errorString().toStdString();
    if (directFile_) {
        directFile_->close();
        if (directFile_->error() != QFileDevice::NoError)
            return option_ + ": cannot write " + Quoted(path_) + ": " + directFile_->errorString().toStdString();
    }
    return std::nullopt;
}

// ---- GIF --------------------------------------------------------------------

Error GifOutput::Begin() {
    if (Error error = file_.Open())
        return error;
    writer_ = std::make_unique<GifWriter>(file_.Device());
    return std::nullopt;
}

Error GifOutput::Write(long long, const TSimState&, const StepEvents&, const QImage* picture) {
    if (ExportError error = writer_->AddFrame(*picture))
        return "--gif: " + Quoted(file_.Path()) + ": " + *error;
    return std::nullopt;
}

Error GifOutput::Finish() {
    if (ExportError error = writer_->Finish())
        return "--gif: " + Quoted(file_.Path()) + ": " + *error;
    return file_.Commit();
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
    const bool written = device.write(buffer_.data(), static_cast<qint64>(buffer_.size())) ==
                         static_cast<qint64>(buffer_.size());
    buffer_.clear();
    if (!written)
        return "--log: cannot write " + Quoted(file_.Path()) + ": " + device.errorString().toStdString();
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
        parameters_ = PlotParametersOf(s);
    recorder_.Add(frame, s, &events);
    return std::nullopt;
}

Error PlotOutput::Finish() {
    if (Error error = file_.Open())
        return error;
    const PlotFormat format = PlotFormatForPath(file_.Path()).value_or(PlotFormat::Svg);
    if (ExportError error =
            WritePlot(file_.Device(), format, recorder_, parameters_.value_or(PlotParameters{}), decimalSeparator_))
        return "--plot: " + Quoted(file_.Path()) + ": " + *error;
    return file_.Commit();
}

} // namespace kulomir::cli
