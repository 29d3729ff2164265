#pragma once

#include "engine_api/records/parameter_sets.h"

#include <QString>

class LumContext;

/// One texture layer of a material, or one label on it. A plain value that is copied member by member: the label list
/// holds labels by value, and swapping two labels swaps everything, their texture shaders too.
struct zevMaterial_texture {
    /// The values of the texture parameter "project".
    enum Mapping {
        PlanarX = 0,
        PlanarY = 1,
        PlanarZ = 2,
        UvCoordinates = 3,
        Box = 4,
        Spherical = 5,
        Cylindrical = 6,
        CameraMapping = 7,
        PlacedOnModel = 8,
        Matcap = 9,
        MatcapWithVertexColors = 10,
        MatcapWithTexture = 11,
    };

    /// The texture shader of the layer inside the open material: an image texture, a bump texture or a procedural one.
    zevRT_shader_params_ptr edit;

    /// The last procedural texture that the layer held.
    zevRT_shader_params_ptr proceduralEdit;

    QString file; ///< an image path, or for a procedural texture the name of its shader class
    QString name;
    zevMatrix projection;
    float scaleU = 1, scaleV = 1; ///< always positive: a flip is kept apart
    float shiftU = 0, shiftV = 0;
    float angle = 0; ///< degrees
    float contrast = 1;
    float textureDepth = 1;
    bool wrap = true;
    bool twoSided = true;
    bool flipU = false, flipV = false;
    int mapping = Box;
    float colorScale = 1;
    float bumpScale = 1;
    zevColor labelSpecular{0, 0, 0};
    float labelIor = 1.5f;
    int dpi = 0;
    bool normalMap = false;
    bool enabled = false;
    bool keepAspect = true;
    bool modulate = false;
    int imageWidth = 1, imageHeight = 1;
    int opacityMode = 2;
    bool useDiffuseMapAlpha = false;
    bool sync = true;
    bool procedural = false;
    bool shaderReplaced = false; ///< the next rebuild must install the procedural shader in `edit`

    /// Everything back to its default but `proceduralEdit`.
    void reset();

    /// Takes the image's size from its file, which is not decoded. With `fitAspect`, or when the layer had no file, the
    /// scales become 1 and height / width. It leaves `enabled` alone.
    void setFile(const QString& path, LumContext* context, bool fitAspect);

    bool isProcedural() const { return procedural; }

    /// Laid onto the model but never placed on it, so that it shows nowhere until a click places it.
    bool unplaced() const { return mapping == PlacedOnModel && projection.is_identity(); }

    /// Procedural textures stand where an image path would as "procedural:" and their shader class.
    static bool isProceduralPath(const QString& path) { return path.contains(QLatin1String("procedural:")); }
};

/// The size of a picture, read from as little of the file as its format allows; empty when it cannot be read.
QSize lumImageFileSize(const QString& path, LumContext* context);
