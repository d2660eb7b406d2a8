// The run told in words in each language, from the program's catalogue:
// the default run's collision and wall bounce as they are said, several
// events said together, and "Opisz" at the collision, against the lines a
// teacher of each language writes by hand.
#include "core/language.h"
#include "lang/tr.h"
#include "model/window_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kulomir {
namespace {

struct Expected {
    Language language;
    const char* collision;
    const char* wallBounce;
    const char* bothTogether;
    const char* describeAtCollision; // from the system's line on
};

// The numbers belong together. With masses of 1 the speeds after the collision give p = -3 + 4 = 1
// and E = (9 + 16) / 2 = 12.5, and turning ball 2 from +4 to -4 changes p by -8. Polish and
// Ukrainian write a decimal comma, English a point.
const Expected kExpected[] = {
    {Language::Polish, "Zderzenie: kula 1 w lewo, 3,00; kula 2 w prawo, 4,00; pęd układu bez zmian, 1,00",
     "Odbicie kuli 2 od prawej ściany: ściana zmienia pęd układu o -8,00",
     "Liczba zdarzeń: 2 (zderzenia: 1, odbicia od ścian: 1). Ostatnie: Odbicie kuli 2 od prawej ściany: ściana "
     "zmienia pęd układu o -8,00",
     "Układ: p = 1,00 j.p., E = 12,50 j.E.\nOstatnie zdarzenie, t = 2,167 j.t.: Zderzenie: kula 1 w lewo, 3,00; "
     "kula 2 w prawo, 4,00; pęd układu bez zmian, 1,00"},
    {Language::Ukrainian, "Зіткнення: куля 1 ліворуч, 3,00; куля 2 праворуч, 4,00; імпульс системи без змін, 1,00",
     "Відбиття кулі 2 від правої стіни: стіна змінює імпульс системи на -8,00",
     "Кількість подій: 2 (зіткнення: 1, відбиття від стін: 1). Остання: Відбиття кулі 2 від правої стіни: стіна "
     "змінює імпульс системи на -8,00",
     "Система: p = 1,00 од. p, E = 12,50 од. E.\nОстання подія, t = 2,167 од. t: Зіткнення: куля 1 ліворуч, 3,00; "
     "куля 2 праворуч, 4,00; імпульс системи без змін, 1,00"},
    {Language::English,
     "Collision: ball 1 moves left at 3.00; ball 2 moves right at 4.00; total momentum unchanged at 1.00",
     "Ball 2 bounces off the right wall: the wall changes the total momentum by -8.00",
     "2 events (collisions: 1, wall bounces: 1). The last: Ball 2 bounces off the right wall: the wall changes the "
     "total momentum by -8.00",
     "System: p = 1.00 mv.u., E = 12.50 E.u.\nThe last event, t = 2.167 t.u.: Collision: ball 1 moves left at 3.00; "
     "ball 2 moves right at 4.00; total momentum unchanged at 1.00"},
};

class EventWords : public ::testing::TestWithParam<Expected> {};

// One model goes through the whole run, so the order matters: each part relies on the events and
// the state left by the part before it.
TEST_P(EventWords, TheDefaultRunIsToldInTheLanguage) {
    const Expected& expected = GetParam();
    MainWindowModel m(CatalogueFor(expected.language));
    m.FormCreate();
    m.zatrzymaj1Click(true);
    m.Start1Click();
    // Ends as soon as the model switches its timer off. The limit of 100 ticks makes a run that
    // never stops fail at the next check instead of hanging the test.
    for (int tick = 0; tick < 100 && m.View().timerEnabled; ++tick)
        m.Timer1Timer();
    EXPECT_EQ(m.View().spoken, expected.collision);
    m.Opisz1Click();
    // Only the end is compared, because the description begins with lines that are not part of the
    // expected text.
    EXPECT_TRUE(m.View().spoken.ends_with(expected.describeAtCollision)) << m.View().spoken;
    m.zatrzymaj1Click(false);
    m.Start1Click();
    std::vector<std::string> said;
    // The collision is already counted as the first event, so this runs until the second one, the
    // wall bounce.
    while (m.EventCount() < 2) {
        // A new message is recognised by its serial number and not by its words, so the same
        // sentence said twice would be collected twice. Comparing the whole list then also shows
        // that nothing else was said on the way.
        const long long serial = m.View().spokenSerial;
        m.Timer1Timer();
        if (m.View().spokenSerial != serial)
            said.push_back(m.View().spoken);
    }
    EXPECT_EQ(said, std::vector<std::string>{expected.wallBounce});
    // The three calls must come in this order. After them both events are reported in one message:
    // a count of 2, made up of one collision and one bounce, followed by the last event in full.
    m.Stop11Click();
    m.poczatek1Click();
    m.koniecCzasu1Click();
    EXPECT_EQ(m.View().spoken, expected.bothTogether);
}

// Naming each case by its language code makes a failure show at once which catalogue it concerns.
INSTANTIATE_TEST_SUITE_P(Languages, EventWords, ::testing::ValuesIn(kExpected),
                         [](const ::testing::TestParamInfo<Expected>& param) {
                             return std::string(LanguageCode(param.param.language));
                         });

} // namespace
} // namespace kulomir
