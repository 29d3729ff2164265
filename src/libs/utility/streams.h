#pragma once

#include <QDataStream>
#include <QIODevice>
#include <QMap>
#include <QVariant>
#include <QtEndian>

/// A data stream in the one format that all of Lumetra's files and peers use.
class LumDataStream : public QDataStream {
public:
    explicit LumDataStream(QIODevice* device) : QDataStream(device) { setVersion(Qt_4_8); }
    explicit LumDataStream(const QByteArray& bytes) : QDataStream(bytes) { setVersion(Qt_4_8); }
    explicit LumDataStream(QByteArray* bytes) : QDataStream(bytes, QIODevice::WriteOnly) { setVersion(Qt_4_8); }
};

/// What `qCompress` made these bytes of; empty for bytes that it cannot have made. The size that they claim is
/// believed only as far as deflate can compress, so that a few bytes from a peer cannot take gigabytes.
inline QByteArray lumUncompress(const QByteArray& bytes)
{
    constexpr qint64 deflateRatio = 1032, slack = 64;
    if (bytes.size() < 4 || qFromBigEndian<quint32>(bytes.constData()) > (bytes.size() - 4) * deflateRatio + slack)
        return {};
    return qUncompress(bytes);
}

/// Read what `stream << value` or `stream << values` wrote, as peers send it, but only the kinds of value that
/// Lumetra's packets carry, nested a few deep, and with no count believed beyond the bytes left. Anything else sets
/// the stream's status to ReadCorruptData; the map is then empty.
void lumReadValue(QDataStream& stream, QVariant& value);
void lumReadValues(QDataStream& stream, QVariantMap& values);

/// The bytes of the values, one after the other.
template <class... Values>
QByteArray serialized(const Values&... values)
{
    QByteArray bytes;
    LumDataStream stream(&bytes);
    (stream << ... << values);
    return bytes;
}

/// Writes a map in descending order of its keys, as peers expect it: `stream << Descending{map}`.
template <class Key, class Value>
struct Descending {
    const QMap<Key, Value>& map;

    friend QDataStream& operator<<(QDataStream& stream, const Descending& wrapper)
    {
        stream << qint32(wrapper.map.size());
        for (auto entry = wrapper.map.end(); entry != wrapper.map.begin();) {
            --entry;
            stream << entry.key() << entry.value();
        }
        return stream;
    }
};

template <class Key, class Value>
Descending(const QMap<Key, Value>&) -> Descending<Key, Value>;
