// The core as the web page sees it (embind): the main window's model, whose
// commands carry the handlers' names and whose answers (the view, "Pomiary",
// the state) come back as plain JavaScript objects; the drawing list and the
// events' rows; the windows' texts by id and which control shows which; the
// ranges of the track bars and the placement of "Pomiary".
#include "core/catalogue.h"
#include "core/colors.h"
#include "core/full_screen.h"
#include "core/measurements.h"
#include "core/texts.h"
#include "core/window_model.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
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

val ToJs(const DrawCall& call) {
    val out = val::object();
    out.set("op", val(OpName(call.op)));
    out.set("x1", call.x1);
    out.set("y1", call.y1);
    out.set("x2", call.x2);
    out.set("y2", call.y2);
    out.set("color", static_cast<double>(call.color));
    val points = val::array();
    for (int i = 0; i < call.pointCount; ++i) {
        val point = val::array();
        point.call<void>("push", call.points[static_cast<std::size_t>(i)].x);
        point.call<void>("push", call.points[static_cast<std::size_t>(i)].y);
        points.call<void>("push", point);
    }
    out.set("points", points);
    out.set("text", call.text);
    return out;
}

val ToJs(const std::vector<std::string>& texts) {
    val out = val::array();
    for (const std::string& text : texts)
        out.call<void>("push", text);
    return out;
}

// The picture's drawing calls as they stand.
val FrameCalls(const MainWindowModel& model) {
    val calls = val::array();
    for (const DrawCall& call : model.FrameCalls())
        calls.call<void>("push", ToJs(call));
    return calls;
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

// The page's language and the catalogue of the core's texts in it, from the
// page's packed table; Polish until the page chooses.
kulomir::Catalogue& PageCatalogue() {
    static kulomir::Catalogue catalogue;
    return catalogue;
}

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
    }
    return "";
}

// Form1Texts() for 1, Form4Texts() for 4: {control, role, text}; the page
// has no mnemonics, so its captions come without them.
val ControlTexts(int form) {
    val out = val::array();
    for (const kulomir::ControlText& t : form == 4 ? kulomir::Form4Texts() : kulomir::Form1Texts()) {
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

} // namespace

EMSCRIPTEN_BINDINGS(kulomir) {
    using emscripten::index;
    using emscripten::value_array;
    using emscripten::value_object;
    using kulomir::BarView;
    using kulomir::MainWindowView;
    using kulomir::PomiaryView;
    using kulomir::TSimState;
    using kulomir::WallPushView;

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
    value_object<BarView>("BarView")
        .field("value", &BarView::value)
        .field("scale", &BarView::scale)
        .field("text", &BarView::text);
    value_array<std::array<BarView, 6>>("Bars")
        .element(index<0>())
        .element(index<1>())
        .element(index<2>())
        .element(index<3>())
        .element(index<4>())
        .element(index<5>());
    value_object<WallPushView>("WallPushView")
        .field("shown", &WallPushView::shown)
        .field("deltaP", &WallPushView::deltaP)
        .field(
            "frame", +[](const WallPushView& v) { return static_cast<double>(v.frame); },
            +[](WallPushView& v, double frame) { v.frame = static_cast<long long>(frame); })
        .field("text", &WallPushView::text);
    value_object<PomiaryView>("PomiaryView")
        .field("bars", &PomiaryView::bars)
        .field("wallPush", &PomiaryView::wallPush)
        .field("krokEnabled", &PomiaryView::krokEnabled)
        .field("tempoEntry", &PomiaryView::tempoEntry)
        .field("stopAtCollision", &PomiaryView::stopAtCollision)
        .field("centreOfMass", &PomiaryView::centreOfMass)
        .field("noWalls", &PomiaryView::noWalls)
        .field("noWallsEnabled", &PomiaryView::noWallsEnabled)
        .field("recordFull", &PomiaryView::recordFull);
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
        .function("Pomiary", &MainWindowModel::Pomiary)
        .function("State", &MainWindowModel::State)
        .function("FrameCalls", &FrameCalls)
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
