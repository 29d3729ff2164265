#pragma once

#include <QStringList>

class zevRT_api;

/// What the scene loaded into `api` lacks of its pictures, a line for each in the user's words: a picture that is
/// found nowhere, and one that is found only by its file name, which is some other file of that name. A picture found
/// as one of `placed`, the files that a package put where the scene finds them, is its own. Empty when the scene has
/// all of them. For the thread that owns the renderer.
QStringList lumMissingPictures(zevRT_api& api, const QStringList& placed = {});

/// Says each line of `lumMissingPictures` as the renderer's warning, whatever the verbosity, as the window says them in
/// a box: the programs that render without a window would otherwise render without those pictures unsaid.
void lumWarnOfMissingPictures(zevRT_api& api);
