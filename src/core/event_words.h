// The run told in words, for a pupil who cannot see the picture: one short
// line for an event as it happens, one for several said together, and the
// whole state in a few lines on demand ("Opisz"). The numbers are written
// as "Pomiary" writes them (two decimals, the time with three), in the
// catalogue's language.
#pragma once

#include "core/catalogue.h"
#include "core/event_log.h"
#include "core/sim_state.h"

#include <optional>
#include <string>
#include <string_view>

namespace kulomir {

// One event: "Zderzenie: kula 1 w lewo, 3,00; kula 2 w prawo, 4,00; pęd
// układu bez zmian, 1,00" (each ball's speed and way after it, or "stoi"
// below the picture's least speed, 0.005), or "Odbicie kuli 2 od prawej
// ściany: ściana zmienia pęd układu o -8,00".
std::string EventLine(const EventRow& row, const Catalogue& catalogue, std::string_view decimalSeparator);

// The events gathered for one line: how many of each kind, and the last.
struct EventTally {
    long long collisions = 0;
    long long wallBounces = 0;
    EventRow last;

    long long Count() const { return collisions + wallBounces; }
    void Add(const EventRow& row);
};

// The line of what `tally` holds: the event's own line for one, else "Liczba
// zdarzeń: 3 (zderzenia: 1, odbicia od ścian: 2). Ostatnie: " and the last
// event's line. Nothing for none.
std::string TallyLine(const EventTally& tally, const Catalogue& catalogue, std::string_view decimalSeparator);

// "Opisz": the time and tick of `frame`, each ball's position, velocity,
// momentum and energy, the system's momentum and energy, and the last event
// at or before it (or that there has been none), a line each.
std::string StateDescription(const TSimState& s, long long frame, const std::optional<EventRow>& lastEvent,
                             const Catalogue& catalogue, std::string_view decimalSeparator);

} // namespace kulomir
