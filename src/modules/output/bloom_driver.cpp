// "zev_bloom": the view's bloom and vignetting for a final render. It writes no file. It goes before the other drivers
// and, when the images are saved, first hands them the whole picture again with the effects applied.

#include "core/scene/module_class.h"
#include "core/scene/platform/linked_range.h"
#include "modules/output/bloom_kernel.h"
#include "modules/output/drivers.h"
#include "modules/output/frame_store.h"

namespace {

// output_block() gathers blocks in frame_ and widens rendered_ around them. save_images() copies
// that rectangle, changes its colour and passes it on, and end() frees the store.
class Bloom_driver final : public zevOutput_driver {
public:
    // save_images() reaches only the drivers linked behind this one, so its place in the list
    // matters.
    static constexpr uint16_t installer_flags = zevInstaller::FirstOutput;

    ZEV_PARAMETERS(Bloom_driver,
                   (float, radius, "radius", 4, "Reach of the glow, in pixels"),
                   (float, intensity, "intensity", 0.5f, "Strength of the glow"),
                   (float, vignetting_intensity, "vignetting_intensity", 0, "How much the corners are darkened"))

    bool init(zevScene& scene, int width, int height, const char*, int first_element, float, int elements) override
    {
        first_element_ = first_element;
        // The rectangle starts inside out, so that the first block sets all its sides. If none
        // comes, save_images() still finds x1 <= x0 and has nothing to do.
        rendered_ = {.x0 = width, .y0 = height, .x1 = 0, .y1 = 0};

        // The drivers behind this one need every element again, not only the colour.
        const int all_elements = scene.options.element_count;
        // A colour takes three elements, so an output with fewer is refused.
        return elements >= 3 && frame_.reset(width, height, all_elements, 0, all_elements);
    }

    void output_block(const zevImage_block* block) override
    {
        frame_.put(*block);
        // In an image 100 wide, blocks covering x from 32 to 64 and then 0 to 32 move x0 from 100
        // to 32 to 0, and x1 from 0 to 64, where it stays. Clipping to the image keeps the later
        // copy inside frame_.
        rendered_ = {.x0 = std::clamp(block->x, 0, rendered_.x0),
                     .y0 = std::clamp(block->y, 0, rendered_.y0),
                     .x1 = std::max(std::min(block->x + block->width, frame_.width()), rendered_.x1),
                     .y1 = std::max(std::min(block->y + block->height, frame_.height()), rendered_.y1)};
    }

    bool save_images() override
    {
        if (frame_.is_empty() || rendered_.x1 <= rendered_.x0 || rendered_.y1 <= rendered_.y0)
            return true;
        try {
            // The effects go into a copy, so frame_ keeps the rendered values and another save
            // would not apply them twice.
            const zevBlock<zevImage_block> block = copy_rendered_part();
            apply_effects(*block);
            for (zevOutput_driver& driver : zev_linked(next))
                driver.output_block_again(block.get());
            return true;
        } catch (const std::bad_alloc&) {
            zev_error("Not enough memory for the bloom effect\n");
            return false;
        }
    }

    void end(zevScene&) override { frame_.release(); }

private:
    zevBlock<zevImage_block> copy_rendered_part() const
    {
        const auto [x0, y0, x1, y1] = rendered_;
        // The header and its pixels share one allocation, so the size must be known before the
        // header is constructed in place.
        const size_t bytes = zevImage_block::bytes(x1 - x0, y1 - y0, frame_.channels());
        void* const memory = zev_malloc2(bytes, zevMEMORY_RENDER_BUFFER);
        if (!memory)
            throw std::bad_alloc();

        zevBlock<zevImage_block> block(new (memory) zevImage_block{x0, y0, x1 - x0, y1 - y0});
        float* elements = block->pixels();
        // Rows are copied singly because the rectangle may be narrower than the frame. std::copy_n
        // returns the end of what it wrote, which is where the next row begins.
        for (int y = y0; y < y1; ++y)
            elements = std::copy_n(frame_.pixel(x0, y), size_t(block->width) * frame_.channels(), elements);
        return block;
    }

    void apply_effects(zevImage_block& block) const
    {
        // A pixel holds all its elements, of which the colour is three from first_element_ on. The
        // others pass through unchanged.
        const auto colour_at = [&](size_t index) {
            return block.pixels() + index * frame_.channels() + first_element_;
        };

        // One bad sample must not spread over its neighbourhood.
        std::vector<zevColor> picture(size_t(block.width) * block.height);
        for (size_t index = 0; index < picture.size(); ++index) {
            const zevColor colour = zevColor::load(colour_at(index));
            picture[index] = colour.is_finite() ? colour : zevColor(0);
        }

        // Without a glow the picture stands in for it, so the mix below changes nothing and only
        // the vignetting acts. This also keeps a radius of 0 from the kernel, which divides by it.
        const bool glows = radius > 0 && intensity > 0;
        const std::vector<zevColor> glow = glows ? zevBloom_kernel(radius).apply(picture, block.width) : picture;
        size_t index = 0;
        for (int y = block.y; y < block.y + block.height; ++y) {
            // An intensity of 0.5 mixes three quarters of the picture with one quarter of the
            // glow. While index counts within the block, x and y are positions in the whole image,
            // so a rendered region is darkened as it would be in the full picture.
            for (int x = block.x; x < block.x + block.width; ++x, ++index)
                (mix(picture[index], glow[index], intensity / 2) * vignette(x, y)).store(colour_at(index));
        }
    }

    /// The share of its light that a pixel keeps.
    float vignette(int x, int y) const
    {
        // Put this way round, the test also returns 1 for NaN.
        if (!(vignetting_intensity > 0))
            return 1;
        const auto off_centre = [](int index, int size) {
            const float distance = 1.7f * std::abs((float(index) + 0.5f) / float(size) - 0.5f);
            return square(square(distance)) * distance;
        };
        // Each term is a fifth power, so the middle stays nearly untouched. Close to a corner both
        // distances approach 0.85 and the root 0.94, which at an intensity of 1 leaves about 0.06
        // of the light; in the middle of a side about a third remains.
        const float darkening = std::sqrt(off_centre(x, frame_.width()) + off_centre(y, frame_.height()));
        return std::max(0.0f, 1 - darkening * vignetting_intensity);
    }

    zevFrame_store frame_;
    zevOptions::Region rendered_; ///< Bounds the blocks so far: less than the picture when a region is rendered.
    int first_element_ = 0;
};

} // namespace

void zev_install_bloom_driver(zevScene& scene)
{
    zev_install_output<Bloom_driver>(scene, "zev_bloom");
}
