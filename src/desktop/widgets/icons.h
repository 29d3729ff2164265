#pragma once

#include <QIcon>

/// The icon ":/ui/<name>.svg". Its `currentColor` is drawn in the palette's text colour, so it follows the theme.
QIcon lumIcon(const QString& name);
