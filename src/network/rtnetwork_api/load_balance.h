#pragma once

#include "network/rtnetwork_api/slave_manager.h"

#include <optional>
#include <vector>

/// How the rows of the realtime image are shared among the slaves. Every band spans the full width; band
/// boundaries fall on multiples of 4 rows, the blocks of quarter-size frames.
namespace RTLoadBalance {

/// Rows in proportion to the cores, in slave order; the last slave takes what is left. A slave that reports no
/// cores counts as one.
std::vector<RTRegion> byCores(const std::vector<int>& cores, int width, int height);

/// Grows the bands of slaves faster than the average by a tenth and shrinks the others by a tenth, keeping 4 rows
/// for each later slave. Nothing when no slave has reported its speed yet.
std::optional<std::vector<RTRegion>> automatic(const std::vector<RTRegion>& current, const std::vector<float>& fps,
                                               int width, int height);

/// Gives every slave its band with the new frame id, balancing automatically only when asked and when there is
/// more than one slave; a slave whose band stays is told as well. True when the automatic mode placed the bands,
/// so the camera must go out again.
bool apply(const QList<RTSlave*>& slaves, int width, int height, int frameId, bool automaticMode);

/// The pass count at which synchronised slaves hold: the slowest's frame count plus five of its seconds; 0 when
/// frames are not synchronised or there is no slave.
unsigned syncFrame(const QList<RTSlave*>& slaves, bool synchronised);

} // namespace RTLoadBalance
