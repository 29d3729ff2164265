// "texture": renders into an RGBA float image of the scene's image database, named after the output. The image is
// there from `init` on and, like every image, has its bottom row first.

#include "core/scene/image/image_db.h"
#include "core/scene/module_class.h"
#include "modules/output/drivers.h"
#include "modules/output/frame_store.h"

#include <cstring>

namespace {

class Texture_driver final : public zevOutput_driver {
public:
    ZEV_PARAMETERS(Texture_driver,
                   (zevBoolean,
                    temporary,
                    "temporary",
                    false,
                    "Keep the image after the output has ended only while it is in use"))

    bool init(zevScene& scene, int width, int height, const char* name, int first_element, float, int elements) override
    {
        zevImage* const image = elements >= 3 ? zev_image_create_rgba_float(width, height) : nullptr;
        if (!image)
            return false;
        std::memset(image->data(), 0, image->row_bytes() * height);
        zev_image_db_add(scene, name, image);

        scene_ = &scene;
        name_ = name;
        first_element_ = first_element;
        has_alpha_ = elements > 3;
        return true;
    }

    void output_block(const zevImage_block* block) override
    {
        zevImage* const image = target();
        if (!image)
            return;
        const auto put = [&](int x, int y, const float* elements) {
            elements += first_element_;
            image->row<zevColor_rgba>(image->height() - 1 - y)[x] = {zevColor::load(elements),
                                                                     has_alpha_ ? elements[3] : 1};
        };
        zev_for_each_pixel(*block, scene_->options.element_count, image->width(), image->height(), put);
    }

    void end(zevScene& scene) override
    {
        if (temporary)
            zev_image_free(scene, name_.c_str());
        else if (zevImage* const image = target(); image && image->has_mipmap())
            image->prepare(zevImage::Rebuild);
    }

private:
    /// Looked up each time, since the database owns it and others may release or replace it.
    zevImage* target() const
    {
        zevImage* const image = zev_image_find(*scene_, name_.c_str());
        return image && image->element_type() == zevImage::Float && image->channels() == 4 ? image : nullptr;
    }

    zevScene* scene_ = nullptr;
    std::string name_;
    int first_element_ = 0;
    bool has_alpha_ = false;
};

} // namespace

void zev_install_texture_driver(zevScene& scene)
{
    zev_install_output<Texture_driver>(scene, "texture");
}
