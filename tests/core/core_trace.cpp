// Runs the core on its own (no GUI, no test framework) and writes what it
// computed, so that two builds can be compared bit for bit: the x87 against
// the portable arithmetic, or one processor against another.
//
//   core_trace which          the arithmetic in use: "x87" or "portable"
//   core_trace sweep STEPS    every parameter set (13 x 13 velocities, 5 x 5
//                             masses, 5 coefficients): one digest line each
//   core_trace table STEPS    every frame of a table of sets, in full
#include "core/extended.h"
#include "core/frame_calls.h"
#include "core/sim_state.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace kulomir;

// FNV-1a over 64-bit words: each step is a bijection of the hash, so one
// word that differs always changes the digest.
class Digest {
  public:
    void Add(std::uint64_t word) { hash_ = (hash_ ^ word) * 0x100000001B3ULL; }
    void Add(const std::string& text) {
        for (char c : text)
            Add(static_cast<std::uint64_t>(static_cast<unsigned char>(c)));
    }
    std::uint64_t Value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xCBF29CE484222325ULL;
};

std::uint64_t Bits(double d) {
    std::uint64_t b;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

void AddState(Digest& d, const TSimState& s) {
    for (double v : {s.dt, s.e, s.x1, s.x2, s.v1, s.v2})
        d.Add(Bits(v));
    for (std::int32_t v : {s.px1, s.px2, s.r1, s.r2, s.tip1, s.tip2, s.m1, s.m2, s.collided, s.vscale})
        d.Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v)));
}

void AddEvents(Digest& d, const StepEvents& events) {
    d.Add(static_cast<std::uint64_t>(events.count));
    for (int i = 0; i < events.count; ++i) {
        const StepEvent& e = events.items[i];
        d.Add(static_cast<std::uint64_t>(e.kind));
        for (double v : {e.v1Before, e.v2Before, e.v1After, e.v2After})
            d.Add(Bits(v));
    }
}

std::string Line(const DrawCall& c) {
    char text[160];
    std::snprintf(text, sizeof text, "%d:%d,%d,%d,%d,%06x", static_cast<int>(c.op), c.x1, c.y1, c.x2, c.y2, c.color);
    std::string line = text;
    // Appended piece by piece: GCC 12 at -O3 warns of an overlapping copy (a
    // false -Wrestrict) in an inlined "," + std::string.
    for (int i = 0; i < c.pointCount; ++i) {
        line += ',';
        line += std::to_string(c.points[static_cast<std::size_t>(i)].x);
        line += ',';
        line += std::to_string(c.points[static_cast<std::size_t>(i)].y);
    }
    if (!c.text.empty()) {
        line += '\'';
        line += c.text;
        line += '\'';
    }
    return line;
}

// One run as the renderer makes it: frame 0 before Start, then the steps.
// Texts are made whenever a velocity changes, as the picture shows them.
std::uint64_t SweepOne(int sv1, int sv2, int sm1, int sm2, int k, int steps) {
    Digest d;
    TSimState s = SetUpState(sv1, sv2, sm1, sm2, k);
    StepEvents events;
    std::uint64_t shown1 = ~0ULL, shown2 = ~0ULL;
    for (int frame = 0; frame <= steps; ++frame) {
        if (frame == 1)
            StartMotion(s);
        AdvanceFrame(s, &events);
        AddState(d, s);
        AddEvents(d, events);
        if (Bits(s.v1) != shown1) {
            d.Add(VelocityText(1, s.v1, s.vscale, ","));
            shown1 = Bits(s.v1);
        }
        if (Bits(s.v2) != shown2) {
            d.Add(VelocityText(2, s.v2, s.vscale, ","));
            shown2 = Bits(s.v2);
        }
    }
    for (const DrawCall& c : FrameCalls(s, "."))
        d.Add(Line(c));
    return d.Value();
}

void Sweep(int steps) {
    for (int sv1 = kVelocityMin; sv1 <= kVelocityMax; ++sv1)
        for (int sv2 = kVelocityMin; sv2 <= kVelocityMax; ++sv2)
            for (int sm1 = kMassMin; sm1 <= kMassMax; ++sm1)
                for (int sm2 = kMassMin; sm2 <= kMassMax; ++sm2)
                    for (int k = 0; k < kRestitutionEntries; ++k)
                        std::printf("%d %d %d %d %d %016" PRIx64 "\n", sv1, sv2, sm1, sm2, k,
                                    SweepOne(sv1, sv2, sm1, sm2, k, steps));
}

// Sets chosen for what they show, then a spread over the whole range.
void Table(int steps) {
    struct Set {
        int sv1, sv2, sm1, sm2, k;
    };
    std::vector<Set> sets = {
        {4, -3, 1, 1, 4}, // the defaults
        {1, 0, 5, 3, 0},  // both end at exactly 6.25
        {-6, 6, 5, 5, 0}, // both into the walls, then together
        {6, -6, 1, 5, 0}, // pressed together against a wall: tiny velocities
        {-2, 3, 2, 4, 1}, {5, 5, 3, 3, 2}, {0, -4, 4, 1, 3}, {-1, -6, 2, 5, 4}, {3, 0, 1, 2, 0},
    };
    // Every 881st of the sets in the sweep's order (13 x 13 x 5 x 5 x 5 of them).
    constexpr int kSets = (kVelocityMax - kVelocityMin + 1) * (kVelocityMax - kVelocityMin + 1) *
                          (kMassMax - kMassMin + 1) * (kMassMax - kMassMin + 1) * kRestitutionEntries;
    static_assert(kSets == 21125);
    for (int i = 0; i < kSets; i += 881) {
        const int k = i % 5, sm2 = i / 5 % 5 + 1, sm1 = i / 25 % 5 + 1, sv2 = i / 125 % 13 - 6, sv1 = i / 1625 - 6;
        sets.push_back({sv1, sv2, sm1, sm2, k});
    }
    std::vector<DrawCall> calls;
    for (const Set& p : sets) {
        std::printf("set %d %d %d %d %d\n", p.sv1, p.sv2, p.sm1, p.sm2, p.k);
        TSimState s = SetUpState(p.sv1, p.sv2, p.sm1, p.sm2, p.k);
        StepEvents events;
        for (int frame = 0; frame <= steps; ++frame) {
            if (frame == 1)
                StartMotion(s);
            AdvanceFrame(s, &events);
            std::printf("%d %016" PRIx64 " %016" PRIx64 " %016" PRIx64 " %016" PRIx64 " %d %d %d %d %d %d", frame,
                        Bits(s.x1), Bits(s.x2), Bits(s.v1), Bits(s.v2), s.px1, s.px2, s.tip1, s.tip2, s.collided,
                        events.count);
            for (int i = 0; i < events.count; ++i)
                std::printf(" e%d", static_cast<int>(events.items[i].kind));
            FrameCalls(s, ",", calls);
            for (const DrawCall& c : calls)
                std::printf(" %s", Line(c).c_str());
            std::printf("\n");
        }
    }
}

} // namespace

int main(int argc, char* argv[]) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const int steps = argc > 2 ? std::atoi(argv[2]) : 0;
    if (mode == "which") {
        std::puts(KULOMIR_PORTABLE_EXTENDED ? "portable" : "x87");
    } else if (mode == "sweep" && steps > 0) {
        Sweep(steps);
    } else if (mode == "table" && steps > 0) {
        Table(steps);
    } else {
        std::fprintf(stderr, "usage: core_trace which | sweep STEPS | table STEPS\n");
        return 2;
    }
    return 0;
}
