#pragma once

#include <QMap>
#include <QString>

struct VersionNumber {
    qint32 first = 0, second = 0, third = 0;

    bool operator==(const VersionNumber&) const = default;
};

QDataStream& operator<<(QDataStream& stream, const VersionNumber& version);
QDataStream& operator>>(QDataStream& stream, VersionNumber& version);

/// Describes this installation to the updater program, which gets it as hexadecimal text on its command line.
struct UpdateInfo {
    QByteArray toHex() const;

    /// What a short or older record lacks stays zero or empty.
    static UpdateInfo fromHex(const QByteArray& text);

    /// 0 for English and for unknown keys.
    static qint8 codeOfLanguage(const QString& key);

    bool operator==(const UpdateInfo&) const = default;

    qint16 version = 3;
    QString vendor;
    QString machineAddress;
    QString installationId;
    QString userName;
    QString hostName;
    QString systemDescription;
    qint8 majorVersion = 0, minorVersion = 0, patchVersion = 0;
    qint8 kindCode = 0;
    qint8 languageCode = 0;
    qint8 fixedCode = 0;
    qint8 optionFlag = 0;
    bool fixedFlag = false;
    bool automaticCheck = false;

    /// From version 2.
    QMap<QString, VersionNumber> pluginVersions;

    /// From version 3; the rest counts only when this is 1.
    qint32 extraMarker = 0;
    QList<VersionNumber> extraVersions;
    qint32 extraValueA = 0, extraValueB = 0;
};
