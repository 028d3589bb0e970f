#pragma once
// The window's handlers run on the page's texts: what each wrote, its message,
// and the error dialog's text if an error ended it.

#include <emscripten/val.h>

#include <string>

#include "core/number_text.h"

namespace web {

// The window's creation: OnCreate's handler.
emscripten::val CreateWindow(const emscripten::val& readText, const emscripten::val& decimalSeparator,
                             const emscripten::val& thousandSeparator);

// A click on the named button: its OnClick handler. A name bound to none runs nothing.
emscripten::val Click(const std::string& button, const emscripten::val& readText,
                      const emscripten::val& decimalSeparator, const emscripten::val& thousandSeparator);

// A click with the texts of an opened link: its outcome as Click gives it, or
// null where it would open a dialog (nothing is changed then).
emscripten::val QuietClick(const std::string& button, const emscripten::val& readText,
                           const emscripten::val& decimalSeparator, const emscripten::val& thousandSeparator);

// The browser's separators as the core takes them.
core::FormatSettings Settings(const emscripten::val& decimalSeparator, const emscripten::val& thousandSeparator);

}  // namespace web
