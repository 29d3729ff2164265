#pragma once

#include <QString>

class QByteArray;
class QImage;
class QSaveFile;

/// Puts the file in place only when all that was written to it reached the disk. Qt's `commit` alone also puts in
/// place a file that a full disk cut short at its last write, and says that it succeeded.
bool commitWhole(QSaveFile& file);

/// Writes the bytes completely or not at all, through a `QSaveFile`.
bool writeWholeFile(const QString& path, const QByteArray& bytes);

/// Encodes the image in the format (by default the one that the path's suffix names) and writes it as
/// `writeWholeFile` does. False when the format is unknown or the file could not be written.
bool saveImageWhole(const QImage& image, const QString& path, const char* format = nullptr, int quality = -1);

/// Hidden entries stay, and so do the folders that hold them. Links are removed, not followed.
void removeDirectoryRecursively(const QString& folder);

/// Files that the destination has already are kept. Hidden entries and links to folders are left out.
void copyDirectory(const QString& source, const QString& destination);

/// Warns about a failure, after which the destination is as it was.
bool copyFile(const QString& source, const QString& destination, bool replace);

/// Backslashes count as separators, and the suffix begins at the first dot.
QString fileNameOf(const QString& path, bool withSuffix);
QString fileSuffix(const QString& path, bool complete);
