#pragma once
// Every text the program shows beyond the window's description and its two
// dialogs: the teaching tools' menus, captions, messages, and the chart's, the
// table's and the printout's words. One name each, UTF-8, so that the Qt and
// Win32 windows and the page say exactly the same; a layer never types one.
//
// Grouped by where the user meets them; a text that ends in ": " is followed by
// a reason or a name.

#include <string_view>

namespace form::text {

// Saving a file (the table as CSV, the chart as a picture).
inline constexpr std::string_view kSaveFailed = "Súbor sa nepodarilo uložiť: ";

}  // namespace form::text
