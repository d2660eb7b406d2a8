// A prepared case given as a link's fragment, #v1=4&v2=-3&m1=1&m2=1&e=0.5,
// read as the page reads its address (web/page/fragment.js), for the
// desktop's `kulomir --link`. No Qt in here.
#pragma once

#include "core/prediction.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kulomir {

// The fragment of a link: what follows its first '#', or the whole text
// when it has none ("v1=4&e=0.5" as well as "kulomir.html#v1=4&e=0.5").
std::string_view FragmentOfLink(std::string_view link);

// The fragment's names and the first value of each, split at '&' and the
// first '=' of a pair, each decoded as decodeURIComponent does: "%2B" is a
// plus, a "+" stays a plus; a pair whose name or value has a malformed
// escape, or decodes to bytes that are not UTF-8, is left out. A pair
// without '=' has an empty value.
std::map<std::string, std::string, std::less<>> FragmentValues(std::string_view fragment);

// The track bars' positions and the restitution box's entry the fragment
// sets: each read by the page's one reader of numbers ("4", "4.0", "+4",
// "-06", "0.250", ".5", "0,5"; not "1e0", a blank or letters), and left
// out when malformed, off the bar's steps or out of its range.
struct PreparedCase {
    std::optional<int> v1, v2, m1, m2, restitution;
    bool operator==(const PreparedCase&) const = default;
};
PreparedCase ParsePrepared(std::string_view fragment);

// What the fragment asks of "Co się stanie?" (przewiduj=, poziom=,
// zadania=), read by ParsePredictionLink.
PredictionLink PredictionOfFragment(std::string_view fragment);

} // namespace kulomir
