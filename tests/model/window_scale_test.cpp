// The desktop's window scale: the remembered value, the menu's text, and
// which scale the windows get at start-up.
#include "model/window_scale.h"

#include <gtest/gtest.h>

namespace kulomir {
namespace {

TEST(WindowScaleTest, AChoiceIsKeptReadAndShownInTheLanguagesForm) {
    const struct {
        double scale;
        const char* value;
        const char* comma;
        const char* point;
    } cases[] = {
        {1.0, "1", "1\u00d7", "1\u00d7"},
        {1.25, "1.25", "1,25\u00d7", "1.25\u00d7"},
        {1.5, "1.5", "1,5\u00d7", "1.5\u00d7"},
        {2.0, "2", "2\u00d7", "2\u00d7"},
    };
    ASSERT_EQ(std::size(cases), kWindowScales.size());
    for (const auto& c : cases) {
        EXPECT_EQ(WindowScaleValue(c.scale), c.value);
        EXPECT_EQ(ParseWindowScale(c.value), c.scale);
        EXPECT_EQ(WindowScaleText(c.scale, ","), c.comma);
        EXPECT_EQ(WindowScaleText(c.scale, "."), c.point);
    }
    // Only the choices the menu offers; a hand-edited file gives none.
    for (const char* other : {"", "1.50", "3", "0", "-1", "1,5", "abc"})
        EXPECT_FALSE(ParseWindowScale(other).has_value()) << other;
}

TEST(WindowScaleTest, TheUsersOwnScaleFactorComesBeforeTheRememberedChoice) {
    const struct {
        const char* environment;
        const char* remembered;
        std::optional<double> expected;
    } cases[] = {
        {"", "1.5", 1.5},            // the choice
        {"", "2", 2.0},              //
        {"", "1", std::nullopt},     // the designed size: nothing to set
        {"", "", std::nullopt},      // no choice yet
        {"", "7", std::nullopt},     // not a choice
        {"1.75", "2", std::nullopt}, // the user's own QT_SCALE_FACTOR stays
    };
    for (const auto& c : cases)
        EXPECT_EQ(StartUpWindowScale(c.environment, c.remembered), c.expected)
            << "'" << c.environment << "' '" << c.remembered << "'";
}

} // namespace
} // namespace kulomir
