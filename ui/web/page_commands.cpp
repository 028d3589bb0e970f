/*
 * Tells the page which command buttons to show and which can be chosen now. Both functions walk
 * the same menu and name commands through PageName, so an entry in one matches its entry in the
 * other. Names and captions come from the table alone, but enabling depends on the kept schedule
 * and must be asked again when that changes.
 */
#include "page_commands.h"

#include <string_view>

#include "form/commands.h"
#include "last_schedule.h"
#include "text_bridge.h"

namespace web {
namespace {

using emscripten::val;

// The page's name for a command: its button's id is the name and "-button".
std::string_view PageName(form::CommandId id) {
    switch (id) {
        case form::CommandId::OpenChart: return "chart";
        case form::CommandId::SaveImage: return "image";
        case form::CommandId::CopyTable: return "copy";
        case form::CommandId::SaveCsv: return "csv";
        case form::CommandId::Print: return "print";
        case form::CommandId::ShareLink: return "share";
        case form::CommandId::OpenSolver: return "solver";
    }
    // Two commands without a case would share the empty name and overwrite each other in
    // PageCommandsEnabled.
    return {};
}

}  // namespace

val PageCommands() {
    val commands = val::array();
    for (const form::MenuEntry& entry : form::MenuAt(form::kPageButtons)) {
        val command = val::object();
        command.set("name", String(PageName(entry.command->id)));
        command.set("caption", String(entry.command->buttonCaption));
        commands.call<void>("push", command);
    }
    return commands;
}

val PageCommandsEnabled() {
    val enabled = val::object();
    for (const form::MenuEntry& entry : form::MenuAt(form::kPageButtons))
        enabled.set(String(PageName(entry.command->id)), form::Enabled(*entry.command, Last().rows));
    return enabled;
}

}  // namespace web
