#pragma once

#include <QStringList>

/// Renders one scene file to one image with the progressive renderer, as the command line asks; the first argument is
/// the program. Returns the exit status: 0 when the image was written, -1 after any failure.
int runCommandLineRender(const QStringList& arguments);
