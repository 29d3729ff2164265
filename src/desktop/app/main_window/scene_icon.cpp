/*
 * Finds the icon line among a scene file's first ten, decodes its hex digits up to the first
 * slash, and loads the image that follows the marker byte.
 */
#include "desktop/app/main_window/scene_icon.h"

#include <QFile>

QPixmap readSceneIcon(const QString& path)
{
    constexpr int linesToSearch = 10;
    constexpr qint64 longestLine = 1 << 20;
    constexpr QByteArrayView prefix = "icon bX";

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (int count = 0; count < linesToSearch; ++count) {
        // A longer line comes in pieces, each counted as a line.
        const QByteArray line = file.readLine(longestLine);
        if (!line.startsWith(prefix))
            continue;
        const QByteArray bytes = QByteArray::fromHex(line.mid(prefix.size()).split('/').first());
        QPixmap icon;
        if (bytes.startsWith(sceneIconMarker))
            icon.loadFromData(bytes.mid(1));
        return icon;
    }
    return {};
}
