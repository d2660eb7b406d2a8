// The texts of the two information windows, named once for both faces: the
// description window "Opis programu" (its labels, and its formatted text as
// the list of rich-text calls that builds it) and the about window "O
// programie" (its labels and the ten lines of its terms of use). Polish is
// the source text; the faces translate it through the catalogue.
#pragma once

#include "core/colors.h"

#include <span>
#include <string_view>

namespace kulomir {

enum class InfoText : int {
    // Both windows.
    Subject,      // the heading "FIZYKA"
    ProductName,  // "Kulomir 1"
    Freeware,     // the red "Freeware"
    Copyright,    // the author's copyright line
    OKButton,     // the default button
    CloseBoxName, // the page's close box, for screen readers
    // The description window.
    Form3Caption,
    LinkHint, // the hint of the link label
    // The about window.
    Form2Caption,
    Memo1Name, // the terms of use, for screen readers
    Terms1,
    Terms2,
    Terms3,
    Terms4,
    Terms5,
    Terms6,
    Terms7,
    Terms8,
    Terms9,
    Terms10,
    Count
};

// The text in Polish, exactly as the window shows it.
std::string_view TextOf(InfoText id);

// Which property of a control a text sets.
enum class InfoRole {
    Caption,        // what the control shows; for the window itself, its title
    AccessibleName, // what a screen reader calls it
    Hint,           // what shows when the mouse rests on it
};

// One text of one control of an information window. The control is named as
// in the window's layout ("form3" is the window itself); "CloseBox" is the
// page's close box. A face skips a control it does not have.
struct InfoControlText {
    std::string_view control;
    InfoRole role;
    InfoText text;
};

std::span<const InfoControlText> Form3Texts();
std::span<const InfoControlText> Form2Texts();

// The lines of the about window's terms of use (Memo1), in order. Every line
// but the last ends with one space, in every language.
std::span<const InfoText> TermsOfUse();

// Font styles of a run of text, combined with |.
enum TFontStyle : unsigned {
    fsBold = 1u << 0,
    fsItalic = 1u << 1,
    fsUnderline = 1u << 2,
};
using TFontStyles = unsigned;

// The operations of the description window's rich-text view.
enum class RichTextOp {
    SetSelFont,    // charset, face, size [pt]: the face of the text inserted next and the view's font size
    SetSelFormat,  // color (0x00BBGGRR), style: the colour and style of the text inserted next
    InsertRun,     // text at the caret in the current format; the caret ends after it
    InsertAddress, // the author's web address at the caret, as InsertRun does
    AddLine,       // a new paragraph after the text, with text as its first run, in the current format
};

struct RichTextCall {
    RichTextOp op{};
    int charset = 0;         // SetSelFont
    std::string_view face{}; // SetSelFont
    int size = 0;            // SetSelFont
    TColor color = 0;        // SetSelFormat
    TFontStyles style = 0;   // SetSelFormat
    std::string_view text{}; // InsertRun, AddLine: the Polish source text
};

// The calls that build the description window's text, in the order the
// window makes them. Each opening replays them on a fresh view, each text
// through the catalogue; the web address is a setting of the build, the same
// in every language.
std::span<const RichTextCall> DescriptionCalls();

} // namespace kulomir
