#pragma once

#include <QString>

namespace LumTheme {

inline constexpr const char* dark = ":/res/lumetra_dark.style";

/// Styles all windows by that style sheet file; an empty path or an unreadable file gives the light theme. The dark
/// theme brings a palette, from which icons and widgets that paint themselves take their colours.
void apply(const QString& path);

} // namespace LumTheme
