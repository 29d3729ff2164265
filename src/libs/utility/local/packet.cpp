/*
 * Turns messages and raw bytes into length-prefixed frames, and received message bytes back into
 * values. A frame is built only when the first chunk is asked for; the sender then calls nextChunk
 * until it returns nothing. A device is read piece by piece, with a new frame for each piece.
 */
#include "libs/utility/local/packet.h"

#include "libs/utility/streams.h"

#include <QXmlStreamReader>

#include <atomic>

namespace {

constexpr qint64 binaryHeaderSize = sizeof(qint32) + sizeof(qint64);

// Atomic, so that packets made in several threads still get different ids.
std::atomic<qint64> nextPacketId = 0;

} // namespace

void Packet::setFrame(const QByteArray& contents)
{
    // The length does not count its own four bytes.
    frame_ = serialized(qint32(contents.size())) + contents;
    sent_ = 0;
}

QByteArray Packet::takeFromFrame(qint64 maximum)
{
    // Needs a frame to be set. Past its end this yields an empty chunk, which tells the sender
    // that the packet is complete.
    const QByteArray chunk = frame_->mid(sent_, maximum);
    sent_ += chunk.size();
    return chunk;
}

XMLPacket::XMLPacket(qint32 type, Protocol protocol) : type_(type), protocol_(protocol), id_(nextPacketId++) {}

std::unique_ptr<XMLPacket> XMLPacket::fromBytes(const QByteArray& bytes, Protocol protocol)
{
    auto packet = std::make_unique<XMLPacket>(0, protocol);
    packet->setData(bytes);
    return packet;
}

std::unique_ptr<XMLPacket> XMLPacket::copyOf(const XMLPacket& other)
{
    auto packet = std::make_unique<XMLPacket>(other.type_);
    packet->values_ = other.values_;
    return packet;
}

void XMLPacket::setData(const QByteArray& bytes)
{
    // Reset first, so bytes that fail to parse leave type 0 and no old values.
    type_ = 0;
    values_.clear();
    protocol_ == Compressed ? parseCompressed(bytes) : parseText(bytes);
}

void XMLPacket::parseText(const QByteArray& bytes)
{
    QXmlStreamReader reader(bytes);
    if (!reader.readNextStartElement() || reader.name() != u"packet")
        return;
    // A missing or non-numeric type becomes 0 too, and so means no packet.
    type_ = reader.attributes().value("type").toInt();
    if (type_ == 0)
        return;
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        if (attribute.name() != u"type") {
            LumDataStream stream(QByteArray::fromBase64(attribute.value().toLatin1()));
            lumReadValue(stream, values_[attribute.name().toString()]);
        }
}

void XMLPacket::parseCompressed(const QByteArray& bytes)
{
    LumDataStream stream(lumUncompress(bytes));
    stream >> type_;
    if (type_ != 0)
        lumReadValues(stream, values_);
}

QByteArray XMLPacket::encode() const
{
    if (protocol_ == Compressed)
        return qCompress(serialized(type_, Descending{values_}));

    // Base64 contains no quotes, so values need no escaping; keys are written as they are.
    QByteArray text = "<packet type='" + QByteArray::number(type_) + "' ";
    for (const auto& [key, value] : values_.asKeyValueRange())
        text += key.toLatin1() + "='" + serialized(value).toBase64() + "' ";
    return text + "/>";
}

QByteArray XMLPacket::nextChunk(qint64 maximum)
{
    if (!hasFrame())
        setFrame(encode());
    return takeFromFrame(maximum);
}

BinaryPacket::BinaryPacket(qint64 id, QByteArray payload) : id_(id), data_(std::move(payload)) {}

BinaryPacket::BinaryPacket(qint64 id, std::unique_ptr<QIODevice> device) : id_(id), device_(std::move(device))
{
    if (!device_->isOpen())
        device_->open(QIODevice::ReadOnly);
}

QByteArray BinaryPacket::nextChunk(qint64 maximum)
{
    if (device_) {
        // Room is left for the 12 header bytes, so each frame fits into one chunk. At a maximum of
        // 32768, a file of 40000 bytes is sent as pieces of 32756 and 7244. An empty or unreadable
        // device sends nothing.
        const QByteArray piece = device_->isReadable() ? device_->read(maximum - binaryHeaderSize) : QByteArray();
        if (piece.isEmpty())
            return {};
        setFrame(serialized(id_) + piece);
    } else if (!hasFrame()) {
        setFrame(serialized(id_) + data_);
    }
    return takeFromFrame(maximum);
}
