#pragma once
// The two dialogs as data: the information message and the error dialog, with
// their symbol, buttons, default button and what Enter, Escape and closing mean;
// the rule for their caption and the error dialog's text. A window layer shows a
// DialogDescription with its toolkit's modal box and ends the program when the
// answer says so.
//
// Keys, as the toolkits' own dialogs have them (a layer leaves them to its
// toolkit and adds none of its own where the toolkit already does this): a push
// button that has the focus takes Enter and Space; Enter presses the default
// button only while no button has the focus. The default button has the focus
// when a dialog opens, so Enter at once answers with it, while Tab to Cancel and
// Enter ends the program. A button's access key presses it wherever the focus
// is; Escape and closing the box give the `dismissed` answer.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace form {

// What an answer makes the program do.
enum class Outcome { GoOn, EndProgram };

enum class DialogSymbol { None, Error };

struct DialogButton {
    std::string_view caption;  // '&' marks the letter that is the button's access key
    Outcome outcome;
};

struct DialogDescription {
    DialogSymbol symbol;
    std::span<const DialogButton> buttons;  // in the order they stand
    std::size_t defaultButton;               // Enter presses it
    Outcome dismissed;                       // Escape, and closing the box by its frame
};

inline constexpr std::array kInformationButtons = {DialogButton{"&OK", Outcome::GoOn}};
inline constexpr std::array kErrorButtons = {DialogButton{"&OK", Outcome::GoOn},
                                             DialogButton{"Cancel", Outcome::EndProgram}};

inline constexpr DialogDescription kInformation = {
    .symbol = DialogSymbol::None, .buttons = kInformationButtons, .defaultButton = 0, .dismissed = Outcome::GoOn};
inline constexpr DialogDescription kErrorDialog = {
    .symbol = DialogSymbol::Error, .buttons = kErrorButtons, .defaultButton = 0, .dismissed = Outcome::EndProgram};

// The message of the error dialog when memory ran out during a click: the same
// for every window, whatever the toolkit's own name for the failure.
inline constexpr std::string_view kOutOfMemoryMessage = "Out of memory";

// The error dialog's text for an error message; lineBreak is what the toolkit's
// dialogs take as a line break.
std::string ErrorDialogText(std::string_view message, std::string_view lineBreak);

// The dialogs' caption: the executable's file name without its directory and
// without the part from its last full stop on.
std::string ApplicationTitle(std::string_view executablePath);

}  // namespace form
