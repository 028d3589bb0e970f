#pragma once
// The teaching tools' commands that the page's buttons carry, from the commands
// table: each by the page's name for it, with its button's caption, and
// whether it can be chosen with the last schedule.

#include <emscripten/val.h>

namespace web {

// [{name, caption}] in the table's order.
emscripten::val PageCommands();

// {name: whether it can be chosen now}
emscripten::val PageCommandsEnabled();

}  // namespace web
