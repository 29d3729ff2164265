// Placing a texture layer or a label by a pixel of the realtime view.

#include "core/raytrace/ray.h"
#include "core/scene/camera.h"
#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/hierarchy/texture_space.h"
#include "core/scene/scene.h"
#include "core/scene/shading/material.h"
#include "desktop/app/context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/material_manager/material_manager.h"
#include "engine_api/api.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

/// Of a cylinder's circumference and height, so that a picture as wide as it is high keeps its shape on a model.
constexpr double cylinderHeightPerDiagonal = 1.8137993967887092;

struct SurfacePoint {
    zevVector position; ///< in the space of the model's textures
    zevVector normal;   ///< there, towards the viewer, not normalised
    zevMatrix fromWorld;
    zevMatrix toWorld;
};

/// The renderer's shader that stands in `live`, the tree as the renderer holds it, where `wanted` stands in `mine`, the
/// tree that was applied. Shaders that an edit added exist only in the renderer's copy.
zevShader* counterpart(const zevRT_shader_params& mine, const zevRT_shader_params& live,
                       const zevRT_shader_params* wanted)
{
    if (&mine == wanted)
        return live.shader;
    for (size_t i = 0; i < mine.entries.size() && i < live.entries.size(); ++i) {
        const zevShader_edit_parm &a = mine.entries[i], &b = live.entries[i];
        if (a.sub_set && b.sub_set) {
            if (zevShader* found = counterpart(*a.sub_set, *b.sub_set, wanted))
                return found;
        }
        for (size_t j = 0; j < a.sub_sets.size() && j < b.sub_sets.size(); ++j) {
            if (!a.sub_sets[j] || !b.sub_sets[j])
                continue;
            if (zevShader* found = counterpart(*a.sub_sets[j], *b.sub_sets[j], wanted))
                return found;
        }
    }
    return nullptr;
}

/// Where a point of the world lies in the view's picture, in pixels; none behind the eye.
std::optional<std::pair<double, double>> rasterOf(const zevScene& scene, const zevVector& point)
{
    const double homogeneous[] = {point.x, point.y, point.z, 1};
    double raster[4];
    scene.view.world_to_raster.transform_wpos(homogeneous, raster);
    if (!(raster[3] > 0))
        return std::nullopt;
    return std::pair(raster[0] / raster[3], raster[2] / raster[3]);
}

/// A grid of pixels over the part of the view that a box covers, at most `across` x `across` of them, and the pixel
/// under the box's middle.
struct PixelGrid {
    int x0 = 0, y0 = 0, columns = 0, rows = 0, step = 1;
    std::pair<int, int> middle;

    std::pair<int, int> pixel(int column, int row) const { return {x0 + column * step, y0 + row * step}; }
};

std::optional<PixelGrid> gridOver(const zevScene& scene, const zevBox& box, int across = 48)
{
    const int width = scene.options.width, height = scene.options.height;
    if (width <= 0 || height <= 0 || box.is_empty())
        return std::nullopt;
    double left = width, right = 0, top = height, bottom = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const auto pixel = rasterOf(scene, box.corner(corner));
        if (!pixel) {
            // The box reaches behind the eye: it may show anywhere.
            left = top = 0, right = width, bottom = height;
            break;
        }
        left = std::min(left, pixel->first), right = std::max(right, pixel->first);
        top = std::min(top, pixel->second), bottom = std::max(bottom, pixel->second);
    }
    const int x0 = std::max(0, int(std::floor(left))), x1 = std::min(width - 1, int(std::ceil(right)));
    const int y0 = std::max(0, int(std::floor(top))), y1 = std::min(height - 1, int(std::ceil(bottom)));
    if (x0 > x1 || y0 > y1)
        return std::nullopt;
    PixelGrid grid{.x0 = x0, .y0 = y0, .step = std::max(1, std::max(x1 - x0, y1 - y0) / across)};
    grid.columns = (x1 - x0) / grid.step + 1;
    grid.rows = (y1 - y0) / grid.step + 1;
    const auto middle = rasterOf(scene, box.center()).value_or(std::pair((x0 + x1) / 2.0, (y0 + y1) / 2.0));
    grid.middle = {std::clamp(int(middle.first), x0, x1), std::clamp(int(middle.second), y0, y1)};
    return grid;
}

/// What the view shows of the part at one cell of a grid: the point of its surface and the side that is seen.
struct SurfaceSample {
    zevVector point;
    zevVector normal; ///< unit, towards the viewer
};

/// Whether a flat picture laid onto the surface at `middle` lies on `other` as well: there the surface turns no more
/// than 60 degrees away, as far as a placed picture shows, and stays as near the plane that touches it at the middle
/// as a round body does that far round. A rim, a fold or a wall seen behind another ends the patch.
bool continues(const SurfaceSample& middle, const SurfaceSample& other)
{
    constexpr double steepestTurn = 0.5; // the cosine of 60 degrees
    constexpr double steepestRise = 0.5; // the sine of 30 degrees, the rise of a chord to where a round body turned 60
    const zevVector offset = other.point - middle.point;
    return dot(middle.normal, other.normal) >= steepestTurn &&
           std::abs(dot(offset, middle.normal)) <= steepestRise * length(offset);
}

/// Of the cells that show the part, the one farthest from the grid's edge and from every cell that does not show the
/// surface it lies on, the one nearest the middle among equals: the middle of the largest patch on which a flat picture
/// lies whole.
std::optional<std::pair<int, int>> deepestCell(const PixelGrid& grid,
                                               const std::vector<std::optional<SurfaceSample>>& samples)
{
    const auto sampleAt = [&](int column, int row) -> const std::optional<SurfaceSample>* {
        if (column < 0 || row < 0 || column >= grid.columns || row >= grid.rows)
            return nullptr;
        return &samples[size_t(row) * grid.columns + column];
    };
    std::optional<std::pair<int, int>> best;
    int bestDepth = 0;
    long bestDistance = 0;
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            const std::optional<SurfaceSample>& middle = *sampleAt(column, row);
            if (!middle)
                continue;
            const auto onPatch = [&](int c, int r) {
                const std::optional<SurfaceSample>* other = sampleAt(c, r);
                return other && *other && continues(*middle, **other);
            };
            int depth = 1;
            for (bool inside = true; inside; depth += inside) {
                for (int d = -depth; d <= depth && inside; ++d)
                    inside = onPatch(column + d, row - depth) && onPatch(column + d, row + depth) &&
                             onPatch(column - depth, row + d) && onPatch(column + depth, row + d);
            }
            const auto [x, y] = grid.pixel(column, row);
            const long distance = long(x - grid.middle.first) * (x - grid.middle.first) +
                                  long(y - grid.middle.second) * (y - grid.middle.second);
            if (!best || depth > bestDepth || (depth == bestDepth && distance < bestDistance))
                best = {x, y}, bestDepth = depth, bestDistance = distance;
        }
    }
    return best;
}

} // namespace

bool zevMaterial_manager::moveTextureToImagePoint(zevMaterial_texture* layer, int x, int y)
{
    if (!layer || !layer->edit)
        return false;
    if (layer->mapping == zevMaterial_texture::PlacedOnModel)
        return placeTextureAtImagePoint(layer, x, y, false);

    context_->sceneModel->applyCommands();
    zevRT_pick pick;
    if (!context_->sceneModel->pickHit(x, y, pick) || !current_ || pick.ray->material != current_->material)
        return false;
    // The renderer made its own shaders from the tree it was given last; ask the one that stands for the layer.
    const zevRT_shader_params_ptr live = api_->material_parameters(materialId());
    zevShader* shader = live ? counterpart(*current_, *live, layer->edit.get()) : nullptr;
    zevVector2f position;
    if (!shader || !zev_call_info_shader(pick.ray, shader, zevINFO_TEXTURE_POSITION, &position)) {
        zev_warning("Could not extract texture location for %s\n", layer->file.toLatin1().constData());
        return false;
    }
    if (layer->mapping == zevMaterial_texture::Cylindrical)
        position.x += layer->shiftU;
    layer->shiftU = position.x - 0.5f;
    layer->shiftV = position.y - 0.5f;
    emit texturePositionChanged(layer);
    return true;
}

bool zevMaterial_manager::placeTextureAtImagePoint(zevMaterial_texture* layer, int x, int y, bool anyMaterial)
{
    if (!layer || !layer->edit || !current_)
        return false;
    context_->sceneModel->applyCommands();
    zevRT_pick pick;
    if (!context_->sceneModel->pickHit(x, y, pick))
        return false;
    const zevRay& ray = *pick.ray;
    if (!anyMaterial && ray.material != current_->material)
        return false;

    // Placed projections lie in the space in which the texture shaders see the model, whatever moved it since.
    const zevMatrix fromWorld = zevTexture_space(ray.object).matrix();
    const zevMatrix toWorld = fromWorld.inverse();
    const zevVector position = fromWorld.transform_pos(ray.hit_pos);
    zevMatrix projection;
    projection.translate(-position);

    const zevVector facing = dot(ray.hit_norm, ray.direction) > 0 ? -ray.hit_norm : ray.hit_norm;
    zevVector normal = toWorld.transform_normal(facing);
    if (const zevCamera* camera = zev_camera_get(*api_->scene())) {
        zevVector eye, direction, up;
        camera->get_position_direction_up(eye, direction, up);
        const zevVector upward = fromWorld.transform_dir(up);
        const zevVector tangent = normalized(cross(upward, normal));
        normal = normalized(normal);
        const zevVector bitangent = cross(normal, tangent);
        const double scale = float(toWorld.largest_scale_factor());
        zevMatrix basis;
        basis.set_basis(normal, tangent, bitangent);
        basis.scale(1 / scale);
        basis.invert();
        basis.translate(0, 0.5, 0.5);
        projection *= basis;
    } else {
        const zevVector unflipped = normalized(toWorld.transform_normal(ray.hit_norm));
        if (float(unflipped.x) < 1)
            projection.rotate_around_axis(std::acos(float(unflipped.x)), {0, unflipped.z, -unflipped.y});
    }
    layer->projection = projection;
    layer->mapping = zevMaterial_texture::PlacedOnModel;
    layer->shiftU = layer->shiftV = 0;
    emit texturePositionChanged(layer);
    return true;
}

double zevMaterial_manager::moveTextureToObjectCenter(zevMaterial_texture* layer)
{
    zevBox bounds;
    if (!current_ || objectId_ == -1 || !zev_object_from_id(scene(), objectId_) ||
        !context_->sceneModel->objectBounds(objectId_, bounds))
        return 1;
    // The middle of a part is often hidden, by another part in front of it or, in a hollow part, by its own far
    // side, or lies so near a rim that the picture would be cut there: then the texture goes to the middle of the
    // largest patch of the part that the view shows, so that it lies where the user sees it, and on one face of it, not
    // across a rim or a fold.
    context_->sceneModel->applyCommands();
    const auto partAt = [&](int x, int y) -> std::optional<SurfaceSample> {
        zevRT_pick pick;
        if (!context_->sceneModel->pickHit(x, y, pick) || pick.ray->material != current_->material ||
            (pick.object_id != objectId_ && !(pick.ray->object && pick.ray->object->id == objectId_)))
            return std::nullopt;
        const zevRay& ray = *pick.ray;
        return SurfaceSample{ray.hit_pos,
                             normalized(dot(ray.hit_norm, ray.direction) > 0 ? -ray.hit_norm : ray.hit_norm)};
    };
    // Whether a picture shown once, laid onto the surface there as a placement lays it, lies whole on that face of the
    // part in the view: its corners and the middles of its sides. A repeated one covers the face wherever it starts.
    const zevCamera* camera = zev_camera_get(scene());
    const bool shownOnce = layer->mapping == zevMaterial_texture::PlacedOnModel && !layer->wrap;
    const double halfWidth = 0.5 * layer->scaleU * scene().options.texture_scale;
    const double halfHeight = 0.5 * layer->scaleV * scene().options.texture_scale;
    const auto liesWhole = [&](const SurfaceSample& middle, double size = 1) {
        if (!camera || !shownOnce)
            return true;
        zevVector eye, direction, up;
        camera->get_position_direction_up(eye, direction, up);
        const zevVector across = normalized(cross(up, middle.normal)), along = cross(middle.normal, across);
        for (int i = -1; i <= 1; ++i)
            for (int j = -1; j <= 1; ++j) {
                const auto pixel =
                    rasterOf(scene(), middle.point + across * (i * size * halfWidth) + along * (j * size * halfHeight));
                const std::optional<SurfaceSample> there =
                    pixel ? partAt(int(pixel->first), int(pixel->second)) : std::nullopt;
                if (!there || !continues(middle, *there))
                    return false;
            }
        return true;
    };
    const std::optional<PixelGrid> grid = gridOver(scene(), bounds);
    if (!grid)
        return 1;
    if (const std::optional<SurfaceSample> middle = partAt(grid->middle.first, grid->middle.second);
        middle && liesWhole(*middle)) {
        moveTextureToImagePoint(layer, grid->middle.first, grid->middle.second);
        return 1;
    }
    std::vector<std::optional<SurfaceSample>> samples(size_t(grid->columns) * grid->rows);
    for (int row = 0; row < grid->rows; ++row)
        for (int column = 0; column < grid->columns; ++column) {
            const auto [x, y] = grid->pixel(column, row);
            samples[size_t(row) * grid->columns + column] = partAt(x, y);
        }
    const auto pixel = deepestCell(*grid, samples);
    if (!pixel || !moveTextureToImagePoint(layer, pixel->first, pixel->second))
        return 1;
    // Where even the largest patch is narrower than the picture, the picture is made as large as that patch holds,
    // so that it does not come in cut by the rim; one too small to be seen there keeps its size.
    const std::optional<SurfaceSample> middle = partAt(pixel->first, pixel->second);
    if (!middle || liesWhole(*middle))
        return 1;
    constexpr double smallest = 1.0 / 64;
    if (!liesWhole(*middle, smallest))
        return 1;
    double fits = smallest, cut = 1;
    for (int step = 0; step < 12; ++step) {
        const double size = std::sqrt(fits * cut);
        (liesWhole(*middle, size) ? fits : cut) = size;
    }
    layer->scaleU = float(layer->scaleU * fits);
    layer->scaleV = float(layer->scaleV * fits);
    emit texturePositionChanged(layer);
    return fits;
}

double zevMaterial_manager::resetTexturePlacement(zevMaterial_texture* layer)
{
    const zevObject* object = objectId_ == -1 ? nullptr : zev_object_from_id(scene(), objectId_);
    if (!layer || !object)
        return 1;
    double fits = 1;
    layer->projection.make_identity();
    switch (layer->mapping) {
    case zevMaterial_texture::Box:
    case zevMaterial_texture::Spherical:
    case zevMaterial_texture::Cylindrical: {
        // The projection is centred on the model, in the space in which the textures see it.
        zevBox bounds;
        if (!context_->sceneModel->modelBoundsOfObject(objectId_, bounds))
            break;
        const zevVector center = zevTexture_space(object).from_world(bounds.center());
        layer->projection.translate(-center);
        layer->twoSided = true;
        if (layer->mapping == zevMaterial_texture::Spherical) {
            layer->shiftU = layer->shiftV = 0;
            layer->scaleU = layer->scaleV;
        } else {
            layer->shiftU = layer->shiftV = -0.5f;
            if (layer->mapping == zevMaterial_texture::Cylindrical)
                layer->scaleV = float(length(bounds.size()) * cylinderHeightPerDiagonal) * layer->scaleU;
        }
        break;
    }
    case zevMaterial_texture::UvCoordinates:
        layer->shiftU = layer->shiftV = 0;
        fits = moveTextureToObjectCenter(layer);
        break;
    default:
        fits = moveTextureToObjectCenter(layer);
        break;
    }
    updateMaterial();
    api_->wait_for_commands();
    return fits;
}
