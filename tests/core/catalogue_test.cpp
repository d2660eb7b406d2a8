// The core's texts in a chosen language: an empty catalogue speaks Polish,
// exactly; a filled one makes every text the model composes (the picture's
// description, the wall's push, the table's headings and event names, the
// clipboard's table and the CSV) come out translated, and numbers written
// with the language's separator.
#include "core/catalogue.h"
#include "core/event_table.h"
#include "model/window_model.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>

namespace kulomir {
namespace {

// A small catalogue for the test: a few texts in a made-up English.
Catalogue English() {
    Catalogue catalogue(Language::English);
    catalogue.Add("Kula 1: v = %1; kula 2: v = %2", "Ball 1: v = %1; ball 2: v = %2");
    catalogue.Add("ściana: Δp = %1", "wall: Δp = %1");
    catalogue.Add("Takt", "Tick");
    catalogue.Add("zderzenie", "collision");
    catalogue.Add("kula 1 o prawą ścianę", "ball 1 hits right wall");
    catalogue.Add("Zdarzenie", ""); // an empty translation is none
    catalogue.Add("Tabela jest pełna (%1 zdarzeń): nowe zdarzenia nie są już zapisywane, animacja trwa dalej.",
                  "The table is full (%1 events): further events are not recorded, the animation goes on.");
    return catalogue;
}

// The default run: the collision at tick 65 swaps the velocities, then
// ball 2 bounces off the right wall (v2 = -4).
void RunTo(MainWindowModel& model, int ticks) {
    model.FormCreate();
    model.Start1Click();
    for (int i = 0; i < ticks; ++i)
        model.Timer1Timer();
}

TEST(CatalogueTest, EmptyIsPolishAndTranslatesWhatItHas) {
    const Catalogue polish;
    EXPECT_EQ(polish.language(), Language::Polish);
    EXPECT_EQ(polish.DecimalSeparator(), ",");
    for (int id = 0; id < static_cast<int>(TextId::Count); ++id)
        EXPECT_EQ(polish.Text(static_cast<TextId>(id)), TextOf(static_cast<TextId>(id)));
    const Catalogue english = English();
    EXPECT_EQ(english.DecimalSeparator(), ".");
    EXPECT_EQ(english.Text(TextId::HeadingFrame), "Tick");
    EXPECT_EQ(english.Text(TextId::HeadingEvent), "Zdarzenie");
    EXPECT_EQ(english.Translate("no such text"), "no such text");
    EXPECT_EQ(CatalogueSources().size(), static_cast<std::size_t>(TextId::Count));
    EXPECT_EQ(LanguageOwnName(Language::Ukrainian), "Українська");
}

// The line of a full table speaks the model's language, its count too.
TEST(CatalogueTest, TheFullTablesLineIsInTheCataloguesLanguage) {
    MainWindowModel english(English(), 2);
    RunTo(english, 400); // four events
    ASSERT_TRUE(english.Record().Full());
    EXPECT_EQ(english.Pomiary().recordFull,
              "The table is full (2 events): further events are not recorded, the animation goes on.");
    MainWindowModel polish(Catalogue(Language::Polish), 2);
    RunTo(polish, 400);
    EXPECT_EQ(polish.Pomiary().recordFull,
              "Tabela jest pełna (2 zdarzeń): nowe zdarzenia nie są już zapisywane, animacja trwa dalej.");
}

TEST(CatalogueTest, TheModelComposesInTheCataloguesLanguageAndSwitchesAtOnce) {
    MainWindowModel polish;
    MainWindowModel english(English());
    RunTo(polish, 200);
    RunTo(english, 200);
    ASSERT_GE(english.EventCount(), 2u);
    EXPECT_EQ(polish.View().pictureDescription, "Kula 1: v = -3,00; kula 2: v = -4,00");
    EXPECT_EQ(english.View().pictureDescription, "Ball 1: v = -3.00; ball 2: v = -4.00");
    EXPECT_EQ(english.EventCells(0)[2], "collision");
    EXPECT_EQ(english.EventCells(0)[3], "4.00");
    EXPECT_EQ(polish.EventCells(0)[3], "4,00");
    EXPECT_EQ(english.Pomiary().bars[0].text, "-3.00");
    EXPECT_EQ(english.EventTableText().substr(0, 15), "Tick\tCzas [j.t.");
    // The CSV: headings translated, a comma between values under a point.
    const std::string csv = english.EventCsvText();
    EXPECT_NE(csv.find("Tick,"), std::string::npos);
    EXPECT_NE(csv.find(",collision,"), std::string::npos);
    EXPECT_NE(polish.EventCsvText().find("Takt;"), std::string::npos);

    // The same run, switched: every text and number at once, the run as it was.
    const long long frame = polish.Record().Frame();
    const long long serial = polish.View().frameSerial;
    polish.SetCatalogue(English());
    EXPECT_EQ(polish.Record().Frame(), frame);
    EXPECT_GT(polish.View().frameSerial, serial);
    EXPECT_EQ(polish.View().pictureDescription, english.View().pictureDescription);
    EXPECT_EQ(polish.EventCells(0), english.EventCells(0));
    EXPECT_EQ(polish.EventCsvText(), english.EventCsvText());
    for (const DrawCall& call : polish.FrameCalls()) {
        if (call.op == DrawOp::TextOut) {
            EXPECT_EQ(call.text.find(','), std::string::npos) << call.text;
        }
    }
    polish.SetCatalogue(Catalogue());
    EXPECT_EQ(polish.View().pictureDescription, "Kula 1: v = -3,00; kula 2: v = -4,00");
}

TEST(CatalogueTest, TheWallsPushInTheLanguage) {
    MainWindowModel english(English());
    RunTo(english, 400);
    const PomiaryView view = english.Pomiary();
    ASSERT_TRUE(view.wallPush.shown);
    EXPECT_EQ(view.wallPush.text.rfind("wall: Δp = ", 0), 0u) << view.wallPush.text;
    EXPECT_NE(view.wallPush.text.find('.'), std::string::npos);
}

// A failed save says why in the program's words for the reasons a teacher
// meets (a folder gone, a read-only stick, a full disk), and leaves the rest
// to the system's words.
TEST(CatalogueTest, FileErrorsHaveTheProgramsWordsOrNone) {
    const struct {
        int error;
        const char* polish;
    } cases[] = {
        {ENOENT, "nie ma takiego folderu"},
        {ENOTDIR, "nie ma takiego folderu"},
        {EACCES, "brak uprawnień do zapisu w tym miejscu"},
        {EROFS, "dysk jest tylko do odczytu"},
        {ENOSPC, "brak miejsca na dysku"},
        {EISDIR, "pod tą nazwą jest folder"},
        {ENAMETOOLONG, "nazwa pliku jest za długa"},
    };
    for (const auto& c : cases) {
        const std::optional<TextId> reason = FileErrorReason(c.error);
        ASSERT_TRUE(reason.has_value()) << c.error;
        EXPECT_EQ(TextOf(*reason), c.polish);
    }
    for (int error : {0, EINTR, EIO})
        EXPECT_EQ(FileErrorReason(error), std::nullopt) << error;
}

} // namespace
} // namespace kulomir
