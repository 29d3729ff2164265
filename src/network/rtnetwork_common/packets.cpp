/*
 * Turns named values and rendered rows into length-prefixed bytes, and received payloads back into
 * values or a frame header. A state packet is serialised when its bytes are first asked for; from
 * then on `bytes_` is what goes out, so its values must be set before. Both kinds of packet add
 * the prefix at the first chunk, then either keep the bytes and move an offset (`nextChunk`) or
 * give them away (`chunk`). The two forms do not share their progress, so a packet is sent by one
 * of them alone.
 */
#include "network/rtnetwork_common/packets.h"

#include "libs/utility/streams.h"

namespace {

/// Counts the packets that are made from a type or from received bytes; copies keep their original's.
qint64 nextId = 0;

QByteArray lengthPrefix(qsizetype length)
{
    return serialized(qint32(length));
}

/// Hands out `bytes` from `offset`, the prefix having been put in front of them before.
const char* handOut(const QByteArray& bytes, qint64& offset, qint64 maxSize, qint64* size)
{
    *size = std::clamp<qint64>(bytes.size() - offset, 0, maxSize);
    const char* start = bytes.constData() + offset;
    offset += *size;
    return start;
}

} // namespace

RTStatePacket::RTStatePacket(int type) : type_(type), id_(nextId++) {}

RTStatePacket* RTStatePacket::fromData(const QByteArray& bytes)
{
    auto* packet = new RTStatePacket(0);
    packet->setData(bytes);
    return packet;
}

void RTStatePacket::setData(const QByteArray& bytes)
{
    bytes_ = bytes;
    serialised_ = true;
    parse();
}

void RTStatePacket::serialize()
{
    QByteArray plain;
    LumDataStream stream(&plain);
    stream << qint32(type_) << Descending{values_};
    bytes_ = qCompress(plain, -1);
    serialised_ = true;
}

void RTStatePacket::parse()
{
    // Type and values are cleared first, so bytes that cannot be read leave type 0 rather than
    // what an earlier parse found.
    type_ = 0;
    values_.clear();
    const QByteArray plain = lumUncompress(bytes_);
    LumDataStream stream(plain);
    qint32 type = 0;
    stream >> type;
    if (stream.status() != QDataStream::Ok)
        return;
    type_ = type;
    if (type_ != 0)
        lumReadValues(stream, values_);
}

QByteArray RTStatePacket::payload()
{
    if (!serialised_)
        serialize();
    // Once `nextChunk` has run, `bytes_` begins with the 4-byte prefix, which is cut off here.
    return prefixPending_ ? bytes_ : bytes_.mid(4);
}

const char* RTStatePacket::nextChunk(qint64 maxSize, qint64* size)
{
    if (!serialised_)
        serialize();
    // The length is taken before the prefix goes in and so counts the payload alone: 100 bytes go
    // out as 104, with 100 in front.
    if (std::exchange(prefixPending_, false))
        bytes_.prepend(lengthPrefix(bytes_.size()));
    return handOut(bytes_, sendOffset_, maxSize, size);
}

QByteArray RTStatePacket::chunk(int maxSize)
{
    if (!serialised_)
        serialize();
    if (std::exchange(prefixPending_, false))
        bytes_.prepend(lengthPrefix(bytes_.size()));
    const QByteArray piece = bytes_.left(maxSize);
    bytes_.remove(0, piece.size());
    return piece;
}

RTFramePacket* RTFramePacket::ofBand(const Header& header, const QByteArray& pixels)
{
    QByteArray payload;
    LumDataStream stream(&payload);
    // The fields must add up to `headerLength`: four integers of 4 bytes, 1 byte of data type and
    // 4 of frame id make 21, so the pixels start at byte 25.
    stream << headerLength << header.width << header.firstRow << header.endRow << header.frameCount << header.dataType
           << header.frameId;
    payload += pixels;
    return new RTFramePacket(payload);
}

std::optional<RTFramePacket::Header> RTFramePacket::header(const QByteArray& payload, qsizetype* pixelOffset)
{
    constexpr qsizetype smallest = 4 + headerLength;
    if (payload.size() < smallest)
        return std::nullopt;
    LumDataStream stream(payload);
    qint32 length = 0;
    Header header;
    stream >> length >> header.width >> header.firstRow >> header.endRow >> header.frameCount >> header.dataType >>
        header.frameId;
    // A longer header is accepted and its extra bytes are skipped: a length of 30 puts the pixels
    // at byte 34.
    if (stream.status() != QDataStream::Ok || length < headerLength || length > payload.size() - 4)
        return std::nullopt;
    if (pixelOffset)
        *pixelOffset = 4 + qsizetype(length);
    return header;
}

const char* RTFramePacket::nextChunk(qint64 maxSize, qint64* size)
{
    if (std::exchange(prefixPending_, false))
        bytes_.prepend(lengthPrefix(bytes_.size()));
    return handOut(bytes_, sendOffset_, maxSize, size);
}

QByteArray RTFramePacket::chunk(int maxSize)
{
    if (std::exchange(prefixPending_, false))
        bytes_.prepend(lengthPrefix(bytes_.size()));
    const QByteArray piece = bytes_.left(maxSize);
    bytes_.remove(0, piece.size());
    return piece;
}
