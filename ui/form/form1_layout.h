#pragma once
// The window Form1 as plain data: every control's kind, name, place, size,
// texts, list items and tab place. The Qt layer and the Win32 layer both build
// their widgets from this one description; neither repeats any of it.

#include <array>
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
inline constexpr int kControlCount = 20;

struct ControlLayout {
    ControlId id;
    std::string_view name;
    ControlKind kind;
    int left, top, width, height;
    int tabOrder;                          // -1: never takes the focus (labels)
    std::string_view text;                 // caption, default content, or the selected item
    std::span<const std::string_view> items;  // drop-down lists only
    int itemIndex;                         // selected item, -1 for none
    bool verticalScrollBar;                // read-only boxes
    std::string_view accessibleName = {};  // what a screen reader announces; labels and buttons speak their text
};

struct WindowLayout {
    std::string_view name;
    std::string_view caption;
    int left, top;                // client area's top-left corner on the desktop
    int clientWidth, clientHeight;
};

extern const WindowLayout kWindow;
extern const std::array<ControlLayout, kControlCount> kControls;

const ControlLayout& LayoutOf(ControlId id);

// The label standing before an input and naming it, if any.
std::optional<ControlId> LabelOf(ControlId input);

// The controls that take the focus, in tab order.
std::array<ControlId, 11> TabOrder();

}  // namespace form
