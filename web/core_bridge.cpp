// The simulation core as the web page sees it: one state with the setters
// the window's handlers use, the step of a frame, and the frame's drawing
// calls as plain JavaScript objects (embind).
#include "core/frame_calls.h"
#include "core/sim_state.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

namespace {

using emscripten::val;
using kulomir::DrawCall;
using kulomir::DrawOp;

const char* OpName(DrawOp op) {
    switch (op) {
    case DrawOp::SetPenColor: return "SetPenColor";
    case DrawOp::SetPenWidth: return "SetPenWidth";
    case DrawOp::SetBrushColor: return "SetBrushColor";
    case DrawOp::Rectangle: return "Rectangle";
    case DrawOp::Ellipse: return "Ellipse";
    case DrawOp::MoveTo: return "MoveTo";
    case DrawOp::LineTo: return "LineTo";
    case DrawOp::Polygon: return "Polygon";
    case DrawOp::SetFontHeight: return "SetFontHeight";
    case DrawOp::SetFontColor: return "SetFontColor";
    case DrawOp::TextOut: return "TextOut";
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
    // Radii and the velocity scale as start-up and Clear set them.
    void SetRadius1(int mass) { s_.r1 = kulomir::RadiusForMass(mass); }
    void SetRadius2(int mass) { s_.r2 = kulomir::RadiusForMass(mass); }
    void ResetVelocityScale() { s_.vscale = kulomir::kVelocityScale; }

    // One step of the frame routine: Step and the arrow tips.
    void AdvanceFrame() { kulomir::AdvanceFrame(s_); }

    // The drawing calls of the picture of the current state.
    val FrameCalls(const std::string& decimalSeparator) {
        kulomir::FrameCalls(s_, decimalSeparator, calls_);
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

private:
    kulomir::TSimState s_;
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
        .function("SetRadius1", &Simulation::SetRadius1)
        .function("SetRadius2", &Simulation::SetRadius2)
        .function("ResetVelocityScale", &Simulation::ResetVelocityScale)
        .function("AdvanceFrame", &Simulation::AdvanceFrame)
        .function("FrameCalls", &Simulation::FrameCalls)
        .function("State", &Simulation::State);
    emscripten::constant("kVelocityMin", kulomir::kVelocityMin);
    emscripten::constant("kVelocityMax", kulomir::kVelocityMax);
    emscripten::constant("kMassMin", kulomir::kMassMin);
    emscripten::constant("kMassMax", kulomir::kMassMax);
}
