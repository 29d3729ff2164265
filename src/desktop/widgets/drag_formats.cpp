/*
 * Reads a number from a drag's payload and recognises material drags by their single-item formats.
 */
#include "desktop/widgets/drag_formats.h"

#include <QDataStream>
#include <QMimeData>

int lumDraggedId(const QMimeData& data, const char* format)
{
    QDataStream stream(data.data(format));
    // Has to suit the stream version with which the sender wrote the payload.
    stream.setVersion(QDataStream::Qt_4_8);
    QString text;
    stream >> text;
    bool valid = false;
    const int id = text.toInt(&valid);
    return valid ? id : -1;
}

bool lumIsMaterialDrag(const QMimeData& data)
{
    return data.hasFormat(LumDragFormat::libraryMaterial.one) || data.hasFormat(LumDragFormat::projectMaterial.one);
}
