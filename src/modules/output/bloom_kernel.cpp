/*
 * Blurs a picture with two Gaussians and adds them up by share. The constructor samples the
 * weights by distance and scales the shares; apply() blurs along the rows, then blurs that result
 * along the columns. Two passes suffice because a round Gaussian is the product of a horizontal
 * and a vertical one, and their cost grows with the radius, not its square.
 */
#include "modules/output/bloom_kernel.h"

#include "core/scene/math/vector.h"

namespace {

// Bounds the length of the weight lists, and with it the work per pixel and the padding of a row.
constexpr float largest_radius = 4096;
// Weights only fall with distance, so dropping the small ones merely shortens the list, and an
// index still equals its distance. The falloff of 256 ends at about 0.28 of the radius.
constexpr float negligible_weight = 1e-9f;

/// Adds to `sum` the blur of the rows that `row_at(offset)` gives for offsets around 0.
template <class Rows>
void add_blurred(std::span<zevColor> sum, std::span<const float> weights, float factor, Rows row_at)
{
    for (int distance = 0; distance < int(weights.size()); ++distance) {
        const zevColor* const before = row_at(-distance);
        const zevColor* const after = row_at(distance);
        // At distance 0 both pointers name the same row, so half the weight keeps the centre from
        // counting twice.
        const float weight = factor * weights[distance] * (distance == 0 ? 0.5f : 1);
        for (size_t x = 0; x < sum.size(); ++x)
            sum[x] += (before[x] + after[x]) * weight;
    }
}

std::vector<zevColor> blur_horizontally(std::span<const zevColor> picture, size_t width, std::span<const float> weights)
{
    // The largest offset is one less than the number of weights, so reads on either side stay
    // within the repeated edge pixels.
    const size_t margin = weights.size();
    std::vector<zevColor> blurred(picture.size(), zevColor(0));
    std::vector<zevColor> padded;
    for (size_t start = 0; start < picture.size(); start += width) {
        const std::span row = picture.subspan(start, width);
        padded.assign(margin, row.front());
        padded.insert(padded.end(), row.begin(), row.end());
        padded.insert(padded.end(), margin, row.back());
        add_blurred({&blurred[start], width}, weights, 1, [&](int offset) { return &padded[margin + offset]; });
    }
    return blurred;
}

} // namespace

zevBloom_kernel::zevBloom_kernel(float radius)
{
    radius = std::min(radius, largest_radius);
    float volume = 0;
    for (Gaussian& gaussian : gaussians_) {
        float area = 0;
        // At a radius of 4.5 the loop runs to distance 5, where the wide Gaussian's weight is
        // halved, as 4.5 - 4 is 0.5.
        for (int distance = 0; distance <= int(std::ceil(radius)); ++distance) {
            const float weight = std::exp(-gaussian.falloff * square(float(distance) / radius));
            area += distance == 0 ? weight : 2 * weight;

            // The outermost sample fades in as the radius grows.
            if (weight > negligible_weight)
                gaussian.weights.push_back(weight * std::min(radius - float(distance - 1), 1.0f));
        }
        // The area is squared because the weights are applied twice, once in each direction.
        volume += gaussian.share * square(area);
    }
    for (Gaussian& gaussian : gaussians_)
        gaussian.share /= volume;
}

std::vector<zevColor> zevBloom_kernel::apply(std::span<const zevColor> picture, int width) const
{
    const int height = int(picture.size() / width);
    std::vector<zevColor> glow(picture.size(), zevColor(0));
    for (const Gaussian& gaussian : gaussians_) {
        const std::vector<zevColor> rows = blur_horizontally(picture, width, gaussian.weights);
        for (int y = 0; y < height; ++y) {
            // The share is applied in this pass only, as the horizontal one uses a factor of 1.
            // Clamping the row repeats the top and bottom rows, as the padding does at the sides.
            add_blurred({&glow[size_t(y) * width], size_t(width)}, gaussian.weights, gaussian.share, [&](int offset) {
                return &rows[size_t(std::clamp(y + offset, 0, height - 1)) * width];
            });
        }
    }
    return glow;
}
