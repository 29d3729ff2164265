#pragma once

#include <QDataStream>
#include <QMetaType>
#include <QString>
#include <QStringList>

/// One render job as the application hands it to the network queue program.
struct QueueJob {
    enum TypeFlag : qint32 {
        Still = 1,
        Animation = 2,
        EncodeMovie = 4,
        KeepFrames = 8,
        VRImages = 16,
    };

    QString sceneFile;
    QString output;
    QString videoOutput;

    /// The files the job needs besides the scene: textures, environment and backplate images.
    QStringList textures;
    qint32 typeFlags = 0;
    qint32 totalFrames = 0;

    /// Of the sender, as three numbers joined by dots.
    QString version;
    QString vrFTPHost;
    QString vrFTPPort;
    QString vrFTPRemoteRoot;
    QString vrFTPUsername;

    /// Travels over the local connection only, for the queue program's upload.
    QString vrFTPPassword;

    bool operator==(const QueueJob&) const = default;
};

/// A job with what a realtime session asks for besides.
struct QueueJobExtended : QueueJob {
    QueueJobExtended() = default;
    explicit QueueJobExtended(const QueueJob& job) : QueueJob(job) {}

    QString cluster;
    bool realtime = false;

    bool operator==(const QueueJobExtended&) const = default;

    /// The record in a variant, or a default one when the variant holds something else.
    static QueueJobExtended fromVariant(const QVariant& value);
};

Q_DECLARE_METATYPE(QueueJob)
Q_DECLARE_METATYPE(QueueJobExtended)

/// Older senders end the record after `typeFlags`; such a record reads with no frames and version "0.0.0".
QDataStream& operator<<(QDataStream& stream, const QueueJob& job);
QDataStream& operator>>(QDataStream& stream, QueueJob& job);
QDataStream& operator<<(QDataStream& stream, const QueueJobExtended& job);
QDataStream& operator>>(QDataStream& stream, QueueJobExtended& job);

/// Both types, with their stream operators, so that variants of them travel. Calling it again does no harm.
void registerQueueJobTypes();

/// The version that the application puts into its jobs.
QString queueJobVersion();
