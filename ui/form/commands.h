#pragma once
// The teaching tools as one table: what each command is called, its access key
// and shortcut, where it appears and when it can be chosen. Each layer builds its
// menus and buttons from the table, in its order, and carries a choice out by
// the command's id; none types a caption of its own.
//
//   Memo1's menu   Graf… Ctrl+G | Kopírovať ako tabuľku, Uložiť ako CSV…, Tlačiť…
//   chart's menu   Uložiť ako obrázok… | the same three
//   system menu    Graf…   (the desktop whose window menu can hold it)
//   page           Graf, the three, Zdieľať odkaz, Úloha o sporení

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "form/schedule_rows.h"
#include "form/texts.h"

namespace form {

enum class CommandId { OpenChart, SaveImage, CopyTable, SaveCsv, Print, ShareLink, OpenSolver };

// Where a command appears; a command may appear in several.
enum Place : unsigned {
    kMemo1Menu = 1u << 0,    // Memo1's context menu
    kChartMenu = 1u << 1,    // the chart window's context menu
    kSystemMenu = 1u << 2,   // the main window's system menu, where the desktop has one to extend
    kPageButtons = 1u << 3,  // the page's tool buttons
};

enum class EnabledWhen {
    Always,
    WithSchedule,  // while there are rows of a schedule to take out
};

// A key with Ctrl held; none where letter is 0.
struct Shortcut {
    char letter = 0;
};

inline constexpr std::size_t kNoAccessKey = std::string_view::npos;

struct Command {
    CommandId id;
    std::string_view caption;       // in the desktops' menus
    std::size_t accessKey;          // the key's letter: its byte in caption, or kNoAccessKey
    Shortcut shortcut;
    unsigned places;                // of Place
    EnabledWhen enabled;
    int group;                      // a separator stands between two groups in one menu
    std::string_view buttonCaption; // on the page's button; empty if there is none
};

inline constexpr std::array kCommands = {
    Command{CommandId::OpenChart, text::kOpenChart, 0, {'G'}, kMemo1Menu | kSystemMenu | kPageButtons,
            EnabledWhen::Always, 0, text::kOpenChartButton},
    Command{CommandId::SaveImage, text::kSaveImage, text::kSaveImage.find("obrázok"), {}, kChartMenu,
            EnabledWhen::WithSchedule, 0, {}},
    Command{CommandId::CopyTable, text::kCopyTable, kNoAccessKey, {}, kMemo1Menu | kChartMenu | kPageButtons,
            EnabledWhen::WithSchedule, 1, text::kCopyTable},
    Command{CommandId::SaveCsv, text::kSaveCsv, kNoAccessKey, {}, kMemo1Menu | kChartMenu | kPageButtons,
            EnabledWhen::WithSchedule, 1, text::kSaveCsv},
    Command{CommandId::Print, text::kPrint, kNoAccessKey, {}, kMemo1Menu | kChartMenu | kPageButtons,
            EnabledWhen::WithSchedule, 1, text::kPrint},
    Command{CommandId::ShareLink, text::kShareLink, kNoAccessKey, {}, kPageButtons, EnabledWhen::Always, 2,
            text::kShareLink},
    // The solver "Úloha o sporení": each edition adds its places as it opens it.
    Command{CommandId::OpenSolver, text::kOpenSolver, 0, {'U'}, kMemo1Menu | kSystemMenu | kPageButtons, EnabledWhen::Always,
            0, text::kOpenSolverButton},
};

// The table is in id order, each access key inside its caption.
constexpr bool CommandsInIdOrder() {
    for (std::size_t i = 0; i < kCommands.size(); ++i) {
        if (static_cast<std::size_t>(kCommands[i].id) != i) return false;
        const Command& c = kCommands[i];
        if (c.accessKey != kNoAccessKey && c.accessKey >= c.caption.size()) return false;
    }
    return true;
}
static_assert(CommandsInIdOrder(), "kCommands lists each id once, in order, its access key in its caption");

constexpr const Command& CommandOf(CommandId id) { return kCommands[static_cast<std::size_t>(id)]; }

// Whether the command can be chosen now, with rows the last schedule's.
bool Enabled(const Command& command, const ScheduleRows& rows);

// One entry of a menu at a place: its command, and whether a separator stands
// before it (between groups, never before the first).
struct MenuEntry {
    const Command* command;
    bool separatorBefore;
};
std::vector<MenuEntry> MenuAt(Place place);

// "Ctrl+G": the shortcut as a menu writes it; empty for none.
std::string ShortcutText(Shortcut shortcut);

// The caption as a menu with access keys takes it: '&' before the key's letter
// ("Uložiť ako &obrázok…"), and with withShortcut a tab and the shortcut after it
// ("&Graf…\tCtrl+G").
std::string MenuText(const Command& command, bool withShortcut);

}  // namespace form
