#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

#include <optional>

/// What a realtime network connection sends: a 4-byte big-endian length and the payload, handed out in chunks.
/// The socket owns a packet once it is queued, and deletes it when it has been sent or dropped.
class RTPacket {
public:
    virtual ~RTPacket() = default;

    /// The next at most `maxSize` bytes, length prefix first; `size` is 0 once the packet is exhausted. The bytes
    /// stay valid until the next call.
    virtual const char* nextChunk(qint64 maxSize, qint64* size) = 0;
    virtual qint64 id() const = 0;
};

/// A command or a report on a slave's state connection: a type and named values, sent as a compressed data stream.
/// One thread at a time.
class RTStatePacket final : public RTPacket {
public:
    enum Type {
        SceneFile = 1,
        Region = 2,
        Camera = 3,
        Settings = 4,
        Start = 5,
        Stop = 6,
        Pause = 7,
        FrameAssembled = 8,
        SyncFrame = 9,
        Fps = 10,
        Cores = 11,
        Loading = 12,
        Loaded = 13,
        Error = 14,
        HideObject = 15,
        ShowObject = 16,
        DeleteObject = 17,
        UndeleteObject = 18,
        UseCamera = 21,
        RefreshEnvironment = 22,
        ReloadEnvironment = 23,
        EnvironmentTransform = 24,
        EnvironmentImage = 25,
    };

    explicit RTStatePacket(int type);
    RTStatePacket(const RTStatePacket&) = default;

    /// A packet of the received payload, parsed; one that is no packet has type 0 and no values.
    static RTStatePacket* fromData(const QByteArray& bytes);
    void setData(const QByteArray& bytes);

    int type() const { return type_; }
    const QMap<QString, QVariant>& values() const { return values_; }
    QVariant& operator[](const QString& key) { return values_[key]; }
    QVariant value(const QString& key) const { return values_.value(key); }

    void serialize();
    void parse();

    const char* nextChunk(qint64 maxSize, qint64* size) override;
    qint64 id() const override { return id_; }

    /// The consuming form of `nextChunk`: the returned bytes leave the packet.
    QByteArray chunk(int maxSize);

    /// The payload as it goes out, without its prefix.
    QByteArray payload();

private:
    QByteArray bytes_;
    int type_;
    QMap<QString, QVariant> values_;
    bool serialised_ = false;
    bool prefixPending_ = true;
    qint64 id_;
    qint64 sendOffset_ = 0;
};

/// Rows of a rendered band, from a slave to the master. Not compressed.
class RTFramePacket final : public RTPacket {
public:
    enum DataType : qint8 { Color8 = 0, Float = 1 };

    /// The fixed part of the payload: what follows the header length field.
    struct Header {
        qint32 width = 0;
        qint32 firstRow = 0;
        qint32 endRow = 0; ///< exclusive
        qint32 frameCount = 0;
        qint8 dataType = Color8;
        quint32 frameId = 0;
    };
    static constexpr qint32 headerLength = 21;
    static constexpr int pixelBytes = 3;

    explicit RTFramePacket(QByteArray payload) : bytes_(std::move(payload)) {}

    /// A band ready to send: the header and the rows, whole or at a quarter of their size.
    static RTFramePacket* ofBand(const Header& header, const QByteArray& pixels);

    const QByteArray& data() const { return bytes_; }

    /// The header, and where the pixels begin; nothing when the payload is too short for it or its header length is
    /// below 21 or beyond the payload.
    static std::optional<Header> header(const QByteArray& payload, qsizetype* pixelOffset = nullptr);

    const char* nextChunk(qint64 maxSize, qint64* size) override;
    qint64 id() const override { return id_; }
    QByteArray chunk(int maxSize);

    qint64 id_ = 0;

private:
    QByteArray bytes_;
    bool prefixPending_ = true;
    qint64 sendOffset_ = 0;
};
