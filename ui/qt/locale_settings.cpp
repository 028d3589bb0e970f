/*
 * Reads a locale's two symbols through QLocale and narrows them to the core's separators; the
 * entry points call one another, from the system locale down to bare symbols.
 */
#include "qt/locale_settings.h"

#include <string>

namespace qtui {
namespace {

// The first character (one code point) of a symbol, or the fallback for none.
std::string FirstCharacter(const QString& symbol, const std::string& fallback) {
    if (symbol.isEmpty()) return fallback;
    // A code point beyond 16 bits is a surrogate pair, two units; the size check keeps first()
    // from reaching past a lone high surrogate.
    const qsizetype units = symbol.at(0).isHighSurrogate() && symbol.size() > 1 ? 2 : 1;
    return symbol.first(units).toStdString();
}

}  // namespace

core::FormatSettings FormatSettingsFromSymbols(const QString& decimalPoint, const QString& groupSeparator) {
    const core::FormatSettings fallback;
    return {FirstCharacter(decimalPoint, fallback.decimalSeparator),
            FirstCharacter(groupSeparator, fallback.thousandSeparator)};
}

core::FormatSettings FormatSettingsOf(const QLocale& locale) {
    return FormatSettingsFromSymbols(locale.decimalPoint(), locale.groupSeparator());
}

core::FormatSettings UserFormatSettings() { return FormatSettingsOf(QLocale::system()); }

}  // namespace qtui
