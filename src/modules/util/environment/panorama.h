#pragma once

#include "core/scene/image/image.h"
#include "core/scene/math/color.h"
#include "core/scene/math/vector.h"

#include <string>

class zevScene;

/// A reference to an image of the scene's database.
class Held_image {
public:
    /// `use` names what the image is to the user, as warnings about it say: "backplate" or "environment".
    explicit Held_image(const char* use) : use_(use) {}

    /// Drops the image that was held. An empty name holds none; a file that cannot be read gives a warning.
    void load(zevScene& scene, const std::string& name);

    /// Has the database forget the image, so that the next `load` reads its file again.
    void discard(zevScene& scene);

    const std::string& name() const { return name_; }
    const zevImage* get() const { return image_; }

    /// The stored numbers; (0, 0) is the bottom left corner.
    zevColor pixel(int x, int y) const;
    zevColor lookup(zevVector2f position) const;

private:
    zevColor to_colour(const float* channels) const;

    const char* use_;
    std::string name_;
    zevImage* image_ = nullptr;
    bool grey_ = false;
};

/// Where a unit direction lies in a latitude-longitude image; (0, 0) is the bottom left corner.
zevVector2f panorama_position(const zevVectorf& direction);

/// The radiance of a latitude-longitude image, or plain grey without one.
class Panorama {
public:
    Panorama(const Held_image& image, float gamma);

    int width() const { return image_.get() ? image_.get()->width() : 1; }
    int height() const { return image_.get() ? image_.get()->height() : 1; }

    zevColor pixel(int x, int y) const;
    zevColor radiance(const zevVectorf& direction) const { return radiance_at(panorama_position(direction)); }

    /// At a place of the image, as `panorama_position` gives it.
    zevColor radiance_at(zevVector2f position) const;

private:
    zevColor decode(const zevColor& stored) const;

    const Held_image& image_;
    float exponent_;
};
