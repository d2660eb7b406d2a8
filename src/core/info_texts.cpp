// The information windows' texts in Polish, and the description window's
// text as the calls that build it.
#include "core/info_texts.h"

#include <iterator>

// Marks a text for the translation catalogue: Qt's lupdate reads this file
// without compiling it and finds every text under its context. The core has
// no Qt, so the marker is its own and leaves the text as it is.
#define QT_TRANSLATE_NOOP(context, text) text

namespace kulomir {

namespace {

// Pairs a text's id with its Polish source. The rows of kTexts are found by position, so the id is
// there only for the compile-time check and plays no part in a lookup at run time. The other
// tables hold ids or finished calls: a window walks its table of ids, gets each text from TextOf,
// and replays the description's calls in turn.
struct Entry {
    InfoText id;
    // Points to a string literal, which lives as long as the program, so views made from it never
    // dangle.
    const char* text;
};

// In the order of InfoText; checked once below.
constexpr Entry kTexts[] = {
    {InfoText::Subject, QT_TRANSLATE_NOOP("Kulomir", "FIZYKA")},
    {InfoText::ProductName, QT_TRANSLATE_NOOP("Kulomir", "Kulomir 1")},
    {InfoText::Freeware, QT_TRANSLATE_NOOP("Kulomir", "Freeware")},
    {InfoText::Copyright, QT_TRANSLATE_NOOP("Kulomir", "© Autor programu")},
    {InfoText::OKButton, QT_TRANSLATE_NOOP("Kulomir", "OK")},
    {InfoText::CloseBoxName, QT_TRANSLATE_NOOP("Kulomir", "Zamknij")},
    {InfoText::Form3Caption, QT_TRANSLATE_NOOP("Kulomir", "Opis programu")},
    {InfoText::LinkHint, QT_TRANSLATE_NOOP("Kulomir", "Połącz się ze stroną internetową")},
    {InfoText::Form2Caption, QT_TRANSLATE_NOOP("Kulomir", "O programie")},
    {InfoText::Memo1Name, QT_TRANSLATE_NOOP("Kulomir", "Warunki korzystania")},
    {InfoText::Terms1, QT_TRANSLATE_NOOP("Kulomir", "Warunki korzystania: ")},
    {InfoText::Terms2, QT_TRANSLATE_NOOP("Kulomir", "Kulomir 1 (dalej program) należy do Autora programu. ")},
    {InfoText::Terms3, QT_TRANSLATE_NOOP("Kulomir", "Program jest darmowy (freeware). ")},
    {InfoText::Terms4, QT_TRANSLATE_NOOP("Kulomir", "Wolno go używać i kopiować w celach dydaktycznych. ")},
    {InfoText::Terms5, QT_TRANSLATE_NOOP("Kulomir", "Program jest udostępniany bez żadnej gwarancji. ")},
    {InfoText::Terms6, QT_TRANSLATE_NOOP("Kulomir", "Autor nie odpowiada za skutki używania programu. ")},
    {InfoText::Terms7, QT_TRANSLATE_NOOP("Kulomir", "Sprzedaż programu jest zabroniona. ")},
    {InfoText::Terms8, QT_TRANSLATE_NOOP("Kulomir", "Program wolno rozpowszechniać tylko bez zmian. ")},
    {InfoText::Terms9, QT_TRANSLATE_NOOP("Kulomir", "Nie wolno usuwać z programu nazwiska autora. ")},
    {InfoText::Terms10, QT_TRANSLATE_NOOP("Kulomir", "Używanie programu oznacza zgodę na te warunki.")},
};

// Proves at compile time that the row at index i carries the id with value i. This relies on
// InfoText numbering its members from 0 without gaps and on Count staying last.
constexpr bool InIdOrder() {
    for (int i = 0; i < static_cast<int>(std::size(kTexts)); ++i)
        if (static_cast<int>(kTexts[i].id) != i)
            return false;
    // Catches what the loop can't: rows missing at the end. Without the row of Terms10 the other
    // 19 still match their indices, but Count is 20.
    return std::size(kTexts) == static_cast<std::size_t>(InfoText::Count);
}
// TextOf indexes the table without looking at the id, so two swapped rows would otherwise show the
// wrong texts with no error. A new InfoText member therefore needs its row at the same position,
// or the build stops here.
static_assert(InIdOrder(), "kTexts lists every InfoText once, in order");

using R = InfoRole;
using T = InfoText;

// Form3Caption serves twice, as the window's title and as the accessible name of the text view, so
// changing it changes both. Control names belong to one window only: Label2 takes a hint here but
// a caption in kForm2Texts.
constexpr InfoControlText kForm3Texts[] = {
    {"form3", R::Caption, T::Form3Caption},
    {"CloseBox", R::AccessibleName, T::CloseBoxName},
    {"StaticText2", R::Caption, T::Subject},
    {"StaticText1", R::Caption, T::ProductName},
    {"RichEdit1", R::AccessibleName, T::Form3Caption},
    {"StaticText8", R::Caption, T::Freeware},
    {"OKButton", R::Caption, T::OKButton},
    {"Label2", R::Hint, T::LinkHint},
    {"Label3", R::Caption, T::Copyright},
};

// The heading and the name the other way round from the description window.
constexpr InfoControlText kForm2Texts[] = {
    {"form2", R::Caption, T::Form2Caption},     {"CloseBox", R::AccessibleName, T::CloseBoxName},
    {"StaticText1", R::Caption, T::Subject},    {"StaticText2", R::Caption, T::ProductName},
    {"Memo1", R::AccessibleName, T::Memo1Name}, {"OKButton", R::Caption, T::OKButton},
    {"Label2", R::Caption, T::Copyright},       {"StaticText8", R::Caption, T::Freeware},
};

// The order here is the order of reading, and the compile-time check doesn't cover it: a term
// added to InfoText and kTexts stays out of this list until it is added here too.
constexpr InfoText kTermsOfUse[] = {T::Terms1, T::Terms2, T::Terms3, T::Terms4, T::Terms5,
                                    T::Terms6, T::Terms7, T::Terms8, T::Terms9, T::Terms10};

// The Windows character set that holds the Polish letters, such as ł and ą.
constexpr int kCentralEuropeanCharset = 238;
constexpr int kTextPointSize = 10;

// These builders fill only the fields their operation uses and leave the rest at the defaults of
// RichTextCall. The designators must follow the order in which the struct declares its fields, or
// the code doesn't compile.
constexpr RichTextCall SetSelFont(int charset, std::string_view face, int size) {
    return {.op = RichTextOp::SetSelFont, .charset = charset, .face = face, .size = size};
}
// Sets colour and style together, so going back to plain text takes both: clBlack and 0, where 0
// means no style bit is set.
constexpr RichTextCall SetSelFormat(TColor color, TFontStyles style) {
    return {.op = RichTextOp::SetSelFormat, .color = color, .style = style};
}
// Keeps a view and copies nothing, so the text must outlive the call; the literals of kDescription
// do.
constexpr RichTextCall InsertRun(std::string_view text) { return {.op = RichTextOp::InsertRun, .text = text}; }
// Carries no text, since whoever replays the calls supplies the address.
constexpr RichTextCall InsertAddress() { return {.op = RichTextOp::InsertAddress}; }
// Only starts the paragraph: the InsertRun calls that follow continue it until the next AddLine.
constexpr RichTextCall AddLine(std::string_view text) { return {.op = RichTextOp::AddLine, .text = text}; }

// The format carries over from call to call, also into a new paragraph, so each coloured run is
// followed by a return to black and plain. For example, "zderzenia " is set blue and italic, and
// without the next SetSelFormat the rest of the paragraph would be too. The font is set once, at
// the start. Nothing is put between runs, so the spaces that separate words must be in the texts
// themselves.
constexpr RichTextCall kDescription[] = {
    SetSelFont(kCentralEuropeanCharset, "Times New Roman", kTextPointSize),
    InsertRun(""),

    // "Termin " keeps the view's own text colour: no colour is set before it.
    InsertRun(QT_TRANSLATE_NOOP("Kulomir", "Termin ")),
    SetSelFormat(clBlue, fsItalic),
    InsertRun(QT_TRANSLATE_NOOP("Kulomir", "zderzenia ")),
    SetSelFormat(clBlack, 0),
    InsertRun(QT_TRANSLATE_NOOP("Kulomir", "obejmuje w fizyce szeroką klasę zjawisk. ")),
    InsertRun(QT_TRANSLATE_NOOP("Kulomir", "Do tej kategorii zaliczamy na przykład zderzenia kul bilardowych ")),
    InsertRun(QT_TRANSLATE_NOOP("Kulomir", "czy uderzenia piłki o ścianę. ")),
    InsertRun(QT_TRANSLATE_NOOP("Kulomir", "Cechą charakterystyczną tych wszystkich zjawisk jest występowanie ")),
    InsertRun(QT_TRANSLATE_NOOP("Kulomir", "sił impulsowych, to jest sił działających przez bardzo krótki czas. ")),
    InsertRun(QT_TRANSLATE_NOOP("Kulomir", "Właśnie ze względu na krótki czas działania nie możemy na ogół zmierzyć ")),
    InsertRun(QT_TRANSLATE_NOOP("Kulomir", "sił działających podczas zderzenia. Wiemy jednak, że musi być spełniona ")),
    InsertRun(QT_TRANSLATE_NOOP("Kulomir", "zasada zachowania pędu oraz zasada zachowania energii całkowitej. ")),
    InsertRun(QT_TRANSLATE_NOOP("Kulomir", "Wobec tego nawet nie znając szczegółów oddziaływania można, stosując te ")),
    InsertRun(QT_TRANSLATE_NOOP("Kulomir", "zasady, przewidzieć wynik zderzenia.")),

    AddLine(QT_TRANSLATE_NOOP("Kulomir", "Program pozwala prześledzić wynik zderzenia dwu kul ")),
    InsertRun(QT_TRANSLATE_NOOP("Kulomir", "poruszających się wzdłuż linii łączącej ich środki (zderzenia centralne ")),
    InsertRun(QT_TRANSLATE_NOOP("Kulomir", "- jednowymiarowe.) W programie, za pomocą odpowiednich ")),
    SetSelFormat(clBlue, fsItalic),
    InsertRun(QT_TRANSLATE_NOOP("Kulomir", "suwaków ")),
    SetSelFormat(clBlack, 0),
    InsertRun(QT_TRANSLATE_NOOP("Kulomir", "można zmieniać ")),
    InsertRun(QT_TRANSLATE_NOOP("Kulomir", "zarówno ")),
    SetSelFormat(clRed, 0),
    InsertRun(QT_TRANSLATE_NOOP("Kulomir", "prędkości początkowe obu kul jak i ich masy.")),
    SetSelFormat(clBlack, 0),

    AddLine(QT_TRANSLATE_NOOP("Kulomir", "Można też zmieniać ")),
    SetSelFormat(clRed, 0),
    InsertRun(QT_TRANSLATE_NOOP("Kulomir", " współczynnik restytucji. ")),
    SetSelFormat(clBlack, 0),
    InsertRun(
        QT_TRANSLATE_NOOP("Kulomir", "Jest to empiryczny parametr wyrażający stosunek prędkości względnych ciał ")),
    InsertRun(QT_TRANSLATE_NOOP("Kulomir", " po zderzeniu i przed zderzeniem. Dla zderzen sprężystych parametr ten ")),
    InsertRun(
        QT_TRANSLATE_NOOP("Kulomir", "przyjmuje wartość 1, a dla zderzen całkowicie niesprężystych jest równy 0. ")),

    AddLine(QT_TRANSLATE_NOOP("Kulomir", "Polecenie ")),
    SetSelFormat(clBlue, fsItalic),
    InsertRun(QT_TRANSLATE_NOOP("Kulomir", "Start, ")),
    SetSelFormat(clBlack, 0),
    InsertRun(QT_TRANSLATE_NOOP("Kulomir", "uruchamia program, a polecenie ")),
    SetSelFormat(clBlue, fsItalic),
    InsertRun(QT_TRANSLATE_NOOP("Kulomir", "Stop ")),
    SetSelFormat(clBlack, 0),
    InsertRun(QT_TRANSLATE_NOOP("Kulomir", "pozwala zatrzymać program w dowolnej chwili. ")),
    InsertRun(QT_TRANSLATE_NOOP("Kulomir", "Polecenie ")),
    SetSelFormat(clBlue, fsItalic),
    InsertRun(QT_TRANSLATE_NOOP("Kulomir", "Start ")),
    SetSelFormat(clBlack, 0),
    InsertRun(QT_TRANSLATE_NOOP("Kulomir", "ponownie uruchamia animację. ")),
    InsertRun(QT_TRANSLATE_NOOP("Kulomir", "Polecenie ")),
    SetSelFormat(clBlue, fsItalic),
    InsertRun(QT_TRANSLATE_NOOP("Kulomir", "Wyczyść ")),
    SetSelFormat(clBlack, 0),
    InsertRun(QT_TRANSLATE_NOOP("Kulomir", "resetuje program do sytuacji początkowej. ")),

    AddLine(QT_TRANSLATE_NOOP("Kulomir", "Więcej na temat zderzen możesz dowiedzieć się ")),
    InsertRun(QT_TRANSLATE_NOOP("Kulomir", "z wykładu 10 w notatkach autora do wykładów z fizyki, "
                                           "dostępnych na stronie internetowej ")),
    // The address is only formatted like a link; the window's link label
    // opens it.
    SetSelFormat(clBlue, fsUnderline),
    InsertAddress(),
    SetSelFormat(clBlack, 0),
    InsertRun(QT_TRANSLATE_NOOP("Kulomir", ".")),
};

} // namespace

// Gives an empty view for an id outside the table, Count included, instead of failing.
std::string_view TextOf(InfoText id) {
    // The cast to an unsigned type turns a negative id into a huge index, so the single upper
    // bound below rejects it as well.
    const auto i = static_cast<std::size_t>(id);
    return i < std::size(kTexts) ? std::string_view(kTexts[i].text) : std::string_view();
}

// This function and the three after it return views of constant arrays that last as long as the
// program, so a caller may keep them and must not free anything.
std::span<const InfoControlText> Form3Texts() { return kForm3Texts; }
std::span<const InfoControlText> Form2Texts() { return kForm2Texts; }
std::span<const InfoText> TermsOfUse() { return kTermsOfUse; }
// The calls make sense only when replayed from the first: starting midway would miss the font and
// the format set earlier.
std::span<const RichTextCall> DescriptionCalls() { return kDescription; }

} // namespace kulomir
