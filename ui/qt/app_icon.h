#pragma once
// The application icon: one picture in the sizes the build lists
// (SPORENIE_ICON_SIZES), compiled into the program as a resource.

#include <QIcon>
#include <array>

namespace qtui {

inline constexpr std::array kIconSizes = {SPORENIE_ICON_SIZES};

QIcon ApplicationIcon();

}  // namespace qtui
