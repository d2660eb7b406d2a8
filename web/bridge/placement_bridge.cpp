// What the core decides of how "Pomiary" is laid out, as the page sees it
// (embind): where the window opens beside the main window, how its bars are
// drawn, and the events table's columns and parts.
#include "core/event_table.h"
#include "model/placement.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <vector>

namespace {

// A number's column's width (EventColumnWidth) from the widths the page
// measured.
int EventColumnWidthOf(double widestCell, const emscripten::val& headingWords) {
    const std::vector<double> words = emscripten::vecFromJSArray<double>(headingWords);
    return kulomir::EventColumnWidth(widestCell, words);
}

} // namespace

EMSCRIPTEN_BINDINGS(kulomir_placement) {
    using namespace emscripten;
    using namespace kulomir;

    value_object<Box>("Box")
        .field("x", &Box::x)
        .field("y", &Box::y)
        .field("width", &Box::width)
        .field("height", &Box::height);
    enum_<MainStand>("MainStand")
        .value("Movable", MainStand::Movable)
        .value("LaidOutAlone", MainStand::LaidOutAlone)
        .value("LaidOutForPair", MainStand::LaidOutForPair);
    enum_<CompanionSpot>("CompanionSpot")
        .value("Right", CompanionSpot::Right)
        .value("Left", CompanionSpot::Left)
        .value("Below", CompanionSpot::Below)
        .value("PairSideBySide", CompanionSpot::PairSideBySide)
        .value("RightOfPicture", CompanionSpot::RightOfPicture)
        .value("Corner", CompanionSpot::Corner);
    value_object<CompanionRoom>("CompanionRoom")
        .field("screen", &CompanionRoom::screen)
        .field("gap", &CompanionRoom::gap)
        .field("main", &CompanionRoom::main)
        .field("picture", &CompanionRoom::picture)
        .field("menu", &CompanionRoom::menu)
        .field("width", &CompanionRoom::width)
        .field("height", &CompanionRoom::height)
        .field("minWidth", &CompanionRoom::minWidth)
        .field("stand", &CompanionRoom::stand)
        .field("scrolls", &CompanionRoom::scrolls);
    value_object<CompanionPlace>("CompanionPlace")
        .field("main", &CompanionPlace::main)
        .field("companion", &CompanionPlace::companion)
        .field("spot", &CompanionPlace::spot);
    function("PlaceCompanion", &PlaceCompanion);
    function("EventColumnWidth", &EventColumnWidthOf);
    constant("kEventNameColumn", static_cast<int>(kEventNameColumn));
    constant("kEventTextPartRows", static_cast<int>(kEventTextPartRows));
    constant("kEventNarrowColumns", static_cast<int>(kEventNarrowColumns));
}
