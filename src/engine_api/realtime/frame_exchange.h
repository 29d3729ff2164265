#pragma once

#include "engine_api/realtime/gamma_table.h"
#include "engine_api/realtime/pass.h"
#include "engine_api/realtime/thread_team.h"
#include "engine_api/records/frame.h"

/// Hands the view's pictures to the application. A frame is a copy of the film, so the render threads never write what
/// somebody is reading. The leading render thread publishes; any thread may take.
class zevRT_frame_exchange {
public:
    zevRT_frame_exchange();

    /// Copies the film, and `with_bytes` also converts it, with the whole team. False when the frame was withheld.
    bool publish(const zevRT_film& film, const zevGamma_table& table, bool with_bytes, zevRT_thread_team& team);

    /// Takes back the frame on offer and offers none until `release`: they show what the caller has just changed.
    void withhold();
    void release();

    /// The changes are applied. A frame that `withhold` took back is on offer again when they left the picture as it
    /// was, as the size that the view has already does: it still shows the view, which sends no other while it rests.
    void applied(bool picture_kept);

    /// None when the latest has been consumed.
    zevRT_display_frame take_display_frame(bool consume);
    zevRT_float_frame take_float_frame(bool consume);
    int frames_taken() const { return frames_taken_; }

    /// Whether consumed or not, and in float display mode too.
    zevRT_display_frame latest_display_frame() const;

private:
    template <class Channel>
    class Recycler;

    template <class Channel>
    zevRT_frame<Channel> take(const zevRT_frame<Channel>& frame, bool consume);

    std::shared_ptr<Recycler<float>> float_blocks_;
    std::shared_ptr<Recycler<uint8_t>> byte_blocks_;

    mutable std::mutex mutex_;
    zevRT_float_frame floats_;
    zevRT_display_frame bytes_;
    zevGamma_table table_;
    bool is_new_ = false;
    bool withheld_ = false;
    bool retracted_ = false; ///< `withhold` took back a frame that nobody had taken
    std::atomic<int> frames_taken_ = 0;
};
