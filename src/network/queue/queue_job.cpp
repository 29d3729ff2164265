/*
 * Writes and reads render jobs as Qt data streams, in two record forms. Both share the common
 * fields, whose order in writeCommon must match the readers exactly, as the stream carries no
 * field names. The extended form puts a number before them and two fields after them. The plain
 * reader also accepts a record that stops after typeFlags, which it recognises by what comes next
 * in the stream.
 */
#include "network/queue/queue_job.h"

#include <QIODevice>
#include <QVariant>
#include <QtEndian>

#include <cstring>

namespace {

void writeCommon(QDataStream& stream, const QueueJob& job)
{
    stream << job.sceneFile << job.output << job.videoOutput << qint32(job.textures.size());
    for (const QString& texture : job.textures)
        stream << texture;
    stream << job.typeFlags << job.totalFrames << job.version << job.vrFTPHost << job.vrFTPPort << job.vrFTPRemoteRoot
           << job.vrFTPUsername << job.vrFTPPassword;
}

void readTextures(QDataStream& stream, QStringList& textures)
{
    textures.clear();
    qint32 count = 0;
    stream >> count;
    // The end test stops a count larger than the data from filling the list with empty strings; a
    // negative count reads nothing.
    for (qint32 i = 0; i < count && !stream.atEnd(); ++i) {
        QString texture;
        stream >> texture;
        textures.append(texture);
    }
}

void readTail(QDataStream& stream, QueueJob& job)
{
    stream >> job.totalFrames >> job.version >> job.vrFTPHost >> job.vrFTPPort >> job.vrFTPRemoteRoot >>
        job.vrFTPUsername >> job.vrFTPPassword;
}

/// Whether the stream goes on with the variant header of another short record: a user type named "QueueJob".
bool nextIsShortJob(QDataStream& stream)
{
    QIODevice* device = stream.device();
    if (!device || device->bytesAvailable() < 18)
        return false;
    // Peeking leaves the position unchanged for the real read. The 18 bytes are a 4-byte type, a
    // 1-byte null flag, a 4-byte name length and 9 bytes of name, counting its closing zero.
    const QByteArray next = device->peek(18);
    constexpr quint32 userType = 127;
    return qFromBigEndian<quint32>(next.constData()) == userType &&
           qFromBigEndian<quint32>(next.constData() + 5) == 9 && std::memcmp(next.constData() + 9, "QueueJob", 9) == 0;
}

} // namespace

QDataStream& operator<<(QDataStream& stream, const QueueJob& job)
{
    writeCommon(stream, job);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, QueueJob& job)
{
    stream >> job.sceneFile >> job.output >> job.videoOutput;
    readTextures(stream, job.textures);
    stream >> job.typeFlags;
    if (stream.atEnd()) {
        job.totalFrames = 0;
        job.version = "0.0.0";
        return stream;
    }
    // In a list of short records the next variant's header follows at once; reading the tail here
    // would consume it and misplace all later reads.
    if (!nextIsShortJob(stream))
        readTail(stream, job);
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const QueueJobExtended& job)
{
    // The extended reader takes this number off and ignores its value, but without it every later
    // field would be read four bytes too far on.
    stream << qint32(0);
    writeCommon(stream, job);
    stream << job.realtime << job.cluster;
    return stream;
}

QDataStream& operator>>(QDataStream& stream, QueueJobExtended& job)
{
    qint32 ignored = 0;
    stream >> ignored >> job.sceneFile >> job.output >> job.videoOutput;
    readTextures(stream, job.textures);
    stream >> job.typeFlags;
    readTail(stream, job);
    stream >> job.realtime >> job.cluster;
    return stream;
}

QueueJobExtended QueueJobExtended::fromVariant(const QVariant& value)
{
    if (value.metaType() == QMetaType::fromType<QueueJobExtended>())
        return value.value<QueueJobExtended>();
    if (value.canConvert<QueueJobExtended>())
        return value.value<QueueJobExtended>();
    return {};
}

void registerQueueJobTypes()
{
    qRegisterMetaType<QueueJob>("QueueJob");
    qRegisterMetaType<QueueJobExtended>("QueueJobExtended");
}

QString queueJobVersion()
{
    return QString("%1.%2.%3").arg(4).arg(3).arg(18);
}
