// The description window's formatted text, "Opis programu", as the list of
// rich-text calls that builds it. Its texts are the core's (TextId), each
// translated through the catalogue; the faces replay the calls.
#pragma once

#include "core/colors.h"
#include "core/texts.h"

#include <optional>
#include <span>
#include <string_view>

namespace kulomir {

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
    int charset = 0;              // SetSelFont
    std::string_view face{};      // SetSelFont
    int size = 0;                 // SetSelFont
    TColor color = 0;             // SetSelFormat
    TFontStyles style = 0;        // SetSelFormat
    std::optional<TextId> text{}; // InsertRun, AddLine: the run's text; none for the empty run
};

// The calls that build the description window's text, in the order the
// window makes them. Each opening replays them on a fresh view, each text
// in the window's language; the web address is a setting of the build, the
// same in every language.
std::span<const RichTextCall> DescriptionCalls();

} // namespace kulomir
