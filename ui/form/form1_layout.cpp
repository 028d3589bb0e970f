/*
 * Holds the window's fixed content as constant tables and answers three questions about it: a
 * control's row, the label that names an input, and the order in which Tab visits the controls.
 * LayoutOf uses the ControlId's number as an index into kControls, so the table's rows must stand
 * in the order of the enumerators; a row moved alone would silently hand out another control's
 * data.
 */
#include "form/form1_layout.h"

#include <algorithm>

namespace form {
namespace {

// ComboBox1's row refers to this list by index and repeats the item as its text: 2 and "polrok".
// Reordering the items means changing both there. ComboBox2 does the same with 0 and "+" in the
// list below.
constexpr std::array<std::string_view, 4> kPeriodItems = {"mesiac", "štvrťrok", "polrok", "rok"};
constexpr std::array<std::string_view, 5> kOperationItems = {"+", "-", "*", "/", "^"};

// The operation symbols in this text repeat kOperationItems and have to follow any change to it.
constexpr std::string_view kLabel8Text =
    "Pomocná kalkulačka\r\n"
    "- do vpisovacích polí vložte čísla\r\n"
    "- zvoľte typ operácie (+,-,*,/,^)\r\n"
    "- ak chcete použiť medzivýsledok, tak do vpisovacieho poľa napíšte \"x\"";

// The period names in the brackets likewise repeat kPeriodItems.
constexpr std::string_view kLabel9Text =
    "Vitajte v aplikácii, ktorá vznikla pre potreby finančnej matematiky v 4. ročníku na gymnáziu.\r\n"
    "\r\n"
    "Táto kalkulačka potrebuje vstupné hodnoty (kalkulačka má prednastavené hodnoty, ktoré môžete meniť):\r\n"
    "- Vkladaná suma = suma, ktorú chceme pravidelne vložiť na účet/vkladnú knižku\r\n"
    "- Ročná úroková miera = podľa aktuálnej ponuky bankového inštitútu\r\n"
    "- Úrokovacie obdobie = možnosti na výber (mesiac, štvrťrok, polrok, rok)\r\n"
    "- Počet úrokovacích období = možnosť využiť pomocnú kalkulačku (viď nižšie) na prepočet\r\n"
    "\r\n"
    "Výstup kalkulačky:\r\n"
    "- Zdanená suma po pripočítaní úroku po každom úrokovacom období\r\n"
    "- Zdanená celková našetrená suma\r\n"
    "- Čistý vklad\r\n"
    "- Suma, ktorú by sme zarobili na úrokoch";

constexpr std::string_view kCredit = "Tím Sporenie, 2026";

using K = ControlKind;
using I = ControlId;

}  // namespace

const WindowLayout kWindow = {"Form1", "Kalkulačka - sporenie s pravidelným vkladom", 270, 116, 800, 600};

// clang-format off
const std::array<ControlLayout, kControlCount> kControls = {{
    {I::Edit1,     "Edit1",     K::Edit,     150, 240, 104,  21,  0, "113,4", {}, -1, false, "Vkladaná suma"},
    {I::Edit2,     "Edit2",     K::Edit,     150, 264, 104,  21,  1, "1", {}, -1, false, "Ročná úroková miera"},
    {I::Edit3,     "Edit3",     K::Edit,     174, 312,  80,  21,  3, "60", {}, -1, false, "Počet úrokovacích období"},
    {I::Label1,    "Label1",    K::Label,     40, 240,  76,  14, -1, "Vkladaná suma:", {}, -1, false},
    {I::Label2,    "Label2",    K::Label,     40, 264, 109,  14, -1, "Ročná úroková miera: ", {}, -1, false},
    {I::Label3,    "Label3",    K::Label,     40, 288, 102,  14, -1, "Úrokovacie obdobie: ", {}, -1, false},
    {I::Label4,    "Label4",    K::Label,     40, 312, 130,  14, -1, "Počet úrokovacích období: ", {}, -1, false},
    {I::ComboBox1, "ComboBox1", K::ComboBox, 150, 288, 104,  21,  2, "polrok", kPeriodItems, 2, false, "Úrokovacie obdobie"},
    {I::Label5,    "Label5",    K::Label,    262, 243,   7,  14, -1, "€", {}, -1, false},
    {I::Label6,    "Label6",    K::Label,    262, 266,  12,  14, -1, "%", {}, -1, false},
    {I::Button1,   "Button1",   K::Button,   179, 347,  75,  25,  4, "Prepočítaj", {}, -1, false},
    {I::Memo1,     "Memo1",     K::Memo,     310, 240, 450, 132,  5, "Memo1", {}, -1, true, "Našetrené sumy po úrokovacích obdobiach"},
    {I::Label7,    "Label7",    K::Label,    656, 576, 131,  14, -1, kCredit, {}, -1, false},
    {I::Edit4,     "Edit4",     K::Edit,      40, 496,  72,  21,  6, "", {}, -1, false, "Prvé číslo pomocnej kalkulačky"},
    {I::ComboBox2, "ComboBox2", K::ComboBox, 120, 496,  40,  21,  7, "+", kOperationItems, 0, false, "Operácia pomocnej kalkulačky"},
    {I::Edit5,     "Edit5",     K::Edit,     168, 496,  72,  21,  8, "", {}, -1, false, "Druhé číslo pomocnej kalkulačky"},
    {I::Memo2,     "Memo2",     K::Memo,     288, 496,  80,  21, 10, "Memo2", {}, -1, false, "Výsledok pomocnej kalkulačky"},
    {I::Button2,   "Button2",   K::Button,   248, 496,  32,  21,  9, "=", {}, -1, false, "Vypočítaj výsledok pomocnej kalkulačky"},
    {I::Label8,    "Label8",    K::Label,     40, 432, 341,  53, -1, kLabel8Text, {}, -1, false},
    {I::Label9,    "Label9",    K::Label,     40,  32, 508, 170, -1, kLabel9Text, {}, -1, false},
}};
// clang-format on

const ControlLayout& LayoutOf(ControlId id) { return kControls[static_cast<std::size_t>(id)]; }

// The numbers do not run in parallel: ComboBox1 stands between Edit2 and Edit3, so it takes Label3
// and Edit3 takes Label4. Inputs of the lower calculator, such as Edit4, have no label of their
// own and get nullopt; their rows carry a descriptive name instead.
std::optional<ControlId> LabelOf(ControlId input) {
    switch (input) {
        case I::Edit1: return I::Label1;
        case I::Edit2: return I::Label2;
        case I::ComboBox1: return I::Label3;
        case I::Edit3: return I::Label4;
        default: return std::nullopt;
    }
}

// Inverts the table: each control goes to the slot its tabOrder names, so Button2 with 9 comes
// before Memo2 with 10 although its row stands later. Labels have -1 and are left out. The array's
// size relies on the values 0 to 10 each occurring once: a repeated value would overwrite a
// control and leave another slot at its initial value, and 11 would write past the end.
std::array<ControlId, 11> TabOrder() {
    std::array<ControlId, 11> order{};
    for (const ControlLayout& c : kControls)
        if (c.tabOrder >= 0) order[static_cast<std::size_t>(c.tabOrder)] = c.id;
    return order;
}

}  // namespace form
