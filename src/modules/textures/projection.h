#pragma once

#include "core/raytrace/ray.h"
#include "core/scene/hierarchy/texture_space.h"

/// The values of the parameter "project".
enum class Mapping : int {
    PlanarX,
    PlanarY,
    PlanarZ,
    Uv,
    Box,
    Spherical,
    Cylindrical,
    Camera,
    Placed, ///< planar, on a picked point of the model
    Matcap,
    MatcapWithVertexColours,
    MatcapWithTexture,
};

/// The raw texture coordinate of a hit, before shift, scale and rotation, and how it changes around the hit.
/// Seen from the side that a projection faces, u runs to the right and v upwards.
class Projection {
public:
    /// In doubles, so that small steps can be measured far from the origin.
    struct Coordinate {
        double u, v;
    };

    /// `placement` takes the model's own space to that of the projection.
    Projection(zevRay& hit, Mapping mapping, const zevMatrix& placement);

    Coordinate coordinate() const { return coordinate_; }

    /// Its change with one pixel along the image's x and y.
    std::pair<Coordinate, Coordinate> footprint() const;

    /// Its change for each unit of length along two tangents.
    std::pair<Coordinate, Coordinate> slopes(const zevVector& first, const zevVector& second) const;

    /// Whether the side that is seen faces the projection; for a mapping that wraps the model, the outside.
    bool faces_viewer() const;

    /// A placed projection that was never placed, whose placement is the identity: it would lay the picture across
    /// the plane through the model's origin, where nobody put it, so it shows nowhere.
    bool unplaced() const { return mapping_ == Mapping::Placed && placement_.is_identity(); }

    /// Whether a placed projection reaches the hit: within `depth` of its plane (0 is no limit), on a face that turns
    /// no further from it than `steepest_placed_face`, and not on the outside of a face that turns away from it, such
    /// as the far side of a closed part, where the picture would read mirrored through the part. The inner side of a
    /// face that it reaches is left to `faces_viewer`. Other mappings reach every hit.
    bool reaches(double depth) const;

    /// The cosine of the largest angle between a face and the plane of a placed projection that still takes the
    /// picture: beyond 60 degrees it would be stretched to more than twice its size, into streaks across the ends
    /// and rounded edges of a part.
    static constexpr double steepest_placed_face = 0.5;

private:
    zevVector direction_in_space(const zevVector& world) const;
    Coordinate at(const zevVector& offset) const;
    Coordinate change_over(const zevVector& offset) const;
    Coordinate in_picture(const zevVector& world) const;
    Coordinate on_matcap() const;

    zevRay& hit_;
    Mapping mapping_;
    const zevMatrix& placement_;
    zevTexture_space model_;
    zevVector point_;
    zevVector normal_; ///< of the side that is seen
    /// Of a placed projection: the cosine of the angle between the side that is seen and the side on which the
    /// projection was placed, measured in world space so that a part scaled unevenly keeps its angles.
    double facing_ = 1;
    Coordinate coordinate_;
};
