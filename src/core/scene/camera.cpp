/*
 * Keeps the scene's linked list of cameras, whose head is the active one, and prepares that camera
 * for rendering. `zev_view_update` builds an orthonormal frame and a screen rectangle from the
 * head camera, then derives from them the ray steps and the matrix that takes world points to
 * pixels. Changes to a camera or to the list do not reach the view until it runs again, and
 * `zev_pixel_location` relies on the matrix it left behind.
 */
#include "core/scene/camera.h"

#include "core/scene/scene.h"

#include <cstring>
#include <utility>

namespace {

/// The link of the scene's list that points to the first camera that the predicate picks; it holds null for none.
template <class Predicate>
zevCamera*& link_to(zevCamera*& first, Predicate matches)
{
    // Walks over the links instead of the cameras, so that assigning to the result inserts or
    // removes at the head just as it does further down.
    zevCamera** link = &first;
    while (*link && !matches(**link))
        link = &(*link)->next;
    return *link;
}

auto is_named(const char* name)
{
    return [name](const zevCamera& camera) {
        // When either name is null the pointers are compared, so a null name matches a camera
        // without a name.
        return name && camera.name ? std::strcmp(camera.name, name) == 0 : name == camera.name;
    };
}

// `link` must hold a camera. Clearing `next` leaves the removed camera with no pointer into the
// list.
zevCamera* unlink(zevCamera*& link)
{
    zevCamera* camera = link;
    link = std::exchange(camera->next, nullptr);
    return camera;
}

bool is_given(const zevCamera* camera)
{
    if (!camera)
        zev_error("NULL camera specified??\n");
    return camera != nullptr;
}

/// The camera in world space, with orthonormal axes.
struct Frame {
    zevVector eye, right, forward, up;

    /// Gives the coordinates along right, forward and up, counted from the eye.
    zevMatrix from_world() const
    {
        zevMatrix axes;
        axes.set_basis(right, forward, up);
        // The transpose of an orthonormal basis is its inverse, so `right`, `forward` and `up`
        // have to be unit vectors at right angles.
        axes.transpose();
        zevMatrix to_eye;
        to_eye.translate(-eye);
        // The left factor acts first: the point is moved relative to the eye and then turned into
        // the camera's axes.
        return to_eye * axes;
    }
};

zevVector usable_direction(const zevVector& direction)
{
    if (direction != zevVector{})
        return direction;
    zev_warning("Invalid camera direction (using <1,0,0>)\n");
    return {1, 0, 0};
}

/// An up vector that is not along `forward`.
zevVector usable_up(zevVector up, const zevVector& forward)
{
    constexpr double tiny = 1e-5f;
    if (up == zevVector{}) {
        zev_warning("Invalid camera up vector (using <0,1,0>)\n");
        up = {0, 1, 0};
    }
    // `forward` has unit length, so the length of this cross product is the sine of the angle
    // between the two vectors. The replacement chosen above is tested as well, since it may itself
    // lie along `forward`.
    if (length(cross(forward, normalized(up))) > tiny)
        return up;

    // Each choice is perpendicular to `forward`, or nearly so. In the general case (0.6, 0.8, 0)
    // gives (0.8, -0.6, 0), whose dot product with it is 0.48 - 0.48 = 0.
    if (std::abs(forward.x) <= tiny)
        up = {1, 0, 0};
    else if (std::abs(forward.y) <= tiny)
        up = {0, -1, 0};
    else
        up = {forward.y, -forward.x, 0};
    zev_warning("Using <%f,%f,%f> as up-vector\n", up.x, up.y, up.z);
    return up;
}

Frame frame_of(const zevCamera& camera)
{
    const zevMatrix to_world = camera.transform * camera.second_transform;
    // The direction is checked twice because a degenerate transform can turn a valid one into
    // zero.
    const zevVector forward = normalized(usable_direction(to_world.transform_dir(usable_direction(camera.direction))));
    const zevVector right = normalized(cross(forward, usable_up(to_world.transform_dir(camera.up), forward)));
    // The up vector is computed anew from the other two axes, as the camera's own may lean towards
    // `forward`. An untransformed default camera gets right (1, 0, 0), forward (0, 1, 0) and up
    // (0, 0, 1).
    return {to_world.transform_pos(camera.position), right, forward, normalized(cross(right, forward))};
}

std::pair<double, double> tangents(float first, float second)
{
    // Opposite angles such as -10 and 10 also span nothing; the pixel size would be zero, and
    // `to_raster` divides by it.
    if (first + second == 0) {
        zev_warning("Invalid camera field of view (%g,%g) (using 20,20)\n", first, second);
        first = second = 20;
    }
    return {std::tan(zev_radians(double(first))), std::tan(zev_radians(double(second)))};
}

/// The image as a rectangle in the camera's right and up axes.
struct Screen {
    double left, top;
    double pixel_width, pixel_height;

    /// Appends the step from the screen's coordinates, in x and z, to pixels.
    void to_raster(zevMatrix& matrix) const
    {
        // Moves the top left corner to the origin, then divides by the pixel size; z changes its
        // sign because rows count downward. With `left` = -1 and pixels 0.02 wide, x = 0 lands at
        // (0 + 1) / 0.02 = 50.
        matrix.translate(-left, 0, -top);
        matrix.scale(1 / pixel_width, 1, -1 / pixel_height);
    }
};

/// At unit distance.
Screen perspective_screen(const zevCamera& camera, const zevOptions& options)
{
    const auto [left, right] = tangents(camera.fov.left, camera.fov.right);
    const auto [top, bottom] = tangents(camera.fov.top, camera.fov.bottom);
    // A nonzero aspect option takes precedence over the image's proportions. For 45 degrees on all
    // sides and 200 x 100 pixels the aspect is 2, so `left` is -1, `top` is 0.5 and a pixel
    // measures 0.01 both ways.
    const double aspect = options.aspect != 0 ? options.aspect : double(options.width) / options.height;
    return {-left, top / aspect, (left + right) / options.width, (bottom + top) / aspect / options.height};
}

Screen orthographic_screen(const zevCamera& camera, const zevOptions& options)
{
    // The window sets the width and height independently, so the aspect option plays no part here.
    const zevCamera::Sides& window = camera.window;
    return {window.left, -window.bottom, double(window.right - window.left) / options.width,
            double(window.top - window.bottom) / options.height};
}

void set_perspective_rays(zevView& view, const Frame& frame, const Screen& screen)
{
    view.origin = zevVectorf(frame.eye);
    // All rays leave from the eye, so the origin steps keep the zeros that `zev_view_update` gave
    // them. The corner lies at unit distance, where the screen was measured.
    view.corner = zevVectorf(frame.forward + frame.right * screen.left + frame.up * screen.top);
    view.du = zevVectorf(frame.right * screen.pixel_width);
    view.dv = zevVectorf(frame.up * screen.pixel_height);

    zevMatrix projection;
    projection.perspective(1);
    view.world_to_raster = frame.from_world();
    // `from_world` puts the distance from the eye in y, so this moves the screen's plane to y = 0
    // ahead of the projection.
    view.world_to_raster.translate(0, -1, 0);
    view.world_to_raster *= projection;
    screen.to_raster(view.world_to_raster);
}

void set_orthographic_rays(zevView& view, const Frame& frame, const Screen& screen)
{
    // The roles are swapped against the perspective case: the origin moves from pixel to pixel
    // while the direction stays `forward`, and `du` and `dv` remain zero.
    view.origin = zevVectorf(frame.eye + frame.right * screen.left + frame.up * screen.top);
    view.corner = zevVectorf(frame.forward);
    view.origin_du = zevVectorf(frame.right * screen.pixel_width);
    view.origin_dv = zevVectorf(frame.up * screen.pixel_height);

    view.world_to_raster = frame.from_world();
    screen.to_raster(view.world_to_raster);
}

zevScene::Pixel_factors pixel_factors(const zevCamera::Sides& fov, const zevOptions& options)
{
    const double across = zev_radians(double(fov.left + fov.right)), down = zev_radians(double(fov.top + fov.bottom));
    // Twice the tangent of half the angle is the image's extent at unit distance, here divided
    // down to one sample: 90 degrees over 100 pixels with one sample per side gives 0.02.
    const auto horizontal = float(2 * std::tan(across / 2) / options.samples_per_side / options.width);
    const auto vertical = float(2 * std::tan(down / 2) / options.samples_per_side / options.height);
    // The larger cosine belongs to the smaller of the two angles that a pixel spans on average.
    return {horizontal, vertical, std::max(horizontal, vertical),
            float(std::max(std::cos(down / options.height), std::cos(across / options.width)))};
}

} // namespace

void zevCamera::get_position_direction_up(zevVector& world_position, zevVector& world_direction,
                                          zevVector& world_up) const
{
    const zevMatrix to_world = transform * second_transform;
    world_position = to_world.transform_pos(position);
    world_direction = to_world.transform_dir(direction);
    world_up = to_world.transform_dir(up);
}

void zevCamera::update_transform()
{
    transform.print();
    // The position needs the forward matrix and so comes before the inversion, which serves the
    // two normal transforms below.
    position = transform.transform_pos(position);
    transform.invert();
    direction = normalized(transform.transform_normal(direction));
    up = normalized(transform.transform_normal(up));
    // The transform is now part of the vectors; keeping it would make `frame_of` apply it a second
    // time.
    transform.make_identity();
}

zevCamera* zev_camera_get(const zevScene& scene)
{
    return scene.cameras;
}

zevCamera* zev_camera_get(const zevScene& scene, const char* name)
{
    // `link_to` wants a modifiable link, which the constant scene cannot offer, so the search
    // starts from a copy of the head.
    zevCamera* first = scene.cameras;
    return link_to(first, is_named(name));
}

void zev_camera_add(zevScene& scene, zevCamera* camera, bool append)
{
    if (!is_given(camera))
        return;
    // Without `append` the predicate accepts the first camera, which yields the head link; with it
    // none matches, which yields the null link at the end. The camera must not be in the list yet:
    // adding the head again would link it to itself.
    zevCamera*& place = link_to(scene.cameras, [append](const zevCamera&) { return !append; });
    camera->next = std::exchange(place, camera);
}

void zev_camera_remove(zevScene& scene, zevCamera* camera)
{
    if (!is_given(camera))
        return;
    // One camera has to remain because `zev_view_update` dereferences the head. Removing the head
    // otherwise makes its successor active, and a camera that is not in the list is passed over
    // silently.
    if (camera == scene.cameras && !camera->next)
        zev_warning("Cannot remove last camera\n");
    else if (zevCamera*& link = link_to(scene.cameras, [camera](const zevCamera& other) { return &other == camera; }))
        unlink(link);
}

bool zev_camera_use(zevScene& scene, const char* name)
{
    // A null name selects nothing and merely tells whether there is an active camera.
    if (!name)
        return scene.cameras != nullptr;
    zevCamera*& link = link_to(scene.cameras, is_named(name));
    if (!link)
        return false;
    // Moves the camera to the front; the others keep their order.
    zev_camera_add(scene, unlink(link), false);
    return true;
}

void zev_camera_update_transform(zevCamera* camera)
{
    camera->update_transform();
}

void zev_camera_shift(zevScene& scene, float distance)
{
    // The distance counts in samples to the right, measured at unit distance. An orthographic view
    // has a zero `direction_dx` and does not move, and the next `zev_view_update` discards the
    // shift.
    scene.view.origin += scene.view.direction_dx * distance;
}

void zev_view_update(zevView& view, zevScene& scene)
{
    const zevCamera& camera = *scene.cameras;
    const zevOptions& options = scene.options;
    const Frame frame = frame_of(camera);
    const Screen screen = perspective_screen(camera, options);

    // The reset matters: the two ray functions below fill in just their own steps and rely on
    // zeros in the others.
    view = {};
    view.position = frame.eye;
    view.near = camera.near;
    view.far = camera.far;
    view.lens = camera.lens;
    view.pixel_shader = camera.pixel_shader;
    view.reflection_map = camera.reflection_map;
    view.du_length = float(std::abs(screen.pixel_width));
    view.dv_length = float(std::abs(screen.pixel_height));
    view.camera_to_world.set_basis(frame.right * screen.pixel_width, frame.forward, frame.up * screen.pixel_height);
    view.camera_to_world.translate(frame.eye);

    if (camera.orthographic)
        set_orthographic_rays(view, frame, orthographic_screen(camera, options));
    else
        set_perspective_rays(view, frame, screen);

    // Pixel steps become sample steps: with 4 samples per side, each is a quarter of a pixel.
    const auto samples = float(options.samples_per_side);
    view.direction_dx = view.du / samples;
    view.direction_dy = view.dv / samples;
    view.origin_dx = view.origin_du / samples;
    view.origin_dy = view.origin_dv / samples;
    scene.pixel_factors = pixel_factors(camera.fov, options);
}

bool zev_pixel_location(const zevScene& scene, const zevVector& point, int& x, int& y)
{
    const double homogeneous[] = {point.x, point.y, point.z, 1};
    double raster[4];
    scene.view.world_to_raster.transform_wpos(homogeneous, raster);

    // A point in the plane of the eye lies infinitely far out.
    const auto to_pixel = [&](double coordinate) {
        constexpr double far_out = 1e9;
        // Converting a double beyond the range of `int` is undefined, hence the clamp to 1e9,
        // which fits. NaN, as from 0 / 0, would pass through the clamp and is replaced first.
        const double pixel = coordinate / raster[3];
        return int(std::isnan(pixel) ? far_out : std::clamp(pixel, -far_out, far_out));
    };
    // Both coordinates are written even when the point lies outside the image and the result is
    // false.
    x = to_pixel(raster[0]);
    y = to_pixel(raster[2]);
    return x >= 0 && x < scene.options.width && y >= 0 && y < scene.options.height;
}
