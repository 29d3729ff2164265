/*
 * Estimates the light arriving over the hemisphere above a hit and condenses it into an ambient
 * record. One ray goes through each stratum first, then a heap hands further rays to the strata
 * with the highest estimated variance. The strata are averaged into the caller's grid, and the
 * principal directions are derived from that grid, so the steps must run in this order. All rays
 * reuse one diffuse child, whose results must be read before the next ray is traced.
 */
#include "core/raytrace/globillum/hemisphere_sampler.h"

#include "core/raytrace/globillum/diffuse_bounce.h"

#include <numeric>
#include <utility>

namespace {

constexpr double surface_offset = 1e-5;
constexpr float distance_bias = 0.001f;
constexpr int most_useful_samples = 16;
constexpr int jitter_points = 2048;

float luminance(const zevColor& colour)
{
    // The weights add up to 1, so a grey keeps its value.
    return 0.3f * colour.r + 0.5f * colour.g + 0.2f * colour.b;
}

// Wraps negative values too: -0.2 becomes 0.8, which the shifted jitter in `resample` relies on.
float fraction(float value)
{
    return value - std::floor(value);
}

/// Where in its cell a stratum's sample of that number lies. Every run from the start is well spread.
zevVector2f jitter_point(int number)
{
    constexpr zevVector2f first[] = {{0.5f, 0.5f},           {0.870171f, 0.980228f}, {0.000648f, 0.450589f},
                                     {0.364474f, 0.000527f}, {0.094034f, 0.745307f}, {0.67473f, 0.230005f},
                                     {0.597895f, 0.812235f}, {0.095789f, 0.152056f}};
    return number < std::ssize(first) ? first[number] : zev_sobol_point(number, 0);
}

/// A linear congruential generator of 31 bits.
class Congruential {
public:
    explicit Congruential(uint32_t seed) : state_(seed) {}

    float next()
    {
        // The mask makes the state wrap at 2^31. A float cannot hold all 31 bits, so the largest
        // states round up and the result can be exactly 1.
        state_ = (state_ * 1103515245u + 12345u) & 0x7fffffffu;
        return float(state_) * 0x1p-31f;
    }

private:
    uint32_t state_;
};

// Running sums over `count` rays. A ray that brings nothing raises only the count, and so pulls
// the averages down.
struct Stratum {
    zevColor radiance_sum;
    float inverse_hit_distance_sum, inverse_path_distance_sum;
    int count;
    float variance;
    zevVector2f first_position; ///< squared sine, and share of the full turn
};

// Lives for one call and keeps references to the ray, context and grid, which must outlive it.
class Adaptive_sampler {
public:
    Adaptive_sampler(zevRay& ray, const zevGI_context& context, const zevStratum_grid& grid)
        : ray_(ray), context_(context), grid_(grid), frame_(ray.make_tangent_frame(ray.object_normal)), bounce_(ray),
          strata_(*ray.thread, grid.cells.size())
    {
        // A hundredth of a pixel's width at the hit's distance from the eye: 100 units away with a
        // pixel tangent of 0.001, that is 0.001. Close to the eye the minimum of 2e-5 takes over,
        // so even with the side's 1e-5 subtracted the origin still moves along the normal.
        const double lift = length(ray.hit_pos - context.eye) * context.pixel_tangent * 0.01;
        const double side = ray.has(zevRay::GathersFromBehind) ? -1 : 1;
        bounce_->origin += frame_.n * (std::max(lift, 2 * surface_offset) + side * surface_offset);
        bounce_->epsilon = 0;

        // An important hit gets its bounces however many mirrors lie between it and the eye.
        if (ray.pweight > 0.1f)
            bounce_->level = ray.diffuse_level + 1;
    }

    /// What the surface itself sends up, and so what tilting the normal brings into view.
    zevColor radiance_of_surface() { return bounce_.radiance(-frame_.n).value_or(zevColor{}); }

    void sample_strata()
    {
        // The seed depends on just the pixel and the ray's level, so the pattern repeats from run
        // to run whatever was traced before. Unsigned arithmetic lets the products wrap.
        const uint32_t x = ray_.thread->pixel_x, y = ray_.thread->pixel_y;
        const uint32_t seed = 137 * ray_.level + 1023 * x + 239177 * y + 17 * x * y + 61 * y * y;
        // Drawn from a generator of its own, so that it takes no number from the sequence that
        // places the samples.
        const float turn = Congruential(seed + 10210212).next();
        Congruential random(seed);
        random.next();

        for (int ring = 0; ring < grid_.rings; ++ring) {
            // Neighbouring rings are half a sector out of step: a turn of 0.1 gives 0.85 in even
            // rings and 0.35 in odd ones.
            const float offset = fraction(turn + (ring % 2 ? 0.25f : 0.75f));
            for (int sector = 0; sector < grid_.sectors; ++sector) {
                Stratum& stratum = strata_[grid_.index(ring, sector)];
                // Across the ring the sample stays in the middle half of its cell, from 0.25 to
                // 0.75. The assignment also zeroes the sums and the count, which `add_sample` then
                // builds on.
                stratum = {.first_position = position(ring, sector, {0.25f + random.next() / 2, offset})};
                add_sample(stratum, stratum.first_position);
            }
        }
    }

    void refine()
    {
        // A base of 1000 and a total of 1500 leave 500 extra rays; one diffuse bounce halves them
        // to 250, and a weight of 0.5 leaves a budget of 125. With refinement off the total is 0,
        // the difference is negative and the method returns. The clamp keeps the shift within the
        // width of an int.
        const int extra = (context_.refinement_total - context_.base_samples) >> std::clamp(ray_.diffuse_level, 0, 30);
        const int budget = int(float(extra) * std::min(ray_.pweight, 1e3f));
        if (budget < 2)
            return;

        const float mean_luminance = estimate_variances();
        const float threshold = context_.variance_threshold;
        // A mean of 0.5, a threshold of 0.1 and a weight of 1 give 0.25 * 0.01 = 0.0025. Without a
        // threshold the factor is so large that, unless the mean is nearly black, no free samples
        // are taken.
        const float limit = square(mean_luminance) * (threshold > 0 ? square(threshold) / ray_.pweight : 1e20f);

        const zevScratch<int> heap(*ray_.thread, strata_.size());
        const auto variance = [this](int index) { return strata_[index].variance; };
        std::iota(heap.begin(), heap.end(), 0);
        std::ranges::make_heap(heap, {}, variance);
        // The budget is the least number of rays. While the worst variance exceeds the limit, up
        // to twice the budget is free: a budget of 100 ends after 100 rays if the limit always
        // holds, and after 201 if it never does.
        for (int taken = 1, free_samples = 2 * budget;; ++taken) {
            std::ranges::pop_heap(heap, {}, variance);
            // `pop_heap` has moved the worst stratum to the back, outside the heap. Its variance
            // may change only there, since a key altered inside would break the heap's order.
            resample(heap.back());
            std::ranges::push_heap(heap, {}, variance);
            if (variance(heap.front()) > limit && free_samples > 0)
                --free_samples;
            else if (taken >= budget)
                return;
        }
    }

    /// Fills the grid and the record's value, and returns the harmonic mean distance.
    float average(zevAmbient_record& record) const
    {
        zevColor radiance{};
        float inverse_distance = 0;
        for (size_t i = 0; i < strata_.size(); ++i) {
            const Stratum& stratum = strata_[i];
            // Never divides by 0, as `sample_strata` gave each stratum a ray. Strata then count
            // equally however many rays refined them, which is right because the cells have equal
            // projected area.
            const float share = 1 / float(stratum.count);
            grid_.cells[i] = {stratum.radiance_sum * share, stratum.inverse_path_distance_sum * share};
            radiance += grid_.cells[i].radiance;
            inverse_distance += stratum.inverse_hit_distance_sum * share;
        }
        record.value = radiance / float(strata_.size());
        // Hits at distances 2 and 4 in two cells give 2 / (0.5 + 0.25), about 2.67. Cells without
        // a hit add 0 to the divisor and so act as infinitely far.
        return inverse_distance > 0 ? float(strata_.size()) / inverse_distance : 0;
    }

    /// Each is scaled so that its product with the normal is 1.
    void find_principal_directions(zevAmbient_record& record) const
    {
        zevVector sums[3]{};
        for (int ring = 0; ring < grid_.rings; ++ring) {
            for (int sector = 0; sector < grid_.sectors; ++sector) {
                const zevVector2f centre = position(ring, sector, {0.5f, 0.5f});
                // The factor is the tangent of the polar angle, so light near the horizon weighs
                // more. With two rings the centres are 0.25 and 0.75 and the factors about 0.58
                // and 1.73. A centre never reaches 1, so the divisor stays positive.
                const zevVector scaled = direction(centre) * std::sqrt(centre.x / (1 - centre.x));
                for (int channel = 0; channel < 3; ++channel)
                    sums[channel] += scaled * grid_.at(ring, sector).radiance[channel];
            }
        }
        for (int channel = 0; channel < 3; ++channel) {
            const zevVector unit = normalized(sums[channel]);
            // A channel without light has no direction of its own and takes the normal.
            const bool is_dark = unit == zevVector{};
            // The small term keeps the quotient finite when the direction lies in the surface.
            record.principal_direction[channel] =
                zevVectorf(is_dark ? frame_.n : unit / (std::abs(dot(unit, frame_.n)) + 0.001));
        }
    }

private:
    zevVector2f position(int ring, int sector, zevVector2f within) const
    {
        // Cell (1, 3) of 4 rings and 8 sectors has its centre at 1.5 / 4 = 0.375 and 3.5 / 8 =
        // 0.4375.
        return {(float(ring) + within.x) / float(grid_.rings), (float(sector) + within.y) / float(grid_.sectors)};
    }

    zevVector direction(zevVector2f position) const
    {
        // The first coordinate is the squared sine, so equal steps of it cover equal projected
        // area and no cosine weight is needed when averaging.
        const float sine = std::sqrt(position.x);
        const float angle = 2 * zevPI * position.y;
        const float cosine = std::sqrt(std::max(0.0f, 1 - position.x));
        return frame_.to_world({sine * std::cos(angle), sine * std::sin(angle), cosine});
    }

    std::optional<zevColor> add_sample(Stratum& stratum, zevVector2f position)
    {
        // Counted before the outcome is known: a ray that finds nothing, or a light, enters the
        // mean as black.
        ++stratum.count;
        const std::optional<zevColor> radiance = bounce_.radiance(ray_.kept_above_surface(direction(position)));
        if (radiance) {
            stratum.radiance_sum += *radiance;
            stratum.inverse_hit_distance_sum += 1 / (float(bounce_->distance) + distance_bias);
            stratum.inverse_path_distance_sum += 1 / (ray_.thread->diffuse_distance + distance_bias);
        }
        return radiance;
    }

    /// From the contrast of each stratum's one sample with its neighbours'. Returns the mean luminance.
    float estimate_variances()
    {
        const auto brightness = [&](int ring, int sector) {
            return luminance(strata_[grid_.index(ring, sector)].radiance_sum);
        };
        const int last = grid_.rings - 1;
        float sum = 0;
        for (int ring = 0; ring <= last; ++ring) {
            for (int sector = 0; sector < grid_.sectors; ++sector) {
                const float own = brightness(ring, sector);
                // At the first and last ring the missing neighbour is replaced by the stratum
                // itself and adds no contrast. Sectors wrap around in `index`.
                const float contrast = square(own - brightness(std::max(ring - 1, 0), sector)) +
                                       square(own - brightness(std::min(ring + 1, last), sector)) +
                                       square(own - brightness(ring, sector - 1)) +
                                       square(own - brightness(ring, sector + 1));
                strata_[grid_.index(ring, sector)].variance = contrast / (ring == 0 || ring == last ? 4 : 3);
                sum += own;
            }
        }
        return sum / float(strata_.size());
    }

    void resample(int index)
    {
        Stratum& stratum = strata_[index];
        // The count and mean are those before the new ray, and must be read before `add_sample`
        // changes them.
        const int count = stratum.count;
        const float mean = luminance(stratum.radiance_sum) / float(count);

        const zevVector2f jitter = count < jitter_points ? jitter_point(count) : ray_.sampler().next_2d();
        // All strata use the same jitter sequence, so each shifts it by its own first position. A
        // jitter of 0.87 with a first position of 0.8 gives 1.17, which wraps to 0.17 and stays in
        // the cell.
        const zevVector2f shifted = jitter + stratum.first_position - zevVector2f{0.5f, 0.5f};
        const std::optional<zevColor> radiance =
            add_sample(stratum, position(index / grid_.sectors, index % grid_.sectors,
                                         {fraction(shifted.x), fraction(shifted.y)}));

        const float deviation = radiance ? luminance(*radiance) - mean : 0;
        // One earlier ray with variance 0.4 and a deviation of 0.2 give (0.04 + 0.4) / 4 = 0.11.
        // The estimate usually shrinks with each ray, which lets other strata reach the top of the
        // heap.
        stratum.variance = (square(deviation) + square(float(count)) * stratum.variance) / square(float(count + 1));
        if (radiance && stratum.count > most_useful_samples)
            stratum.variance = 0;
    }

    zevRay& ray_;
    const zevGI_context& context_;
    const zevStratum_grid& grid_;
    const zevFrame frame_;
    const zevDiffuse_bounce bounce_;
    const zevScratch<Stratum> strata_;
};

} // namespace

float zev_sample_hemisphere(zevRay& ray, const zevGI_context& context, const zevStratum_grid& grid,
                            zevAmbient_record& record)
{
    // The children are traced under a weight of half the ray's `pweight`. It is set before the
    // sampler builds its bounce from the ray, and the old weight is put back at the end.
    const float weight = std::exchange(ray.weight, ray.pweight / 2);
    record.weight = ray.pweight;

    Adaptive_sampler sampler(ray, context, grid);
    record.angle_coefficient = sampler.radiance_of_surface();
    sampler.sample_strata();
    sampler.refine();
    const float mean_distance = sampler.average(record);
    sampler.find_principal_directions(record);

    ray.weight = weight;
    return mean_distance;
}
