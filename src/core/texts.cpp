// The windows' texts in Polish, and which control shows which of them.
#include "core/texts.h"

#include <array>
#include <cerrno>

// Marks a text for the translation catalogue: Qt's lupdate reads this file
// without compiling it and finds every text under its context. The core has
// no Qt, so the marker is its own and leaves the text as it is. A no-break
// space (\u00a0) keeps a unit, a short formula or a one-letter word with its
// neighbour; lupdate reads every hex digit after \u, so where a digit or a
// letter a-f follows, the literal ends after the space and the next begins.
#define QT_TRANSLATE_NOOP(context, text) text

namespace kulomir {

namespace {

// Keeps the program's Polish texts in one compile-time table whose position is the number of the
// TextId, and ties named controls to those ids in one table per window. A caller takes a window's
// rows, passes each row's id to TextOf and gets a view of the text. MnemonicFree then strips the
// keyboard marks from a caption, and FormatText fills the numbered places of a pattern.
// FileErrorReason goes the other way, from a system error number to the id of a phrase. The tables
// are constant and there is no other shared state, so calls may come in any order.
struct Entry {
    // Repeats the position of the entry on purpose. TextOf finds a text by index and does not read
    // this field; it is here so that InIdOrder can prove at compile time that index and id agree.
    TextId id;
    // A zero-terminated literal that lives as long as the program, so views of it can be handed
    // out without copying. Its length is not stored: TextOf finds it by scanning for the
    // terminating zero, so a zero byte inside a text would cut the text short there.
    const char* text;
};

// In the order of TextId; Texts() checks it once.
constexpr Entry kTexts[] = {
    {TextId::Form1Caption, QT_TRANSLATE_NOOP("Kulomir", "Kulomir 1D")},
    {TextId::MenuBarName, QT_TRANSLATE_NOOP("Kulomir", "Menu główne")},
    {TextId::Start1, QT_TRANSLATE_NOOP("Kulomir", "Start")},
    {TextId::Stop11, QT_TRANSLATE_NOOP("Kulomir", "Stop")},
    {TextId::Wyczysc1, QT_TRANSLATE_NOOP("Kulomir", "Wyczyść")},
    {TextId::Koniec1, QT_TRANSLATE_NOOP("Kulomir", "Koniec")},
    {TextId::Pomiary1, QT_TRANSLATE_NOOP("Kulomir", "Pomiary")},
    {TextId::Pomiary1Description, QT_TRANSLATE_NOOP("Kulomir", "Okno pomiarów: pęd, energia, zdarzenia, tempo i krok")},
    {TextId::Pomoc1, QT_TRANSLATE_NOOP("Kulomir", "Pomoc")},
    {TextId::Opisprogramu1, QT_TRANSLATE_NOOP("Kulomir", "Opis programu")},
    {TextId::Oprogramie1, QT_TRANSLATE_NOOP("Kulomir", "O programie")},
    {TextId::opis1, QT_TRANSLATE_NOOP("Kulomir", "Prędkości początkowe")},
    {TextId::opis1Description, QT_TRANSLATE_NOOP("Kulomir", "Nagłówek grupy prędkości początkowych obu kul")},
    {TextId::opis2, QT_TRANSLATE_NOOP("Kulomir", "Masy")},
    {TextId::opis2Description, QT_TRANSLATE_NOOP("Kulomir", "Nagłówek grupy mas obu kul")},
    {TextId::opis3, QT_TRANSLATE_NOOP("Kulomir", "Współczynnik restytucji")},
    {TextId::opis3Description, QT_TRANSLATE_NOOP("Kulomir", "Nagłówek wyboru współczynnika restytucji")},
    {TextId::Label1, QT_TRANSLATE_NOOP("Kulomir", "v1  = ")},
    {TextId::Label1Description, QT_TRANSLATE_NOOP("Kulomir", "Opis wartości prędkości początkowej kuli 1")},
    {TextId::Label2Description, QT_TRANSLATE_NOOP("Kulomir", "Prędkość początkowa kuli 1 ustawiona suwakiem")},
    {TextId::Label3, QT_TRANSLATE_NOOP("Kulomir", "v2 =")},
    {TextId::Label3Description, QT_TRANSLATE_NOOP("Kulomir", "Opis wartości prędkości początkowej kuli 2")},
    {TextId::Label4Description, QT_TRANSLATE_NOOP("Kulomir", "Prędkość początkowa kuli 2 ustawiona suwakiem")},
    {TextId::Label5, QT_TRANSLATE_NOOP("Kulomir", "m1 = ")},
    {TextId::Label5Description, QT_TRANSLATE_NOOP("Kulomir", "Opis wartości masy kuli 1")},
    {TextId::Label6Description, QT_TRANSLATE_NOOP("Kulomir", "Masa kuli 1 ustawiona suwakiem")},
    {TextId::Label7, QT_TRANSLATE_NOOP("Kulomir", "m2 =")},
    {TextId::Label7Description, QT_TRANSLATE_NOOP("Kulomir", "Opis wartości masy kuli 2")},
    {TextId::Label8Description, QT_TRANSLATE_NOOP("Kulomir", "Masa kuli 2 ustawiona suwakiem")},
    {TextId::Shape1Name, QT_TRANSLATE_NOOP("Kulomir", "Kula 1")},
    {TextId::Shape1Description, QT_TRANSLATE_NOOP("Kulomir", "Czerwony znak kuli 1")},
    {TextId::Shape2Name, QT_TRANSLATE_NOOP("Kulomir", "Kula 2")},
    {TextId::Shape2Description, QT_TRANSLATE_NOOP("Kulomir", "Niebieski znak kuli 2")},
    {TextId::suwakv1Name, QT_TRANSLATE_NOOP("Kulomir", "Prędkość początkowa kuli 1")},
    {TextId::suwakv1Description,
     QT_TRANSLATE_NOOP("Kulomir", "Prędkość czerwonej kuli przed zderzeniem, od -6 do 6; dodatnia w prawo")},
    {TextId::suwakv2Name, QT_TRANSLATE_NOOP("Kulomir", "Prędkość początkowa kuli 2")},
    {TextId::suwakv2Description,
     QT_TRANSLATE_NOOP("Kulomir", "Prędkość niebieskiej kuli przed zderzeniem, od -6 do 6; dodatnia w prawo")},
    {TextId::suwakm1Name, QT_TRANSLATE_NOOP("Kulomir", "Masa kuli 1")},
    {TextId::suwakm1Description,
     QT_TRANSLATE_NOOP("Kulomir", "Masa czerwonej kuli, od 1 do 5; większa masa to większa kula")},
    {TextId::suwakm2Name, QT_TRANSLATE_NOOP("Kulomir", "Masa kuli 2")},
    {TextId::suwakm2Description,
     QT_TRANSLATE_NOOP("Kulomir", "Masa niebieskiej kuli, od 1 do 5; większa masa to większa kula")},
    {TextId::cbox1Name, QT_TRANSLATE_NOOP("Kulomir", "Współczynnik restytucji")},
    {TextId::cbox1Description,
     QT_TRANSLATE_NOOP("Kulomir", "Współczynnik restytucji zderzenia kul: 0, 0.25, 0.5, 0.75 lub 1")},
    {TextId::wykres1Name, QT_TRANSLATE_NOOP("Kulomir", "Animacja zderzenia")},
    {TextId::StaticText1Name, QT_TRANSLATE_NOOP("Kulomir", "Stan programu")},
    {TextId::StatusStartUp, QT_TRANSLATE_NOOP("Kulomir", "Ustaw parametry i nasiśnij Start")},
    {TextId::StatusRunning, QT_TRANSLATE_NOOP("Kulomir", "Aby zmienić parametry najpierw \"Wyczyść\" wykres")},
    {TextId::StatusCleared, QT_TRANSLATE_NOOP("Kulomir", "Ustaw parametry i nasiśnij \"Start\"")},
    {TextId::PictureDescription, QT_TRANSLATE_NOOP("Kulomir", "Kula 1: v = %1; kula 2: v = %2")},
    {TextId::KoniecText, QT_TRANSLATE_NOOP("Kulomir", "Program Kulomir 1D został zakończony.")},
    {TextId::KoniecRestart, QT_TRANSLATE_NOOP("Kulomir", "Uruchom ponownie")},
    {TextId::CloseButtonName, QT_TRANSLATE_NOOP("Kulomir", "Zamknij")},
    {TextId::Form4Caption, QT_TRANSLATE_NOOP("Kulomir", "Pomiary")},
    {TextId::MomentumGroup, QT_TRANSLATE_NOOP("Kulomir", "Pęd p\u00a0=\u00a0m·v")},
    {TextId::MomentumGroupName, QT_TRANSLATE_NOOP("Kulomir", "Pęd")},
    {TextId::MomentumBall1, QT_TRANSLATE_NOOP("Kulomir", "Pęd kuli 1")},
    {TextId::MomentumBall2, QT_TRANSLATE_NOOP("Kulomir", "Pęd kuli 2")},
    {TextId::MomentumSystem, QT_TRANSLATE_NOOP("Kulomir", "Pęd układu")},
    {TextId::EnergyGroup, QT_TRANSLATE_NOOP("Kulomir", "Energia kinetyczna E\u00a0=\u00a0m·v²/2")},
    {TextId::EnergyGroupName, QT_TRANSLATE_NOOP("Kulomir", "Energia kinetyczna")},
    {TextId::EnergyBall1, QT_TRANSLATE_NOOP("Kulomir", "Energia kinetyczna kuli 1")},
    {TextId::EnergyBall2, QT_TRANSLATE_NOOP("Kulomir", "Energia kinetyczna kuli 2")},
    {TextId::EnergySystem, QT_TRANSLATE_NOOP("Kulomir", "Energia kinetyczna układu")},
    {TextId::BarCaptionBall1, QT_TRANSLATE_NOOP("Kulomir", "kula 1")},
    {TextId::BarCaptionBall2, QT_TRANSLATE_NOOP("Kulomir", "kula 2")},
    {TextId::BarCaptionSystem, QT_TRANSLATE_NOOP("Kulomir", "układ")},
    {TextId::EnergyCentreOfMass, QT_TRANSLATE_NOOP("Kulomir", "Energia kinetyczna ruchu środka masy")},
    {TextId::EnergyInternal, QT_TRANSLATE_NOOP("Kulomir", "Energia kinetyczna ruchu względem środka masy")},
    {TextId::EnergyCentreOfMassHint,
     QT_TRANSLATE_NOOP("Kulomir", "Eśm\u00a0=\u00a0(m1\u00a0+\u00a0m2)·vśm²/2: zderzenie jej nie zmienia")},
    {TextId::EnergyInternalHint, QT_TRANSLATE_NOOP("Kulomir", "Ewewn\u00a0=\u00a0"
                                                              "E\u00a0−\u00a0"
                                                              "Eśm: zderzenie mnoży ją przez\u00a0"
                                                              "e²")},
    {TextId::BarCaptionCentreOfMass, QT_TRANSLATE_NOOP("Kulomir", "Eśm")},
    {TextId::BarCaptionInternal, QT_TRANSLATE_NOOP("Kulomir", "Ewewn")},
    {TextId::UnitsName, QT_TRANSLATE_NOOP("Kulomir", "Jednostki")},
    {TextId::UnitsNote,
     QT_TRANSLATE_NOOP("Kulomir",
                       "Jednostki (j.) jak na rysunku: prędkości j.v. (działka suwaka, 1\u00a0j.v.\u00a0=\u00a0"
                       "10\u00a0px/j.t.), "
                       "masy j.m. (od\u00a0"
                       "1 do\u00a0"
                       "5), pędu j.p.\u00a0=\u00a0j.m.·j.v., energii j.E.\u00a0=\u00a0j.m.·j.v.², "
                       "czasu j.t. (takt to 0,033334\u00a0j.t.), położenie w\u00a0px.")},
    {TextId::TempoLabel, QT_TRANSLATE_NOOP("Kulomir", "&Tempo:")},
    {TextId::TempoName, QT_TRANSLATE_NOOP("Kulomir", "Tempo")},
    {TextId::TempoDescription, QT_TRANSLATE_NOOP("Kulomir", "Tempo animacji: 1×, ½× lub ¼×")},
    {TextId::Tempo1x, QT_TRANSLATE_NOOP("Kulomir", "1×")},
    {TextId::TempoHalf, QT_TRANSLATE_NOOP("Kulomir", "½×")},
    {TextId::TempoQuarter, QT_TRANSLATE_NOOP("Kulomir", "¼×")},
    {TextId::Krok1, QT_TRANSLATE_NOOP("Kulomir", "&Krok")},
    {TextId::Krok1Name, QT_TRANSLATE_NOOP("Kulomir", "Krok")},
    {TextId::Krok1Description, QT_TRANSLATE_NOOP("Kulomir", "Jeden takt animacji")},
    {TextId::zatrzymaj1, QT_TRANSLATE_NOOP("Kulomir", "&Zatrzymaj przy zderzeniu")},
    {TextId::zatrzymaj1Name, QT_TRANSLATE_NOOP("Kulomir", "Zatrzymaj przy zderzeniu")},
    {TextId::zatrzymaj1Description, QT_TRANSLATE_NOOP("Kulomir", "Animacja staje w chwili zderzenia kul")},
    {TextId::srodek1, QT_TRANSLATE_NOOP("Kulomir", "Środek &masy")},
    {TextId::srodek1Name, QT_TRANSLATE_NOOP("Kulomir", "Środek masy")},
    {TextId::srodek1Description, QT_TRANSLATE_NOOP("Kulomir", "Znacznik środka masy kul na rysunku")},
    {TextId::bezScian1, QT_TRANSLATE_NOOP("Kulomir", "&Bez ścian")},
    {TextId::bezScian1Name, QT_TRANSLATE_NOOP("Kulomir", "Bez ścian")},
    {TextId::bezScian1Description,
     QT_TRANSLATE_NOOP("Kulomir", "Kule mijają miejsca ścian i opuszczają rysunek, a pęd układu się nie zmienia; "
                                  "wybór przed startem")},
    {TextId::strzalki1, QT_TRANSLATE_NOOP("Kulomir", "St&rzałki:")},
    {TextId::strzalki1Name, QT_TRANSLATE_NOOP("Kulomir", "Strzałki na rysunku")},
    {TextId::strzalki1Description,
     QT_TRANSLATE_NOOP("Kulomir", "Strzałki kul pokazują prędkość v, pęd p albo zmianę pędu Δp w ostatnim zdarzeniu")},
    {TextId::ArrowsImpulse, QT_TRANSLATE_NOOP("Kulomir", "zmiana pędu Δp")},
    {TextId::ukladSrodkaMasy1, QT_TRANSLATE_NOOP("Kulomir", "&Układ środka masy")},
    {TextId::ukladSrodkaMasy1Name, QT_TRANSLATE_NOOP("Kulomir", "Układ środka masy")},
    {TextId::ukladSrodkaMasy1Description,
     QT_TRANSLATE_NOOP("Kulomir", "Rysunek widziany z układu środka masy, który porusza się z prędkością vśm")},
    {TextId::ArrowMomentumText, QT_TRANSLATE_NOOP("Kulomir", "p%1 = %2 j.p.")},
    {TextId::ArrowImpulseText, QT_TRANSLATE_NOOP("Kulomir", "Δp%1 = %2 j.p.")},
    {TextId::CentreOfMassFrameLine,
     QT_TRANSLATE_NOOP("Kulomir", " Układ środka masy: vśm = %1 j.v., prędkości u = v − vśm ")},
    {TextId::DescribeMomenta, QT_TRANSLATE_NOOP("Kulomir", "Pędy: kula 1 p = %1 j.p.; kula 2 p = %2 j.p.")},
    {TextId::DescribeCollisionImpulse,
     QT_TRANSLATE_NOOP("Kulomir", "Zmiany pędu w ostatnim zderzeniu: kula 1 Δp = %1 j.p.; kula 2 Δp = %2 j.p.")},
    {TextId::DescribeWallImpulse, QT_TRANSLATE_NOOP("Kulomir", "Ostatnio ściana odbiła kulę %1: Δp = %2 j.p.")},
    {TextId::DescribeNoImpulse, QT_TRANSLATE_NOOP("Kulomir", "Nie było jeszcze zderzenia ani odbicia.")},
    {TextId::DescribeCentreOfMassFrame,
     QT_TRANSLATE_NOOP("Kulomir", "Widok z układu środka masy, vśm = %1 j.v.: kula 1 u = %2; kula 2 u = %3.")},
    {TextId::WallPush, QT_TRANSLATE_NOOP("Kulomir", "ściana: Δp = %1")},
    {TextId::WallPushName, QT_TRANSLATE_NOOP("Kulomir", "Popchnięcie przez ścianę przy ostatnim odbiciu")},
    {TextId::EventsName, QT_TRANSLATE_NOOP("Kulomir", "Zdarzenia")},
    {TextId::EventsDescription, QT_TRANSLATE_NOOP("Kulomir", "Zderzenia i odbicia od ścian po ostatnim starcie")},
    {TextId::Kopiuj1, QT_TRANSLATE_NOOP("Kulomir", "K&opiuj")},
    {TextId::Kopiuj1Name, QT_TRANSLATE_NOOP("Kulomir", "Kopiuj")},
    {TextId::Kopiuj1Description, QT_TRANSLATE_NOOP("Kulomir", "Kopiuje tabelę zdarzeń do schowka")},
    {TextId::ZapiszCSV1, QT_TRANSLATE_NOOP("Kulomir", "Zapi&sz CSV...")},
    {TextId::ZapiszCSV1Name, QT_TRANSLATE_NOOP("Kulomir", "Zapisz CSV")},
    {TextId::ZapiszCSV1Description,
     QT_TRANSLATE_NOOP("Kulomir", "Zapisuje tabelę zdarzeń do pliku CSV, który otworzy arkusz kalkulacyjny")},
    {TextId::HeadingFrame, QT_TRANSLATE_NOOP("Kulomir", "Takt")},
    {TextId::HeadingTime, QT_TRANSLATE_NOOP("Kulomir", "Czas [j.t.]")},
    {TextId::HeadingEvent, QT_TRANSLATE_NOOP("Kulomir", "Zdarzenie")},
    {TextId::HeadingV1Before, QT_TRANSLATE_NOOP("Kulomir", "v1 przed [j.v.]")},
    {TextId::HeadingV2Before, QT_TRANSLATE_NOOP("Kulomir", "v2 przed [j.v.]")},
    {TextId::HeadingV1After, QT_TRANSLATE_NOOP("Kulomir", "v1 po [j.v.]")},
    {TextId::HeadingV2After, QT_TRANSLATE_NOOP("Kulomir", "v2 po [j.v.]")},
    {TextId::HeadingPBefore, QT_TRANSLATE_NOOP("Kulomir", "p przed [j.p.]")},
    {TextId::HeadingPAfter, QT_TRANSLATE_NOOP("Kulomir", "p po [j.p.]")},
    {TextId::HeadingEBefore, QT_TRANSLATE_NOOP("Kulomir", "E przed [j.E.]")},
    {TextId::HeadingEAfter, QT_TRANSLATE_NOOP("Kulomir", "E po [j.E.]")},
    {TextId::HeadingEMeasured, QT_TRANSLATE_NOOP("Kulomir", "e zmierzone")},
    {TextId::HeadingWallDeltaP, QT_TRANSLATE_NOOP("Kulomir", "Δp od ściany [j.p.]")},
    {TextId::HeadingECmBefore, QT_TRANSLATE_NOOP("Kulomir", "Eśm przed [j.E.]")},
    {TextId::HeadingECmAfter, QT_TRANSLATE_NOOP("Kulomir", "Eśm po [j.E.]")},
    {TextId::HeadingEIntBefore, QT_TRANSLATE_NOOP("Kulomir", "Ewewn przed [j.E.]")},
    {TextId::HeadingEIntAfter, QT_TRANSLATE_NOOP("Kulomir", "Ewewn po [j.E.]")},
    {TextId::HeadingEnergyNote, QT_TRANSLATE_NOOP("Kulomir", "Eśm i Ewewn")},
    {TextId::EnergyNoteCollision, QT_TRANSLATE_NOOP("Kulomir", "Eśm bez zmian, Ewewn razy e²")},
    {TextId::EnergyNoteWall, QT_TRANSLATE_NOOP("Kulomir", "ściana może zmienić obie")},
    {TextId::EventWall1Left, QT_TRANSLATE_NOOP("Kulomir", "kula 1 o lewą ścianę")},
    {TextId::EventWall1Right, QT_TRANSLATE_NOOP("Kulomir", "kula 1 o prawą ścianę")},
    {TextId::EventWall2Left, QT_TRANSLATE_NOOP("Kulomir", "kula 2 o lewą ścianę")},
    {TextId::EventWall2Right, QT_TRANSLATE_NOOP("Kulomir", "kula 2 o prawą ścianę")},
    {TextId::EventCollision, QT_TRANSLATE_NOOP("Kulomir", "zderzenie")},
    {TextId::CopyDone, QT_TRANSLATE_NOOP("Kulomir", "Tabela zdarzeń jest w schowku.")},
    {TextId::CopyFailed, QT_TRANSLATE_NOOP("Kulomir", "Nie udało się skopiować tabeli do schowka.")},
    {TextId::SaveDialogTitle, QT_TRANSLATE_NOOP("Kulomir", "Zapisz CSV")},
    {TextId::SaveFileName, QT_TRANSLATE_NOOP("Kulomir", "zdarzenia.csv")},
    {TextId::SaveFilter, QT_TRANSLATE_NOOP("Kulomir", "Pliki CSV (*.csv)")},
    {TextId::SaveFailed, QT_TRANSLATE_NOOP("Kulomir", "Nie udało się zapisać pliku %1: %2")},
    {TextId::CopyProgress, QT_TRANSLATE_NOOP("Kulomir", "Kopiowanie tabeli do schowka: %1%")},
    {TextId::SaveProgress, QT_TRANSLATE_NOOP("Kulomir", "Przygotowanie pliku CSV: %1%")},
    {TextId::PlotTitle, QT_TRANSLATE_NOOP("Kulomir", "Kulomir 1D: zderzenie centralne dwóch kul")},
    {TextId::PlotParameters,
     QT_TRANSLATE_NOOP("Kulomir", "v1 = %1, v2 = %2 [j.v.];  m1 = %3, m2 = %4 [j.m.];  e = %5%6")},
    {TextId::PlotNoWalls, QT_TRANSLATE_NOOP("Kulomir", ";  bez ścian")},
    {TextId::PlotBall1Position, QT_TRANSLATE_NOOP("Kulomir", "kula 1 (x1)")},
    {TextId::PlotBall2Position, QT_TRANSLATE_NOOP("Kulomir", "kula 2 (x2)")},
    {TextId::PlotWalls, QT_TRANSLATE_NOOP("Kulomir", "ściany")},
    {TextId::PlotPictureEdges, QT_TRANSLATE_NOOP("Kulomir", "brzegi rysunku")},
    {TextId::PlotVelocities, QT_TRANSLATE_NOOP("Kulomir", "Prędkości kul")},
    {TextId::PlotBall1Velocity, QT_TRANSLATE_NOOP("Kulomir", "kula 1 (v1)")},
    {TextId::PlotBall2Velocity, QT_TRANSLATE_NOOP("Kulomir", "kula 2 (v2)")},
    {TextId::PlotCollision, QT_TRANSLATE_NOOP("Kulomir", "zderzenie")},
    {TextId::PlotWallBounce, QT_TRANSLATE_NOOP("Kulomir", "odbicie od ściany")},
    {TextId::GraphPositionTitle, QT_TRANSLATE_NOOP("Kulomir", "Położenie kul i\u00a0środka masy")},
    {TextId::GraphMomentumTitle, QT_TRANSLATE_NOOP("Kulomir", "Pęd kul i\u00a0układu")},
    {TextId::GraphEnergyTitle, QT_TRANSLATE_NOOP("Kulomir", "Energia kinetyczna kul i\u00a0układu")},
    {TextId::GraphTimeUnit, QT_TRANSLATE_NOOP("Kulomir", "[j.t.]")},
    {TextId::GraphPositionUnit, QT_TRANSLATE_NOOP("Kulomir", "[px]")},
    {TextId::GraphVelocityUnit, QT_TRANSLATE_NOOP("Kulomir", "[j.v.]")},
    {TextId::GraphMomentumUnit, QT_TRANSLATE_NOOP("Kulomir", "[j.p.]")},
    {TextId::GraphEnergyUnit, QT_TRANSLATE_NOOP("Kulomir", "[j.E.]")},
    {TextId::GraphCentreOfMass, QT_TRANSLATE_NOOP("Kulomir", "środek masy (xśm)")},
    {TextId::GraphCentreOfMassSymbol, QT_TRANSLATE_NOOP("Kulomir", "xśm")},
    {TextId::GraphBall1Momentum, QT_TRANSLATE_NOOP("Kulomir", "kula 1 (p1)")},
    {TextId::GraphBall2Momentum, QT_TRANSLATE_NOOP("Kulomir", "kula 2 (p2)")},
    {TextId::GraphSystemMomentum, QT_TRANSLATE_NOOP("Kulomir", "układ (p)")},
    {TextId::GraphBall1Energy, QT_TRANSLATE_NOOP("Kulomir", "kula 1 (E1)")},
    {TextId::GraphBall2Energy, QT_TRANSLATE_NOOP("Kulomir", "kula 2 (E2)")},
    {TextId::GraphSystemEnergy, QT_TRANSLATE_NOOP("Kulomir", "układ (E)")},
    {TextId::ProgramError, QT_TRANSLATE_NOOP("Kulomir", "Błąd programu: %1")},
    {TextId::RecordFull,
     QT_TRANSLATE_NOOP("Kulomir",
                       "Tabela jest pełna (%1 zdarzeń): nowe zdarzenia nie są już zapisywane, animacja trwa dalej.")},
    {TextId::PastMoment,
     QT_TRANSLATE_NOOP("Kulomir", "Chwila z\u00a0przeszłości: t\u00a0=\u00a0%1\u00a0j.t., takt\u00a0%2 z\u00a0%3")},
    {TextId::TimeSliderName, QT_TRANSLATE_NOOP("Kulomir", "Chwila przebiegu")},
    {TextId::TimeSliderDescription,
     QT_TRANSLATE_NOOP("Kulomir",
                       "Po zatrzymaniu: strzałki o\u00a0takt, PageUp i\u00a0PageDown do zdarzeń, Home i\u00a0"
                       "End "
                       "na początek i\u00a0koniec")},
    {TextId::GraphQuantityLabel, QT_TRANSLATE_NOOP("Kulomir", "&Wykres:")},
    {TextId::GraphQuantityName, QT_TRANSLATE_NOOP("Kulomir", "Wielkość na wykresie")},
    {TextId::GraphQuantityDescription,
     QT_TRANSLATE_NOOP("Kulomir", "Wykres położeń, prędkości, pędów lub energii kul")},
    {TextId::GraphQuantityPosition, QT_TRANSLATE_NOOP("Kulomir", "położenie x")},
    {TextId::GraphQuantityVelocity, QT_TRANSLATE_NOOP("Kulomir", "prędkość v")},
    {TextId::GraphQuantityMomentum, QT_TRANSLATE_NOOP("Kulomir", "pęd p")},
    {TextId::GraphQuantityEnergy, QT_TRANSLATE_NOOP("Kulomir", "energia E")},
    {TextId::GraphName, QT_TRANSLATE_NOOP("Kulomir", "Wykres w\u00a0"
                                                     "czasie")},
    {TextId::GraphDescription, QT_TRANSLATE_NOOP("Kulomir", "Kliknięcie na wykresie przenosi do tej chwili przebiegu")},
    {TextId::ZapiszWykres1, QT_TRANSLATE_NOOP("Kulomir", "Zapisz w&ykres...")},
    {TextId::ZapiszWykres1Name, QT_TRANSLATE_NOOP("Kulomir", "Zapisz wykres")},
    {TextId::ZapiszWykres1Description,
     QT_TRANSLATE_NOOP("Kulomir", "Zapisuje wykres jako obraz PNG i\u00a0jego dane jako plik CSV")},
    {TextId::GraphPngFileName, QT_TRANSLATE_NOOP("Kulomir", "wykres.png")},
    {TextId::GraphCsvFileName, QT_TRANSLATE_NOOP("Kulomir", "wykres.csv")},
    {TextId::SayCollision, QT_TRANSLATE_NOOP("Kulomir", "Zderzenie: kula 1 %1; kula 2 %2; pęd układu %3")},
    {TextId::SayBallLeft, QT_TRANSLATE_NOOP("Kulomir", "w lewo, %1")},
    {TextId::SayBallRight, QT_TRANSLATE_NOOP("Kulomir", "w prawo, %1")},
    {TextId::SayBallAtRest, QT_TRANSLATE_NOOP("Kulomir", "stoi")},
    {TextId::SayMomentumKept, QT_TRANSLATE_NOOP("Kulomir", "bez zmian, %1")},
    {TextId::SayMomentumChanged, QT_TRANSLATE_NOOP("Kulomir", "z %1 na %2")},
    {TextId::SayWall1Left,
     QT_TRANSLATE_NOOP("Kulomir", "Odbicie kuli 1 od lewej ściany: ściana zmienia pęd układu o %1")},
    {TextId::SayWall1Right,
     QT_TRANSLATE_NOOP("Kulomir", "Odbicie kuli 1 od prawej ściany: ściana zmienia pęd układu o %1")},
    {TextId::SayWall2Left,
     QT_TRANSLATE_NOOP("Kulomir", "Odbicie kuli 2 od lewej ściany: ściana zmienia pęd układu o %1")},
    {TextId::SayWall2Right,
     QT_TRANSLATE_NOOP("Kulomir", "Odbicie kuli 2 od prawej ściany: ściana zmienia pęd układu o %1")},
    {TextId::SaySummary,
     QT_TRANSLATE_NOOP("Kulomir", "Liczba zdarzeń: %1 (zderzenia: %2, odbicia od ścian: %3). Ostatnie: %4")},
    {TextId::DescribeTime, QT_TRANSLATE_NOOP("Kulomir", "Czas t = %1 j.t., takt %2.")},
    {TextId::DescribeBall1, QT_TRANSLATE_NOOP("Kulomir", "Kula 1: x = %1 px, v = %2 j.v., p = %3 j.p., E = %4 j.E.")},
    {TextId::DescribeBall2, QT_TRANSLATE_NOOP("Kulomir", "Kula 2: x = %1 px, v = %2 j.v., p = %3 j.p., E = %4 j.E.")},
    {TextId::DescribeSystem, QT_TRANSLATE_NOOP("Kulomir", "Układ: p = %1 j.p., E = %2 j.E.")},
    {TextId::DescribeLastEvent, QT_TRANSLATE_NOOP("Kulomir", "Ostatnie zdarzenie, t = %1 j.t.: %2")},
    {TextId::DescribeNoEvent, QT_TRANSLATE_NOOP("Kulomir", "Nie było jeszcze zdarzeń.")},
    {TextId::slowa1, QT_TRANSLATE_NOOP("Kulomir", "Zdarzenia słowam&i")},
    {TextId::slowa1Name, QT_TRANSLATE_NOOP("Kulomir", "Zdarzenia słowami")},
    {TextId::slowa1Description,
     QT_TRANSLATE_NOOP("Kulomir",
                       "Czytnik ekranu mówi o każdym zderzeniu i odbiciu od ściany, najwyżej jedno zdanie na sekundę")},
    {TextId::Opisz1, QT_TRANSLATE_NOOP("Kulomir", "O&pisz")},
    {TextId::Opisz1Name, QT_TRANSLATE_NOOP("Kulomir", "Opisz")},
    {TextId::Opisz1Description,
     QT_TRANSLATE_NOOP(
         "Kulomir",
         "Czytnik ekranu mówi cały stan: położenia, prędkości, pędy, energie, ostatnie zdarzenie i czas (klawisz D)")},
    {TextId::dzwiek1, QT_TRANSLATE_NOOP("Kulomir", "&Dźwięk")},
    {TextId::dzwiek1Name, QT_TRANSLATE_NOOP("Kulomir", "Dźwięk")},
    {TextId::dzwiek1Description,
     QT_TRANSLATE_NOOP("Kulomir", "Stuknięcie przy każdym zderzeniu i odbiciu od ściany: głośniejsze przy większej "
                                  "zmianie pędu, głuchsze przy mniejszym e")},
    {TextId::StatusNoSound, QT_TRANSLATE_NOOP("Kulomir", "Brak urządzenia dźwiękowego: stuknięć nie słychać")},
    {TextId::ZapiszObraz1, QT_TRANSLATE_NOOP("Kulomir", "Zapisz obr&az...")},
    {TextId::ZapiszObraz1Name, QT_TRANSLATE_NOOP("Kulomir", "Zapisz obraz")},
    {TextId::ZapiszObraz1Description,
     QT_TRANSLATE_NOOP("Kulomir", "Zapisuje obraz kul z\u00a0pokazanej chwili jako plik PNG")},
    {TextId::druk1, QT_TRANSLATE_NOOP("Kulomir", "2× do &druku")},
    {TextId::druk1Name, QT_TRANSLATE_NOOP("Kulomir", "Obraz dwa razy większy, do druku")},
    {TextId::druk1Description,
     QT_TRANSLATE_NOOP("Kulomir", "Zapisany obraz ma dwa razy więcej pikseli w\u00a0każdą stronę niż rysunek")},
    {TextId::ImagePngFileName, QT_TRANSLATE_NOOP("Kulomir", "obraz.png")},
    {TextId::ZapiszGif1, QT_TRANSLATE_NOOP("Kulomir", "Zapisz animację &GIF...")},
    {TextId::ZapiszGif1Name, QT_TRANSLATE_NOOP("Kulomir", "Zapisz animację GIF")},
    {TextId::ZapiszGif1Description,
     QT_TRANSLATE_NOOP("Kulomir",
                       "Zapisuje przebieg od startu do pokazanej chwili jako animację GIF, w\u00a0wybranym tempie")},
    {TextId::GifFileName, QT_TRANSLATE_NOOP("Kulomir", "animacja.gif")},
    {TextId::GifProgress, QT_TRANSLATE_NOOP("Kulomir", "Animacja GIF: klatka %1 z\u00a0%2")},
    {TextId::GifProgressName, QT_TRANSLATE_NOOP("Kulomir", "Postęp zapisu animacji")},
    {TextId::Anuluj1, QT_TRANSLATE_NOOP("Kulomir", "Anuluj")},
    {TextId::GifStretchName, QT_TRANSLATE_NOOP("Kulomir", "Zakres animacji GIF")},
    {TextId::GifStretchDescription,
     QT_TRANSLATE_NOOP("Kulomir", "Animacja od startu do pokazanej chwili albo od sekundy przed zdarzeniem "
                                  "zaznaczonym w\u00a0tabeli do sekundy po nim")},
    {TextId::GifStretchToCursor, QT_TRANSLATE_NOOP("Kulomir", "od startu")},
    {TextId::GifStretchAroundEvent, QT_TRANSLATE_NOOP("Kulomir", "wokół zdarzenia")},
    {TextId::Karta1, QT_TRANSLATE_NOOP("Kulomir", "Karta &pracy...")},
    {TextId::Karta1Name, QT_TRANSLATE_NOOP("Kulomir", "Karta pracy")},
    {TextId::Karta1Description,
     QT_TRANSLATE_NOOP("Kulomir",
                       "Karta pracy z\u00a0tego przebiegu do druku: ustawienia, obrazy przed i\u00a0po zderzeniu, "
                       "tabela, wykres i\u00a0miejsce na obliczenia")},
    {TextId::WorksheetTitle, QT_TRANSLATE_NOOP("Kulomir", "Karta pracy: zderzenie centralne dwóch kul")},
    {TextId::WorksheetNameLine,
     QT_TRANSLATE_NOOP("Kulomir",
                       "Imię i\u00a0nazwisko: ______________________   Klasa: ________   Data: ____________")},
    {TextId::WorksheetSettings, QT_TRANSLATE_NOOP("Kulomir", "Ustawienia")},
    {TextId::WorksheetBefore, QT_TRANSLATE_NOOP("Kulomir", "Tuż przed pierwszym zderzeniem (takt\u00a0%1)")},
    {TextId::WorksheetAfter, QT_TRANSLATE_NOOP("Kulomir", "Tuż po pierwszym zderzeniu (takt\u00a0%1)")},
    {TextId::WorksheetEvents, QT_TRANSLATE_NOOP("Kulomir", "Zdarzenia")},
    {TextId::WorksheetMoreRows,
     QT_TRANSLATE_NOOP("Kulomir", "Pierwsze %1 z\u00a0%2 zdarzeń; wszystkie są w\u00a0oknie „Pomiary”.")},
    {TextId::WorksheetGraph, QT_TRANSLATE_NOOP("Kulomir", "Wykres: %1")},
    {TextId::WorksheetCalculation,
     QT_TRANSLATE_NOOP("Kulomir", "Oblicz z\u00a0prędkości w\u00a0tabeli i\u00a0porównaj z\u00a0programem")},
    {TextId::WorksheetMomentumBefore, QT_TRANSLATE_NOOP("Kulomir", "Pęd układu przed zderzeniem: p = m1·v1 + m2·v2 =")},
    {TextId::WorksheetMomentumAfter, QT_TRANSLATE_NOOP("Kulomir", "Pęd układu po zderzeniu: p′ = m1·v1′ + m2·v2′ =")},
    {TextId::WorksheetEnergyBefore,
     QT_TRANSLATE_NOOP("Kulomir", "Energia kinetyczna przed zderzeniem: E = m1·v1²/2 + m2·v2²/2 =")},
    {TextId::WorksheetEnergyAfter,
     QT_TRANSLATE_NOOP("Kulomir", "Energia kinetyczna po zderzeniu: E′ = m1·v1′²/2 + m2·v2′²/2 =")},
    {TextId::WorksheetRestitution,
     QT_TRANSLATE_NOOP("Kulomir", "Współczynnik restytucji: e = (v2′ − v1′) / (v1 − v2) =")},
    {TextId::WorksheetPdfFileName, QT_TRANSLATE_NOOP("Kulomir", "karta-pracy.pdf")},
    {TextId::FullScreenEnter, QT_TRANSLATE_NOOP("Kulomir", "Pełny ekran")},
    {TextId::FullScreenLeave, QT_TRANSLATE_NOOP("Kulomir", "Wyłącz pełny ekran")},
    {TextId::WindowScaleMenu, QT_TRANSLATE_NOOP("Kulomir", "Powiększenie okien")},
    {TextId::WindowScaleLater, QT_TRANSLATE_NOOP("Kulomir", "Nowe powiększenie od następnego uruchomienia")},
    {TextId::InfoSubject, QT_TRANSLATE_NOOP("Kulomir", "FIZYKA")},
    {TextId::InfoProductName, QT_TRANSLATE_NOOP("Kulomir", "Kulomir 1")},
    {TextId::InfoFreeware, QT_TRANSLATE_NOOP("Kulomir", "Freeware")},
    {TextId::InfoCopyright, QT_TRANSLATE_NOOP("Kulomir", "© Autor programu")},
    {TextId::InfoOKButton, QT_TRANSLATE_NOOP("Kulomir", "OK")},
    {TextId::InfoCloseBoxName, QT_TRANSLATE_NOOP("Kulomir", "Zamknij")},
    {TextId::Form3Caption, QT_TRANSLATE_NOOP("Kulomir", "Opis programu")},
    {TextId::LinkHint, QT_TRANSLATE_NOOP("Kulomir", "Połącz się ze stroną internetową")},
    {TextId::DescriptionRun1, QT_TRANSLATE_NOOP("Kulomir", "Termin ")},
    {TextId::DescriptionRun2, QT_TRANSLATE_NOOP("Kulomir", "zderzenia ")},
    {TextId::DescriptionRun3, QT_TRANSLATE_NOOP("Kulomir", "obejmuje w fizyce szeroką klasę zjawisk. ")},
    {TextId::DescriptionRun4,
     QT_TRANSLATE_NOOP("Kulomir", "Do tej kategorii zaliczamy na przykład zderzenia kul bilardowych ")},
    {TextId::DescriptionRun5, QT_TRANSLATE_NOOP("Kulomir", "czy uderzenia piłki o ścianę. ")},
    {TextId::DescriptionRun6,
     QT_TRANSLATE_NOOP("Kulomir", "Cechą charakterystyczną tych wszystkich zjawisk jest występowanie ")},
    {TextId::DescriptionRun7,
     QT_TRANSLATE_NOOP("Kulomir", "sił impulsowych, to jest sił działających przez bardzo krótki czas. ")},
    {TextId::DescriptionRun8,
     QT_TRANSLATE_NOOP("Kulomir", "Właśnie ze względu na krótki czas działania nie możemy na ogół zmierzyć ")},
    {TextId::DescriptionRun9,
     QT_TRANSLATE_NOOP("Kulomir", "sił działających podczas zderzenia. Wiemy jednak, że musi być spełniona ")},
    {TextId::DescriptionRun10,
     QT_TRANSLATE_NOOP("Kulomir", "zasada zachowania pędu oraz zasada zachowania energii całkowitej. ")},
    {TextId::DescriptionRun11,
     QT_TRANSLATE_NOOP("Kulomir", "Wobec tego nawet nie znając szczegółów oddziaływania można, stosując te ")},
    {TextId::DescriptionRun12, QT_TRANSLATE_NOOP("Kulomir", "zasady, przewidzieć wynik zderzenia.")},
    {TextId::DescriptionRun13, QT_TRANSLATE_NOOP("Kulomir", "Program pozwala prześledzić wynik zderzenia dwu kul ")},
    {TextId::DescriptionRun14,
     QT_TRANSLATE_NOOP("Kulomir", "poruszających się wzdłuż linii łączącej ich środki (zderzenia centralne ")},
    {TextId::DescriptionRun15, QT_TRANSLATE_NOOP("Kulomir", "- jednowymiarowe.) W programie, za pomocą odpowiednich ")},
    {TextId::DescriptionRun16, QT_TRANSLATE_NOOP("Kulomir", "suwaków ")},
    {TextId::DescriptionRun17, QT_TRANSLATE_NOOP("Kulomir", "można zmieniać ")},
    {TextId::DescriptionRun18, QT_TRANSLATE_NOOP("Kulomir", "zarówno ")},
    {TextId::DescriptionRun19, QT_TRANSLATE_NOOP("Kulomir", "prędkości początkowe obu kul jak i ich masy.")},
    {TextId::DescriptionRun20, QT_TRANSLATE_NOOP("Kulomir", "Można też zmieniać ")},
    {TextId::DescriptionRun21, QT_TRANSLATE_NOOP("Kulomir", " współczynnik restytucji. ")},
    {TextId::DescriptionRun22,
     QT_TRANSLATE_NOOP("Kulomir", "Jest to empiryczny parametr wyrażający stosunek prędkości względnych ciał ")},
    {TextId::DescriptionRun23,
     QT_TRANSLATE_NOOP("Kulomir", " po zderzeniu i przed zderzeniem. Dla zderzen sprężystych parametr ten ")},
    {TextId::DescriptionRun24,
     QT_TRANSLATE_NOOP("Kulomir", "przyjmuje wartość 1, a dla zderzen całkowicie niesprężystych jest równy 0. ")},
    {TextId::DescriptionRun25, QT_TRANSLATE_NOOP("Kulomir", "Polecenie ")},
    {TextId::DescriptionRun26, QT_TRANSLATE_NOOP("Kulomir", "Start, ")},
    {TextId::DescriptionRun27, QT_TRANSLATE_NOOP("Kulomir", "uruchamia program, a polecenie ")},
    {TextId::DescriptionRun28, QT_TRANSLATE_NOOP("Kulomir", "Stop ")},
    {TextId::DescriptionRun29, QT_TRANSLATE_NOOP("Kulomir", "pozwala zatrzymać program w dowolnej chwili. ")},
    {TextId::DescriptionRun30, QT_TRANSLATE_NOOP("Kulomir", "Polecenie ")},
    {TextId::DescriptionRun31, QT_TRANSLATE_NOOP("Kulomir", "Start ")},
    {TextId::DescriptionRun32, QT_TRANSLATE_NOOP("Kulomir", "ponownie uruchamia animację. ")},
    {TextId::DescriptionRun33, QT_TRANSLATE_NOOP("Kulomir", "Polecenie ")},
    {TextId::DescriptionRun34, QT_TRANSLATE_NOOP("Kulomir", "Wyczyść ")},
    {TextId::DescriptionRun35, QT_TRANSLATE_NOOP("Kulomir", "resetuje program do sytuacji początkowej. ")},
    {TextId::DescriptionRun36, QT_TRANSLATE_NOOP("Kulomir", "Więcej na temat zderzen możesz dowiedzieć się ")},
    {TextId::DescriptionRun37, QT_TRANSLATE_NOOP("Kulomir", "z wykładu 10 w notatkach autora do wykładów z fizyki, "
                                                            "dostępnych na stronie internetowej ")},
    {TextId::DescriptionRun38, QT_TRANSLATE_NOOP("Kulomir", ".")},
    {TextId::Form2Caption, QT_TRANSLATE_NOOP("Kulomir", "O programie")},
    {TextId::Memo1Name, QT_TRANSLATE_NOOP("Kulomir", "Warunki korzystania")},
    {TextId::Terms1, QT_TRANSLATE_NOOP("Kulomir", "Warunki korzystania: ")},
    {TextId::Terms2, QT_TRANSLATE_NOOP("Kulomir", "Kulomir 1 (dalej program) należy do Autora programu. ")},
    {TextId::Terms3, QT_TRANSLATE_NOOP("Kulomir", "Program jest darmowy (freeware). ")},
    {TextId::Terms4, QT_TRANSLATE_NOOP("Kulomir", "Wolno go używać i kopiować w celach dydaktycznych. ")},
    {TextId::Terms5, QT_TRANSLATE_NOOP("Kulomir", "Program jest udostępniany bez żadnej gwarancji. ")},
    {TextId::Terms6, QT_TRANSLATE_NOOP("Kulomir", "Autor nie odpowiada za skutki używania programu. ")},
    {TextId::Terms7, QT_TRANSLATE_NOOP("Kulomir", "Sprzedaż programu jest zabroniona. ")},
    {TextId::Terms8, QT_TRANSLATE_NOOP("Kulomir", "Program wolno rozpowszechniać tylko bez zmian. ")},
    {TextId::Terms9, QT_TRANSLATE_NOOP("Kulomir", "Nie wolno usuwać z programu nazwiska autora. ")},
    {TextId::Terms10, QT_TRANSLATE_NOOP("Kulomir", "Używanie programu oznacza zgodę na te warunki.")},
    {TextId::NoDisplay, QT_TRANSLATE_NOOP("Kulomir", "program potrzebuje pulpitu graficznego, a nie można otworzyć "
                                                     "okna na żadnym ekranie.")},
    {TextId::FileErrorNoAccess, QT_TRANSLATE_NOOP("Kulomir", "brak uprawnień do zapisu w tym miejscu")},
    {TextId::FileErrorReadOnly, QT_TRANSLATE_NOOP("Kulomir", "dysk jest tylko do odczytu")},
    {TextId::FileErrorNoSpace, QT_TRANSLATE_NOOP("Kulomir", "brak miejsca na dysku")},
    {TextId::FileErrorNoFolder, QT_TRANSLATE_NOOP("Kulomir", "nie ma takiego folderu")},
    {TextId::FileErrorIsFolder, QT_TRANSLATE_NOOP("Kulomir", "pod tą nazwą jest folder")},
    {TextId::FileErrorNameTooLong, QT_TRANSLATE_NOOP("Kulomir", "nazwa pliku jest za długa")},
    {TextId::PredictCommand, QT_TRANSLATE_NOOP("Kulomir", "Co się stanie?")},
    {TextId::PredictQuestion,
     QT_TRANSLATE_NOOP("Kulomir", "Co się stanie po zderzeniu? Tuż przed nim: v1 = %1, v2 = %2.")},
    {TextId::PredictLevel1, QT_TRANSLATE_NOOP("Kulomir", "Poziom 1: kierunki")},
    {TextId::PredictLevel2, QT_TRANSLATE_NOOP("Kulomir", "Poziom 2: prędkości")},
    {TextId::PredictLeft, QT_TRANSLATE_NOOP("Kulomir", "w lewo")},
    {TextId::PredictRest, QT_TRANSLATE_NOOP("Kulomir", "stoi")},
    {TextId::PredictRight, QT_TRANSLATE_NOOP("Kulomir", "w prawo")},
    {TextId::PredictTogether, QT_TRANSLATE_NOOP("Kulomir", "dalej razem")},
    {TextId::PredictApart, QT_TRANSLATE_NOOP("Kulomir", "dalej osobno")},
    {TextId::PredictYourDirections, QT_TRANSLATE_NOOP("Kulomir", "Twoja odpowiedź: kula 1 – %1, kula 2 – %2, %3.")},
    {TextId::PredictRealDirections, QT_TRANSLATE_NOOP("Kulomir", "Naprawdę: kula 1 – %1, kula 2 – %2, %3.")},
    {TextId::PredictYourVelocities, QT_TRANSLATE_NOOP("Kulomir", "Twoja odpowiedź: v1' = %1, v2' = %2.")},
    {TextId::PredictRealVelocities, QT_TRANSLATE_NOOP("Kulomir", "Naprawdę: v1' = %1, v2' = %2.")},
    {TextId::PredictTolerance,
     QT_TRANSLATE_NOOP("Kulomir", "Odpowiedź jest dobra, gdy każda prędkość różni się od prawdziwej najwyżej o %1.")},
    {TextId::PredictVerdictRight, QT_TRANSLATE_NOOP("Kulomir", "Dobrze!")},
    {TextId::PredictVerdictWrong, QT_TRANSLATE_NOOP("Kulomir", "Niestety, nie tak.")},
    {TextId::PredictLawMomentum,
     QT_TRANSLATE_NOOP("Kulomir", "Pęd całkowity nie jest zachowany: przed zderzeniem m1·v1 + m2·v2 = %1 = %2, po nim "
                                  "m1·v1' + m2·v2' = %3 = %4.")},
    {TextId::PredictLawMomentumSign,
     QT_TRANSLATE_NOOP("Kulomir", "Pęd całkowity nie jest zachowany: przed zderzeniem m1·v1 + m2·v2 = %1 = %2, a kule "
                                  "poruszające się tak jak w odpowiedzi nie mają takiego pędu.")},
    {TextId::PredictLawRestitution,
     QT_TRANSLATE_NOOP(
         "Kulomir",
         "Nie zgadza się współczynnik restytucji: v2' − v1' = %1 = %2, a powinno być −e·(v2 − v1) = %3 = %4.")},
    {TextId::PredictLawApart,
     QT_TRANSLATE_NOOP("Kulomir", "Nie zgadza się współczynnik restytucji: przy e = %1 kule po zderzeniu oddalają się "
                                  "od siebie, bo v2' − v1' = −e·(v2 − v1) = %2 = %3.")},
    {TextId::PredictLawTogether, QT_TRANSLATE_NOOP("Kulomir", "Nie zgadza się współczynnik restytucji: przy e = 0 kule "
                                                              "po zderzeniu poruszają się razem, bo v2' − v1' = 0.")},
    {TextId::PredictLawEnergy,
     QT_TRANSLATE_NOOP("Kulomir", "Energia z niczego: po zderzeniu kule miałyby energię kinetyczną %1, a przed nim "
                                  "miały %2. Przy żadnym e zderzenie nie dodaje energii.")},
    {TextId::PredictClosedForm1,
     QT_TRANSLATE_NOOP("Kulomir", "v1' = ((m1 − e·m2)·v1 + (1 + e)·m2·v2) / (m1 + m2) = %1 = %2")},
    {TextId::PredictClosedForm2,
     QT_TRANSLATE_NOOP("Kulomir", "v2' = ((m2 − e·m1)·v2 + (1 + e)·m1·v1) / (m1 + m2) = %1 = %2")},
    {TextId::PredictNeverMeet,
     QT_TRANSLATE_NOOP("Kulomir", "Kule się nie spotkają, więc nie ma czego przewidywać: ruch trwa dalej.")},
    {TextId::PredictBadNumber, QT_TRANSLATE_NOOP("Kulomir", "Wpisz prędkość jako liczbę, np. -1,25.")},
    {TextId::PredictScore, QT_TRANSLATE_NOOP("Kulomir", "%1 z %2")},
    {TextId::TaskSkipped, QT_TRANSLATE_NOOP("Kulomir", "Zadanie %1 pominięte: %2.")},
    {TextId::TaskWrongCount, QT_TRANSLATE_NOOP("Kulomir", "liczba wartości %1 zamiast 5 (v1, v2, m1, m2, e)")},
    {TextId::TaskNotNumber, QT_TRANSLATE_NOOP("Kulomir", "%1 nie jest liczbą")},
    {TextId::TaskOutOfRange, QT_TRANSLATE_NOOP("Kulomir", "%1 musi być liczbą całkowitą od %2 do %3")},
    {TextId::TaskBadRestitution, QT_TRANSLATE_NOOP("Kulomir", "e musi być jedną z wartości 0, 0.25, 0.5, 0.75, 1")},
    {TextId::TaskTooMany, QT_TRANSLATE_NOOP("Kulomir", "Zadań jest więcej niż %1; dalsze pominięto.")},
    {TextId::PredictTaskOf, QT_TRANSLATE_NOOP("Kulomir", "Zadanie %1 z %2")},
    {TextId::PredictAnswer, QT_TRANSLATE_NOOP("Kulomir", "Odpowiadam")},
    {TextId::PredictNext, QT_TRANSLATE_NOOP("Kulomir", "Następne zadanie")},
    {TextId::PredictSummaryTitle, QT_TRANSLATE_NOOP("Kulomir", "Podsumowanie: dobrze %1.")},
    {TextId::PredictSummaryTask, QT_TRANSLATE_NOOP("Kulomir", "Zadanie")},
    {TextId::PredictSummaryCase, QT_TRANSLATE_NOOP("Kulomir", "Zderzenie")},
    {TextId::PredictSummaryAnswer, QT_TRANSLATE_NOOP("Kulomir", "Odpowiedź")},
    {TextId::PredictSummaryReal, QT_TRANSLATE_NOOP("Kulomir", "Naprawdę")},
    {TextId::PredictSummaryVerdict, QT_TRANSLATE_NOOP("Kulomir", "Ocena")},
    {TextId::PredictRightShort, QT_TRANSLATE_NOOP("Kulomir", "dobrze")},
    {TextId::PredictWrongShort, QT_TRANSLATE_NOOP("Kulomir", "źle")},
    {TextId::PredictLevelLabel, QT_TRANSLATE_NOOP("Kulomir", "Poziom:")},
    {TextId::PredictBall1Label, QT_TRANSLATE_NOOP("Kulomir", "Kula 1 po zderzeniu:")},
    {TextId::PredictBall2Label, QT_TRANSLATE_NOOP("Kulomir", "Kula 2 po zderzeniu:")},
    {TextId::PredictCopy, QT_TRANSLATE_NOOP("Kulomir", "Kopiuj podsumowanie")},
    {TextId::PredictSave, QT_TRANSLATE_NOOP("Kulomir", "Zapisz podsumowanie CSV...")},
    {TextId::PredictSummaryFile, QT_TRANSLATE_NOOP("Kulomir", "przewidywania.csv")},
    {TextId::PredictBoxDescription,
     QT_TRANSLATE_NOOP("Kulomir", "Tuż przed zderzeniem ruch się zatrzymuje, a ty przewidujesz, co się stanie; potem "
                                  "zderzenie przebiega obok twojej odpowiedzi i program ją ocenia.")},
    {TextId::PredictLevelDescription,
     QT_TRANSLATE_NOOP(
         "Kulomir", "Poziom 1: w którą stronę poruszą się kule po zderzeniu. Poziom 2: ich prędkości po zderzeniu.")},
    {TextId::PredictDirectionDescription,
     QT_TRANSLATE_NOOP("Kulomir", "W którą stronę ta kula będzie się poruszać po zderzeniu albo czy będzie stać.")},
    {TextId::PredictTogetherDescription,
     QT_TRANSLATE_NOOP("Kulomir", "Zaznacz, jeśli po zderzeniu kule będą poruszać się razem, złączone.")},
    {TextId::PredictVelocityDescription,
     QT_TRANSLATE_NOOP(
         "Kulomir",
         "Prędkość tej kuli po zderzeniu, ujemna w lewo; z przecinkiem albo kropką. Enter zatwierdza odpowiedź.")},
    {TextId::PredictAnswerDescription,
     QT_TRANSLATE_NOOP("Kulomir", "Zatwierdza odpowiedź; potem zderzenie przebiega obok niej i pojawia się ocena.")},
    {TextId::PredictNextDescription, QT_TRANSLATE_NOOP("Kulomir", "Ustawia następne zadanie z linku nauczyciela.")},
    {TextId::PredictCopyDescription,
     QT_TRANSLATE_NOOP("Kulomir",
                       "Kopiuje do schowka tabelę odpowiedzi: zadanie, odpowiedź, prawdziwe wartości i ocenę.")},
    {TextId::PredictSaveDescription,
     QT_TRANSLATE_NOOP("Kulomir", "Zapisuje tabelę odpowiedzi w pliku CSV dla arkusza kalkulacyjnego.")},
};

// Proves that position i of kTexts holds the TextId with the value i, for all positions, and that
// nothing is missing at the end. It is constexpr so that the assertion below can run it in the
// compiler; it costs nothing when the program runs. Only ids are compared: two texts swapped
// between entries whose ids stay in place would still pass.
constexpr bool InIdOrder() {
    // The first entry out of place ends the check. If the entry with id 4 were left out, position
    // 4 would hold id 5 and fail; if it were listed twice, position 5 would hold id 4 and fail.
    // The size is cast to int so that the signed index is compared with a signed number.
    for (int i = 0; i < static_cast<int>(std::size(kTexts)); ++i)
        if (static_cast<int>(kTexts[i].id) != i)
            return false;
    // The loop alone can't notice entries missing from the end, because a shorter table is still
    // in order. Count has to stay the last enumerator of TextId: its value then equals the number
    // of ids before it, and an id added just before Count without a text makes the two sizes
    // differ by one.
    return std::size(kTexts) == static_cast<std::size_t>(TextId::Count);
}
// TextOf relies on this for its lookup by plain index. To add a text, put the enumerator into
// TextId and the entry into kTexts at the same place; doing only one of the two, or choosing
// different places, stops the build here instead of showing a neighbour's text in a window.
static_assert(InIdOrder(), "kTexts lists every TextId once, in order");

using R = TextRole;
using T = TextId;

// Each row says which text goes into which role of which control. A control has one row for each
// role that is filled from here, so Pomiary1 appears twice, with a caption and with a description.
// Label2, Label4, Label6 and Label8 have a description but no caption row, and StaticText1 has
// only a name: the status lines are in kTexts but are not tied to a control here. The control
// names are plain strings, so the compiler catches a misspelt id but not a misspelt name.
constexpr ControlText kForm1Texts[] = {
    {"Form1", R::Caption, T::Form1Caption},
    {"MainMenu1", R::AccessibleName, T::MenuBarName},
    {"Start1", R::Caption, T::Start1},
    {"Stop11", R::Caption, T::Stop11},
    {"Wyczysc1", R::Caption, T::Wyczysc1},
    {"Koniec1", R::Caption, T::Koniec1},
    {"Pomiary1", R::Caption, T::Pomiary1},
    {"Pomiary1", R::AccessibleDescription, T::Pomiary1Description},
    {"Pomoc1", R::Caption, T::Pomoc1},
    {"Opisprogramu1", R::Caption, T::Opisprogramu1},
    {"Oprogramie1", R::Caption, T::Oprogramie1},
    {"opis1", R::Caption, T::opis1},
    {"opis1", R::AccessibleDescription, T::opis1Description},
    {"opis2", R::Caption, T::opis2},
    {"opis2", R::AccessibleDescription, T::opis2Description},
    {"opis3", R::Caption, T::opis3},
    {"opis3", R::AccessibleDescription, T::opis3Description},
    {"Label1", R::Caption, T::Label1},
    {"Label1", R::AccessibleDescription, T::Label1Description},
    {"Label2", R::AccessibleDescription, T::Label2Description},
    {"Label3", R::Caption, T::Label3},
    {"Label3", R::AccessibleDescription, T::Label3Description},
    {"Label4", R::AccessibleDescription, T::Label4Description},
    {"Label5", R::Caption, T::Label5},
    {"Label5", R::AccessibleDescription, T::Label5Description},
    {"Label6", R::AccessibleDescription, T::Label6Description},
    {"Label7", R::Caption, T::Label7},
    {"Label7", R::AccessibleDescription, T::Label7Description},
    {"Label8", R::AccessibleDescription, T::Label8Description},
    {"Shape1", R::AccessibleName, T::Shape1Name},
    {"Shape1", R::AccessibleDescription, T::Shape1Description},
    {"Shape2", R::AccessibleName, T::Shape2Name},
    {"Shape2", R::AccessibleDescription, T::Shape2Description},
    {"suwakv1", R::AccessibleName, T::suwakv1Name},
    {"suwakv1", R::AccessibleDescription, T::suwakv1Description},
    {"suwakv2", R::AccessibleName, T::suwakv2Name},
    {"suwakv2", R::AccessibleDescription, T::suwakv2Description},
    {"suwakm1", R::AccessibleName, T::suwakm1Name},
    {"suwakm1", R::AccessibleDescription, T::suwakm1Description},
    {"suwakm2", R::AccessibleName, T::suwakm2Name},
    {"suwakm2", R::AccessibleDescription, T::suwakm2Description},
    {"cbox1", R::AccessibleName, T::cbox1Name},
    {"cbox1", R::AccessibleDescription, T::cbox1Description},
    {"wykres1", R::AccessibleName, T::wykres1Name},
    {"StaticText1", R::AccessibleName, T::StaticText1Name},
    {"KoniecText", R::Caption, T::KoniecText},
    {"KoniecRestart", R::Caption, T::KoniecRestart},
};

// Captions here may carry "&" before the shortcut letter, so such a control also has a row with an
// accessible name free of the mark: Krok1 has "&Krok" and "Krok". Where a separate label carries
// the caption, the named control follows it, as opisTempa1 and tempo1 do. One id may serve several
// rows: pasek7 uses the same text as description and hint, and podpis1 and podpis4 share a
// caption. The rows from przewiduj1 to the end give descriptions only; captions such as
// PredictAnswer are in kTexts without a row here.
constexpr ControlText kForm4Texts[] = {
    {"Form4", R::Caption, T::Form4Caption},
    {"Form4Close", R::AccessibleName, T::CloseButtonName},
    {"grupaPedu1", R::Caption, T::MomentumGroup},
    {"grupaPedu1", R::AccessibleName, T::MomentumGroupName},
    {"pasek1", R::AccessibleName, T::MomentumBall1},
    {"pasek2", R::AccessibleName, T::MomentumBall2},
    {"pasek3", R::AccessibleName, T::MomentumSystem},
    {"podpis1", R::Caption, T::BarCaptionBall1},
    {"podpis2", R::Caption, T::BarCaptionBall2},
    {"podpis3", R::Caption, T::BarCaptionSystem},
    {"grupaEnergii1", R::Caption, T::EnergyGroup},
    {"grupaEnergii1", R::AccessibleName, T::EnergyGroupName},
    {"pasek4", R::AccessibleName, T::EnergyBall1},
    {"pasek5", R::AccessibleName, T::EnergyBall2},
    {"pasek6", R::AccessibleName, T::EnergySystem},
    {"podpis4", R::Caption, T::BarCaptionBall1},
    {"podpis5", R::Caption, T::BarCaptionBall2},
    {"podpis6", R::Caption, T::BarCaptionSystem},
    {"pasek7", R::AccessibleName, T::EnergyCentreOfMass},
    {"pasek7", R::AccessibleDescription, T::EnergyCentreOfMassHint},
    {"pasek7", R::Hint, T::EnergyCentreOfMassHint},
    {"pasek8", R::AccessibleName, T::EnergyInternal},
    {"pasek8", R::AccessibleDescription, T::EnergyInternalHint},
    {"pasek8", R::Hint, T::EnergyInternalHint},
    {"podpis7", R::Caption, T::BarCaptionCentreOfMass},
    {"podpis8", R::Caption, T::BarCaptionInternal},
    {"jednostki1", R::Caption, T::UnitsNote},
    {"jednostki1", R::AccessibleName, T::UnitsName},
    {"opisTempa1", R::Caption, T::TempoLabel},
    {"tempo1", R::AccessibleName, T::TempoName},
    {"tempo1", R::AccessibleDescription, T::TempoDescription},
    {"Krok1", R::Caption, T::Krok1},
    {"Krok1", R::AccessibleName, T::Krok1Name},
    {"Krok1", R::AccessibleDescription, T::Krok1Description},
    {"zatrzymaj1", R::Caption, T::zatrzymaj1},
    {"zatrzymaj1", R::AccessibleName, T::zatrzymaj1Name},
    {"zatrzymaj1", R::AccessibleDescription, T::zatrzymaj1Description},
    {"srodek1", R::Caption, T::srodek1},
    {"srodek1", R::AccessibleName, T::srodek1Name},
    {"srodek1", R::AccessibleDescription, T::srodek1Description},
    {"bezScian1", R::Caption, T::bezScian1},
    {"bezScian1", R::AccessibleName, T::bezScian1Name},
    {"bezScian1", R::AccessibleDescription, T::bezScian1Description},
    {"opisStrzalek1", R::Caption, T::strzalki1},
    {"strzalki1", R::AccessibleName, T::strzalki1Name},
    {"strzalki1", R::AccessibleDescription, T::strzalki1Description},
    {"ukladSrodkaMasy1", R::Caption, T::ukladSrodkaMasy1},
    {"ukladSrodkaMasy1", R::AccessibleName, T::ukladSrodkaMasy1Name},
    {"ukladSrodkaMasy1", R::AccessibleDescription, T::ukladSrodkaMasy1Description},
    {"Opisz1", R::Caption, T::Opisz1},
    {"Opisz1", R::AccessibleName, T::Opisz1Name},
    {"Opisz1", R::AccessibleDescription, T::Opisz1Description},
    {"dzwiek1", R::Caption, T::dzwiek1},
    {"dzwiek1", R::AccessibleName, T::dzwiek1Name},
    {"dzwiek1", R::AccessibleDescription, T::dzwiek1Description},
    {"slowa1", R::Caption, T::slowa1},
    {"slowa1", R::AccessibleName, T::slowa1Name},
    {"slowa1", R::AccessibleDescription, T::slowa1Description},
    {"pchniecie1", R::AccessibleName, T::WallPushName},
    {"tabela1", R::AccessibleName, T::EventsName},
    {"tabela1", R::AccessibleDescription, T::EventsDescription},
    {"Kopiuj1", R::Caption, T::Kopiuj1},
    {"Kopiuj1", R::AccessibleName, T::Kopiuj1Name},
    {"Kopiuj1", R::AccessibleDescription, T::Kopiuj1Description},
    {"ZapiszCSV1", R::Caption, T::ZapiszCSV1},
    {"ZapiszCSV1", R::AccessibleName, T::ZapiszCSV1Name},
    {"ZapiszCSV1", R::AccessibleDescription, T::ZapiszCSV1Description},
    {"czas1", R::AccessibleName, T::TimeSliderName},
    {"czas1", R::AccessibleDescription, T::TimeSliderDescription},
    {"opisWielkosci1", R::Caption, T::GraphQuantityLabel},
    {"wielkosc1", R::AccessibleName, T::GraphQuantityName},
    {"wielkosc1", R::AccessibleDescription, T::GraphQuantityDescription},
    {"przebieg1", R::AccessibleName, T::GraphName},
    {"przebieg1", R::AccessibleDescription, T::GraphDescription},
    {"ZapiszWykres1", R::Caption, T::ZapiszWykres1},
    {"ZapiszWykres1", R::AccessibleName, T::ZapiszWykres1Name},
    {"ZapiszWykres1", R::AccessibleDescription, T::ZapiszWykres1Description},
    {"ZapiszObraz1", R::Caption, T::ZapiszObraz1},
    {"ZapiszObraz1", R::AccessibleName, T::ZapiszObraz1Name},
    {"ZapiszObraz1", R::AccessibleDescription, T::ZapiszObraz1Description},
    {"druk1", R::Caption, T::druk1},
    {"druk1", R::AccessibleName, T::druk1Name},
    {"druk1", R::AccessibleDescription, T::druk1Description},
    {"ZapiszGif1", R::Caption, T::ZapiszGif1},
    {"ZapiszGif1", R::AccessibleName, T::ZapiszGif1Name},
    {"ZapiszGif1", R::AccessibleDescription, T::ZapiszGif1Description},
    {"zakresGif1", R::AccessibleName, T::GifStretchName},
    {"zakresGif1", R::AccessibleDescription, T::GifStretchDescription},
    {"Karta1", R::Caption, T::Karta1},
    {"Karta1", R::AccessibleName, T::Karta1Name},
    {"Karta1", R::AccessibleDescription, T::Karta1Description},
    {"przewiduj1", R::AccessibleDescription, T::PredictBoxDescription},
    {"poziom1", R::AccessibleDescription, T::PredictLevelDescription},
    {"kierunek1", R::AccessibleDescription, T::PredictDirectionDescription},
    {"kierunek2", R::AccessibleDescription, T::PredictDirectionDescription},
    {"razem1", R::AccessibleDescription, T::PredictTogetherDescription},
    {"predv1", R::AccessibleDescription, T::PredictVelocityDescription},
    {"predv2", R::AccessibleDescription, T::PredictVelocityDescription},
    {"odpowiedz1", R::AccessibleDescription, T::PredictAnswerDescription},
    {"dalej1", R::AccessibleDescription, T::PredictNextDescription},
    {"podsumowanieKopiuj1", R::AccessibleDescription, T::PredictCopyDescription},
    {"podsumowanieZapisz1", R::AccessibleDescription, T::PredictSaveDescription},
};

// The information windows; the heading and the name stand the other way
// round in the about window.
constexpr ControlText kForm3Texts[] = {
    {"form3", R::Caption, T::Form3Caption},
    {"CloseBox", R::AccessibleName, T::InfoCloseBoxName},
    {"StaticText2", R::Caption, T::InfoSubject},
    {"StaticText1", R::Caption, T::InfoProductName},
    {"RichEdit1", R::AccessibleName, T::Form3Caption},
    {"StaticText8", R::Caption, T::InfoFreeware},
    {"OKButton", R::Caption, T::InfoOKButton},
    {"Label2", R::Hint, T::LinkHint},
    {"Label3", R::Caption, T::InfoCopyright},
};

constexpr ControlText kForm2Texts[] = {
    {"form2", R::Caption, T::Form2Caption},      {"CloseBox", R::AccessibleName, T::InfoCloseBoxName},
    {"StaticText1", R::Caption, T::InfoSubject}, {"StaticText2", R::Caption, T::InfoProductName},
    {"Memo1", R::AccessibleName, T::Memo1Name},  {"OKButton", R::Caption, T::InfoOKButton},
    {"Label2", R::Caption, T::InfoCopyright},    {"StaticText8", R::Caption, T::InfoFreeware},
};

// The terms in reading order. The first nine texts end with a space and the tenth does not, so
// they can be joined one after another into a single paragraph without adding separators. The
// order is written out by hand and the assertion on kTexts does not cover it: a new sentence needs
// its id here as well as its entry in the table, or it is left out of the terms without any build
// error.
constexpr TextId kTermsOfUse[] = {T::Terms1, T::Terms2, T::Terms3, T::Terms4, T::Terms5,
                                  T::Terms6, T::Terms7, T::Terms8, T::Terms9, T::Terms10};

} // namespace

// Looks a text up in constant time, by index and not by search, which is correct only because
// InIdOrder holds. The result views a literal: nobody has to free it and it stays valid until the
// program ends. It is the Polish text exactly as stored, with any "&" marks and %1 places still in
// it, so a caption may need MnemonicFree and a pattern needs FormatText afterwards.
std::string_view TextOf(TextId id) {
    // The unsigned type lets one comparison cover both ends of the range. A negative value cast to
    // TextId would turn into a huge index here and fail the test below just as one that is too
    // large does.
    const auto i = static_cast<std::size_t>(id);
    // An id outside the table, TextId::Count included, gives an empty view instead of reading past
    // the array. Count equals the size of the table, so it is the first value to be refused. Both
    // branches are spelled as string_view because the literal's pointer and an empty view need one
    // common type. The empty view has a null data pointer, so use it by its size and not as a C
    // string.
    return i < std::size(kTexts) ? std::string_view(kTexts[i].text) : std::string_view();
}

// Turns a caption with keyboard marks into the words a person reads: "K&opiuj" becomes "Kopiuj"
// and "St&rzałki:" becomes "Strzałki:". It drops only the marks; a colon or the dots of "Zapi&sz
// CSV..." stay, which is one reason why some controls have their own name text instead of a
// stripped caption. An empty caption gives an empty string. The result is a new string and does
// not depend on the caption afterwards.
std::string MnemonicFree(std::string_view caption) {
    std::string out;
    // The output can't be longer than the input, since bytes are only copied or dropped, so this
    // one reservation is enough for the whole loop.
    out.reserve(caption.size());
    // Goes byte by byte, also through Polish letters. That is sound for UTF-8, where each byte of
    // a multi-byte letter is above the ASCII range and can't be taken for "&". An index is used
    // instead of a range loop because the body looks one byte ahead and sometimes steps over it.
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // Pairs are taken from the left, so in "&&&K" the first two signs give one ampersand, the
        // third is a mark that goes away, and the result is "&K". Treating each sign on its own
        // would lose the real ampersand.
        if (caption[i] == '&') {
            // "&&" is an ampersand; a lone "&" only marks the next letter.
            if (i + 1 < caption.size() && caption[i + 1] == '&')
                out += '&', ++i;
            // Reached for a pair and for a lone mark alike. After a pair the index already stands
            // on the second sign, and the loop's own increment moves past it. After a lone mark
            // nothing has been written, and the letter that follows is copied in the next turn. A
            // single "&" at the very end has no letter to mark and is simply dropped.
            continue;
        }
        // Bytes other than "&" pass unchanged, no-break spaces included, so the text keeps the
        // same line-break behaviour as the caption.
        out += caption[i];
    }
    // For a caption without marks this is an equal copy, so the function can be applied to a
    // caption whether or not it has a shortcut, and a second pass changes nothing unless the first
    // one left a real ampersand behind. "A&&B" gives "A&B", but stripping that again would give
    // "AB", so strip a caption only once.
    return out;
}

// Replaces %1 to %9 with the arguments of that number, the first argument being %1. The number
// decides and not the position, so a translation may put the places in another order or repeat
// one. "%1 z %2" with "3" and "5" gives "3 z 5". The arguments are views, read only during the
// call, and the result owns its bytes. An argument the pattern doesn't mention is ignored without
// notice.
std::string FormatText(std::string_view pattern, std::span<const std::string_view> args) {
    std::string out;
    // Only a starting size. Arguments longer than their two-byte places make the string grow
    // beyond it, which std::string does by itself, so the result is not limited by this number.
    out.reserve(pattern.size());
    // One pass over the pattern alone. Inserted arguments are not scanned again, so a file name
    // that happens to contain "%2" appears as it is and does not pull in the second argument.
    // Replacing the numbers one after another over the whole text would lose this.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The length is tested before the next byte is read, because a pattern may end in "%".
        // CopyProgress does: "%1%" with "40" gives "40%", where the last sign has nothing after it
        // and is copied as a plain character. Only one digit is looked at, so "%10" means the
        // first argument followed by "0". "%0" is not a place and stays as written.
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            // Turns the digit into an index from zero: '1' gives 0 and '9' gives 8. The condition
            // above has already limited the digit to this range, so the difference can't be
            // negative before the cast to an unsigned type.
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            // Indexing a span past its end is undefined, so the number of arguments is checked
            // first. A place without an argument is left visible in the text: "%1 z %2" with only
            // "3" gives "3 z %2", which shows what was forgotten instead of leaving a silent gap.
            if (n < args.size()) {
                // An empty argument is a proper value and makes its place vanish. PlotParameters
                // ends in "e = %5%6", so an empty sixth argument leaves nothing after the
                // coefficient, while one such as PlotNoWalls follows it directly.
                out += args[n];
                // Steps over the digit, and the loop's increment then goes on to the byte after
                // it. Without this step the digit would be printed behind the argument: "%1" with
                // "3" would become "31".
                ++i;
                // Skips the plain copy below, which would otherwise add the digit, since the index
                // now stands on it.
                continue;
            }
        }
        // Copies an ordinary byte, and also the "%" of anything that was not replaced; in that
        // case the digit follows as an ordinary byte in the next turn. There is no escape for a
        // percent sign: "%%1" keeps the first sign and still replaces the "%1" after it. To show a
        // number sign next to a digit, pass it inside an argument.
        out += pattern[i];
    }
    // With no arguments at all the result equals the pattern, places included.
    return out;
}

// This accessor and the three after it give a view of a constant table of this program part
// without copying it. The span stays valid for the whole run, and the same rows come back at each
// call. The rows hold ids and not texts, so the reader still has to call TextOf for each row.
std::span<const ControlText> Form1Texts() { return kForm1Texts; }
std::span<const ControlText> Form4Texts() { return kForm4Texts; }
// Form3 and Form2 share many control names with different texts behind them, StaticText1 and
// StaticText2 among them, so a caller has to pair each of these two tables with its own window.
std::span<const ControlText> Form3Texts() { return kForm3Texts; }
std::span<const ControlText> Form2Texts() { return kForm2Texts; }

// Chooses the table by the number in the form's name, for callers that know the window only as a
// number. It returns the same arrays as the four accessors above, so both ways always agree on the
// rows. A further window needs its own case here besides its table and accessor; without the case
// its number would quietly give no rows.
std::span<const ControlText> FormTexts(int form) {
    switch (form) {
    case 1:
        return kForm1Texts;
    // Numbers follow the names of the forms and not the order of the accessors: 2 is the window
    // captioned "O programie", and 3 is the one captioned "Opis programu".
    case 2:
        return kForm2Texts;
    case 3:
        return kForm3Texts;
    // The measurements window, captioned "Pomiary". Its table is the longest and the one where
    // captions carry "&" marks.
    case 4:
        return kForm4Texts;
    // Any other number, zero and negative ones included, gives an empty span. A loop over it does
    // nothing, so the caller needs no separate test, but it also gets no sign that the number was
    // wrong.
    default:
        return {};
    }
}

// Hands out ids in reading order, not the sentences themselves, so the reader turns each id into
// text with TextOf and may look up a translation on the way. The first id is the heading, and
// joining the texts in this order, with nothing between them, gives the complete terms.
std::span<const TextId> TermsOfUse() { return kTermsOfUse; }

// Turns an errno value from a failed file operation into the id of a short reason. The number is a
// parameter and errno is not read here, so the caller should save it right after the failure,
// before another call can change it. The six phrases begin in lower case and have no full stop, so
// they fit the end of a sentence: SaveFailed with "zdarzenia.csv" and the phrase for ENOSPC reads
// "Nie udało się zapisać pliku zdarzenia.csv: brak miejsca na dysku".
std::optional<TextId> FileErrorReason(int error) {
    switch (error) {
    // Systems report a refusal in two ways, as missing permission for the path or as an operation
    // that is not permitted. The person at the screen can do the same thing about both, so they
    // share one phrase.
    case EACCES:
    case EPERM:
        return TextId::FileErrorNoAccess;
    // Kept apart from the missing permissions: on a read-only file system changing the rights of
    // the file or folder doesn't help, and another place has to be chosen.
    case EROFS:
        return TextId::FileErrorReadOnly;
    // A full disk. It falls through to the shared phrase below, with the quota case in between
    // where the platform has one.
    case ENOSPC:
#ifdef EDQUOT
    // The user's quota is used up although the disk itself may have room; for the person saving,
    // the effect is the same as a full disk. The C++ standard does not list EDQUOT among the
    // macros of <cerrno>, so without the guard around it the core would not build on a platform
    // that lacks it.
    case EDQUOT:
#endif
        // Outside the guard, so ENOSPC reaches this line on platforms without EDQUOT too.
        return TextId::FileErrorNoSpace;
    // When a file is being created, its own absence is no error, so "no such entry" then points to
    // a folder missing from the path. That is why the phrase speaks of a folder and not of a file.
    // For a failed attempt to read a file, where ENOENT usually means the file itself, this phrase
    // would mislead.
    case ENOENT:
    // Some part of the path before the last name exists but is not a folder, so the folder that
    // was asked for doesn't exist either.
    case ENOTDIR:
        return TextId::FileErrorNoFolder;
    // The opposite of the case above: the path is found, but its last name already belongs to a
    // folder and can't be opened for writing as a file.
    case EISDIR:
        return TextId::FileErrorIsFolder;
    // The system gives this both for one name that is too long and for a whole path that is. The
    // phrase names the file name, the part that is easiest to change in a save dialog.
    case ENAMETOOLONG:
        return TextId::FileErrorNameTooLong;
    // Zero and all other numbers, EIO for example, have no phrase of their own. The empty optional
    // leaves the wording to the caller, who has to test the result before using it. It is also
    // clearer than a made-up id, since each TextId below Count stands for a real text.
    default:
        return std::nullopt;
    }
}

} // namespace kulomir
