// The core's texts and languages as the page sees them (embind): the
// description's rich-text calls and the terms of use, in the page's language
// from the page's catalogue (as the control tables are, ControlTexts), the
// restitution box's entries, and the choice of the page's language.
#include "core/catalogue.h"
#include "core/language.h"
#include "core/sim_state.h"
#include "model/description.h"
#include "page_catalogue.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

namespace {

using emscripten::val;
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

val Text(std::string_view text) { return val(std::string(text)); }

// The calls, each run's text in the page's language.
val DescriptionCalls() {
    const kulomir::Catalogue& catalogue = kulomir::PageCatalogue();
    val out = val::array();
    for (const RichTextCall& call : kulomir::DescriptionCalls()) {
        val js = val::object();
        js.set("op", val(OpName(call.op)));
        js.set("charset", call.charset);
        js.set("face", Text(call.face));
        js.set("size", call.size);
        js.set("color", static_cast<double>(call.color));
        js.set("style", static_cast<double>(call.style));
        js.set("text", call.text ? Text(catalogue.Text(*call.text)) : Text({}));
        out.call<void>("push", js);
    }
    return out;
}

// The lines of the terms of use in the page's language.
val TermsOfUse() {
    val out = val::array();
    for (const kulomir::TextId line : kulomir::TermsOfUse())
        out.call<void>("push", Text(kulomir::PageCatalogue().Text(line)));
    return out;
}

// The restitution box's entries, in order.
val RestitutionEntries() {
    val out = val::array();
    for (const std::string_view entry : kulomir::kRestitutionEntryTexts)
        out.call<void>("push", Text(entry));
    return out;
}

// The code of the page's language from the page's wishes as they are: the
// address's lang= value, the language remembered from the menu, the
// browser's languages (ChooseLanguage orders them).
std::string ChoosePageLanguage(const std::string& asked, const std::string& remembered, const val& browserLanguages) {
    const std::vector<std::string> preferred = emscripten::vecFromJSArray<std::string>(browserLanguages);
    return std::string(kulomir::LanguageCode(kulomir::ChooseLanguage(asked, remembered, preferred)));
}

} // namespace

kulomir::Catalogue& kulomir::PageCatalogue() {
    static Catalogue catalogue;
    return catalogue;
}

EMSCRIPTEN_BINDINGS(kulomir_texts) {
    emscripten::function("InfoDescriptionCalls", &DescriptionCalls);
    emscripten::function("InfoTermsOfUse", &TermsOfUse);
    emscripten::function("RestitutionEntries", &RestitutionEntries);
    emscripten::function("ChoosePageLanguage", &ChoosePageLanguage);
}
