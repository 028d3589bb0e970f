#pragma once
// A link to the page that opens the same four inputs. The fragment (never sent
// to a server) holds the texts as typed, percent-encoded UTF-8, with the
// sharer's decimal separator and a version:
//   #v=1&d=,&vklad=113%2C4&urok=1&obdobie=polrok&pocet=60
// Opening one puts the texts back as they were typed, each written with the
// opener's separator where the two pages would read it alike only so; nothing
// in it is ever interpreted but as the text of a field, and a value a field
// would show otherwise than it reads (form/typed_text.h) opens nothing. While
// the solver is open the link carries its inputs too, under keys of their own
// (u_...): its edits' texts as the window's, its lists by their items' texts.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/number_text.h"
#include "form/form1_layout.h"
#include "form/solver_form.h"

namespace form::share {

// The inputs by the fragment's keys and the fields that hold them, in the link's order.
struct LinkInput {
    std::string_view key;
    ControlId field;
};
inline constexpr std::array kLinkInputs{
    LinkInput{"vklad", ControlId::Edit1},
    LinkInput{"urok", ControlId::Edit2},
    LinkInput{"obdobie", ControlId::ComboBox1},
    LinkInput{"pocet", ControlId::Edit3},
};

// The four fields' texts, in kLinkInputs' order.
using LinkTexts = std::array<std::string, kLinkInputs.size()>;

// The solver's fields by the fragment's keys, in the link's order (the fields'
// tab order).
struct SolverLinkInput {
    std::string_view key;
    solver::FieldId field;
};
inline constexpr std::array kSolverLinkInputs{
    SolverLinkInput{"u_hladam", solver::FieldId::Sought},  SolverLinkInput{"u_vklad", solver::FieldId::Deposit},
    SolverLinkInput{"u_pociatok", solver::FieldId::Opening}, SolverLinkInput{"u_vklady", solver::FieldId::Timing},
    SolverLinkInput{"u_urok", solver::FieldId::Rate},       SolverLinkInput{"u_dan", solver::FieldId::Tax},
    SolverLinkInput{"u_obdobie", solver::FieldId::Period},  SolverLinkInput{"u_pocet", solver::FieldId::Count},
    SolverLinkInput{"u_suma", solver::FieldId::Goal},
};

// What a link opens: the window's four texts, and the solver's inputs where it carries them.
struct Link {
    LinkTexts texts;
    std::optional<solver::Inputs> solver;
    bool operator==(const Link&) const = default;
};

// The page's address (any fragment of it dropped) with a fragment holding the
// texts, and the solver's inputs where it is given, written with the decimal
// separator given. The texts are UTF-8.
std::string ShareAddress(std::string_view page, const LinkTexts& texts, std::string_view decimal,
                         const std::optional<solver::Inputs>& solver = std::nullopt);

// What a fragment opens; none where it opens nothing: the cases of ReadFragment,
// and a link with some of the solver's keys but not all, or with a list's value
// that is none of its items.
std::optional<Link> ReadLink(std::string_view fragment, const core::FormatSettings& opener);

// The most characters a value may have: more than any input needs, and far
// less than a pasted megabyte that would hold up the page's printing.
inline constexpr std::size_t kMostLinkCharacters = 300;

// What a fragment (location.hash, '#' included or not) opens.
struct OpenedLink {
    // The texts it holds, each with the opener's separator as WithSeparator
    // gives it; none for a fragment that holds none: another version, no
    // separator, a key missing, or a refused value.
    std::optional<LinkTexts> texts;
    // The solver's inputs, where the link carries every one of them.
    std::optional<solver::Inputs> solver;
    // A value is not one a field may take: not percent-encoded UTF-8, holding
    // a control or a bidirectional control (form/typed_text.h), or longer than
    // kMostLinkCharacters. The link then opens nothing, and the page says so.
    bool refused = false;
};
OpenedLink OpenFragment(std::string_view fragment, const core::FormatSettings& opener);

// OpenFragment's texts.
std::optional<LinkTexts> ReadFragment(std::string_view fragment, const core::FormatSettings& opener);

// The text written with the opener's separator where the sharer's (from) and
// the opener's differ: as typed where the two pages read it alike (a number of
// the same value, or a text both refuse), else with the two separators swapped
// where that makes them read it alike; as typed otherwise. So a number the
// sharer's page took is the same number at the opener's, and a text it refused
// ("1.000" beside a decimal comma) stays refused.
std::string WithSeparator(std::string_view text, std::string_view from, const core::FormatSettings& opener);

}  // namespace form::share
