/*
 * Builds the error dialog's text around a message and derives a caption from an executable's path.
 * Both functions depend on their arguments alone.
 */
#include "form/dialogs.h"

namespace form {

std::string ErrorDialogText(std::string_view message, std::string_view lineBreak) {
    constexpr std::string_view kOk = "Press OK to ignore and risk data corruption.";
    constexpr std::string_view kCancel = "Press Cancel to kill the program.";
    std::string text;
    // The whole text at once: a message of megabytes is copied once.
    text.reserve(message.size() + 1 + 3 * lineBreak.size() + kOk.size() + kCancel.size());
    text = message;
    // An empty message gets no full stop; the text then starts with the two line breaks.
    if (!text.empty() && text.back() != '.') text += '.';
    text.append(lineBreak).append(lineBreak);
    text += kOk;
    text.append(lineBreak);
    text += kCancel;
    return text;
}

std::string ApplicationTitle(std::string_view executablePath) {
#ifdef _WIN32
    constexpr std::string_view kDirectorySeparators = "\\/";
#else
    constexpr std::string_view kDirectorySeparators = "/";
#endif
    const std::size_t slash = executablePath.find_last_of(kDirectorySeparators);
    std::string_view name = slash == std::string_view::npos ? executablePath : executablePath.substr(slash + 1);
    // The directory is already gone, so its dots do not count: "/opt/app.d/tool" gives "tool".
    // Only the last extension goes: "a.b.exe" gives "a.b".
    const std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos) name = name.substr(0, dot);
    return std::string(name);
}

}  // namespace form
