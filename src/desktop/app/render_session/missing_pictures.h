#pragma once

#include <QStringList>

#include <string>
#include <vector>

class zevRT_api;

/// What the scene loaded into `api` lacks of its pictures, a line for each in the user's words: a picture that is
/// found nowhere, and one that is found only by its file name, which is some other file of that name. A picture found
/// as one of `placed`, the files that a package put where the scene finds them, is its own. Empty when the scene has
/// all of them. For the thread that owns the renderer.
QStringList lumMissingPictures(zevRT_api& api, const QStringList& placed = {});

/// What a file brought in by an import lacks of the pictures it names, `names`, in the lines of `lumMissingPictures`.
/// A model's picture is where the model names it when it lies at that path, or, for a path without a root, there
/// below the model's own `folder`: any other picture of that name, however near, such as one beside a scene opened
/// before, is some other file. A `scene` file's pictures are looked for as `lumMissingPictures` looks for them.
QStringList lumMissingPicturesOfImport(const std::vector<std::string>& names, const QString& folder, bool scene);

/// Says each line of `lumMissingPictures` as the renderer's warning, whatever the verbosity, as the window says them in
/// a box: the programs that render without a window would otherwise render without those pictures unsaid.
void lumWarnOfMissingPictures(zevRT_api& api);
