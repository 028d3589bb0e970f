#pragma once
// The window and its two dialogs as the page builds them.

#include <emscripten/val.h>

#include <optional>

#include "form/form1_layout.h"
#include "form/runner.h"

namespace web {

// The button's OnClick handler, if it has one.
std::optional<form::Handler> ClickHandler(form::ControlId button);

// The window Form1: its settings, its controls in creation order (each input
// with the label naming it, each bound button marked), and the dialogs' caption.
emscripten::val WindowDescription();

// The fingerprint of the description that the page's window, written from it at
// build time, carries too.
emscripten::val WindowDigestOfPage();

// The information and the error dialog, and the error dialog's text when memory ran out.
emscripten::val DialogDescriptions();

// The texts of the block beside the window (but its buttons'), by the names the page gives them.
emscripten::val PageTexts();

}  // namespace web
