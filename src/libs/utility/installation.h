#pragma once

#include <QMap>
#include <QString>

/// The numbers are sent to peers.
enum OsFamily : qint32 { WindowsFamily = 0, MacFamily = 1, LinuxFamily = 2 };

/// This machine's family and the version code within it.
qint32 osVersionCode(qint32* version);

/// As in "Mac OS X Lion 64 bit".
QString osFullName(qint32 family, qint32 version, int bits);
QString osFamilyTag(qint32 family, int number);

QString userFullName();

/// Names and versions of the plug-ins that have entered themselves into an application's settings.
QMap<QString, QString> installedPluginVersions(const QString& application, const QString& organization);

constexpr int programBitness()
{
    return 8 * sizeof(void*);
}

/// 32 or 64 by the header of a shared library; 0 when it is none.
int libraryBitness(const QString& path);

/// Qt looks for its plug-ins beside the program first.
void setLibraryPathToApplicationDir();
