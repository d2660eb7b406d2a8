// The simulation core as the web page sees it: one state with the setters
// the window's handlers use, the step of a frame, the frame's drawing calls
// as plain JavaScript objects, and what the "Pomiary" window shows and does:
// the measurements, the record of the run's events and its texts, and the
// decisions of Tempo, Krok and the stop at a collision (embind).
#include "core/frame_calls.h"
#include "core/measurements.h"
#include "core/sim_state.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using emscripten::val;
using kulomir::DrawCall;
using kulomir::DrawOp;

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

const char* KrokName(kulomir::KrokAction action) {
    switch (action) {
    case kulomir::KrokAction::None:
        return "None";
    case kulomir::KrokAction::Tick:
        return "Tick";
    case kulomir::KrokAction::StartThenTick:
        return "StartThenTick";
    }
    return "";
}

// The one-line note on the bars' units.
std::string UnitsNote() { return std::string(kulomir::UnitsNote()); }

val EventTableHeadings() { return ToJs(kulomir::EventTableHeadings()); }

// 30, 60 or 120 ms for the Tempo entries 0, 1, 2 (1x, 1/2x, 1/4x).
int TimerIntervalMs(int tempoIndex) {
    return kulomir::TimerIntervalMs(static_cast<kulomir::Tempo>(std::clamp(tempoIndex, 0, 2)));
}

// Where the "Pomiary" panel goes beside the main window within the viewport;
// rectangles as {x, y, width, height}.
val PlaceBeside(val main, int width, int height, val screen) {
    const auto rect = [](const val& r) {
        return kulomir::PixelRect{r["x"].as<int>(), r["y"].as<int>(), r["width"].as<int>(), r["height"].as<int>()};
    };
    const kulomir::PixelRect place = kulomir::PlaceBeside(rect(main), width, height, rect(screen));
    val out = val::object();
    out.set("x", place.x);
    out.set("y", place.y);
    out.set("width", place.width);
    out.set("height", place.height);
    return out;
}

// The program's one simulation state, owned by the page's main window.
class Simulation {
  public:
    void ResetState(int sv1, int sv2, int sm1, int sm2) { kulomir::ResetState(s_, sv1, sv2, sm1, sm2); }
    void SetVelocity1(int value) { kulomir::SetVelocity1(s_, value); }
    void SetVelocity2(int value) { kulomir::SetVelocity2(s_, value); }
    void SetMass1(int value) { kulomir::SetMass1(s_, value); }
    void SetMass2(int value) { kulomir::SetMass2(s_, value); }
    void SetRestitution(int entryIndex) { kulomir::SetRestitution(s_, entryIndex); }
    void StartMotion() { kulomir::StartMotion(s_); }
    // Start-up and Clear: a new record of the run, its scales from the state.
    void ResetRecord() { record_.Reset(s_); }
    // Radii and the velocity scale as start-up and Clear set them.
    void SetRadius1(int mass) { s_.r1 = kulomir::RadiusForMass(mass); }
    void SetRadius2(int mass) { s_.r2 = kulomir::RadiusForMass(mass); }
    void ResetVelocityScale() { s_.vscale = kulomir::kVelocityScale; }

    // One step of the frame routine: Step and the arrow tips, and the
    // record of what the step met.
    void AdvanceFrame() {
        kulomir::AdvanceFrame(s_, &events_);
        record_.AfterFrame(s_, events_);
    }

    // The drawing calls of the picture of the current state; with
    // `centreOfMass` the mark of the centre of mass follows them.
    val FrameCalls(const std::string& decimalSeparator, bool centreOfMass) {
        kulomir::FrameOptions options;
        options.centreOfMass = centreOfMass;
        kulomir::FrameCalls(s_, decimalSeparator, calls_, options);
        val calls = val::array();
        for (const DrawCall& call : calls_)
            calls.call<void>("push", ToJs(call));
        return calls;
    }

    val State() const {
        val out = val::object();
        out.set("dt", s_.dt);
        out.set("e", s_.e);
        out.set("px1", s_.px1);
        out.set("px2", s_.px2);
        out.set("r1", s_.r1);
        out.set("r2", s_.r2);
        out.set("tip1", s_.tip1);
        out.set("tip2", s_.tip2);
        out.set("x1", s_.x1);
        out.set("x2", s_.x2);
        out.set("v1", s_.v1);
        out.set("v2", s_.v2);
        out.set("m1", s_.m1);
        out.set("m2", s_.m2);
        out.set("collided", s_.collided);
        out.set("vscale", s_.vscale);
        return out;
    }

    // The bars: momentum and energy of each ball and of the system in the
    // picture's units, their texts in the picture's number format, and the
    // run's two scales.
    val Measurements(const std::string& decimalSeparator) const {
        const kulomir::Measurements m = kulomir::MeasurementsOf(s_);
        const kulomir::BarScales scales = record_.Scales();
        val values = val::array();
        val texts = val::array();
        for (double value : {m.p1, m.p2, m.p, m.ke1, m.ke2, m.ke}) {
            values.call<void>("push", value);
            texts.call<void>("push", kulomir::PictureNumber(value, decimalSeparator));
        }
        val out = val::object();
        out.set("values", values);
        out.set("texts", texts);
        out.set("momentumScale", scales.momentum);
        out.set("energyScale", scales.energy);
        return out;
    }

    // The run's events: how many, the cells of rows [from, count), and the
    // whole table as tab-separated text and in the renderer's --log format.
    int EventCount() const { return static_cast<int>(record_.Rows().size()); }
    double Frame() const { return static_cast<double>(record_.Frame()); }
    val EventRowsFrom(int from, const std::string& decimalSeparator) const {
        const std::vector<kulomir::EventRow>& rows = record_.Rows();
        val out = val::array();
        for (std::size_t i = static_cast<std::size_t>(std::max(from, 0)); i < rows.size(); ++i)
            out.call<void>("push", ToJs(kulomir::EventTableCells(rows[i], s_.vscale, decimalSeparator)));
        return out;
    }
    std::string EventTableText(const std::string& decimalSeparator) const {
        return kulomir::EventTableText(record_.Rows(), s_.vscale, decimalSeparator);
    }
    std::string EventLogText() const { return kulomir::EventLogText(record_.Rows()); }

    // Krok: "None", "Tick" or "StartThenTick".
    std::string KrokFor(bool timerActive) const { return KrokName(kulomir::KrokFor(timerActive, s_)); }
    // Whether the timer stops after the last frame's step.
    bool StopsAfterTick(bool stopAtCollision) const { return kulomir::StopsAfterTick(stopAtCollision, events_); }

  private:
    kulomir::TSimState s_;
    kulomir::StepEvents events_;
    kulomir::RunRecord record_;
    std::vector<DrawCall> calls_; // kept between frames: no allocation per frame
};

} // namespace

EMSCRIPTEN_BINDINGS(kulomir) {
    emscripten::class_<Simulation>("Simulation")
        .constructor<>()
        .function("ResetState", &Simulation::ResetState)
        .function("SetVelocity1", &Simulation::SetVelocity1)
        .function("SetVelocity2", &Simulation::SetVelocity2)
        .function("SetMass1", &Simulation::SetMass1)
        .function("SetMass2", &Simulation::SetMass2)
        .function("SetRestitution", &Simulation::SetRestitution)
        .function("StartMotion", &Simulation::StartMotion)
        .function("ResetRecord", &Simulation::ResetRecord)
        .function("SetRadius1", &Simulation::SetRadius1)
        .function("SetRadius2", &Simulation::SetRadius2)
        .function("ResetVelocityScale", &Simulation::ResetVelocityScale)
        .function("AdvanceFrame", &Simulation::AdvanceFrame)
        .function("FrameCalls", &Simulation::FrameCalls)
        .function("State", &Simulation::State)
        .function("Measurements", &Simulation::Measurements)
        .function("EventCount", &Simulation::EventCount)
        .function("Frame", &Simulation::Frame)
        .function("EventRowsFrom", &Simulation::EventRowsFrom)
        .function("EventTableText", &Simulation::EventTableText)
        .function("EventLogText", &Simulation::EventLogText)
        .function("KrokFor", &Simulation::KrokFor)
        .function("StopsAfterTick", &Simulation::StopsAfterTick);
    emscripten::function("UnitsNote", &UnitsNote);
    emscripten::function("EventTableHeadings", &EventTableHeadings);
    emscripten::function("TimerIntervalMs", &TimerIntervalMs);
    emscripten::function("PlaceBeside", &PlaceBeside);
    emscripten::constant("kVelocityMin", kulomir::kVelocityMin);
    emscripten::constant("kVelocityMax", kulomir::kVelocityMax);
    emscripten::constant("kMassMin", kulomir::kMassMin);
    emscripten::constant("kMassMax", kulomir::kMassMax);
}
