/*
 * Lights the scene from a table of measured intensities. At init the file is read and parsed into
 * a profile, which the light owns until exit. The base class then asks for the intensity along a
 * direction or for its mean, and both come from the table's candelas, turned into coloured watts
 * per steradian. With no profile they are zero.
 */
#include "core/raytrace/ray.h"
#include "core/scene/platform/files.h"
#include "modules/brdf/requests.h"
#include "modules/lights/ies_profile.h"
#include "modules/lights/module.h"
#include "modules/lights/point_emitter.h"
#include "modules/lights/power.h"

namespace {

/// A lamp whose maker has measured it. Without a readable file it is dark.
class Ies_light final : public Point_emitter {
public:
    ZEV_PARAMETERS(
        Ies_light,
        ZEV_LIGHT_COLOR,
        (const char*, file, "file", nullptr, "The lamp's IES file"),
        (float, multiplier, "multiplier", 1, "Factor for the file's values -spin,0,10,0.01- -limits,0,1e+09-"))

    void init(zevScene&, const zevRay*) override
    {
        // The old pointer is dropped without being freed, so exit must come between two calls of
        // init.
        profile_ = nullptr;
        if (!has_file())
            return;
        // This text stands when the read fails, because parse, which writes its own reason, is
        // then not called.
        std::string problem = "it cannot be read";
        const std::optional<std::string> text = zev_read_file(file);
        if (std::optional<Ies_profile> profile = text ? Ies_profile::parse(*text, problem) : std::nullopt)
            profile_ = new Ies_profile(std::move(*profile));
        else
            zev_warning("Cannot use the IES file \"%s\": %s\n", file, problem.c_str());
    }

    void exit(zevScene&) override
    {
        delete profile_;
        profile_ = nullptr;
    }

    int info(const zevRay* ray, zevShader_info kind, void* data) override
    {
        if (kind == zevINFO_TEXTURE_COUNT || kind == zevINFO_TEXTURE_NAMES)
            return zev_answer_file_request(kind, data, file);
        if (kind != zevINFO_LIGHT_PROFILE || !ray)
            return Point_emitter::info(ray, kind, data);
        // Bare candelas, without colour or multiplier. The ray's direction is not turned here, so
        // it must already be in the lamp's own space.
        zev_result<float>(data) = profile_ ? profile_->intensity(zevVectorf(ray->direction)) : 0;
        return true;
    }

private:
    bool has_file() const { return file && *file; }
    // With a multiplier of 1, 1366 candelas give 1366 / 683 = 2 watts for each steradian, times
    // the colour.
    zevColor radiant(float candelas) const { return color * watts(candelas * multiplier, true); }

    zevColor intensity(const zevVectorf& direction) const override
    {
        return radiant(profile_ ? profile_->intensity(direction) : 0);
    }
    zevColor mean_intensity() const override { return radiant(profile_ ? profile_->mean_intensity() : 0); }

    const Ies_profile* profile_ = nullptr;
};

} // namespace

void install_ies_light(zevScene& scene)
{
    zev_install_shader<Ies_light>(scene, "zev_ies_light");
}
