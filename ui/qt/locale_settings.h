#pragma once
// The number formatting settings taken from a locale: the first character of its
// decimal separator and of its digit-grouping symbol, each as UTF-8 bytes (a
// no-break space stays the two bytes C2 A0).

#include <QLocale>

#include "core/number_text.h"

namespace qtui {

// The first character of each symbol; an empty symbol gives the core's fallback
// for a failing locale query.
core::FormatSettings FormatSettingsFromSymbols(const QString& decimalPoint, const QString& groupSeparator);

core::FormatSettings FormatSettingsOf(const QLocale& locale);

// The settings of the user's locale, as the desktop reports it now.
core::FormatSettings UserFormatSettings();

}  // namespace qtui
