#pragma once

#include <QIODevice>
#include <QVariantMap>

#include <memory>
#include <optional>

/// A message of a local connection. It hands out its own bytes, length prefix included, piece by piece.
class Packet {
public:
    virtual ~Packet() = default;

    /// Empty once the packet is complete.
    virtual QByteArray nextChunk(qint64 maximum) = 0;
    virtual qint64 id() const = 0;

    /// Whether some, but not all, of a frame has been handed out.
    bool isInsideFrame() const { return frame_ && sent_ < frame_->size(); }

protected:
    bool hasFrame() const { return frame_.has_value(); }
    void setFrame(const QByteArray& contents);
    QByteArray takeFromFrame(qint64 maximum);

private:
    std::optional<QByteArray> frame_;
    qsizetype sent_ = 0;
};

/// A typed message of keys and values. Keys must be XML attribute names other than "type".
class XMLPacket final : public Packet {
public:
    enum Protocol { Text = 0, Compressed = 1 };

    explicit XMLPacket(qint32 type, Protocol protocol = Text);

    /// The type is 0 when the bytes are no packet.
    static std::unique_ptr<XMLPacket> fromBytes(const QByteArray& bytes, Protocol protocol = Text);
    static std::unique_ptr<XMLPacket> copyOf(const XMLPacket& other);
    void setData(const QByteArray& bytes);

    qint32 type() const { return type_; }
    const QVariantMap& values() const { return values_; }
    QVariant value(const QString& key) const { return values_.value(key); }

    /// Changes after the first chunk are not sent.
    QVariant& operator[](const QString& key) { return values_[key]; }

    QByteArray encode() const;
    QByteArray nextChunk(qint64 maximum) override;
    qint64 id() const override { return id_; }

private:
    void parseText(const QByteArray& bytes);
    void parseCompressed(const QByteArray& bytes);

    qint32 type_;
    Protocol protocol_;
    QVariantMap values_;
    qint64 id_;
};

/// Raw bytes, sent as one frame, or the contents of a device, sent as one frame for each chunk.
class BinaryPacket final : public Packet {
public:
    BinaryPacket(qint64 id, QByteArray payload);
    BinaryPacket(qint64 id, std::unique_ptr<QIODevice> device);

    const QByteArray& data() const { return data_; }

    QByteArray nextChunk(qint64 maximum) override;
    qint64 id() const override { return id_; }

private:
    qint64 id_;
    QByteArray data_;
    std::unique_ptr<QIODevice> device_;
};
