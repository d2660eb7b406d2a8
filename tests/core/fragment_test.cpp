// The link's fragment as the desktop reads it for `kulomir --link`: the same
// cases as the page's prepared-case tests, and hostile fragments.
#include "core/fragment.h"

#include <gtest/gtest.h>

#include <string>

namespace kulomir {
namespace {

// v1, v2, m1, m2 and the box's entry (e = entry x 0.25); -99 for "left out".
struct PreparedRow {
    const char* fragment;
    int v1, v2, m1, m2, entry;
};
constexpr int kOut = -99;

std::optional<int> Want(int value) { return value == kOut ? std::nullopt : std::optional<int>(value); }

TEST(LinkFragment, ReadsThePreparedCaseAsThePageDoes) {
    const PreparedRow rows[] = {
        {"#v1=-2&v2=5&m1=2&m2=4&e=0.5", -2, 5, 2, 4, 2},
        {"#e=0,25&m2=5", kOut, kOut, kOut, 5, 1},
        // Out of range, malformed or unknown: left out.
        {"#v1=7&v2=abc&m1=0&m2=2.5&e=0.3&x=1", kOut, kOut, kOut, kOut, kOut},
        {"#v1=&v2=-6&m1=%zz&e=", kOut, -6, kOut, kOut, kOut},
        {"#v1=1e0&v2=-06&m1=5&m2=1&e=1.0", kOut, -6, 5, 1, 4},
        // Each spelling of a number is that number.
        {"#v1=4.0&v2=+5&m1=%2B2&m2=3.&e=0.250", 4, 5, 2, 3, 1},
        {"#v1=-6.00&v2=.0&m1=05&m2=1,0&e=.75", -6, 0, 5, 1, 3},
        {"#v1=4.5&v2=-7.0&m1=+-2&m2=%20&e=0.2500001", kOut, kOut, kOut, kOut, kOut},
        // Hostile: no '#', signs of zero, a '+' that is no space, numbers
        // beyond 16 characters or any integer, a name twice (the first
        // counts), a value with '=' in it, '.' alone, a comma and a point.
        {"v1=-0&e=-0", 0, kOut, kOut, kOut, 0},
        {"#v1=+&v2=-&m1=.&m2=,&e=1,.", kOut, kOut, kOut, kOut, kOut},
        {"#v1=00000000000000003&v2=0000000000000003&m1=99999999999999999999", kOut, 3, kOut, kOut, kOut},
        {"#v1=2&v1=3&v2==1&m1=2=&m2=1 &e=0.5.0", 2, kOut, kOut, kOut, kOut},
        {"#v1=%2D3&v2=%2d3&m1=%2&m2=%&e=%31", -3, -3, kOut, kOut, 4},
        {"", kOut, kOut, kOut, kOut, kOut},
        {"#", kOut, kOut, kOut, kOut, kOut},
        {"&&&=&==&#v1=1", kOut, kOut, kOut, kOut, kOut},
    };
    for (const PreparedRow& row : rows) {
        SCOPED_TRACE(row.fragment);
        const PreparedCase c = ParsePrepared(row.fragment);
        EXPECT_EQ(c.v1, Want(row.v1));
        EXPECT_EQ(c.v2, Want(row.v2));
        EXPECT_EQ(c.m1, Want(row.m1));
        EXPECT_EQ(c.m2, Want(row.m2));
        EXPECT_EQ(c.restitution, Want(row.entry));
    }
}

TEST(LinkFragment, DecodesAsDecodeUriComponentAndDropsWhatItCannot) {
    const auto values = FragmentValues("#a=%C5%BC%C3%B3%C5%82w&b=1+1&c&%64=4&e=%E2%88%92&"
                                       "f=%C0%AF&g=%ED%A0%80&h=%F4%90%80%80&i=%FF&j=%C5&k=a%&l=%41%42");
    const std::map<std::string, std::string, std::less<>> want = {{"a", "żółw"}, {"b", "1+1"},          {"c", ""},
                                                                  {"d", "4"},    {"e", "\xE2\x88\x92"}, {"l", "AB"}};
    EXPECT_EQ(values, want);
}

TEST(LinkFragment, TakesTheFragmentOfAWholeAddress) {
    EXPECT_EQ(FragmentOfLink("kulomir.html#v1=4&e=0.5"), "v1=4&e=0.5");
    EXPECT_EQ(FragmentOfLink("#v1=4"), "v1=4");
    EXPECT_EQ(FragmentOfLink("v1=4"), "v1=4");
    EXPECT_EQ(FragmentOfLink("a#b#c"), "b#c");
}

TEST(LinkFragment, HandsTheModesValuesToTheSeriesReader) {
    // Encoded separators are the series' own; a value not understood is as if missing.
    const PredictionLink link = PredictionOfFragment("#przewiduj=1&poziom=2&zadania=4,-3,1,1,0.5%3B6,0,1,5,1;x");
    EXPECT_TRUE(link.on);
    EXPECT_EQ(link.level, 2);
    const std::vector<TaskCase> tasks = {{4, -3, 1, 1, 2}, {6, 0, 1, 5, 4}};
    EXPECT_EQ(link.tasks, tasks);
    ASSERT_EQ(link.skipped.size(), 1U);
    EXPECT_EQ(link.skipped[0].number, 3);

    const PredictionLink off = PredictionOfFragment("#v1=4&przewiduj=yes&poziom=3&zadania=%E0");
    EXPECT_FALSE(off.on);
    EXPECT_EQ(off.level, 0);
    EXPECT_TRUE(off.tasks.empty());
    EXPECT_TRUE(off.skipped.empty());
}

} // namespace
} // namespace kulomir
