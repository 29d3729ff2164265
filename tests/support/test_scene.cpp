/*
 * Drives the core's render facade from a test and catches the picture in memory. Scene text goes
 * to a numbered file in the scene's folder, is parsed by the facade and then set up. Rendering
 * adds an output whose driver copies finished blocks into a TestImage, which is returned once the
 * outputs are closed. Facade failures in the constructors and in `render` are reported together
 * with the recorded messages.
 */
#include "support/test_scene.h"

#include "core/scene/output.h"

#include <gtest/gtest.h>

namespace {

class MemoryDriver final : public zevOutput_driver {
public:
    explicit MemoryDriver(TestImage& image) : image_(image) {}

    bool init(zevScene& scene, int width, int height, const char*, int first_element, float, int elements) override
    {
        image_ = {width, height, elements, std::vector<float>(size_t(width) * height * elements)};
        first_element_ = first_element;
        // The core's pixels hold every element of the scene's options, not just those asked for
        // here, so this is the step from one source pixel to the next.
        pixel_size_ = scene.options.element_count;
        return true;
    }

    void output_block(const zevImage_block* block) override
    {
        const float* pixel = block->pixels() + first_element_;
        for (int y = block->y; y < block->y + block->height; ++y) {
            for (int x = block->x; x < block->x + block->width; ++x, pixel += pixel_size_) {
                // A failed assertion returns from this function, so the copy below is not reached
                // with an index outside the image. In an image 64 wide with 4 channels, pixel (2,
                // 1) starts at (1 * 64 + 2) * 4 = 264.
                ASSERT_TRUE(x >= 0 && x < image_.width && y >= 0 && y < image_.height) << "a block leaves the image";
                std::copy_n(pixel, image_.channels, &image_.values[(size_t(y) * image_.width + x) * image_.channels]);
            }
        }
    }

private:
    TestImage& image_;
    int first_element_ = 0;
    int pixel_size_ = 0;
};

} // namespace

uint64_t tracked_memory()
{
    uint64_t usage = 0, peak = 0, total = 0;
    zev_memory_usage(usage, peak, total);
    return usage;
}

zevColor TestImage::average(int x0, int y0, int x1, int y1) const
{
    zevVector sum{};
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x)
            sum += {value(x, y, 0), value(x, y, 1), value(x, y, 2)};
    }
    const zevVectorf mean(sum / ((x1 - x0) * (y1 - y0)));
    return {mean.x, mean.y, mean.z};
}

TestScene::TestScene(Modules modules) : facade_(zev_get_render(zev_init()))
{
    EXPECT_TRUE(facade_->init(zevVERSION, zevBANNER));
    options().output_flags = zevOptions::FileOutputs;
    EXPECT_TRUE(facade_->begin(modules == Modules::Default)) << testing::PrintToString(messages.problems());
    // Drops what loading the modules said, so that tests see only messages about their own scene.
    messages.clear();
}

TestScene::TestScene(std::string_view text) : TestScene()
{
    EXPECT_TRUE(load(text) && set_up()) << testing::PrintToString(messages.problems());
}

TestScene::~TestScene()
{
    // A newer scene may have taken over the messages and be gone by now. This recorder is still
    // alive here, as members are destroyed after the destructor's body.
    zev_register_messages_class(&messages);
    zev_free_render(facade_);
    zev_exit(zev_init());
}

bool TestScene::load(std::string_view text)
{
    return load_file(folder.write("scene " + std::to_string(++loads_) + ".zsn", text));
}

bool TestScene::load_file(const std::string& path)
{
    return facade_->set_input_file(path.c_str()) && facade_->parse();
}

bool TestScene::set_up()
{
    // Leaves out just those generic steps that init_state records as done; the others run again on
    // each call. With init_state 0 nothing is left out.
    return facade_->setup(zevINIT_ALL & ~(scene().init_state & zevINIT_GENERIC));
}

TestImage TestScene::render(const char* elements)
{
    TestImage image;
    zev_output_add(scene(), new (zev_malloc(sizeof(MemoryDriver))) MemoryDriver(image), nullptr, "", "memory",
                   elements);
    // Expects rather than asserts, so the outputs are closed after a failure too.
    EXPECT_TRUE(set_up() && facade_->render()) << testing::PrintToString(messages.problems());
    facade_->close_outputs();
    return image;
}

zevMaterial* TestScene::material(const char* name)
{
    return zev_material_find(scene(), name, zevMaterial::InProject | zevMaterial::InLibrary);
}

zevShader* TestScene::shader(std::string_view statement)
{
    // The number is read before `load` raises it: the first call on an empty scene makes "Holder
    // 0", the next "Holder 1", so an earlier shader is not found by mistake.
    const std::string name = "Holder " + std::to_string(loads_);
    const bool loaded = load("#define material \"" + name + "\" { surface " + std::string(statement) + " }\n");
    return loaded && material(name.c_str()) ? material(name.c_str())->surface : nullptr;
}

zevScoped_ray TestScene::ray()
{
    if (scene().init_state == 0)
        set_up();
    return {scene(), 0, zevRAY_PRIMARY};
}
