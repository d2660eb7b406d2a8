// The description window's text as the calls that build it.
#include "model/description.h"

namespace kulomir {

namespace {

using T = TextId;

// Carried in the SetSelFont call for the replay; Tform3::SetSelFont discards it, so changing it
// leaves the Qt window as it is.
constexpr int kCentralEuropeanCharset = 238;
constexpr int kTextPointSize = 10;

// Designated initialisers must follow the field order of RichTextCall; fields left out keep their
// defaults. The face is only a view, so pass a literal or other storage that outlives the table.
constexpr RichTextCall SetSelFont(int charset, std::string_view face, int size) {
    return {.op = RichTextOp::SetSelFont, .charset = charset, .face = face, .size = size};
}
// The replay sets weight, italic and underline from style each time, so style 0 after fsItalic
// ends the italics.
constexpr RichTextCall SetSelFormat(TColor color, TFontStyles style) {
    return {.op = RichTextOp::SetSelFormat, .color = color, .style = style};
}
// Leaves text empty, which FormCreate replays as an empty string.
constexpr RichTextCall InsertRun() { return {.op = RichTextOp::InsertRun}; }
constexpr RichTextCall InsertRun(TextId text) { return {.op = RichTextOp::InsertRun, .text = text}; }
// Carries no text: the replay fetches the address from HomepageUrl(), so it bypasses Tr.
constexpr RichTextCall InsertAddress() { return {.op = RichTextOp::InsertAddress}; }
constexpr RichTextCall AddLine(TextId text) { return {.op = RichTextOp::AddLine, .text = text}; }

// Order matters, because a format holds until the next SetSelFormat. DescriptionRun19 is red, and
// the switch to black right after it makes the paragraph that AddLine opens with DescriptionRun20
// start in black; without that switch it would start in red.
constexpr RichTextCall kDescription[] = {
    SetSelFont(kCentralEuropeanCharset, "Times New Roman", kTextPointSize),
    InsertRun(),

    // "Termin " keeps the view's own text colour: no colour is set before it.
    InsertRun(T::DescriptionRun1),
    SetSelFormat(clBlue, fsItalic),
    InsertRun(T::DescriptionRun2),
    SetSelFormat(clBlack, 0),
    InsertRun(T::DescriptionRun3),
    InsertRun(T::DescriptionRun4),
    InsertRun(T::DescriptionRun5),
    InsertRun(T::DescriptionRun6),
    InsertRun(T::DescriptionRun7),
    InsertRun(T::DescriptionRun8),
    InsertRun(T::DescriptionRun9),
    InsertRun(T::DescriptionRun10),
    InsertRun(T::DescriptionRun11),
    InsertRun(T::DescriptionRun12),

    AddLine(T::DescriptionRun13),
    InsertRun(T::DescriptionRun14),
    InsertRun(T::DescriptionRun15),
    SetSelFormat(clBlue, fsItalic),
    InsertRun(T::DescriptionRun16),
    SetSelFormat(clBlack, 0),
    InsertRun(T::DescriptionRun17),
    InsertRun(T::DescriptionRun18),
    SetSelFormat(clRed, 0),
    InsertRun(T::DescriptionRun19),
    SetSelFormat(clBlack, 0),

    AddLine(T::DescriptionRun20),
    SetSelFormat(clRed, 0),
    InsertRun(T::DescriptionRun21),
    SetSelFormat(clBlack, 0),
    InsertRun(T::DescriptionRun22),
    InsertRun(T::DescriptionRun23),
    InsertRun(T::DescriptionRun24),

    AddLine(T::DescriptionRun25),
    SetSelFormat(clBlue, fsItalic),
    InsertRun(T::DescriptionRun26),
    SetSelFormat(clBlack, 0),
    InsertRun(T::DescriptionRun27),
    SetSelFormat(clBlue, fsItalic),
    InsertRun(T::DescriptionRun28),
    SetSelFormat(clBlack, 0),
    InsertRun(T::DescriptionRun29),
    InsertRun(T::DescriptionRun30),
    SetSelFormat(clBlue, fsItalic),
    InsertRun(T::DescriptionRun31),
    SetSelFormat(clBlack, 0),
    InsertRun(T::DescriptionRun32),
    InsertRun(T::DescriptionRun33),
    SetSelFormat(clBlue, fsItalic),
    InsertRun(T::DescriptionRun34),
    SetSelFormat(clBlack, 0),
    InsertRun(T::DescriptionRun35),

    AddLine(T::DescriptionRun36),
    InsertRun(T::DescriptionRun37),
    // The address is only formatted like a link; the window's link label
    // opens it.
    SetSelFormat(clBlue, fsUnderline),
    InsertAddress(),
    SetSelFormat(clBlack, 0),
    InsertRun(T::DescriptionRun38),
};

} // namespace

// The span views a constant array with static storage, so it stays valid for the whole run, and
// its length follows the table.
std::span<const RichTextCall> DescriptionCalls() { return kDescription; }

} // namespace kulomir
