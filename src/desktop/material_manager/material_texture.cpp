/*
 * Carries a texture layer's values between the plain layer record and the parameter set of its
 * shader. Reading looks at the shader's definition first: one that is neither an image nor a bump
 * kind is taken as procedural, and the layer then keeps that shader's class name where an image
 * path would stand. Writing branches on the flag that reading set, so a layer must go back to the
 * kind of shader it was read from. Image and bump textures share one pair of helpers, and colour
 * textures add their own parameters on top.
 */
#include "desktop/material_manager/material_texture.h"

#include "core/scene/image/image.h"
#include "core/scene/image/image_db.h"
#include "core/scene/platform/files.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/material_manager/layer_parameters.h"
#include "engine_api/api.h"

#include <QFileInfo>
#include <QImageReader>

#include <mutex>

void zevMaterial_texture::reset()
{
    // The assignment below replaces every member, so the pointer has to be moved out first and put
    // back afterwards.
    zevRT_shader_params_ptr keptProcedural = std::move(proceduralEdit);
    *this = zevMaterial_texture();
    proceduralEdit = std::move(keptProcedural);
}

QSize lumImageFileSize(const QString& path, LumContext* context)
{
    QString found = path;
    if (!QFileInfo::exists(found)) {
        // The search runs only when the path does not exist as given. If it finds nothing, the
        // original path goes on to the readers, and their failure gives the empty size.
        if (const std::optional<std::string> searched = zev_fpath(path.toUtf8().constData()))
            found = QString::fromStdString(*searched);
    }

    // Qt reads the size from the header; the core decodes the formats that Qt does not know.
    QImageReader reader(found);
    if (const QSize size = reader.size(); size.isValid() && !size.isEmpty())
        return size;
    // Without a context, a renderer or a scene, only the formats that Qt can measure give a size.
    zevRT_api* api = context && context->renderContext ? context->renderContext->api : nullptr;
    zevScene* scene = api ? api->scene() : nullptr;
    if (!scene)
        return {};
    // The lock is held until the function returns, so it covers both the loading and the freeing
    // of the image.
    const std::scoped_lock lock(*api);
    const zevImage* image = zev_image_load(*scene, found.toUtf8().constData(), true);
    if (!image)
        return {};
    // The size is copied out before the image is freed, because the pointer must not be used after
    // that.
    const QSize size(image->width(), image->height());
    zev_image_free(*scene, image);
    return size;
}

void zevMaterial_texture::setFile(const QString& path, LumContext* context, bool fitAspect)
{
    // This has to be asked before `file` is overwritten at the end.
    const bool hadFile = !file.isEmpty();
    const QSize size = lumImageFileSize(path, context);
    // An unreadable picture counts as 1 x 1, so the stored sizes are never zero and can be divided
    // by.
    imageWidth = size.isEmpty() ? 1 : size.width();
    imageHeight = size.isEmpty() ? 1 : size.height();
    if (size.isEmpty()) {
        scaleU = scaleV = 1;
    } else if (fitAspect || !hadFile) {
        // A picture of 2000 x 1000 gets the scales 1 and 0.5. When one file replaces another
        // without `fitAspect`, the scales stay as they were.
        scaleU = 1;
        scaleV = float(imageHeight) / float(imageWidth);
        keepAspect = true;
    }
    file = path;
}

namespace zevLayer_parameters {

namespace {

// The shader keeps a flip as the sign of the scale: a stored -2 becomes scale 2 with the flip set.
// A missing parameter leaves both members untouched. writeImage puts the sign back.
void readScale(zevRT_shader_params& texture, const char* name, float& scale, bool& flip)
{
    if (const float* stored = texture.value_of<float>(name)) {
        flip = *stored < 0;
        scale = std::abs(*stored);
    }
}

/// Calls `field` with the name and the layer's member of each parameter that the layer keeps as the shader has it, so
/// that reading and writing name the same ones: those of the placement, which image and bump textures share, and
/// with `color` those that only image colour textures have.
void forEachPlainField(auto& layer, bool color, auto field)
{
    // The layer's type is left open so that readImage can pass one it changes and writeImage a
    // const one.
    field("shift_u", layer.shiftU);
    field("shift_v", layer.shiftV);
    field("angle", layer.angle);
    field("wrap", layer.wrap);
    field("dpi", layer.dpi);
    field("project", layer.mapping);
    field("transform_obj_to_uv", layer.projection);
    if (!color)
        return;
    field("two_sided", layer.twoSided);
    field("modulate", layer.modulate);
    field("color_scale", layer.colorScale);
    field("texture_depth", layer.textureDepth);
    field("contrast", layer.contrast);
}

/// The picture, placement and, with `color`, the colour parameters of an image or bump texture.
void readImage(zevMaterial_texture& layer, zevRT_shader_params& texture, bool color)
{
    // An absent parameter leaves file and `enabled` alone, while an empty path switches the layer
    // off.
    if (const std::string* path = texture.value_of<std::string>("texture")) {
        layer.file = QString::fromStdString(*path);
        layer.enabled = !path->empty();
    }
    readScale(texture, "scale_u", layer.scaleU, layer.flipU);
    readScale(texture, "scale_v", layer.scaleV, layer.flipV);
    forEachPlainField(layer, color, [&](const char* name, auto& member) { read(texture, name, member); });
    // Kept out of the shared list because only writeColorTexture writes it.
    read(texture, "sync", layer.sync);
}

void writeImage(const zevMaterial_texture& layer, zevRT_shader_params& texture, bool color)
{
    write(texture, "texture", std::string(layer.file.toUtf8().constData()));
    write(texture, "scale_u", layer.flipU ? -layer.scaleU : layer.scaleU);
    write(texture, "scale_v", layer.flipV ? -layer.scaleV : layer.scaleV);
    forEachPlainField(layer, color, [&](const char* name, const auto& member) { write(texture, name, member); });
}

} // namespace

bool isImageTexture(const zevRT_shader_params& texture)
{
    return texture.definition == rgbTexture || texture.definition == rgbaTexture;
}

bool isBumpTexture(const zevRT_shader_params& texture)
{
    return texture.definition == heightTexture || texture.definition == normalTexture;
}

void readProcedural(zevMaterial_texture& layer, const zevRT_shader_params_ptr& texture)
{
    layer.edit = texture;
    // Both pointers refer to the same shader; the one in `proceduralEdit` is what survives a later
    // reset().
    layer.enabled = layer.procedural = true;
    layer.file = layer.name = QString::fromStdString(texture->definition);
    layer.proceduralEdit = texture;
    read(*texture, "transform_obj_to_uv", layer.projection);
}

// Nothing here sets `procedural` back to false, so a layer that held a procedural texture must be
// reset before an image texture is read into it.
void readColorTexture(zevMaterial_texture& layer, const zevRT_shader_params_ptr& texture)
{
    layer.edit = texture;
    if (!isImageTexture(*texture))
        return readProcedural(layer, texture);
    readImage(layer, *texture, true);
    // This comes after readImage, which derives `enabled` from the path: where the shader has the
    // flag, the flag decides.
    if (const bool* disabled = texture->value_of<bool>("disabled"))
        layer.enabled = !*disabled;
}

void readBumpTexture(zevMaterial_texture& layer, const zevRT_shader_params_ptr& texture)
{
    layer.edit = texture;
    if (!isBumpTexture(*texture))
        return readProcedural(layer, texture);
    // The kind of bump comes from the definition alone, which is why writeBumpTexture has no
    // parameter for it.
    layer.normalMap = texture->definition == normalTexture;
    readImage(layer, *texture, false);
    read(*texture, "bump_scale", layer.bumpScale);
}

void writeColorTexture(const zevMaterial_texture& layer, zevRT_shader_params& texture, const zevColor& color)
{
    if (layer.procedural) {
        write(texture, "transform_obj_to_uv", layer.projection);
        if (layer.modulate)
            write(texture, "color1", color);
        // Stopping here keeps the shader class name in `file` from being written as an image path.
        return;
    }
    writeImage(layer, texture, true);
    write(texture, "sync", layer.sync);
    write(texture, "disabled", !layer.enabled);
    // The colour is tried with three components first; if that write reports failure, it is tried
    // with a fourth component of 0.
    if (!write(texture, "default_color", color))
        write(texture, "default_color", zevColor_rgba{color, 0});
}

void writeBumpTexture(const zevMaterial_texture& layer, zevRT_shader_params& texture)
{
    if (layer.procedural) {
        write(texture, "transform_obj_to_uv", layer.projection);
        return;
    }
    writeImage(layer, texture, false);
    write(texture, "bump_scale", layer.bumpScale);
}

} // namespace zevLayer_parameters
