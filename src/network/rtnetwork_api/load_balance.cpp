/*
 * Splits the image height into a band of rows for each slave and tells the slaves their bands.
 * apply() chooses between core counts and measured speed, collects the input from the slaves and
 * hands the result back through setRegion(). Both methods work down the image, each band starting
 * where the one before ended and the last one ending at the image height, so no row is left out.
 * syncFrame() stands apart and only computes a pass count.
 */
#include "network/rtnetwork_api/load_balance.h"

#include <QDebug>

#include <algorithm>
#include <numeric>

namespace RTLoadBalance {

std::vector<RTRegion> byCores(const std::vector<int>& cores, int width, int height)
{
    std::vector<RTRegion> bands;
    if (cores.empty())
        return bands;
    height = std::max(height, 0);
    const auto coresOf = [](int reported) { return std::max(reported, 1); };
    const long long total =
        std::accumulate(cores.begin(), cores.end(), 0LL, [&](long long sum, int c) { return sum + coresOf(c); });
    // For cores {8, 4, 0} and 100 rows the total is 13, which gives 7 rows a core. The bands are
    // 0-56, 56-84 and 84-100, ends exclusive; the last one absorbs what the division leaves.
    const long long rowsPerCore = height / total;
    long long start = 0;
    for (size_t i = 0; i < cores.size(); ++i) {
        // start is a multiple of 4, so this rounds start + its rows up to the next one.
        const long long end = (coresOf(cores[i]) * rowsPerCore + (start | 3)) / 4 * 4;
        const bool last = i + 1 == cores.size();
        if (last)
            qDebug().nospace() << "Adding rows to last slave: " << unsigned(height - end);
        // With more slaves than rows, rounding up could reach past the image.
        const int bandEnd = last ? height : int(std::min<long long>(end, height));
        bands.push_back({.firstRow = int(start), .firstColumn = 0, .endRow = bandEnd, .endColumn = width});
        qDebug().nospace() << "Setting Slave " << i << " region to: (" << 0 << "," << start << ")(" << width << ","
                           << bandEnd << ")";
        start = std::min<long long>(end, height);
    }
    return bands;
}

std::optional<std::vector<RTRegion>> automatic(const std::vector<RTRegion>& current, const std::vector<float>& fps,
                                               int width, int height)
{
    const size_t n = std::min(current.size(), fps.size());
    if (n == 0)
        return std::nullopt;
    const float average = std::accumulate(fps.begin(), fps.begin() + qsizetype(n), 0.0f) / float(n);
    // Without a result, apply() sends each slave its present region again.
    if (double(average) <= 0.001)
        return std::nullopt;
    height = std::max(height, 0);
    std::vector<RTRegion> bands;
    unsigned start = 0;
    for (size_t i = 0; i < n; ++i) {
        unsigned end = unsigned(height);
        if (i + 1 < n) {
            const float rows = float(std::max(current[i].rows(), 0));
            const auto grown = unsigned(double(rows) * (average >= fps[i] ? 0.9 : 1.1));
            // Adding 4 gives even a band of 0 rows a block to start from. With two slaves of 48
            // rows at 10 and 30 fps the average is 20: the first shrinks to 43 rows and ends at 47
            // / 4 * 4 = 44, and the second gets 44-96.
            end = (start + grown + 4) / 4 * 4;
            // Compared unsigned as the rows are: with more slaves than blocks of rows there is no room to keep.
            end = std::min(end, unsigned(height - 4 * int(n - 1 - i)));
            end = std::min(end, unsigned(height));
        }
        end = std::max(end, start);
        qDebug().nospace() << "SLAVE: " << start << " " << end;
        bands.push_back({.firstRow = int(start), .firstColumn = 0, .endRow = int(end), .endColumn = width});
        start = end;
    }
    return bands;
}

bool apply(const QList<RTSlave*>& slaves, int width, int height, int frameId, bool automaticMode)
{
    if (slaves.isEmpty())
        return false;
    qDebug() << "Refreshing load balance";
    std::optional<std::vector<RTRegion>> bands;
    // A single slave has no other to be compared with, so it takes the whole image by the core
    // rule in either mode.
    const bool byTheirCores = !automaticMode || slaves.size() == 1;
    if (byTheirCores) {
        std::vector<int> cores;
        for (const RTSlave* slave : slaves)
            cores.push_back(slave->cores);
        bands = byCores(cores, width, height);
    } else {
        std::vector<RTRegion> current;
        std::vector<float> fps;
        for (const RTSlave* slave : slaves) {
            current.push_back(slave->region);
            fps.push_back(slave->fps);
        }
        bands = automatic(current, fps, width, height);
    }
    // The frame id has advanced either way, so every slave hears it, also with its band unchanged.
    const bool moved = bands.has_value() && !byTheirCores;
    for (qsizetype i = 0; i < slaves.size(); ++i) {
        const RTRegion band = bands && size_t(i) < bands->size() ? (*bands)[size_t(i)] : slaves[i]->region;
        slaves[i]->setRegion(band, unsigned(std::max(width, 0)), unsigned(std::max(height, 0)), frameId, true);
    }
    return moved;
}

unsigned syncFrame(const QList<RTSlave*>& slaves, bool synchronised)
{
    if (!synchronised || slaves.isEmpty())
        return 0;
    const RTSlave* slowest = *std::min_element(slaves.begin(), slaves.end(), [](const RTSlave* a, const RTSlave* b) {
        return unsigned(a->frameCount) < unsigned(b->frameCount);
    });
    // A slowest slave at frame 200 with 12 fps gives 200 + 5 * 12 = 260.
    return unsigned(float(slowest->frameCount) + 5 * slowest->fps);
}

} // namespace RTLoadBalance
