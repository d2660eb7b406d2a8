// The core's texts and languages as the page sees them (embind): the
// information windows' texts and the description's rich-text calls, in
// Polish for the page to translate through its catalogue, and the choice of
// the page's language.
#include "core/info_texts.h"
#include "core/language.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <span>
#include <string>
#include <vector>

namespace {

using emscripten::val;
using kulomir::InfoControlText;
using kulomir::InfoRole;
using kulomir::RichTextCall;
using kulomir::RichTextOp;

const char* OpName(RichTextOp op) {
    switch (op) {
    case RichTextOp::SetSelFont:
        return "SetSelFont";
    case RichTextOp::SetSelFormat:
        return "SetSelFormat";
    case RichTextOp::InsertRun:
        return "InsertRun";
    case RichTextOp::InsertAddress:
        return "InsertAddress";
    case RichTextOp::AddLine:
        return "AddLine";
    }
    return "";
}

const char* RoleName(InfoRole role) {
    switch (role) {
    case InfoRole::Caption:
        return "Caption";
    case InfoRole::AccessibleName:
        return "AccessibleName";
    case InfoRole::Hint:
        return "Hint";
    }
    return "";
}

val Text(std::string_view text) { return val(std::string(text)); }

val DescriptionCalls() {
    val out = val::array();
    for (const RichTextCall& call : kulomir::DescriptionCalls()) {
        val js = val::object();
        js.set("op", val(OpName(call.op)));
        js.set("charset", call.charset);
        js.set("face", Text(call.face));
        js.set("size", call.size);
        js.set("color", static_cast<double>(call.color));
        js.set("style", static_cast<double>(call.style));
        js.set("text", Text(call.text));
        out.call<void>("push", js);
    }
    return out;
}

val ControlTexts(std::span<const InfoControlText> texts) {
    val out = val::array();
    for (const InfoControlText& entry : texts) {
        val js = val::object();
        js.set("control", Text(entry.control));
        js.set("role", val(RoleName(entry.role)));
        js.set("text", Text(kulomir::TextOf(entry.text)));
        out.call<void>("push", js);
    }
    return out;
}

val Form3Texts() { return ControlTexts(kulomir::Form3Texts()); }
val Form2Texts() { return ControlTexts(kulomir::Form2Texts()); }

val TermsOfUse() {
    val out = val::array();
    for (kulomir::InfoText line : kulomir::TermsOfUse())
        out.call<void>("push", Text(kulomir::TextOf(line)));
    return out;
}

// The code of the page's language: the address's lang= value when it names
// one, otherwise the first of the browser's languages that the program
// speaks, otherwise Polish.
std::string ChoosePageLanguage(const std::string& asked, const val& browserLanguages) {
    const std::vector<std::string> preferred = emscripten::vecFromJSArray<std::string>(browserLanguages);
    return std::string(kulomir::LanguageCode(kulomir::ChooseLanguage(asked, preferred)));
}

std::string LanguageDecimalSeparator(const std::string& code) {
    const auto language = kulomir::ParseLanguageValue(code);
    return std::string(kulomir::DecimalSeparator(language.value_or(kulomir::Language::Polish)));
}

} // namespace

EMSCRIPTEN_BINDINGS(kulomir_texts) {
    emscripten::function("InfoDescriptionCalls", &DescriptionCalls);
    emscripten::function("InfoForm3Texts", &Form3Texts);
    emscripten::function("InfoForm2Texts", &Form2Texts);
    emscripten::function("InfoTermsOfUse", &TermsOfUse);
    emscripten::function("ChoosePageLanguage", &ChoosePageLanguage);
    emscripten::function("LanguageDecimalSeparator", &LanguageDecimalSeparator);
}
