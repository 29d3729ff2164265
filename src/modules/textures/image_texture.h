/*
 * The common base of shaders that read a picture, holding the parameters that place it and the
 * picture itself. A derived shader tests image(), builds a projection() from the hit, passes it to
 * locate() and gives the resulting lookup to read(). Those that need directions on the surface
 * also ask gradients(). The picture is there only between init() and exit(), and may be missing
 * even then.
 */
#pragma once

#include "core/scene/image/image.h"
#include "core/scene/module_class.h"
#include "modules/textures/projection.h"

#include <optional>

/// A picture that is laid over a surface. A missing file leaves it blank.
class Image_texture : public zevShader_base {
    // Null before init(), after exit(), and while the texture is disabled or has no picture.
    zevImage* image_ = nullptr;

public:
    ZEV_PARAMETERS(Image_texture,
                   (const char*, texture, "texture", nullptr, "The picture's file"),
                   (int, project, "project", int(Mapping::Box), "How the picture is laid on -spin,0,11,1-"),
                   (zevMatrix,
                    placement,
                    "transform_obj_to_uv",
                    {},
                    "From the model to the projection; a placed one (8) shows nowhere while it is the identity"),
                   (float, scale_u, "scale_u", 1, "Width of one repeat; negative flips it -spin,0.0001,5,0.01-"),
                   (float, scale_v, "scale_v", 1, "Height of one repeat; negative flips it -spin,0.0001,5,0.01-"),
                   (float, shift_u, "shift_u", 0, "Moves the picture to the right -spin,-5,5,0.01-"),
                   (float, shift_v, "shift_v", 0, "Moves the picture upwards -spin,-5,5,0.01-"),
                   (float, angle, "angle", 0, "Turns the picture, in degrees -spin,-180,180,1-"),
                   (zevBoolean, wrap, "wrap", true, "Repeats the picture"),
                   (int, dpi, "dpi", 0, "The picture's resolution, kept for the editor"),
                   (zevBoolean, sync, "sync", true, "The editor keeps its placement in step with the other textures"),
                   (zevBoolean, disabled, "disabled", false, "Leaves the texture blank"))

    void init(zevScene& scene, const zevRay*) override;
    void exit(zevScene& scene) override;
    int info(const zevRay* ray, zevShader_info kind, void* data) override;

protected:
    /// How the picture's own u and v grow along a surface, for each unit of length.
    struct Gradients {
        // Where u grows by 2 for each unit of length, its vector has length 2.
        zevVectorf u, v;
    };

    // Protected, so that a shader cannot be deleted through a pointer to this base from outside.
    ~Image_texture() = default;

    const zevImage* image() const { return image_; }
    Projection projection(zevRay& hit) const { return {hit, Mapping(project), placement}; }

    /// None outside a picture that does not repeat.
    std::optional<zevImage_lookup> locate(const Projection& projection, const zevOptions& options) const;
    // Both vectors follow the picture's turn and scale, but not its shift, which does not change
    // slopes.
    Gradients gradients(const Projection& projection, const zevVectorf& normal, const zevOptions& options) const;

    /// The values as the file holds them.
    zevColor_rgba read(const zevImage_lookup& lookup, const zevOptions& options) const;

private:
    // Takes a difference or an offset from the centre, never a position, since it applies no
    // shift.
    Projection::Coordinate step_in_picture(Projection::Coordinate step, const zevOptions& options) const;
};
