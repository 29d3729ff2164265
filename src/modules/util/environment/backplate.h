#pragma once

#include "modules/util/environment/panorama.h"
#include "modules/util/environment/parameters.h"

/// A picture stretched over the whole image, behind the model.
class Backplate {
public:
    explicit Backplate(const Environment_parameters& parameters) : parameters_(parameters) {}

    void update(zevScene& scene);
    void discard_file(zevScene& scene) { image_.discard(scene); }
    void release(zevScene& scene) { image_.load(scene, {}); }

    const zevImage* image() const { return image_.get(); }
    bool is_shown() const { return parameters_.backplate_visible && image(); }

    /// What a ray from the camera sees, possibly bent by glass on its way.
    zevColor radiance(const zevRay& ray) const;

private:
    const Environment_parameters& parameters_;
    Held_image image_{"backplate"};
};
