#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

class LumContext;
class QMimeData;
struct zevMaterial_texture;

/// What the texture and label tabs of the material edit page share about picture files.
namespace LumTextureFiles {

/// The application's image filter in the form that a file dialog takes.
QString imageDialogFilter(const QString& filter);

/// Empty for no file, a procedural texture or a picture that cannot be read. `fromDisk` reads the file anew, for a
/// picture that has changed since its thumbnail was made.
QPixmap thumbnailOf(LumContext* context, const QString& file, QSize size, bool fromDisk = false);

/// A layer read back from a material knows its picture's size only once this has read the file's header; the scale
/// editor shows its proportions by it. Nothing for patterns and layers whose size is known.
void learnImageSize(LumContext* context, zevMaterial_texture* layer);

/// The picture of a procedural pattern, by its shader class; none for another class.
QIcon proceduralIcon(const QString& shader);

/// A path from a texture drag: a file of the library, another slot's texture or a file of the desktop.
QString droppedPath(const QMimeData* data);

} // namespace LumTextureFiles
