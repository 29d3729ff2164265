#pragma once

#include <QString>

/// The messages between the application and the network queue program, by type number. Their keys:
///
/// - `QueueSubmitJobs`: "jobs", a list of `QueueJobExtended` variants; "extendedJob" true. Answered by
///   `QueueJobReply` with "accepted".
/// - `QueueLogin`: no keys. Answered by `QueueLoginReply` with "protocol_version" (int) and "has_master" (bool).
/// - `RealtimeSlavesConnecting`: the application listens and answers `RealtimeMasterAddress` with "host" and "port".
/// - `RealtimeSlavesLoading`, `RealtimeSessionEnded`: no keys. `RealtimeError`: "error".
/// - `ClusterListRequest`: answered by `ClusterListReply` with "clusters" and "clusterCores", both string lists.
/// - `QueueJobEnded`: the queue tells the connection that submitted a job, while it is there, that the job has ended:
///   "name", the file that it renders; "output", that file's path; "failure", why it failed, empty when it rendered;
///   "left", the folder that holds what a failed job rendered before it ended, empty when there is none.
enum LumQueuePacketType : int {
    QueueSubmitJobs = 27,
    QueueJobReply = 28,
    QueueLogin = 29,
    QueueLoginReply = 30,
    RealtimeSlavesConnecting = 43,
    RealtimeMasterAddress = 44,
    RealtimeSlavesLoading = 45,
    RealtimeStopSession = 46,
    RealtimeSessionEnded = 47,
    RealtimeError = 48,
    ClusterListRequest = 51,
    ClusterListReply = 52,
    QueueJobEnded = 53,
};

/// The oldest queue protocol that the application speaks.
inline constexpr int lumQueueProtocolVersion = 5;

/// Where the queue program listens: its local server, unless LUMETRA_QUEUE_SERVER names another.
QString lumQueueServerName();
