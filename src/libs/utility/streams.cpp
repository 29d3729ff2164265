/*
 * Decodes QVariant values from a QDataStream by hand, so that the bytes can name only a fixed set
 * of types. readValue reads the header of a value, lets typeOf turn its number into a type, and
 * passes containers on to readMap, readList or readStrings; the first two call readValue again for
 * their elements. The stream's status is the shared error state. Callers must look at it, because
 * the two public functions return nothing.
 */
#include "libs/utility/streams.h"

#include <QSize>
#include <QStringList>

namespace {

// Bounds the recursion, and with it the stack. Values at depths 0 to 7 are read; one at depth 8 is
// refused.
constexpr int deepest = 8;

/// Every value on the stream takes its type number and null flag at least.
constexpr qint64 smallestValue = 5;

/// The records of our own that travel in packets.
const char* const travellingRecords[] = {"QueueJob", "QueueJobExtended"};

// Returns false so that readers can leave with one statement. QDataStream keeps its first error,
// so a stream that already ran past its end keeps ReadPastEnd.
bool fail(QDataStream& stream)
{
    stream.setStatus(QDataStream::ReadCorruptData);
    return false;
}

// These types hold no variants, so readValue can leave them to QMetaType::load. A container listed
// here would escape the depth and count checks.
bool isPlain(int type)
{
    switch (type) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::QChar:
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QSize:
    case QMetaType::QPoint:
    case QMetaType::QRect:
        return true;
    default:
        return false;
    }
}

/// Reads the count of a container whose elements take at least `smallest` bytes each; false where the bytes left
/// cannot hold that many.
bool readCount(QDataStream& stream, quint32& count, qint64 smallest)
{
    stream >> count;
    const QIODevice* device = stream.device();
    // Dividing the bytes left, instead of multiplying the count, cannot overflow. With 100 bytes
    // left and elements of at least 5 bytes, a count of 20 passes and 21 fails.
    return stream.status() == QDataStream::Ok && device && qint64(count) <= device->bytesAvailable() / smallest;
}

/// The type that the stream's number stands for; streams in the format of Qt 4 number some types differently.
QMetaType typeOf(QDataStream& stream, quint32 number)
{
    // The extended types moved down by 97: Float was 135 and is now 38.
    if (stream.version() < QDataStream::Qt_5_0) {
        constexpr quint32 oldUserType = 127, oldFirstExtendedType = 128, extendedShift = 97;
        if (number == oldUserType)
            number = QMetaType::User;
        else if (number >= oldFirstExtendedType)
            number -= extendedShift;
    }
    // Every refused number comes back as an invalid type, whose id is UnknownType too. readValue
    // tells it from a real invalid value by the number.
    if (number != QMetaType::User)
        return isPlain(int(number)) || number == QMetaType::QVariantList || number == QMetaType::QVariantMap ||
                       number == QMetaType::QStringList || number == QMetaType::UnknownType
                   ? QMetaType(int(number))
                   : QMetaType();

    // A user type is followed by its name, which may include the terminating zero. The name must
    // be on the list before Qt is asked for it, so a stream cannot create just any registered
    // type.
    QByteArray name;
    stream >> name;
    if (name.endsWith('\0'))
        name.chop(1);
    for (const char* record : travellingRecords)
        if (name == record)
            return QMetaType::fromName(name);
    return {};
}

bool readValue(QDataStream& stream, QVariant& value, int depth);

bool readMap(QDataStream& stream, QVariantMap& values, int depth)
{
    values.clear();
    quint32 count = 0;
    // An entry takes at least 9 bytes: 4 for the length of the key and 5 for the value.
    if (!readCount(stream, count, sizeof(quint32) + smallestValue))
        return fail(stream);
    for (quint32 index = 0; index < count; ++index) {
        QString key;
        QVariant value;
        stream >> key;
        if (stream.status() != QDataStream::Ok || !readValue(stream, value, depth))
            return fail(stream);
        // Of two equal keys the later one wins. After a failure the earlier entries are still in
        // the map, so callers must drop it.
        values.insert(key, value);
    }
    return true;
}

bool readList(QDataStream& stream, QVariantList& list, int depth)
{
    quint32 count = 0;
    if (!readCount(stream, count, smallestValue))
        return fail(stream);
    // The count has passed readCount, so the bytes really present limit this allocation.
    list.reserve(count);
    for (quint32 index = 0; index < count; ++index)
        if (!readValue(stream, list.emplace_back(), depth))
            return fail(stream);
    return true;
}

bool readStrings(QDataStream& stream, QStringList& strings)
{
    quint32 count = 0;
    if (!readCount(stream, count, sizeof(quint32)))
        return fail(stream);
    strings.reserve(count);
    for (quint32 index = 0; index < count && stream.status() == QDataStream::Ok; ++index)
        stream >> strings.emplace_back();
    return stream.status() == QDataStream::Ok;
}

// The null flag is read only to get past it. The value is reset first, and containers are assigned
// only once read whole, so a failure leaves an invalid value.
bool readValue(QDataStream& stream, QVariant& value, int depth)
{
    value = {};
    quint32 number = 0;
    qint8 null = 0;
    stream >> number;
    if (stream.version() >= QDataStream::Qt_4_2)
        stream >> null;
    if (stream.status() != QDataStream::Ok || depth >= deepest)
        return fail(stream);

    const QMetaType type = typeOf(stream, number);
    switch (type.id()) {
    case QMetaType::UnknownType:
        if (number != QMetaType::UnknownType)
            return fail(stream);
        // An invalid value; streams of Qt 4 put an empty text after it.
        if (stream.version() < QDataStream::Qt_5_0) {
            QString ignored;
            stream >> ignored;
        }
        return stream.status() == QDataStream::Ok;
    case QMetaType::QVariantMap: {
        QVariantMap map;
        const bool read = readMap(stream, map, depth + 1);
        if (read)
            value = map;
        return read;
    }
    case QMetaType::QVariantList: {
        QVariantList list;
        const bool read = readList(stream, list, depth + 1);
        if (read)
            value = list;
        return read;
    }
    case QMetaType::QStringList: {
        QStringList strings;
        const bool read = readStrings(stream, strings);
        if (read)
            value = strings;
        return read;
    }
    default:
        // Makes a default value of the type, which load then fills in place. Load can report
        // success although the bytes ran out, so the status is checked as well.
        value = QVariant(type);
        if (!type.load(stream, value.data()) || stream.status() != QDataStream::Ok) {
            value = {};
            return fail(stream);
        }
        return true;
    }
}

} // namespace

void lumReadValue(QDataStream& stream, QVariant& value)
{
    readValue(stream, value, 0);
}

void lumReadValues(QDataStream& stream, QVariantMap& values)
{
    // Entries read before the failure must not reach the caller.
    if (!readMap(stream, values, 0))
        values.clear();
}
