// The core as the web page sees it (embind): the main window's model, whose
// commands carry the handlers' names and whose answers (the view, "Pomiary",
// the state) come back as plain JavaScript objects; the share through which
// a tick hands over the view and the drawing list as numbers on the heap;
// the events' rows; the windows' texts by id and which control shows which;
// the ranges of the track bars.
#include "core/catalogue.h"
#include "core/colors.h"
#include "core/full_screen.h"
#include "core/measurements.h"
#include "core/texts.h"
#include "core/window_model.h"
#include "page_catalogue.h"

#include <emscripten/bind.h>
#include <emscripten/em_macros.h>
#include <emscripten/val.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using emscripten::val;
using kulomir::ControlPositions;
using kulomir::DrawCall;
using kulomir::DrawOp;
using kulomir::MainWindowModel;
using kulomir::TextId;

const char* OpName(DrawOp op) {
    switch (op) {
    case DrawOp::SetPenColor:
        return "SetPenColor";
    case DrawOp::SetPenWidth:
        return "SetPenWidth";
    case DrawOp::SetBrushColor:
        return "SetBrushColor";
    case DrawOp::Rectangle:
        return "Rectangle";
    case DrawOp::Ellipse:
        return "Ellipse";
    case DrawOp::MoveTo:
        return "MoveTo";
    case DrawOp::LineTo:
        return "LineTo";
    case DrawOp::Polygon:
        return "Polygon";
    case DrawOp::SetFontHeight:
        return "SetFontHeight";
    case DrawOp::SetFontColor:
        return "SetFontColor";
    case DrawOp::TextOut:
        return "TextOut";
    }
    return "";
}

val ToJs(const std::vector<std::string>& texts) {
    val out = val::array();
    for (const std::string& text : texts)
        out.call<void>("push", text);
    return out;
}

// The record of the run: its frames (the renderer's numbering), its resets
// (a new run, even with as many rows as the old one), the cells of a row.
double Frame(const MainWindowModel& model) { return static_cast<double>(model.Record().Frame()); }
double Resets(const MainWindowModel& model) { return static_cast<double>(model.Record().Resets()); }
int EventCount(const MainWindowModel& model) { return static_cast<int>(model.EventCount()); }
val EventCells(const MainWindowModel& model, int row) {
    return row < 0 ? val::array() : ToJs(model.EventCells(static_cast<std::size_t>(row)));
}
// A part of the table's text (0 the clipboard's, 1 the spreadsheet's, 2 the
// renderer's): rows [first, first + count), after the head when first is 0.
std::string EventTextPart(const MainWindowModel& model, int form, int first, int count) {
    if (form < 0 || form > 2 || first < 0 || count < 0)
        return {};
    return model.EventTextPart(static_cast<kulomir::EventTextForm>(form), static_cast<std::size_t>(first),
                               static_cast<std::size_t>(count));
}

// The same part as the file's bytes (a Uint8Array of its own), for "Zapisz
// CSV...": as a string the spreadsheet's file would lose its byte order
// mark, which the browser's UTF-8 decoder drops.
val EventTextPartBytes(const MainWindowModel& model, int form, int first, int count) {
    const std::string part = EventTextPart(model, form, first, count);
    val bytes = val::global("Uint8Array").new_(part.size());
    bytes.call<void>(
        "set", val(emscripten::typed_memory_view(part.size(), reinterpret_cast<const unsigned char*>(part.data()))));
    return bytes;
}

using kulomir::PageCatalogue;

// `packed`: each Polish source text followed by its translation, as the
// page's catalogue holds them for the language `code`, all in one string
// and each ended by a NUL, so that the catalogue crosses from the page in
// one piece rather than as a property of an object per text.
void UsePageCatalogue(const std::string& code, const std::string& packed) {
    std::vector<std::pair<std::string_view, std::string_view>> translations;
    const std::string_view text(packed);
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t sourceEnd = text.find('\0', at);
        if (sourceEnd == std::string_view::npos)
            break;
        const std::size_t translationEnd = text.find('\0', sourceEnd + 1);
        if (translationEnd == std::string_view::npos)
            break;
        translations.emplace_back(text.substr(at, sourceEnd - at),
                                  text.substr(sourceEnd + 1, translationEnd - sourceEnd - 1));
        at = translationEnd + 1;
    }
    kulomir::Catalogue catalogue(kulomir::ParseLanguageValue(code).value_or(kulomir::Language::Polish));
    for (const std::string_view source : kulomir::CatalogueSources()) {
        for (const auto& [from, translation] : translations) {
            if (from != source)
                continue;
            catalogue.Add(source, translation);
            break;
        }
    }
    PageCatalogue() = std::move(catalogue);
}

// The language menu's entry, the same in every language, and each
// language's code and own name: {caption, languages: [{code, name}]}.
val LanguageMenu() {
    val out = val::object();
    out.set("caption", std::string(kulomir::kLanguageMenuCaption));
    val languages = val::array();
    for (const kulomir::Language language : kulomir::kLanguages) {
        val entry = val::object();
        entry.set("code", std::string(kulomir::LanguageCode(language)));
        entry.set("name", std::string(kulomir::LanguageOwnName(language)));
        languages.call<void>("push", entry);
    }
    out.set("languages", languages);
    return out;
}

std::string PageDecimalSeparator() { return std::string(PageCatalogue().DecimalSeparator()); }

std::string TextOf(int id) { return std::string(PageCatalogue().Text(static_cast<TextId>(id))); }

const char* RoleName(kulomir::TextRole role) {
    switch (role) {
    case kulomir::TextRole::Caption:
        return "Caption";
    case kulomir::TextRole::AccessibleName:
        return "AccessibleName";
    case kulomir::TextRole::AccessibleDescription:
        return "AccessibleDescription";
    case kulomir::TextRole::Hint:
        return "Hint";
    }
    return "";
}

// FormTexts(form), 1 to 4: {control, role, text}; the page
// has no mnemonics, so its captions come without them.
val ControlTexts(int form) {
    val out = val::array();
    for (const kulomir::ControlText& t : kulomir::FormTexts(form)) {
        const std::string_view text = PageCatalogue().Text(t.text);
        val row = val::object();
        row.set("control", std::string(t.control));
        row.set("role", val(RoleName(t.role)));
        row.set("text", t.role == kulomir::TextRole::Caption ? kulomir::MnemonicFree(text) : std::string(text));
        out.call<void>("push", row);
    }
    return out;
}

val TempoEntries() {
    val out = val::array();
    for (TextId id : kulomir::kTempoEntries)
        out.call<void>("push", TextOf(static_cast<int>(id)));
    return out;
}

val EventTableHeadings() { return ToJs(kulomir::EventTableHeadings(PageCatalogue())); }

// The widest cell of each of the table's columns, for their widths.
val EventTableWidestCells() {
    return ToJs(kulomir::EventTableWidestCells(PageCatalogue().DecimalSeparator(), PageCatalogue()));
}

// The texts the page shows outside the control tables, by their ids:
// the messages of Kopiuj, the saved file's name, the events' scroll box,
// the line of a fault and of a full record.
val TextIds() {
    val out = val::object();
    out.set("CopyDone", static_cast<int>(TextId::CopyDone));
    out.set("CopyFailed", static_cast<int>(TextId::CopyFailed));
    out.set("CopyProgress", static_cast<int>(TextId::CopyProgress));
    out.set("SaveProgress", static_cast<int>(TextId::SaveProgress));
    out.set("SaveFileName", static_cast<int>(TextId::SaveFileName));
    out.set("EventsName", static_cast<int>(TextId::EventsName));
    out.set("ProgramError", static_cast<int>(TextId::ProgramError));
    out.set("RecordFull", static_cast<int>(TextId::RecordFull));
    return out;
}

ControlPositions DefaultPositions() { return {}; }

// The full-screen command of the Pomoc menu: {shown, caption}.
val FullScreenCommand(bool available, bool active) {
    const kulomir::FullScreenCommandView view = kulomir::FullScreenCommand(available, active);
    val out = val::object();
    out.set("shown", view.shown);
    out.set("caption", TextOf(static_cast<int>(view.caption)));
    return out;
}

// What a tick hands the page, without objects: after each command the page
// asks the share to take the model's view (and "Pomiary"'s, while that is
// open) and reads numbers from the wasm heap, where the share keeps them
// at a fixed place: the view's numbers, a serial for each text (moved when
// the text changes, so that the page fetches a text only then), and the
// drawing list as rows of numbers whose texts are indices into a small
// table that changes when a velocity text does. The page reads them with
// typed arrays on the heap and writes its elements only where a number or
// a serial moved. Which text is which, where each number stands and what a
// row holds are said once, by PageShareLayout().
enum PageWord : int {
    // The main window (Take).
    kWordFrameSerial,
    kWordSuwakv1,
    kWordSuwakv2,
    kWordSuwakm1,
    kWordSuwakm2,
    kWordCbox1,
    kWordParameterControlsEnabled,
    kWordStatus,
    kWordTimerEnabled,
    kWordTimerIntervalMs,
    kWordEnded,
    kWordFrameAddress, // byte address of the drawing list's first row
    kWordFrameCount,   // its rows
    kWordFrameTextsSerial,
    // "Pomiary" (TakePomiary).
    kWordKrokEnabled,
    kWordTempoEntry,
    kWordStopAtCollision,
    kWordCentreOfMass,
    kWordNoWalls,
    kWordNoWallsEnabled,
    kWordWallPushShown,
    kWordResets, // the record's resets and rows, for the events table
    kWordEventCount,
    kWordBarSerials,                       // one per bar, moved when its value, scale or text changed
    kWordTextSerials = kWordBarSerials + 6 // one per PageText
};

// The texts of the two windows the share keeps, by their serials.
enum PageText : int {
    kTextLabel2,
    kTextLabel4,
    kTextLabel6,
    kTextLabel8,
    kTextPictureDescription,
    kTextBar1, // the six bars' values as written, p1 .. E
    kTextWallPush = kTextBar1 + 6,
    kTextRecordFull,
    kTextCount
};

constexpr int kWordCount = static_cast<int>(kWordTextSerials) + static_cast<int>(kTextCount);

// Doubles: the bars' values, then their scales.
constexpr int kDoubleBarValues = 0;
constexpr int kDoubleBarScales = 6;
constexpr int kDoubleCount = 12;

// One row of the drawing list: its DrawOp, x1, y1, x2, y2, colour, point
// count, three points, and the index of its text (-1 for none).
enum FrameColumn : int {
    kColumnOp,
    kColumnX1,
    kColumnY1,
    kColumnX2,
    kColumnY2,
    kColumnColor,
    kColumnPointCount,
    kColumnPoints,
    kColumnText = kColumnPoints + 6,
    kFrameStride
};

class PageShare {
  public:
    explicit PageShare(MainWindowModel& model) : model_(&model) {}

    MainWindowModel& Model() { return *model_; }

    // Byte addresses of the numbers, of the doubles and of the share itself
    // (which the page hands to the exported functions below).
    double WordsAddress() const { return static_cast<double>(reinterpret_cast<std::uintptr_t>(words_.data())); }
    double DoublesAddress() const { return static_cast<double>(reinterpret_cast<std::uintptr_t>(doubles_.data())); }
    double Address() const { return static_cast<double>(reinterpret_cast<std::uintptr_t>(this)); }

    std::string Text(int which) const {
        return which >= 0 && which < kTextCount ? texts_[static_cast<std::size_t>(which)] : std::string();
    }
    std::string FrameText(int index) const {
        return index >= 0 && static_cast<std::size_t>(index) < frameTexts_.size()
                   ? frameTexts_[static_cast<std::size_t>(index)]
                   : std::string();
    }

    // The main window's view and, when its frame moved, the drawing list.
    void Take() {
        const kulomir::MainWindowView& view = model_->View();
        words_[kWordFrameSerial] = static_cast<std::int32_t>(view.frameSerial);
        words_[kWordSuwakv1] = view.positions.suwakv1;
        words_[kWordSuwakv2] = view.positions.suwakv2;
        words_[kWordSuwakm1] = view.positions.suwakm1;
        words_[kWordSuwakm2] = view.positions.suwakm2;
        words_[kWordCbox1] = view.positions.cbox1;
        words_[kWordParameterControlsEnabled] = view.parameterControlsEnabled ? 1 : 0;
        words_[kWordStatus] = static_cast<std::int32_t>(view.status);
        words_[kWordTimerEnabled] = view.timerEnabled ? 1 : 0;
        words_[kWordTimerIntervalMs] = view.timerIntervalMs;
        words_[kWordEnded] = view.ended ? 1 : 0;
        Keep(kTextLabel2, view.label2);
        Keep(kTextLabel4, view.label4);
        Keep(kTextLabel6, view.label6);
        Keep(kTextLabel8, view.label8);
        Keep(kTextPictureDescription, view.pictureDescription);
        if (!framed_ || view.frameSerial != frameSerial_) {
            framed_ = true;
            frameSerial_ = view.frameSerial;
            TakeFrame(model_->FrameCalls());
        }
    }

    // What "Pomiary" shows besides its rows, and how many rows there are.
    void TakePomiary() {
        const kulomir::PomiaryView view = model_->Pomiary();
        for (std::size_t i = 0; i < view.bars.size(); ++i) {
            const bool text = Keep(kTextBar1 + static_cast<int>(i), view.bars[i].text);
            const bool value = KeepDouble(kDoubleBarValues + i, view.bars[i].value);
            const bool scale = KeepDouble(kDoubleBarScales + i, view.bars[i].scale);
            std::int32_t& serial = words_[kWordBarSerials + i];
            if (text || value || scale || serial == 0)
                ++serial;
        }
        words_[kWordKrokEnabled] = view.krokEnabled ? 1 : 0;
        words_[kWordTempoEntry] = view.tempoEntry;
        words_[kWordStopAtCollision] = view.stopAtCollision ? 1 : 0;
        words_[kWordCentreOfMass] = view.centreOfMass ? 1 : 0;
        words_[kWordNoWalls] = view.noWalls ? 1 : 0;
        words_[kWordNoWallsEnabled] = view.noWallsEnabled ? 1 : 0;
        words_[kWordWallPushShown] = view.wallPush.shown ? 1 : 0;
        Keep(kTextWallPush, view.wallPush.text);
        Keep(kTextRecordFull, view.recordFull);
        words_[kWordResets] = static_cast<std::int32_t>(model_->Record().Resets());
        words_[kWordEventCount] = static_cast<std::int32_t>(model_->EventCount());
    }

  private:
    // The text as the share holds it; its serial moves when it changed.
    // Whether it did.
    bool Keep(int which, const std::string& text) {
        std::string& kept = texts_[static_cast<std::size_t>(which)];
        if (kept == text && words_[kWordTextSerials + which] != 0)
            return false;
        kept = text;
        ++words_[kWordTextSerials + which];
        return true;
    }

    // A double as the share holds it, and whether it changed: bit for bit,
    // so that a value the page would write otherwise (-0, NaN) counts too.
    bool KeepDouble(std::size_t place, double value) {
        double& kept = doubles_[place];
        if (std::memcmp(&kept, &value, sizeof value) == 0)
            return false;
        kept = value;
        return true;
    }

    void TakeFrame(const std::vector<DrawCall>& calls) {
        frame_.resize(calls.size() * kFrameStride);
        std::size_t texts = 0;
        bool textsChanged = false;
        std::int32_t* row = frame_.data();
        for (const DrawCall& call : calls) {
            row[kColumnOp] = static_cast<std::int32_t>(call.op);
            row[kColumnX1] = call.x1;
            row[kColumnY1] = call.y1;
            row[kColumnX2] = call.x2;
            row[kColumnY2] = call.y2;
            row[kColumnColor] = static_cast<std::int32_t>(call.color);
            row[kColumnPointCount] = call.pointCount;
            for (std::size_t i = 0; i < call.points.size(); ++i) {
                row[kColumnPoints + 2 * i] = call.points[i].x;
                row[kColumnPoints + 2 * i + 1] = call.points[i].y;
            }
            row[kColumnText] = -1;
            if (call.op == DrawOp::TextOut) {
                if (texts == frameTexts_.size()) {
                    frameTexts_.push_back(call.text);
                    textsChanged = true;
                } else if (frameTexts_[texts] != call.text) {
                    frameTexts_[texts] = call.text;
                    textsChanged = true;
                }
                row[kColumnText] = static_cast<std::int32_t>(texts++);
            }
            row += kFrameStride;
        }
        if (texts != frameTexts_.size()) {
            frameTexts_.resize(texts);
            textsChanged = true;
        }
        if (textsChanged)
            ++words_[kWordFrameTextsSerial];
        words_[kWordFrameAddress] = static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(frame_.data()));
        words_[kWordFrameCount] = static_cast<std::int32_t>(calls.size());
    }

    MainWindowModel* model_;
    std::array<std::int32_t, kWordCount> words_{};
    std::array<double, kDoubleCount> doubles_{};
    std::array<std::string, kTextCount> texts_;
    std::vector<std::int32_t> frame_;
    std::vector<std::string> frameTexts_;
    long long frameSerial_ = 0;
    bool framed_ = false;
};

// Where the share keeps what: the words' and the texts' places by name, the
// doubles', a row's columns and length, and the DrawOps' names by number.
val PageShareLayout() {
    val words = val::object();
    const std::pair<const char*, int> wordPlaces[] = {
        {"frameSerial", kWordFrameSerial},
        {"suwakv1", kWordSuwakv1},
        {"suwakv2", kWordSuwakv2},
        {"suwakm1", kWordSuwakm1},
        {"suwakm2", kWordSuwakm2},
        {"cbox1", kWordCbox1},
        {"parameterControlsEnabled", kWordParameterControlsEnabled},
        {"status", kWordStatus},
        {"timerEnabled", kWordTimerEnabled},
        {"timerIntervalMs", kWordTimerIntervalMs},
        {"ended", kWordEnded},
        {"frameAddress", kWordFrameAddress},
        {"frameCount", kWordFrameCount},
        {"frameTextsSerial", kWordFrameTextsSerial},
        {"krokEnabled", kWordKrokEnabled},
        {"tempoEntry", kWordTempoEntry},
        {"stopAtCollision", kWordStopAtCollision},
        {"centreOfMass", kWordCentreOfMass},
        {"noWalls", kWordNoWalls},
        {"noWallsEnabled", kWordNoWallsEnabled},
        {"wallPushShown", kWordWallPushShown},
        {"resets", kWordResets},
        {"eventCount", kWordEventCount},
        {"barSerials", kWordBarSerials},
        {"textSerials", kWordTextSerials},
    };
    for (const auto& [name, place] : wordPlaces)
        words.set(name, place);
    val texts = val::object();
    const std::pair<const char*, int> textPlaces[] = {
        {"label2", kTextLabel2},
        {"label4", kTextLabel4},
        {"label6", kTextLabel6},
        {"label8", kTextLabel8},
        {"pictureDescription", kTextPictureDescription},
        {"bar1", kTextBar1},
        {"wallPush", kTextWallPush},
        {"recordFull", kTextRecordFull},
    };
    for (const auto& [name, place] : textPlaces)
        texts.set(name, place);
    val doubles = val::object();
    doubles.set("barValues", kDoubleBarValues);
    doubles.set("barScales", kDoubleBarScales);
    val columns = val::object();
    const std::pair<const char*, int> columnPlaces[] = {
        {"op", kColumnOp},
        {"x1", kColumnX1},
        {"y1", kColumnY1},
        {"x2", kColumnX2},
        {"y2", kColumnY2},
        {"color", kColumnColor},
        {"pointCount", kColumnPointCount},
        {"points", kColumnPoints},
        {"text", kColumnText},
        {"stride", kFrameStride},
    };
    for (const auto& [name, place] : columnPlaces)
        columns.set(name, place);
    val ops = val::array();
    for (int op = 0; op <= static_cast<int>(DrawOp::TextOut); ++op) // TextOut is the last

        ops.call<void>("push", std::string(OpName(static_cast<DrawOp>(op))));
    val out = val::object();
    out.set("words", words);
    out.set("texts", texts);
    out.set("doubles", doubles);
    out.set("columns", columns);
    out.set("ops", ops);
    return out;
}

} // namespace

// The tick and the takes as plain exports: the page calls them with the
// share's address and numbers alone, so a tick makes no JavaScript object.
extern "C" {
EMSCRIPTEN_KEEPALIVE void kulomir_share_timer(PageShare* share) { share->Model().Timer1Timer(); }
EMSCRIPTEN_KEEPALIVE void kulomir_share_take(PageShare* share) { share->Take(); }
EMSCRIPTEN_KEEPALIVE void kulomir_share_take_pomiary(PageShare* share) { share->TakePomiary(); }
}

EMSCRIPTEN_BINDINGS(kulomir) {
    using emscripten::value_object;
    using kulomir::MainWindowView;
    using kulomir::TSimState;

    value_object<ControlPositions>("ControlPositions")
        .field("suwakv1", &ControlPositions::suwakv1)
        .field("suwakv2", &ControlPositions::suwakv2)
        .field("suwakm1", &ControlPositions::suwakm1)
        .field("suwakm2", &ControlPositions::suwakm2)
        .field("cbox1", &ControlPositions::cbox1);
    value_object<MainWindowView>("MainWindowView")
        .field("positions", &MainWindowView::positions)
        .field("label2", &MainWindowView::label2)
        .field("label4", &MainWindowView::label4)
        .field("label6", &MainWindowView::label6)
        .field("label8", &MainWindowView::label8)
        .field("parameterControlsEnabled", &MainWindowView::parameterControlsEnabled)
        .field(
            "status", +[](const MainWindowView& v) { return static_cast<int>(v.status); },
            +[](MainWindowView& v, int id) { v.status = static_cast<TextId>(id); })
        .field("timerEnabled", &MainWindowView::timerEnabled)
        .field("timerIntervalMs", &MainWindowView::timerIntervalMs)
        .field("ended", &MainWindowView::ended)
        .field("pictureDescription", &MainWindowView::pictureDescription)
        .field(
            "frameSerial", +[](const MainWindowView& v) { return static_cast<double>(v.frameSerial); },
            +[](MainWindowView& v, double serial) { v.frameSerial = static_cast<long long>(serial); });
    value_object<TSimState>("TSimState")
        .field("dt", &TSimState::dt)
        .field("e", &TSimState::e)
        .field("px1", &TSimState::px1)
        .field("px2", &TSimState::px2)
        .field("r1", &TSimState::r1)
        .field("r2", &TSimState::r2)
        .field("tip1", &TSimState::tip1)
        .field("tip2", &TSimState::tip2)
        .field("x1", &TSimState::x1)
        .field("x2", &TSimState::x2)
        .field("v1", &TSimState::v1)
        .field("v2", &TSimState::v2)
        .field("m1", &TSimState::m1)
        .field("m2", &TSimState::m2)
        .field("collided", &TSimState::collided)
        .field("vscale", &TSimState::vscale);

    emscripten::class_<MainWindowModel>("MainWindowModel")
        .constructor<std::string>()
        .function("FormCreate", &MainWindowModel::FormCreate)
        .function("suwakv1Change", &MainWindowModel::suwakv1Change)
        .function("suwakv2Change", &MainWindowModel::suwakv2Change)
        .function("suwakm1Change", &MainWindowModel::suwakm1Change)
        .function("suwakm2Change", &MainWindowModel::suwakm2Change)
        .function("cbox1Change", &MainWindowModel::cbox1Change)
        .function("Timer1Timer", &MainWindowModel::Timer1Timer)
        .function("Start1Click", &MainWindowModel::Start1Click)
        .function("Stop11Click", &MainWindowModel::Stop11Click)
        .function("Wyczysc1Click", &MainWindowModel::Wyczysc1Click)
        .function("Koniec1Click", &MainWindowModel::Koniec1Click)
        .function("tempo1Change", &MainWindowModel::tempo1Change)
        .function("Krok1Click", &MainWindowModel::Krok1Click)
        .function("zatrzymaj1Click", &MainWindowModel::zatrzymaj1Click)
        .function("srodek1Click", &MainWindowModel::srodek1Click)
        .function("bezScian1Click", &MainWindowModel::bezScian1Click)
        .function("View", &MainWindowModel::View)
        .function("State", &MainWindowModel::State)
        .function("Frame", &Frame)
        .function("Resets", &Resets)
        .function("EventCount", &EventCount)
        .function("EventCells", &EventCells)
        .function("EventTableText", &MainWindowModel::EventTableText)
        .function("EventTextPartBytes", &EventTextPartBytes)
        .function("EventLogText", &MainWindowModel::EventLogText)
        .function("EventTextPart", &EventTextPart)
        .function(
            "UsePageLanguage", +[](MainWindowModel& model) { model.SetCatalogue(PageCatalogue()); });

    emscripten::class_<PageShare>("PageShare")
        .constructor<MainWindowModel&>()
        .function("Address", &PageShare::Address)
        .function("WordsAddress", &PageShare::WordsAddress)
        .function("DoublesAddress", &PageShare::DoublesAddress)
        .function("Text", &PageShare::Text)
        .function("FrameText", &PageShare::FrameText);
    emscripten::function("PageShareLayout", &PageShareLayout);

    emscripten::function("DefaultPositions", &DefaultPositions);
    emscripten::function("TextOf", &TextOf);
    emscripten::function("UsePageCatalogue", &UsePageCatalogue);
    emscripten::function("PageDecimalSeparator", &PageDecimalSeparator);
    emscripten::function("LanguageMenu", &LanguageMenu);
    emscripten::function("ControlTexts", &ControlTexts);
    emscripten::function("TempoEntries", &TempoEntries);
    emscripten::function("EventTableHeadings", &EventTableHeadings);
    emscripten::function("EventTableWidestCells", &EventTableWidestCells);
    emscripten::function("TextIds", &TextIds);
    emscripten::function("FullScreenCommand", &FullScreenCommand);
    emscripten::constant("kVelocityMin", kulomir::kVelocityMin);
    emscripten::constant("kVelocityMax", kulomir::kVelocityMax);
    emscripten::constant("kMassMin", kulomir::kMassMin);
    emscripten::constant("kMassMax", kulomir::kMassMax);
    emscripten::constant("kPictureWidth", kulomir::kPictureWidth);
    emscripten::constant("kPictureHeight", kulomir::kPictureHeight);
    emscripten::constant("clRed", kulomir::clRed);
    emscripten::constant("clBlue", kulomir::clBlue);
}
