// The core as the web page sees it (embind): the main window's model, whose
// commands carry the handlers' names and whose answers (the view, "Pomiary",
// the state) come back as plain JavaScript objects; the share through which
// a tick hands over the view and the drawing list as numbers on the heap;
// the events' rows; the windows' texts by id and which control shows which;
// the ranges of the track bars.
#include "core/catalogue.h"
#include "core/colors.h"
#include "core/event_table.h"
#include "core/gif_encoder.h"
#include "core/prediction.h"
#include "core/texts.h"
#include "model/full_screen.h"
#include "model/window_interface.h"
#include "model/window_model.h"
#include "page_catalogue.h"

#include <emscripten/bind.h>
#include <emscripten/em_macros.h>
#include <emscripten/val.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using emscripten::val;
using kulomir::ControlPositions;
using kulomir::DrawCall;
using kulomir::DrawOp;
using kulomir::FieldKind;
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
    case DrawOp::TextOutAligned:
        return "TextOutAligned";
    }
    return "";
}

val ToJs(const std::vector<std::string>& texts) {
    val out = val::array();
    for (const std::string& text : texts)
        out.call<void>("push", text);
    return out;
}

// A field's C++ type, from its member pointer.
template <class Member> struct MemberOf;
template <class Owner, class T> struct MemberOf<T Owner::*> { using Type = T; };
template <class T> struct IsViewArray : std::false_type {};
template <class T, std::size_t N> struct IsViewArray<std::array<T, N>> : std::true_type {};

template <FieldKind kind> using Kind = std::integral_constant<FieldKind, kind>;

// Each field as its kind says it crosses: a Word as a whole number of 32
// bits, a Double as one, a Text as a string; a Part's and each of Parts'
// fields in their turn. `leaf(value)` is called for each, in the list's
// order, and `part(start)` before (start true) and after each of Parts'
// elements. No name is made, so that a take allocates nothing.
template <class View, class Leaf, class PartEdge> void WalkValues(const View& view, Leaf&& leaf, PartEdge&& part) {
    View::Fields([&](auto kind, std::string_view, auto member) {
        using T = typename MemberOf<decltype(member)>::Type;
        const T& value = view.*member;
        if constexpr (decltype(kind)::value == FieldKind::Part) {
            WalkValues(value, leaf, part);
        } else if constexpr (decltype(kind)::value == FieldKind::Parts) {
            static_assert(IsViewArray<T>::value, "Parts are a std::array of views");
            for (const auto& element : value) {
                part(true);
                WalkValues(element, leaf, part);
                part(false);
            }
        } else {
            if constexpr (decltype(kind)::value == FieldKind::Word)
                static_assert(std::is_integral_v<T> || std::is_enum_v<T>, "a Word is a whole number");
            if constexpr (decltype(kind)::value == FieldKind::Double)
                static_assert(std::is_floating_point_v<T>, "a Double is a real number");
            if constexpr (decltype(kind)::value == FieldKind::Text)
                static_assert(std::is_same_v<T, std::string>, "a Text is a string");
            leaf(value);
        }
    });
}

// The same walk over a view's type, with each leaf's name as the page reads
// it: a part's fields under the part's name ("wallPush.text"), an array's
// under the element's ("bars.2.value"). `leaf(kind, path)`, `part(path)`
// before each of Parts' elements.
template <class View, class Leaf, class PartStart>
void WalkNames(const std::string& prefix, Leaf&& leaf, PartStart&& part) {
    View::Fields([&](auto kind, std::string_view name, auto member) {
        using T = typename MemberOf<decltype(member)>::Type;
        const std::string path = prefix + std::string(name);
        if constexpr (decltype(kind)::value == FieldKind::Part) {
            WalkNames<T>(path + ".", leaf, part);
        } else if constexpr (decltype(kind)::value == FieldKind::Parts) {
            for (std::size_t i = 0; i < std::tuple_size_v<T>; ++i) {
                const std::string element = path + "." + std::to_string(i);
                part(element);
                WalkNames<typename T::value_type>(element + ".", leaf, part);
            }
        } else {
            leaf(decltype(kind)::value, path);
        }
    });
}

// A view as a plain JavaScript object, its fields under their names.
template <class View> val ToJs(const View& view) {
    val out = val::object();
    View::Fields([&](auto kind, std::string_view name, auto member) {
        using T = typename MemberOf<decltype(member)>::Type;
        const T& value = view.*member;
        const std::string key(name);
        if constexpr (decltype(kind)::value == FieldKind::Part) {
            out.set(key, ToJs(value));
        } else if constexpr (decltype(kind)::value == FieldKind::Parts) {
            val parts = val::array();
            for (const auto& element : value)
                parts.call<void>("push", ToJs(element));
            out.set(key, parts);
        } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
            out.set(key, value);
        } else {
            out.set(key, static_cast<double>(value));
        }
    });
    return out;
}

// The Words of a view from a JavaScript object; a field it does not name
// keeps the view's own value.
template <class View> View FromJs(const val& object) {
    View view;
    View::Fields([&](auto kind, std::string_view name, auto member) {
        using T = typename MemberOf<decltype(member)>::Type;
        if constexpr (decltype(kind)::value == FieldKind::Word) {
            const val field = object[std::string(name)];
            if (field.isNumber())
                view.*member = static_cast<T>(field.as<double>());
        }
    });
    return view;
}

// The record of the run: its frames (the renderer's numbering), its resets
// (a new run, even with as many rows as the old one), the cells of a row.
double Frame(const MainWindowModel& model) { return static_cast<double>(model.Record().Frame()); }
double Resets(const MainWindowModel& model) { return static_cast<double>(model.Record().Resets()); }
int EventCount(const MainWindowModel& model) { return static_cast<int>(model.EventCount()); }
val EventCells(const MainWindowModel& model, int row) {
    return row < 0 ? val::array() : ToJs(model.EventCells(static_cast<std::size_t>(row)));
}
// The events' frames and kinds from row `first` on, for the marks along
// the time slider: an Int32Array of pairs, each row's frame and 1 for a
// collision, 0 for a wall bounce.
val EventMarks(const MainWindowModel& model, int first) {
    const std::size_t count = model.EventCount();
    const std::size_t from = first < 0 ? 0 : std::min(static_cast<std::size_t>(first), count);
    std::vector<std::int32_t> marks;
    marks.reserve(2 * (count - from));
    for (std::size_t row = from; row < count; ++row) {
        marks.push_back(static_cast<std::int32_t>(model.Record().RowFrame(row)));
        marks.push_back(model.Record().Row(row).kind == kulomir::StepEventKind::Collision ? 1 : 0);
    }
    val out = val::global("Int32Array").new_(marks.size());
    out.call<void>("set", val(emscripten::typed_memory_view(marks.size(), marks.data())));
    return out;
}

// The graph's layout as the page measures it: its size in CSS pixels, the
// height of its texts and the device pixel ratio.
kulomir::GraphLayout GraphLayoutOf(int width, int height, int fontHeight, double ratio) {
    return kulomir::GraphLayout{width, height, fontHeight, ratio};
}

// The frame a click at `deviceX` (device pixels from the graph's left edge)
// stands for, at that layout.
double GraphFrameAt(const MainWindowModel& model, int width, int height, int fontHeight, double ratio, int deviceX) {
    return static_cast<double>(model.GraphFrameAt(GraphLayoutOf(width, height, fontHeight, ratio), deviceX));
}

// A text as a file's bytes (a Uint8Array of its own): as a string the
// spreadsheet's file would lose its byte order mark.
val BytesOf(const std::string& text) {
    val bytes = val::global("Uint8Array").new_(text.size());
    bytes.call<void>(
        "set", val(emscripten::typed_memory_view(text.size(), reinterpret_cast<const unsigned char*>(text.data()))));
    return bytes;
}

// "Karta pracy": the model's worksheet of the run as a JavaScript object.
val WorksheetOf(const MainWindowModel& model) {
    const kulomir::Worksheet sheet = model.WorksheetNow();
    const auto strings = [](const auto& list) {
        val out = val::array();
        for (const std::string& text : list)
            out.call<void>("push", text);
        return out;
    };
    const auto picture = [](const kulomir::Worksheet::Picture& p) {
        val out = val::object();
        out.set("caption", p.caption);
        out.set("frame", static_cast<double>(p.frame));
        return out;
    };
    val out = val::object();
    out.set("title", sheet.title);
    out.set("nameLine", sheet.nameLine);
    out.set("settingsHeading", sheet.settingsHeading);
    val settings = val::array();
    for (const auto& setting : sheet.settings)
        settings.call<void>("push", strings(setting));
    out.set("settings", settings);
    out.set("before", picture(sheet.before));
    out.set("after", picture(sheet.after));
    out.set("eventsHeading", sheet.eventsHeading);
    out.set("headings", strings(sheet.headings));
    val rows = val::array();
    for (const auto& row : sheet.rows)
        rows.call<void>("push", strings(row));
    out.set("rows", rows);
    out.set("moreRows", sheet.moreRows);
    out.set("graphHeading", sheet.graphHeading);
    out.set("calculationHeading", sheet.calculationHeading);
    out.set("calculation", strings(sheet.calculation));
    return out;
}

// What "Zapisz wykres..." saves as CSV, as the file's bytes.
val GraphCsvBytes(const MainWindowModel& model) { return BytesOf(model.GraphCsvText()); }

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
    return BytesOf(EventTextPart(model, form, first, count));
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

// The entries of the graph's quantity box (x, v, p, E).
val GraphQuantityEntries() {
    val out = val::array();
    for (TextId id : kulomir::kGraphQuantityEntries)
        out.call<void>("push", TextOf(static_cast<int>(id)));
    return out;
}

// The entries of the GIF's stretch box (GifStretch).
val GifStretchEntries() {
    val out = val::array();
    for (TextId id : kulomir::kGifStretchEntries)
        out.call<void>("push", TextOf(static_cast<int>(id)));
    return out;
}

// The entries of the arrows' box (v, p, Δp: ArrowQuantity).
val ArrowEntries() {
    val out = val::array();
    for (TextId id : kulomir::kArrowEntries)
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
// the line of a fault and of a full record, the graph's files' names.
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
    out.set("GraphPngFileName", static_cast<int>(TextId::GraphPngFileName));
    out.set("ImagePngFileName", static_cast<int>(TextId::ImagePngFileName));
    out.set("GifFileName", static_cast<int>(TextId::GifFileName));
    out.set("GifProgress", static_cast<int>(TextId::GifProgress));
    out.set("GifProgressName", static_cast<int>(TextId::GifProgressName));
    out.set("Anuluj1", static_cast<int>(TextId::Anuluj1));
    out.set("GraphCsvFileName", static_cast<int>(TextId::GraphCsvFileName));
    return out;
}

// "Co się stanie?": the texts of its controls on the page, in the page's
// language.
val PredictionTexts() {
    const kulomir::Catalogue& c = PageCatalogue();
    val out = val::object();
    const std::pair<const char*, TextId> texts[] = {
        {"command", TextId::PredictCommand},  {"level", TextId::PredictLevelLabel},
        {"level1", TextId::PredictLevel1},    {"level2", TextId::PredictLevel2},
        {"ball1", TextId::PredictBall1Label}, {"ball2", TextId::PredictBall2Label},
        {"left", TextId::PredictLeft},        {"rest", TextId::PredictRest},
        {"right", TextId::PredictRight},      {"together", TextId::PredictTogether},
        {"answer", TextId::PredictAnswer},    {"next", TextId::PredictNext},
        {"copy", TextId::PredictCopy},        {"save", TextId::PredictSave},
        {"file", TextId::PredictSummaryFile},
    };
    for (const auto& [name, id] : texts)
        out.set(name, std::string(c.Text(id)));
    return out;
}

// The link's values of the mode, null where the link does not name them.
std::optional<std::string> LinkValue(const val& value) {
    if (value.isNull() || value.isUndefined())
        return std::nullopt;
    return value.as<std::string>();
}

val DefaultPositions() { return ToJs(ControlPositions{}); }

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
// at a fixed place: each Word of the views, each Double, a serial for each
// Text (moved when the text changes, so that the page fetches a text only
// then) and for each element of Parts (moved when any of its fields did),
// and the drawing lists (the picture's and the graph's) as rows of numbers
// whose texts are indices into a small table of each list that changes when
// one of its texts does. The page reads them
// with typed arrays on the heap and writes its elements only where a number
// or a serial moved. Where each field stands is worked out once from the
// views' lists (window_model.h) and told to the page by PageShareLayout().
// Where a drawing list's words stand: the byte address of its first row,
// its rows, and the serial of its texts.
struct ListPlaces {
    std::size_t address = 0, count = 0, textsSerial = 0;
};

struct ShareLayout {
    std::vector<std::string> words, doubles, texts, parts;
    // The main window's fields, then the picture's list's words, the
    // graph's and those of a frame of "Zapisz animację GIF...", then
    // "Pomiary"'s.
    std::size_t mainWords = 0, mainDoubles = 0, mainTexts = 0, mainParts = 0;
    ListPlaces frame, graph, gif;

    std::size_t WordCount() const { return words.size(); }
    // The serials: the texts' after the words, the parts' after those.
    std::size_t TextSerial(std::size_t text) const { return words.size() + text; }
    std::size_t PartSerial(std::size_t part) const { return words.size() + texts.size() + part; }
    std::size_t SerialCount() const { return texts.size() + parts.size(); }

    // A list's words under its name: "frameAddress", "frameCount",
    // "frameTextsSerial".
    ListPlaces AddList(const std::string& name) {
        ListPlaces at;
        at.address = words.size();
        words.push_back(name + "Address"); // byte address of the list's first row
        at.count = words.size();
        words.push_back(name + "Count"); // its rows
        at.textsSerial = words.size();
        words.push_back(name + "TextsSerial");
        return at;
    }

    template <class View> void Add() {
        WalkNames<View>(
            "",
            [&](FieldKind kind, const std::string& path) {
                (kind == FieldKind::Word ? words : kind == FieldKind::Double ? doubles : texts).push_back(path);
            },
            [&](const std::string& path) { parts.push_back(path); });
    }

    static const ShareLayout& Get() {
        static const ShareLayout layout = [] {
            ShareLayout out;
            out.Add<kulomir::MainWindowView>();
            out.mainWords = out.words.size();
            out.mainDoubles = out.doubles.size();
            out.mainTexts = out.texts.size();
            out.mainParts = out.parts.size();
            out.frame = out.AddList("frame");
            out.graph = out.AddList("graph");
            out.gif = out.AddList("gif");
            out.Add<kulomir::PomiaryView>();
            return out;
        }();
        return layout;
    }
};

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

// A drawing list as the share keeps it: its rows of numbers and its texts.
struct PackedList {
    std::vector<std::int32_t> rows;
    std::vector<std::string> texts;

    std::string Text(int index) const {
        return index >= 0 && static_cast<std::size_t>(index) < texts.size() ? texts[static_cast<std::size_t>(index)]
                                                                            : std::string();
    }
};

// A drawing list into its rows and texts, and its words (at `at` in
// `words`) into their places; the texts' serial moves when any of them
// changed.
void PackList(const std::vector<DrawCall>& calls, PackedList& list, const ListPlaces& at, std::int32_t* words) {
    list.rows.resize(calls.size() * kFrameStride);
    std::size_t texts = 0;
    bool textsChanged = false;
    std::int32_t* row = list.rows.data();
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
        if (call.op == DrawOp::TextOut || call.op == DrawOp::TextOutAligned) {
            if (texts == list.texts.size()) {
                list.texts.push_back(call.text);
                textsChanged = true;
            } else if (list.texts[texts] != call.text) {
                list.texts[texts] = call.text;
                textsChanged = true;
            }
            row[kColumnText] = static_cast<std::int32_t>(texts++);
        }
        row += kFrameStride;
    }
    if (texts != list.texts.size()) {
        list.texts.resize(texts);
        textsChanged = true;
    }
    if (textsChanged)
        ++words[at.textsSerial];
    words[at.address] = static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(list.rows.data()));
    words[at.count] = static_cast<std::int32_t>(calls.size());
}

class PageShare {
  public:
    explicit PageShare(MainWindowModel& model)
        : model_(&model), layout_(&ShareLayout::Get()), words_(layout_->WordCount() + layout_->SerialCount()),
          doubles_(layout_->doubles.size()), texts_(layout_->texts.size()) {}

    MainWindowModel& Model() { return *model_; }

    // Byte addresses of the numbers, of the doubles and of the share itself
    // (which the page hands to the exported functions below).
    double WordsAddress() const { return static_cast<double>(reinterpret_cast<std::uintptr_t>(words_.data())); }
    double DoublesAddress() const { return static_cast<double>(reinterpret_cast<std::uintptr_t>(doubles_.data())); }
    double Address() const { return static_cast<double>(reinterpret_cast<std::uintptr_t>(this)); }

    std::string Text(int which) const {
        return which >= 0 && static_cast<std::size_t>(which) < texts_.size() ? texts_[static_cast<std::size_t>(which)]
                                                                             : std::string();
    }
    std::string FrameText(int index) const { return frame_.Text(index); }
    std::string GraphText(int index) const { return graph_.Text(index); }
    std::string GifText(int index) const { return gif_.Text(index); }

    // The main window's view and, when its frame moved, the drawing list.
    void Take() {
        const kulomir::MainWindowView& view = model_->View();
        Put(view, {});
        if (!framed_ || view.frameSerial != frameSerial_) {
            framed_ = true;
            frameSerial_ = view.frameSerial;
            Pack(model_->FrameCalls(), frame_, layout_->frame);
        }
    }

    // What "Pomiary" shows besides its rows, and how many rows there are.
    void TakePomiary() {
        const ShareLayout& l = *layout_;
        Put(model_->Pomiary(), {l.gif.textsSerial + 1, l.mainDoubles, l.mainTexts, l.mainParts});
    }

    // The graph's drawing list at the page's layout of it.
    void TakeGraph(const kulomir::GraphLayout& layout) {
        model_->GraphCalls(layout, graphCalls_);
        Pack(graphCalls_, graph_, layout_->graph);
    }

    // The drawing list of the run's frame `frame` as "Zapisz animację
    // GIF..." saves it (the model's GifFrameCalls).
    void TakeGifFrame(long long frame) {
        model_->GifFrameCalls(frame, gifCalls_);
        Pack(gifCalls_, gif_, layout_->gif);
    }

  private:
    // Where the next field of a walk goes.
    struct Cursor {
        std::size_t word = 0, dbl = 0, text = 0, part = 0;
    };

    // The view's fields into their places, from `at` on; a part's serial
    // moves when any of its fields changed (and on its first take).
    void Put(const auto& view, Cursor at) {
        bool partChanged = false;
        WalkValues(
            view,
            [&](const auto& value) {
                using T = std::remove_cvref_t<decltype(value)>;
                bool changed = false;
                if constexpr (std::is_same_v<T, std::string>) {
                    changed = Keep(at.text++, value);
                } else if constexpr (std::is_floating_point_v<T>) {
                    changed = KeepDouble(at.dbl++, static_cast<double>(value));
                } else {
                    const auto word = static_cast<std::int32_t>(value);
                    std::int32_t& kept = words_[at.word++];
                    changed = kept != word;
                    kept = word;
                }
                partChanged = partChanged || changed;
            },
            [&](bool start) {
                if (start) {
                    partChanged = false;
                    return;
                }
                std::int32_t& serial = words_[layout_->PartSerial(at.part++)];
                if (partChanged || serial == 0)
                    ++serial;
            });
    }

    // The text as the share holds it; its serial moves when it changed.
    // Whether it did.
    bool Keep(std::size_t which, const std::string& text) {
        std::string& kept = texts_[which];
        std::int32_t& serial = words_[layout_->TextSerial(which)];
        if (kept == text && serial != 0)
            return false;
        kept = text;
        ++serial;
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

    void Pack(const std::vector<DrawCall>& calls, PackedList& list, const ListPlaces& at) {
        PackList(calls, list, at, words_.data());
    }

    MainWindowModel* model_;
    const ShareLayout* layout_;
    std::vector<std::int32_t> words_;
    std::vector<double> doubles_;
    std::vector<std::string> texts_;
    PackedList frame_, graph_, gif_;
    std::vector<DrawCall> graphCalls_, gifCalls_;
    long long frameSerial_ = 0;
    bool framed_ = false;
};

// "Zapisz animację GIF..." on the page: the core's GIF encoder, the one the
// renderer and the desktop use, fed with the pixels of the page's canvas
// (RGBA bytes, as getImageData gives them), a frame at a time, its bytes
// taken as they are made.
class PageGif {
  public:
    explicit PageGif(int delay) : encoder_(delay) {}

    // The byte address of a frame of `width` x `height` RGBA pixels, where
    // the page puts the next frame.
    double Pixels(int width, int height) {
        width_ = std::max(0, width);
        height_ = std::max(0, height);
        const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
        rgba_.resize(count * 4);
        words_.resize(count);
        return static_cast<double>(reinterpret_cast<std::uintptr_t>(rgba_.data()));
    }
    // The frame put at Pixels(); what went wrong, or nothing.
    std::string AddFrame() {
        for (std::size_t i = 0; i < words_.size(); ++i) {
            const std::uint8_t* p = rgba_.data() + 4 * i;
            words_[i] = 0xFF000000u | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
        }
        const kulomir::ExportError error = encoder_.AddFrame({words_.data(), width_, height_, width_});
        return error ? *error : std::string();
    }
    std::string Finish() {
        const kulomir::ExportError error = encoder_.Finish();
        return error ? *error : std::string();
    }
    // The file's bytes made since they were last taken.
    val TakeBytes() { return BytesOf(encoder_.TakeBytes()); }

  private:
    kulomir::GifEncoder encoder_;
    std::vector<std::uint8_t> rgba_;
    std::vector<std::uint32_t> words_;
    int width_ = 0, height_ = 0;
};

// "Zapisz animację GIF..." in the page's worker: the run from a frame on,
// made again by the core's own step from the model's GifRunAt, each frame's
// drawing list packed as the share packs the picture's (its three words:
// the rows' byte address, their count and the texts' serial), for the
// worker's canvas and then its encoder.
using GifRun = MainWindowModel::GifRun;
static_assert(std::is_trivially_copyable_v<GifRun>, "the run crosses to the worker as its bytes");

// The bytes of the run at `frame`, which the page hands to its worker.
val GifRunBytes(const MainWindowModel& model, double frame) {
    const GifRun run = model.GifRunAt(static_cast<long long>(frame));
    std::string bytes(sizeof run, '\0');
    std::memcpy(bytes.data(), &run, sizeof run);
    return BytesOf(bytes);
}

class PageGifRun {
  public:
    // The run's bytes as GifRunBytes made them (in a core of the same
    // build), and the decimal separator of the picture's texts.
    PageGifRun(const std::string& run, std::string separator) : separator_(std::move(separator)) {
        if (run.size() == sizeof run_)
            std::memcpy(&run_, run.data(), sizeof run_);
    }

    double WordsAddress() const { return static_cast<double>(reinterpret_cast<std::uintptr_t>(words_.data())); }
    // The frame it stands at, drawn into the list.
    void Take() {
        kulomir::FrameCalls(run_.state, separator_, calls_, run_.picture);
        PackList(calls_, list_, kAt, words_.data());
    }
    // On to the next frame.
    void Step() { kulomir::AdvanceFrame(run_.state, nullptr, run_.step); }
    std::string Text(int index) const { return list_.Text(index); }

  private:
    static constexpr ListPlaces kAt{0, 1, 2};
    GifRun run_{};
    std::string separator_;
    std::vector<DrawCall> calls_;
    PackedList list_;
    std::vector<std::int32_t> words_ = std::vector<std::int32_t>(3);
};

// Where the share keeps what: the words', the doubles' and the texts' places
// by the fields' names; the serials of the texts and of the parts; a row's
// columns and length; the DrawOps' names by number; and the commands'
// numbers by their handlers' names, for kulomir_share_do, with what each
// carries (None, Position, Switch).
val PageShareLayout() {
    const ShareLayout& layout = ShareLayout::Get();
    const auto places = [](const std::vector<std::string>& names, auto place) {
        val out = val::object();
        for (std::size_t i = 0; i < names.size(); ++i)
            out.set(names[i], static_cast<int>(place(i)));
        return out;
    };
    const auto same = [](std::size_t i) { return i; };
    val out = val::object();
    out.set("words", places(layout.words, same));
    out.set("doubles", places(layout.doubles, same));
    out.set("texts", places(layout.texts, same));
    out.set("textSerials", static_cast<int>(layout.TextSerial(0)));
    out.set("partSerials", places(layout.parts, [&](std::size_t i) { return layout.PartSerial(i); }));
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
    out.set("columns", columns);
    val ops = val::array();
    for (int op = 0; op <= static_cast<int>(DrawOp::TextOutAligned); ++op) // TextOutAligned is the last
        ops.call<void>("push", std::string(OpName(static_cast<DrawOp>(op))));
    out.set("ops", ops);
    val commands = val::object();
    val arguments = val::object();
    for (const kulomir::CommandInfo& command : kulomir::kCommands) {
        commands.set(std::string(command.name), static_cast<int>(command.command));
        arguments.set(std::string(command.name), std::string(command.argumentName));
    }
    out.set("commands", commands);
    out.set("commandArguments", arguments);
    return out;
}

} // namespace

// The commands, the tick and the takes as plain exports: the page calls
// them with the share's address and numbers alone, so a tick makes no
// JavaScript object.
extern "C" {
EMSCRIPTEN_KEEPALIVE void kulomir_share_do(PageShare* share, int command, int argument) {
    if (command >= 0 && static_cast<std::size_t>(command) < std::size(kulomir::kCommands))
        share->Model().Do(static_cast<kulomir::Command>(command), argument);
}
EMSCRIPTEN_KEEPALIVE void kulomir_share_timer(PageShare* share) { share->Model().Timer1Timer(); }
EMSCRIPTEN_KEEPALIVE void kulomir_share_take(PageShare* share) { share->Take(); }
EMSCRIPTEN_KEEPALIVE void kulomir_share_take_pomiary(PageShare* share) { share->TakePomiary(); }
EMSCRIPTEN_KEEPALIVE void kulomir_share_take_graph(PageShare* share, int width, int height, int fontHeight,
                                                   double ratio) {
    share->TakeGraph(GraphLayoutOf(width, height, fontHeight, ratio));
}
EMSCRIPTEN_KEEPALIVE void kulomir_share_take_gif(PageShare* share, double frame) {
    share->TakeGifFrame(static_cast<long long>(frame));
}
}

EMSCRIPTEN_BINDINGS(kulomir) {
    using emscripten::value_object;
    using kulomir::MainWindowView;
    using kulomir::TSimState;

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

    const auto model =
        emscripten::class_<MainWindowModel>("MainWindowModel")
            .constructor<std::string>()
            .function(
                "FormCreate", +[](MainWindowModel& model,
                                  const val& positions) { model.FormCreate(FromJs<ControlPositions>(positions)); })
            .function(
                "View", +[](const MainWindowModel& model) { return ToJs(model.View()); })
            .function(
                "Pomiary", +[](const MainWindowModel& model) { return ToJs(model.Pomiary()); })
            .function("State", &MainWindowModel::State)
            .function("Frame", &Frame)
            .function("Resets", &Resets)
            .function("EventCount", &EventCount)
            .function("EventCells", &EventCells)
            .function("EventTextPartBytes", &EventTextPartBytes)
            .function("EventLogText", &MainWindowModel::EventLogText)
            .function("EventTextPart", &EventTextPart)
            .function("EventMarks", &EventMarks)
            .function("GraphFrameAt", &GraphFrameAt)
            .function("GraphCsvBytes", &GraphCsvBytes)
            .function("GifDelay", &MainWindowModel::GifDelay)
            .function("GifRunBytes", &GifRunBytes)
            .function("DecimalSeparator", &MainWindowModel::DecimalSeparator)
            .function("Worksheet", &WorksheetOf)
            .function(
                "UsePredictionLink",
                +[](MainWindowModel& m, val przewiduj, val poziom, val zadania) {
                    const auto a = LinkValue(przewiduj);
                    const auto b = LinkValue(poziom);
                    const auto c = LinkValue(zadania);
                    m.UsePredictionLink(
                        kulomir::ParsePredictionLink(a ? std::optional<std::string_view>(*a) : std::nullopt,
                                                     b ? std::optional<std::string_view>(*b) : std::nullopt,
                                                     c ? std::optional<std::string_view>(*c) : std::nullopt));
                })
            .function("PredictionSummaryText", &MainWindowModel::PredictionSummaryText)
            .function(
                "GifSave",
                +[](const MainWindowModel& model) {
                    // The ratio of the GIF's frames and their size in pixels.
                    const double ratio = model.GifSaveRatio();
                    const kulomir::ImageSize size = MainWindowModel::ImageSaveSize(ratio);
                    val out = val::object();
                    out.set("ratio", ratio);
                    out.set("width", size.width);
                    out.set("height", size.height);
                    return out;
                })
            .function(
                "ImageSave",
                +[](const MainWindowModel& model, double screenRatio) {
                    // The ratio of a saved picture and its size in pixels.
                    const double ratio = model.ImageSaveRatio(screenRatio);
                    const kulomir::ImageSize size = MainWindowModel::ImageSaveSize(ratio);
                    val out = val::object();
                    out.set("ratio", ratio);
                    out.set("width", size.width);
                    out.set("height", size.height);
                    return out;
                })
            .function(
                "UsePageLanguage", +[](MainWindowModel& m) { m.SetCatalogue(PageCatalogue()); });
    // Each command under its handler's name, as the model has it.
#define KULOMIR_BIND_COMMAND(name, argument) model.function(#name, &MainWindowModel::name);
    KULOMIR_COMMANDS(KULOMIR_BIND_COMMAND)
#undef KULOMIR_BIND_COMMAND

    emscripten::class_<PageShare>("PageShare")
        .constructor<MainWindowModel&>()
        .function("Address", &PageShare::Address)
        .function("WordsAddress", &PageShare::WordsAddress)
        .function("DoublesAddress", &PageShare::DoublesAddress)
        .function("Text", &PageShare::Text)
        .function("FrameText", &PageShare::FrameText)
        .function("GraphText", &PageShare::GraphText)
        .function("GifText", &PageShare::GifText);

    emscripten::class_<PageGif>("PageGif")
        .constructor<int>()
        .function("Pixels", &PageGif::Pixels)
        .function("AddFrame", &PageGif::AddFrame)
        .function("Finish", &PageGif::Finish)
        .function("TakeBytes", &PageGif::TakeBytes);
    emscripten::class_<PageGifRun>("PageGifRun")
        .constructor<const std::string&, std::string>()
        .function("WordsAddress", &PageGifRun::WordsAddress)
        .function("Take", &PageGifRun::Take)
        .function("Step", &PageGifRun::Step)
        .function("Text", &PageGifRun::Text);
    emscripten::function("PageShareLayout", &PageShareLayout);

    emscripten::function("DefaultPositions", &DefaultPositions);
    emscripten::function("TextOf", &TextOf);
    emscripten::function("UsePageCatalogue", &UsePageCatalogue);
    emscripten::function("PageDecimalSeparator", &PageDecimalSeparator);
    emscripten::function("LanguageMenu", &LanguageMenu);
    emscripten::function("ControlTexts", &ControlTexts);
    emscripten::function("TempoEntries", &TempoEntries);
    emscripten::function("GraphQuantityEntries", &GraphQuantityEntries);
    emscripten::function("GifStretchEntries", &GifStretchEntries);
    emscripten::function("ArrowEntries", &ArrowEntries);
    emscripten::function("EventTableHeadings", &EventTableHeadings);
    emscripten::function("EventTableWidestCells", &EventTableWidestCells);
    emscripten::function("TextIds", &TextIds);
    emscripten::function("PredictionTexts", &PredictionTexts);
    emscripten::function(
        "GuessHundredths", +[](std::string text) { return kulomir::GuessHundredths(text); });
    emscripten::function("FullScreenCommand", &FullScreenCommand);
    emscripten::constant("kVelocityMin", kulomir::kVelocityMin);
    emscripten::constant("kVelocityMax", kulomir::kVelocityMax);
    emscripten::constant("kMassMin", kulomir::kMassMin);
    emscripten::constant("kMassMax", kulomir::kMassMax);
    emscripten::constant("clRed", kulomir::clRed);
    emscripten::constant("clBlue", kulomir::clBlue);
    emscripten::constant("kCollisionMarkColor", kulomir::kCollisionMarkColor);
    emscripten::constant("kWallMarkColor", kulomir::kWallMarkColor);
}
