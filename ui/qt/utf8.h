#pragma once
// Texts cross between the core (UTF-8 bytes) and Qt (UTF-16) only here and
// through QString::toStdString, which writes UTF-8.

#include <QString>
#include <string_view>

namespace qtui {

inline QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace qtui
