#pragma once

#include "core/raytrace/globillum/context.h"
#include "core/raytrace/globillum/record_octree.h"
#include "core/scene/math/color.h"

#include <deque>
#include <string_view>

struct zevRay;

/// The indirect light at one point, and how it changes nearby. It is also the record of the ambient file.
/// Arrays of three hold one entry for each colour channel.
struct zevAmbient_record {
    float weight;  ///< of the ray that it was made for
    int32_t level; ///< that ray's diffuse level
    float lookup_radius;
    float inverse_radius;
    zevVectorf position;
    zevVectorf geometric_normal, shading_normal;
    zevVectorf translational_gradient[3];
    zevVectorf rotational_gradient[3];
    zevColor value;
    zevColor angle_coefficient;        ///< is added for each squared radian between the normals
    zevVectorf principal_direction[3]; ///< its product with a normal scales the value
    float file_marker;                 ///< negative when the record came from the file, so that it is not saved again
};

static_assert(sizeof(zevAmbient_record) == 188 && std::is_trivial_v<zevAmbient_record>);

/// Irradiance records, interpolated where they are close enough (Ward, Rubinstein and Clear, 1988). All render threads
/// look up and insert at once, and lookups take no lock; `load` and `save` run while none renders.
class zevAmbient_cache {
public:
    explicit zevAmbient_cache(const zevScene& scene);

    /// A record outside the scene's surroundings is never found.
    void insert(const zevAmbient_record& record, float accuracy);

    /// False when fewer than `minimum_count` records reach the ray's hit.
    bool lookup(zevColor& result, zevRay& ray, const zevGI_context& context, float accuracy, int minimum_count) const;

    /// Reads the records of frame 0 and of the nearest earlier and later frames from the options' ambient file.
    bool load(const zevScene& scene, float accuracy);

    /// Writes the new records, as the options' file mode says.
    void save(const zevScene& scene) const;

    /// In the order of their making. Only while no thread inserts.
    const std::deque<zevAmbient_record>& records() const { return records_; }

private:
    /// Diffuse levels have separate lists; the last also serves those beyond it.
    static constexpr int levels = 3;

    void load_block(std::string_view block, float accuracy);

    const zevBoxf bounds_;
    const bool has_file_;
    bool loaded_ = false;
    std::mutex records_mutex_;
    std::deque<zevAmbient_record> records_;
    zevRecord_octree<zevAmbient_record, levels> octree_;
};
