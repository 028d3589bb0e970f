/*
 * Writes the window's inputs into a link and reads them back from a link's fragment. Both
 * directions walk kLinkInputs by index, so a text's position in the link's array decides which
 * field it belongs to, while the page sees field names only.
 */
#include "share_bridge.h"

#include <cstddef>
#include <string>

#include "clicks.h"
#include "form/form1_layout.h"
#include "form/share_link.h"
#include "solver_bridge.h"
#include "text_bridge.h"

namespace web {

using emscripten::val;
using form::share::kLinkInputs;

val ShareAddress(const val& page, const val& readText, const val& decimalSeparator, const val& readSolver) {
    form::share::LinkTexts texts;
    for (std::size_t i = 0; i < kLinkInputs.size(); ++i)
        texts[i] = TextOf(readText(String(form::LayoutOf(kLinkInputs[i].field).name)));
    // A null readSolver makes SolverInputsOf return no value, and the link is then built without
    // solver fields.
    return String(
        form::share::ShareAddress(TextOf(page), texts, TextOf(decimalSeparator), SolverInputsOf(readSolver)));
}

val LinkInputs(const val& fragment, const val& decimalSeparator, const val& thousandSeparator) {
    const auto opened = form::share::OpenFragment(TextOf(fragment), Settings(decimalSeparator, thousandSeparator));
    const auto& shared = opened.texts;
    val texts = val::object();
    for (std::size_t i = 0; i < kLinkInputs.size(); ++i) {
        const form::ControlLayout& field = form::LayoutOf(kLinkInputs[i].field);
        // The view points into opened, which lives until the function returns; String makes the
        // page's own copy.
        texts.set(String(field.name), String(shared ? std::string_view((*shared)[i]) : field.text));
    }
    val inputs = val::object();
    inputs.set("shared", shared.has_value());
    inputs.set("refused", opened.refused);
    inputs.set("texts", texts);
    // Solver values are passed on only together with shared texts; otherwise the page gets null.
    inputs.set("solver", shared && opened.solver ? SolverValues(*opened.solver) : val::null());
    return inputs;
}

}  // namespace web
