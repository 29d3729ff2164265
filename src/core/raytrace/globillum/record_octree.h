#pragma once

#include "core/scene/math/vector.h"
#include "core/scene/platform/memory.h"

#include <array>
#include <atomic>
#include <mutex>

/// Finds the records that reach a point. A record is entered into all cells of about its size that it overlaps, so a
/// search looks only at the cells that contain the point. Each cell keeps `Lists` separate lists.
///
/// Any number of threads may insert and search at once; a search takes no lock. The records must outlive the tree.
template <class Record, int Lists = 1>
class zevRecord_octree {
    struct Chunk {
        std::array<std::atomic<const Record*>, 7> records{};
        const Chunk* next = nullptr;
    };

public:
    /// The records of one cell and list.
    class List {
    public:
        bool empty() const { return !first_.load(std::memory_order_relaxed); }

        template <class Visitor>
        void for_each(Visitor visit) const
        {
            for (const Chunk* chunk = first_.load(std::memory_order_acquire); chunk; chunk = chunk->next) {
                for (const auto& slot : chunk->records) {
                    const Record* record = slot.load(std::memory_order_acquire);
                    if (!record)
                        break;
                    visit(*record);
                }
            }
        }

    private:
        friend zevRecord_octree;

        std::atomic<Chunk*> first_ = nullptr;
    };

    /// The tree fills the cube with this lower corner.
    zevRecord_octree(const zevVectorf& origin, float edge) : origin_(origin), edge_(edge) {}

    float minimum_cell() const { return edge_ * 2e-7f; }

    /// Enters a record that reaches over a cube of the edge `size` around `position`.
    void insert(const Record& record, const zevVectorf& position, float size, int list = 0)
    {
        if (!(minimum_cell() > 0 && std::isfinite(edge_)))
            return;
        const std::scoped_lock guard(mutex_);
        descend(root_, origin_, edge_, {record, position, std::max(minimum_cell(), std::min(edge_ / 16, size)), list});
    }

    /// Calls `visit(const List&)` for the cells around the point, smallest first, until it returns false.
    template <class Visitor>
    void search(const zevVectorf& point, int list, Visitor visit) const
    {
        const zevVectorf scaled = (point - origin_) * (float(1u << coordinate_bits) / edge_);
        const uint32_t x = coordinate(scaled.x), y = coordinate(scaled.y), z = coordinate(scaled.z);

        const List* found[coordinate_bits];
        int count = 0;
        int bit = coordinate_bits;
        for (const Node* node = &root_; const Children* children = node->children.load(std::memory_order_acquire);) {
            --bit;
            node = &(*children)[(x >> bit & 1) | (y >> bit & 1) << 1 | (z >> bit & 1) << 2];
            if (!node->lists[list].empty())
                found[count++] = &node->lists[list];
        }
        while (count > 0 && visit(*found[--count])) {
        }
    }

private:
    /// More levels than the minimum cell allows.
    static constexpr int coordinate_bits = 30;

    struct Node;
    using Children = std::array<Node, 8>;

    struct Node {
        List lists[Lists];
        std::atomic<Children*> children = nullptr;
    };

    struct Entry {
        const Record& record;
        zevVectorf position;
        float size;
        int list;
    };

    static uint32_t coordinate(float scaled)
    {
        return scaled > 0 ? uint32_t(std::min(double(scaled), double((1u << coordinate_bits) - 1))) : 0;
    }

    void descend(Node& node, const zevVectorf& corner, float edge, const Entry& entry)
    {
        if (edge < entry.size)
            return append(node.lists[entry.list], entry.record);

        const float half = edge / 2;
        const zevBoxf corners{corner, corner + zevVectorf(half)};
        for (int i = 0; i < 8; ++i) {
            const zevVectorf centre = corners.corner(i) + zevVectorf(half / 2);
            if (!(max_component(abs(centre - entry.position)) < (entry.size + half) / 2))
                continue;
            if (!node.children)
                node.children = pool_.make<Children>();
            if (Children* children = node.children)
                descend((*children)[i], corners.corner(i), half, entry);
        }
    }

    void append(List& list, const Record& record)
    {
        Chunk* const first = list.first_;
        if (first && !first->records.back()) {
            *std::ranges::find_if(first->records, [](const auto& slot) { return !slot; }) = &record;
        } else if (Chunk* chunk = pool_.make<Chunk>()) {
            chunk->records.front() = &record;
            chunk->next = first;
            list.first_ = chunk;
        }
    }

    const zevVectorf origin_;
    const float edge_;
    Node root_;
    std::mutex mutex_;
    zevMemory_pool pool_{32768, zevMEMORY_ILLUMINATION};
};
