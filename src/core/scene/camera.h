#pragma once

#include "core/scene/math/matrix.h"
#include "core/scene/platform/flags.h"

class zevScene;
struct zevGroup_item;
struct zevShader;

/// Made with `new`; the scene deletes the cameras that are in its list when it ends.
struct zevCamera {
    enum Flag : uint32_t { NotSaved = 0x4, Default = 0x8, OwnEnvironment = 0x10 };

    struct Sides {
        float left, right, bottom, top;
    };

    zevVector position{0, 0, 0};
    zevVector direction{0, 1, 0};
    zevVector up{0, 0, 1};
    zevVector pivot{0, 0, 0};
    Sides fov{45, 45, 45, 45};  ///< half-angles in degrees
    Sides window{-1, 1, -1, 1}; ///< the extent of an orthographic view
    bool orthographic = false;
    bool motion = false;
    bool has_pivot = false;
    uint32_t flags = 0;
    float near = 0, far = zevHUGE;

    zevMatrix transform;
    zevMatrix second_transform; ///< applied after `transform`
    zevMatrix motion_transform;

    zevShader* lens = nullptr;
    zevShader* reflection_map = nullptr; ///< the environment
    zevShader* pixel_shader = nullptr;

    zevGroup_item* animations = nullptr;
    const char* name = nullptr; ///< in the scene's string pool
    zevCamera* next = nullptr;

    ZEV_FLAG_ACCESS

    /// In world space, not normalised.
    void get_position_direction_up(zevVector& position, zevVector& direction, zevVector& up) const;

    /// Moves `transform` into the position, direction and up vector.
    void update_transform();
};

/// The active camera, prepared for the image. The ray of the sample (a, b), counted from the top left corner, starts at
/// origin + a * origin_dx - b * origin_dy and runs along corner + a * direction_dx - b * direction_dy.
struct zevView {
    zevVector position{};

    // For each sample
    zevVectorf origin{}, origin_dx{}, origin_dy{};
    zevVectorf corner{}, direction_dx{}, direction_dy{};

    // For each pixel, to the right and upward
    zevVectorf du{}, dv{};
    zevVectorf origin_du{}, origin_dv{};
    float du_length = 0, dv_length = 0;

    float near = 0, far = zevHUGE;
    zevShader* lens = nullptr;
    zevShader* pixel_shader = nullptr;
    zevShader* reflection_map = nullptr;

    /// Its rows are the pixel step to the right, the viewing direction, the pixel step upward and the eye.
    zevMatrix camera_to_world;

    /// Gives pixel x and y, from the top left, as components 0 and 2 over component 3.
    zevMatrix world_to_raster;
};

zevCamera* zev_camera_get(const zevScene& scene);
zevCamera* zev_camera_get(const zevScene& scene, const char* name);

/// Without `append` the camera becomes the active one.
void zev_camera_add(zevScene& scene, zevCamera* camera, bool append);

/// Unlinks the camera without deleting it.
void zev_camera_remove(zevScene& scene, zevCamera* camera);
bool zev_camera_use(zevScene& scene, const char* name);
void zev_camera_update_transform(zevCamera* camera);
void zev_camera_shift(zevScene& scene, float distance);

void zev_view_update(zevView& view, zevScene& scene);
bool zev_pixel_location(const zevScene& scene, const zevVector& point, int& x, int& y);
