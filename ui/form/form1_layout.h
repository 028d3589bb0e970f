#pragma once
// The window Form1 as plain data: every control's kind, name, place, size, texts,
// list items, tab place, the label that names it and whether it takes the size of
// its text. Every window layer builds its widgets from this one description and
// repeats none of it. Line breaks in texts are LF; a layer converts them to what
// its toolkit takes. The description checks itself when it is compiled.

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace form {

enum class ControlKind { Edit, ComboBox, Memo, Button, Label };

// In creation order.
enum class ControlId {
    Edit1, Edit2, Edit3, Label1, Label2, Label3, Label4, ComboBox1, Label5, Label6,
    Button1, Memo1, Label7, Edit4, ComboBox2, Edit5, Memo2, Button2, Label8, Label9,
};

inline constexpr int kNoTabStop = -1;

struct ControlLayout {
    ControlId id;
    std::string_view name;
    ControlKind kind;
    int left, top, width, height;  // a label sized to its text keeps only its left and top
    int tabOrder = kNoTabStop;
    std::string_view text = {};                    // caption, default content, or the selected item
    std::span<const std::string_view> items = {};  // drop-down lists only
    int itemIndex = -1;                            // selected item, -1 for none
    int dropDownRows = 0;                          // drop-down lists: rows in view at most when dropped down
    bool verticalScrollBar = false;                // read-only boxes
    bool sizeToText = false;                       // takes the width and height of its text in the window's font
    std::optional<ControlId> labelFor = {};        // a label: the input it stands before and names
    std::string_view accessibleName = {};          // what a screen reader announces; labels and buttons speak their text
};

struct WindowLayout {
    std::string_view name;
    std::string_view caption;
    int left, top;  // client area's top-left corner on the desktop
    int clientWidth, clientHeight;
};

inline constexpr WindowLayout kWindow = {
    .name = "Form1",
    .caption = "Kalkulačka - sporenie s pravidelným vkladom",
    .left = 270,
    .top = 116,
    .clientWidth = 800,
    .clientHeight = 600,
};

inline constexpr std::array<std::string_view, 4> kPeriodItems = {"mesiac", "štvrťrok", "polrok", "rok"};
inline constexpr std::array<std::string_view, 5> kOperationItems = {"+", "-", "*", "/", "^"};

inline constexpr std::string_view kLabel8Text =
    "Pomocná kalkulačka\n"
    "- do vpisovacích polí vložte čísla\n"
    "- zvoľte typ operácie (+,-,*,/,^)\n"
    "- ak chcete použiť medzivýsledok, tak do vpisovacieho poľa napíšte \"x\"";

inline constexpr std::string_view kLabel9Text =
    "Vitajte v aplikácii, ktorá vznikla pre potreby finančnej matematiky v 4. ročníku na gymnáziu.\n"
    "\n"
    "Táto kalkulačka potrebuje vstupné hodnoty (kalkulačka má prednastavené hodnoty, ktoré môžete meniť):\n"
    "- Vkladaná suma = suma, ktorú chceme pravidelne vložiť na účet/vkladnú knižku\n"
    "- Ročná úroková miera = podľa aktuálnej ponuky bankového inštitútu\n"
    "- Úrokovacie obdobie = možnosti na výber (mesiac, štvrťrok, polrok, rok)\n"
    "- Počet úrokovacích období = možnosť využiť pomocnú kalkulačku (viď nižšie) na prepočet\n"
    "\n"
    "Výstup kalkulačky:\n"
    "- Zdanená suma po pripočítaní úroku po každom úrokovacom období\n"
    "- Zdanená celková našetrená suma\n"
    "- Čistý vklad\n"
    "- Suma, ktorú by sme zarobili na úrokoch";

inline constexpr std::string_view kCredit = "Tím Sporenie, 2026";

// clang-format off
inline constexpr std::array kControls = std::to_array<ControlLayout>({
    {.id = ControlId::Edit1, .name = "Edit1", .kind = ControlKind::Edit,
     .left = 150, .top = 240, .width = 104, .height = 21, .tabOrder = 0, .text = "113,4",
     .accessibleName = "Vkladaná suma"},
    {.id = ControlId::Edit2, .name = "Edit2", .kind = ControlKind::Edit,
     .left = 150, .top = 264, .width = 104, .height = 21, .tabOrder = 1, .text = "1",
     .accessibleName = "Ročná úroková miera"},
    {.id = ControlId::Edit3, .name = "Edit3", .kind = ControlKind::Edit,
     .left = 174, .top = 312, .width = 80, .height = 21, .tabOrder = 3, .text = "60",
     .accessibleName = "Počet úrokovacích období"},
    {.id = ControlId::Label1, .name = "Label1", .kind = ControlKind::Label,
     .left = 40, .top = 240, .width = 76, .height = 14, .text = "Vkladaná suma:",
     .sizeToText = true, .labelFor = ControlId::Edit1},
    {.id = ControlId::Label2, .name = "Label2", .kind = ControlKind::Label,
     .left = 40, .top = 264, .width = 109, .height = 14, .text = "Ročná úroková miera: ",
     .sizeToText = true, .labelFor = ControlId::Edit2},
    {.id = ControlId::Label3, .name = "Label3", .kind = ControlKind::Label,
     .left = 40, .top = 288, .width = 102, .height = 14, .text = "Úrokovacie obdobie: ",
     .sizeToText = true, .labelFor = ControlId::ComboBox1},
    {.id = ControlId::Label4, .name = "Label4", .kind = ControlKind::Label,
     .left = 40, .top = 312, .width = 130, .height = 14, .text = "Počet úrokovacích období: ",
     .sizeToText = true, .labelFor = ControlId::Edit3},
    {.id = ControlId::ComboBox1, .name = "ComboBox1", .kind = ControlKind::ComboBox,
     .left = 150, .top = 288, .width = 104, .height = 21, .tabOrder = 2, .text = "polrok",
     .items = kPeriodItems, .itemIndex = 2, .dropDownRows = 8, .accessibleName = "Úrokovacie obdobie"},
    {.id = ControlId::Label5, .name = "Label5", .kind = ControlKind::Label,
     .left = 262, .top = 243, .width = 7, .height = 14, .text = "€", .sizeToText = true},
    {.id = ControlId::Label6, .name = "Label6", .kind = ControlKind::Label,
     .left = 262, .top = 266, .width = 12, .height = 14, .text = "%", .sizeToText = true},
    {.id = ControlId::Button1, .name = "Button1", .kind = ControlKind::Button,
     .left = 179, .top = 347, .width = 75, .height = 25, .tabOrder = 4, .text = "Prepočítaj"},
    {.id = ControlId::Memo1, .name = "Memo1", .kind = ControlKind::Memo,
     .left = 310, .top = 240, .width = 450, .height = 132, .tabOrder = 5, .text = "Memo1",
     .verticalScrollBar = true, .accessibleName = "Našetrené sumy po úrokovacích obdobiach"},
    {.id = ControlId::Label7, .name = "Label7", .kind = ControlKind::Label,
     .left = 656, .top = 576, .width = 131, .height = 14, .text = kCredit, .sizeToText = true},
    {.id = ControlId::Edit4, .name = "Edit4", .kind = ControlKind::Edit,
     .left = 40, .top = 496, .width = 72, .height = 21, .tabOrder = 6,
     .accessibleName = "Prvé číslo pomocnej kalkulačky"},
    {.id = ControlId::ComboBox2, .name = "ComboBox2", .kind = ControlKind::ComboBox,
     .left = 120, .top = 496, .width = 40, .height = 21, .tabOrder = 7, .text = "+",
     .items = kOperationItems, .itemIndex = 0, .dropDownRows = 8, .accessibleName = "Operácia pomocnej kalkulačky"},
    {.id = ControlId::Edit5, .name = "Edit5", .kind = ControlKind::Edit,
     .left = 168, .top = 496, .width = 72, .height = 21, .tabOrder = 8,
     .accessibleName = "Druhé číslo pomocnej kalkulačky"},
    {.id = ControlId::Memo2, .name = "Memo2", .kind = ControlKind::Memo,
     .left = 288, .top = 496, .width = 80, .height = 21, .tabOrder = 10, .text = "Memo2",
     .accessibleName = "Výsledok pomocnej kalkulačky"},
    {.id = ControlId::Button2, .name = "Button2", .kind = ControlKind::Button,
     .left = 248, .top = 496, .width = 32, .height = 21, .tabOrder = 9, .text = "=",
     .accessibleName = "Vypočítaj výsledok pomocnej kalkulačky"},
    {.id = ControlId::Label8, .name = "Label8", .kind = ControlKind::Label,
     .left = 40, .top = 432, .width = 341, .height = 53, .text = kLabel8Text, .sizeToText = true},
    {.id = ControlId::Label9, .name = "Label9", .kind = ControlKind::Label,
     .left = 40, .top = 32, .width = 508, .height = 170, .text = kLabel9Text, .sizeToText = true},
});
// clang-format on

inline constexpr std::size_t kControlCount = kControls.size();
inline constexpr std::size_t kTabStopCount =
    static_cast<std::size_t>(std::ranges::count_if(kControls, [](const ControlLayout& c) { return c.tabOrder != kNoTabStop; }));

constexpr std::size_t IndexOf(ControlId id) { return static_cast<std::size_t>(id); }
constexpr const ControlLayout& LayoutOf(ControlId id) { return kControls[IndexOf(id)]; }

// The controls that take the focus, in tab order.
constexpr std::array<ControlId, kTabStopCount> TabOrder() {
    std::array<ControlId, kTabStopCount> order{};
    for (const ControlLayout& c : kControls)
        if (c.tabOrder != kNoTabStop) order[static_cast<std::size_t>(c.tabOrder)] = c.id;
    return order;
}

// The label standing before an input and naming it, if any.
constexpr std::optional<ControlId> LabelOf(ControlId input) {
    for (const ControlLayout& c : kControls)
        if (c.labelFor == input) return c.id;
    return std::nullopt;
}

namespace check {

constexpr bool RowsStandAtTheirIds() {
    for (std::size_t i = 0; i < kControls.size(); ++i)
        if (IndexOf(kControls[i].id) != i || kControls[i].name.empty()) return false;
    return true;
}

// Labels never take the focus, everything else does, and the tab places are 0, 1, 2, ... once each.
constexpr bool TabOrderIsAPermutation() {
    std::array<int, kControlCount> seen{};
    for (const ControlLayout& c : kControls) {
        if ((c.kind == ControlKind::Label) != (c.tabOrder == kNoTabStop)) return false;
        if (c.tabOrder == kNoTabStop) continue;
        if (c.tabOrder < 0 || static_cast<std::size_t>(c.tabOrder) >= kTabStopCount) return false;
        if (seen[static_cast<std::size_t>(c.tabOrder)]++ != 0) return false;
    }
    return true;
}

// Only labels name inputs, each input has one label at most, and only labels size to their text.
constexpr bool LabelsAreSound() {
    std::array<int, kControlCount> named{};
    for (const ControlLayout& c : kControls) {
        if (c.sizeToText && c.kind != ControlKind::Label) return false;
        if (!c.labelFor) continue;
        if (c.kind != ControlKind::Label || LayoutOf(*c.labelFor).kind == ControlKind::Label) return false;
        if (named[IndexOf(*c.labelFor)]++ != 0) return false;
    }
    return true;
}

// A list's text is its selected item and it shows rows; nothing else has items or rows.
constexpr bool ListsAreSound() {
    for (const ControlLayout& c : kControls) {
        if ((c.kind == ControlKind::ComboBox) != !c.items.empty()) return false;
        if ((c.kind == ControlKind::ComboBox) != (c.dropDownRows > 0)) return false;
        if (c.items.empty()) continue;
        if (c.itemIndex < 0 || static_cast<std::size_t>(c.itemIndex) >= c.items.size()) return false;
        if (c.items[static_cast<std::size_t>(c.itemIndex)] != c.text) return false;
    }
    return true;
}

// Every control lies inside the client area; no text holds a carriage return.
constexpr bool PlacesAndTextsAreSound() {
    for (const ControlLayout& c : kControls) {
        if (c.left < 0 || c.top < 0 || c.width <= 0 || c.height <= 0) return false;
        if (c.left + c.width > kWindow.clientWidth || c.top + c.height > kWindow.clientHeight) return false;
        if (c.text.find('\r') != std::string_view::npos) return false;
    }
    return true;
}

static_assert(RowsStandAtTheirIds(), "row i of kControls describes ControlId i");
static_assert(TabOrderIsAPermutation(), "tab places 0 to n-1, once each, for every control but the labels");
static_assert(LabelsAreSound(), "a label names one input; only labels size to their text");
static_assert(ListsAreSound(), "a drop-down list shows its selected item");
static_assert(PlacesAndTextsAreSound(), "controls inside the window; line breaks are LF");

}  // namespace check

}  // namespace form
