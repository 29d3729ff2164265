#pragma once

#include "core/scene/math/sampling.h"
#include "modules/util/environment/light_table.h"
#include "modules/util/environment/parameters.h"

#include <memory>
#include <optional>

/// The environment image as a light at infinity, in world space: turned and scaled as the parameters say.
class Sky {
public:
    using Sample = Light_table::Sample;
    using Draws = Light_table::Draws;

    /// Builds the tables anew only when the image or its gamma has changed.
    void update(zevScene& scene, const Environment_parameters& parameters);

    /// The next `update` reads the file again, or takes up pixels that were changed in memory.
    void discard_file(zevScene& scene);
    void discard_tables() { table_.reset(); }

    void release(zevScene& scene) { image_.load(scene, {}); }

    zevColor radiance(const zevVectorf& direction) const
    {
        return panorama_->radiance(axes_.to_local(direction)) * brightness_;
    }

    Sample sample(zevVector2f point) const { return to_world(table_->sample(point)); }
    float density(const zevVectorf& direction) const { return table_->density(axes_.to_local(direction)); }

    Sample sample(const zevVectorf& normal, zevVector2f point) const
    {
        return to_world(table_->sample(axes_.to_local(normal), point));
    }

    /// As the light table's, for a normal in world space.
    Draws plan(const zevVectorf& normal, int count) const { return table_->plan(axes_.to_local(normal), count); }

    /// As `Light_table::sample` with several points.
    void sample(const Draws& draws, std::span<const zevVector2f> points, std::span<Sample> samples) const
    {
        table_->sample(draws, points, samples);
        for (Sample& sample : samples)
            sample = to_world(sample);
    }

    /// The texel of a direction, and its density among the plan's draws.
    Sample look_up(const Draws& draws, const zevVectorf& direction) const
    {
        return to_world(table_->look_up(draws, axes_.to_local(direction)));
    }

    zevColor filtered_irradiance(const zevVectorf& normal) const
    {
        return table_->filtered_irradiance(axes_.to_local(normal)) * brightness_;
    }

    zevColor irradiance_on_ground() const { return irradiance_on_ground_; }
    zevColor total() const { return table_->total() * brightness_; }

private:
    Sample to_world(const Sample& sample) const
    {
        return {axes_.to_world(sample.direction), sample.radiance * brightness_, sample.density};
    }

    Held_image image_{"environment"};
    float gamma_ = 1;
    std::optional<Panorama> panorama_;
    std::unique_ptr<Light_table> table_;
    zevFramef axes_;
    float brightness_ = 1;
    zevColor irradiance_on_ground_;
};
