/*
 * Copies the film into blocks of its own, then makes the copy the frame on offer under one mutex;
 * takers get shared pointers to it. The copying comes before the lock, so it holds up nobody who
 * takes a frame. Float and byte forms share one new-frame flag: consuming either uses up both, and
 * `withhold` turns it into `retracted_`, from which `applied` may restore it.
 */
#include "engine_api/realtime/frame_exchange.h"

#include <utility>

/// Keeps the block of the frame that was dropped last, whose pages are mapped already. Frames may outlive the session,
/// so they share it and do not come from the core's allocator.
template <class Channel>
class zevRT_frame_exchange::Recycler : public std::enable_shared_from_this<Recycler<Channel>> {
public:
    std::shared_ptr<Channel[]> take(size_t size)
    {
        // Leaves no spare behind, so two callers at once cannot get the same block. One of another
        // size is freed by the assignment below.
        Block block = exchange({});
        if (block.size != size)
            block = {std::make_unique_for_overwrite<Channel[]>(size), size};
        const auto give_back = [owner = this->shared_from_this(), size](Channel* values) {
            owner->exchange({std::unique_ptr<Channel[]>(values), size});
        };
        return {block.values.release(), give_back};
    }

private:
    struct Block {
        std::unique_ptr<Channel[]> values;
        size_t size = 0;
    };

    Block exchange(Block block)
    {
        const std::scoped_lock lock(mutex_);
        return std::exchange(spare_, std::move(block));
    }

    std::mutex mutex_;
    Block spare_;
};

zevRT_frame_exchange::zevRT_frame_exchange()
    : float_blocks_(std::make_shared<Recycler<float>>()), byte_blocks_(std::make_shared<Recycler<uint8_t>>())
{
}

bool zevRT_frame_exchange::publish(const zevRT_film& film, const zevGamma_table& table, bool with_bytes,
                                   zevRT_thread_team& team)
{
    const zevRT_film::Format& format = film.format;
    const std::shared_ptr<float[]> floats = float_blocks_->take(format.size());
    const std::shared_ptr<uint8_t[]> bytes = with_bytes ? byte_blocks_->take(format.size()) : nullptr;

    constexpr size_t pixels_at_once = 4096;
    const size_t chunk = pixels_at_once * format.channels;
    std::atomic<size_t> next = 0;
    // Threads draw chunks of whole pixels from a shared counter. 10000 pixels of 3 channels are
    // 30000 values: chunks start at 0, 12288 and 24576, and the last has 5424.
    team.run_with_any([&](int) {
        for (size_t first; (first = next.fetch_add(chunk)) < format.size();) {
            const auto values = std::span(film.values).subspan(first, std::min(chunk, format.size() - first));
            std::ranges::copy(values, &floats[first]);
            if (bytes)
                table.to_bytes(values, format.channels, &bytes[first]);
        }
    });

    const std::scoped_lock lock(mutex_);
    // Checked after the copying, so that a `withhold` in the meantime still stops this frame.
    if (withheld_)
        return false;
    floats_ = {floats, format.width, format.height, format.channels, format.eyes};
    bytes_ = {bytes, format.width, format.height, format.channels, format.eyes};
    table_ = table;
    is_new_ = true;
    retracted_ = false;
    return true;
}

void zevRT_frame_exchange::withhold()
{
    const std::scoped_lock lock(mutex_);
    // A second `withhold` finds `is_new_` already cleared, so the earlier retraction must be kept.
    retracted_ = retracted_ || is_new_;
    is_new_ = false;
    withheld_ = true;
}

void zevRT_frame_exchange::release()
{
    const std::scoped_lock lock(mutex_);
    withheld_ = false;
}

void zevRT_frame_exchange::applied(bool picture_kept)
{
    const std::scoped_lock lock(mutex_);
    // While withheld, the retraction waits for a later call; otherwise it is used up, whether or
    // not the frame returns.
    if (!withheld_ && std::exchange(retracted_, false))
        is_new_ = picture_kept;
}

template <class Channel>
zevRT_frame<Channel> zevRT_frame_exchange::take(const zevRT_frame<Channel>& frame, bool consume)
{
    const std::scoped_lock lock(mutex_);
    if (!is_new_ || !frame)
        return {};
    if (consume) {
        is_new_ = false;
        ++frames_taken_;
    }
    return frame;
}

zevRT_display_frame zevRT_frame_exchange::take_display_frame(bool consume)
{
    return take(bytes_, consume);
}

zevRT_float_frame zevRT_frame_exchange::take_float_frame(bool consume)
{
    return take(floats_, consume);
}

zevRT_display_frame zevRT_frame_exchange::latest_display_frame() const
{
    const std::scoped_lock lock(mutex_);
    zevRT_display_frame frame = bytes_;
    // A frame published without bytes still has its measurements in `bytes_`, so only pixels are
    // missing. They are made with the table stored beside that frame and not kept: each call
    // converts again.
    if (floats_ && !frame) {
        const std::shared_ptr<uint8_t[]> bytes = byte_blocks_->take(floats_.size());
        table_.to_bytes({floats_.pixels.get(), floats_.size()}, floats_.channels, bytes.get());
        frame.pixels = bytes;
    }
    return frame;
}
