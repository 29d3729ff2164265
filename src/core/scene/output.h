#pragma once

#include "core/scene/platform/linked_range.h"

#include <chrono>
#include <cstddef>
#include <span>
#include <string>

class zevInstaller;
class zevScene;

/// A rectangle of the image, counted from its top left corner. The pixels follow the header in the same allocation,
/// top row first, each with the scene's `element_count` linear floats.
struct zevImage_block {
    int x, y, width, height;

    float* pixels() { return reinterpret_cast<float*>(this + 1); }
    const float* pixels() const { return reinterpret_cast<const float*>(this + 1); }

    static size_t bytes(int width, int height, int element_count)
    {
        return sizeof(zevImage_block) + sizeof(float) * width * height * element_count;
    }
};

struct zevOutput_event {
    enum Kind : int { None = 0, Input = 1, Pointer = 2, Closed = 4, SaveAndStop = 5 };

    Kind kind = None;
    int value = 0;
    int x = 0, y = 0;
};

/// Receives the image, to show it or to write it. One thread at a time calls it.
class zevOutput_driver {
public:
    virtual ~zevOutput_driver() = default;

    /// Begins an image; called again for each frame of an animation. The driver's own `elements` floats start at
    /// `first_element` of each pixel.
    virtual bool init(zevScene& scene, int width, int height, const char* file, int first_element, float gamma,
                      int elements) = 0;

    /// False, after a message, when the file could not be written.
    virtual bool save_images() { return true; }
    virtual void end(zevScene&) {}

    virtual void output_block(const zevImage_block* block) = 0;

    /// A preview of a block that will come again in its final form: one pixel, which stands for the whole block.
    virtual void accumulate_block(const zevImage_block*) {}

    /// Replaces a block that was delivered before.
    virtual void output_block_again(const zevImage_block* block) { output_block(block); }
    virtual void show_block(const zevImage_block*) {}

    /// Whether `show_block` puts the picture before somebody's eyes.
    virtual bool shows_blocks() const { return false; }
    virtual bool check_input(zevOutput_event&) { return false; }

    /// The driver that receives blocks after this one.
    zevOutput_driver* next = nullptr;
};

/// Ends a driver that lives in a `zev_malloc` block. Accepts null.
void zev_output_driver_destroy(zevOutput_driver* driver);

/// One output of a scene. It owns its driver, which lives in a `zev_malloc` block.
struct zevOutput {
    enum class State { Created, Initialised, Ended };

    zevOutput* next = nullptr;
    zevOutput_driver* driver = nullptr;
    const zevInstaller* installer = nullptr;
    std::string file;
    std::string frame_file; ///< with the frame number filled in; the driver may keep a pointer to it
    std::string elements;
    std::string type;
    State state = State::Created;
    int first_element = 0;
    int element_count = 0;
};

/// Both are false when a driver failed and was removed.
bool zev_output_init(zevScene& scene);
bool zev_output_begin(zevScene& scene);

void zev_output_end(zevScene& scene);
void zev_output_exit(zevScene& scene);
void zev_output_block(zevScene& scene, const zevImage_block* block);
void zev_show_block(zevScene& scene, const zevImage_block* block);

/// Whether any of the drivers shows the blocks of `zev_show_block`.
bool zev_output_shows_blocks(const zevScene& scene);

/// False when any file could not be written.
bool zev_output_save_images(zevScene& scene);
bool zev_output_check_input(zevScene& scene, zevOutput_event& event);
zevOutput* zev_output_get(zevScene& scene);

/// Hears the render's outputs, as the thread that drives a render does between pieces of its work: any input there,
/// such as the render window's Stop, ends the render, and Save and stop asks for its images to be saved as well. While
/// the window asks whether to stop, the call waits for the answer. False once the render is to end.
bool zev_render_hears_outputs(zevScene& scene);

/// What a thread of a render asks between small pieces of its work, in every phase. The thread that drives the render
/// hears the outputs now and then; the others wait while the render is held, as while the user is asked whether to
/// stop it. False once the render is to end.
class zevRender_checkpoint {
public:
    zevRender_checkpoint(zevScene& scene, bool drives);
    bool goes_on();

private:
    using Clock = std::chrono::steady_clock;
    /// Hearing the outputs lets the window paint and take clicks; more often would cost the work its time.
    static constexpr std::chrono::milliseconds hearing_interval{50};

    zevScene& scene_;
    const bool drives_;
    Clock::time_point next_hearing_ = Clock::now() + hearing_interval;
};

/// The drivers that receive blocks: none before the outputs have begun, and none on a slave.
zevLinked_range<zevOutput_driver> zev_output_drivers(const zevScene& scene);

void zev_output_add(zevScene& scene, zevOutput_driver* driver, const zevInstaller* installer, const char* file,
                    const char* type, const char* elements);
void zev_output_create(zevScene& scene, const char* file, const char* type);
void zev_output_create_defaults(zevScene& scene);
void zev_output_layout(zevScene& scene);
void zev_output_remove_all(zevScene& scene);
