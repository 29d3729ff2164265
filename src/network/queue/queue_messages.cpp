/*
 * Resolves the queue server's name; an unset or empty variable selects the fixed default.
 */
#include "network/queue/queue_messages.h"

#include <QString>

QString lumQueueServerName()
{
    const QString chosen = qEnvironmentVariable("LUMETRA_QUEUE_SERVER");
    return chosen.isEmpty() ? QStringLiteral("/tmp/LUMETRA_LOCAL_TRAY_SERVER") : chosen;
}
