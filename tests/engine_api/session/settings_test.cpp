/*
 * Sets the session's settings one by one and checks that each can be read back and that the
 * environment hears of it. A shader that records requests stands in the scene as its reflection
 * map and writes them to a shared list. No view is started, so the commands wait until the
 * fixture's requests() applies them and empties the list. The numbers in the expected texts are
 * request kinds, followed by the value sent if there is one.
 */
#include "core/scene/module_class.h"
#include "core/scene/platform/text.h"
#include "core/scene/records/environment_settings.h"
#include "support/message_recorder.h"
#include "support/test_session.h"

#include <cstring>
#include <utility>

namespace {

using Kind = zevRT_settings_kind;
using Requests = std::vector<std::string>;
using Settings = zevRT_settings;

// Shared by all tests, because the scene creates the shader and the tests hold no pointer to it.
// It must be emptied before a test counts on it.
Requests received;

/// Notes the requests that change an environment, with their values.
class RecordingEnvironment final : public zevShader_base {
public:
    void shade(void* result, zevRay&) const override { zev_result(result) = zevColor(1); }

    // Answers 1 to the requests it notes. To others it answers no, except when asked whether it
    // supports realtime use.
    int info(const zevRay*, zevShader_info kind, void* data) override
    {
        // The kinds are grouped by what data points to, which has to be right for the cast. For a
        // colour only the first channel is noted, so {0.25, 0, 0} appears as 0.25.
        const auto is_among = [kind](std::initializer_list<int> kinds) { return std::ranges::count(kinds, int(kind)); };
        if (is_among({705, 707, 709, 710, 712, 722, 736, 748}))
            received.push_back(zev_format("%d=%d", kind, *static_cast<int*>(data)));
        else if (is_among({711, 714, 723, 724, 731, 732, 733, 734, 738}))
            received.push_back(zev_format("%d=%g", kind, *static_cast<float*>(data)));
        else if (is_among({704, 713}))
            received.push_back(zev_format("%d=%s", kind, data ? static_cast<char*>(data) : "none"));
        else if (kind == zevEnv_request::SetSize)
            received.push_back(zev_format("%d=%g", kind, static_cast<zevRT_environment_settings*>(data)->size));
        else if (is_among({706, 715, 735, 743, 745}))
            received.push_back(std::to_string(kind));
        else
            return kind == zevEnv_request::SupportsRealtime;
        return 1;
    }
};

class SessionSettings : public testing::Test {
protected:
    void SetUp() override
    {
        // The shader has to be installed before the scene is opened, since the scene's text refers
        // to it by name.
        zev_install_shader<RecordingEnvironment>(*session->scene(), "recorder");
        ASSERT_TRUE(session.open(R"(camera "c" { reflection map "recorder" { } })"));
        // Throws away what was received while the scene was opened.
        requests();
    }

    /// Those since the last call. There is no view, so the commands are applied here.
    Requests requests()
    {
        EXPECT_TRUE(session->wait_for_commands());
        // Returns the list and leaves an empty one, so each request is seen by one check only.
        return std::exchange(received, {});
    }

    /// Sets one member, and expects to read it back.
    template <class T>
    void check(zevRT_settings_mask mask, T Settings::*member, std::type_identity_t<T> value,
               const Requests& expected = {}, Kind kind = {})
    {
        // Names the mask and kind in a failure, since the message would otherwise point to this
        // helper for each of its many callers.
        SCOPED_TRACE(testing::Message() << "mask " << std::hex << mask << ", kind " << std::dec << int(kind));
        Settings settings = session.get(mask, kind);
        // The new value must differ from the present one; otherwise reading it back would prove
        // nothing.
        EXPECT_FALSE(settings.*member == value);
        settings.*member = value;
        EXPECT_TRUE(session->set_settings(settings, mask, kind));
        // The lists must match exactly, so a superfluous request fails the check like a missing
        // one.
        EXPECT_EQ(requests(), expected);
        EXPECT_TRUE(session.get(mask, kind).*member == value);
    }

    // For values kept in the item and chosen by kind. The type comes from the member alone, so a
    // plain 1000 can be given for a float.
    template <class T>
    void check(Kind kind, T Settings::Item::*member, std::type_identity_t<T> value, const Requests& expected = {})
    {
        SCOPED_TRACE(int(kind));
        Settings settings;
        settings.item.*member = value;
        EXPECT_TRUE(session->set_settings(settings, ZEVRT_SETTINGS_BY_KIND, kind));
        EXPECT_EQ(requests(), expected);
        EXPECT_EQ(session.get(ZEVRT_SETTINGS_BY_KIND, kind).item.*member, value);
    }

    MessageRecorder messages;
    TestSession session;
};

} // namespace

// The checks share one session and build on each other, so their order matters.
TEST_F(SessionSettings, EveryMaskBitIsKeptAndReachesTheEnvironment)
{
    zevMatrix moved;
    moved.translate(1, 2, 3);

    check(ZEVRT_SETTINGS_RESOLUTION, &Settings::width, 100, {"715"});
    check(ZEVRT_SETTINGS_IMAGE_INTENSITY, &Settings::brightness, 3);
    check(ZEVRT_SETTINGS_BACKGROUND_COLOR, &Settings::background_color, {0.25f, 0, 0}, {"711=0.25"});
    check(ZEVRT_SETTINGS_RAY_BOUNCES, &Settings::ray_bounces, 9);
    // Some changes are followed by a 706, which comes last: the shadows, the gamma, the shadow
    // colour and the ground size.
    check(ZEVRT_SETTINGS_GROUND_SHADOWS, &Settings::ground_shadows, false, {"707=0", "706"});
    check(ZEVRT_SETTINGS_GROUND_REFLECTIONS, &Settings::ground_reflections, true, {"712=1"});
    check(ZEVRT_SETTINGS_FLATTEN_GROUND, &Settings::flatten_ground, false, {"709=0"});
    check(ZEVRT_SETTINGS_ENVIRONMENT_VISIBLE, &Settings::environment_visible, false, {"705=0"});
    check(ZEVRT_SETTINGS_ENVIRONMENT_SIZE, &Settings::environment_size, 70, {"727=70"});
    check(ZEVRT_SETTINGS_ENVIRONMENT_BRIGHTNESS, &Settings::environment_brightness, 4, {"714=4"});
    check(ZEVRT_SETTINGS_ENVIRONMENT_GAMMA, &Settings::environment_gamma, 1.5f, {"723=1.5", "706"});
    check(ZEVRT_SETTINGS_ENVIRONMENT_HEIGHT, &Settings::environment_height, -0.5f, {"734=-0.5"});
    check(ZEVRT_SETTINGS_SHADOW_QUALITY, &Settings::shadow_quality, 2, {"724=2"});
    check(ZEVRT_SETTINGS_SHARP_SHADOWS, &Settings::sharp_shadows, false, {"710=0"});
    check(ZEVRT_SETTINGS_DETAILED_INDIRECT, &Settings::detailed_indirect, true);
    check(ZEVRT_SETTINGS_FAST_UPDATES, &Settings::fast_updates, false);
    check(ZEVRT_SETTINGS_TINT, &Settings::tint, true);
    // Without adjustment the backplate receives the image's gamma of 2 and the brightness of 3 set
    // above. A new gamma is then passed on as 2.5, and switching the adjustment on sends 1 and 1.
    check(ZEVRT_SETTINGS_ADJUST_BACKPLATE, &Settings::adjust_backplate, false, {"731=2", "732=3"});
    check(ZEVRT_SETTINGS_IMAGE_INTENSITY, &Settings::gamma, 2.5f, {"731=2.5", "732=3"});
    check(ZEVRT_SETTINGS_ADJUST_BACKPLATE, &Settings::adjust_backplate, true, {"731=1", "732=1"});
    check(ZEVRT_SETTINGS_GROUND_INDIRECT, &Settings::ground_indirect, true, {"748=1"});
    check(ZEVRT_SETTINGS_FLAG_19, &Settings::flag_19, true, {"736=1"});
    check(ZEVRT_SETTINGS_ALPHA_CHANNEL, &Settings::alpha_channel, true);
    check(ZEVRT_SETTINGS_FLOAT_DISPLAY, &Settings::float_display, true);
    check(ZEVRT_SETTINGS_KEEP_ASPECT, &Settings::keep_aspect, false);
    check(ZEVRT_SETTINGS_BACKPLATE_VISIBLE, &Settings::backplate_visible, true, {"722=1"});
    check(ZEVRT_SETTINGS_CAMERA_ABOVE_GROUND, &Settings::camera_above_ground, false);
    check(ZEVRT_SETTINGS_EFFECTS, &Settings::vignetting_intensity, 0.5f);
    check(ZEVRT_SETTINGS_SHADOW_COLOR, &Settings::shadow_color, {0.5f, 0, 0}, {"738=0.5", "706"});
    check(ZEVRT_SETTINGS_GROUND_SIZE, &Settings::ground_size, 12, {"733=12", "706"});
    check(ZEVRT_SETTINGS_IMPORT_TRANSFORM, &Settings::import_transform, moved);
    check(ZEVRT_SETTINGS_ANIMATION_FPS, &Settings::fps, 60);

    // Reading a setting back could be served by the session alone, so some values are looked up in
    // the scene itself.
    const zevScene& scene = *session->scene();
    EXPECT_EQ(scene.trace_level, 9);
    EXPECT_EQ(scene.options.gain, 3);
    EXPECT_TRUE(scene.options.ground_indirect);
}

TEST_F(SessionSettings, EveryItemIsKept)
{
    // These are addressed by kind, some with an empty mask and some with the bit for kinds.
    check(ZEVRT_SETTINGS_BY_KIND, &Settings::end_row, 100, {}, Kind::RowRange);
    check(ZEVRT_SETTINGS_NONE, &Settings::stereo, true, {}, Kind::Stereo);
    check(ZEVRT_SETTINGS_NONE, &Settings::lock_resolution, true, {}, Kind::LockResolution);
    check(Kind::EyeDistance, &Settings::Item::real, 0.5f);
    check(Kind::MeterScale, &Settings::Item::real, 1000);
    check(Kind::CausticsQuality, &Settings::Item::real, 3);
    check(Kind::ReplaceSamples, &Settings::Item::flag, true);
    check(Kind::RespectAnimationOrder, &Settings::Item::flag, true);
    check(Kind::SceneRevision, &Settings::Item::integer, 8);
    check(Kind::IndirectTraceLevel, &Settings::Item::integer, 5, {"706"});
    // The scene's own options must have changed too.
    EXPECT_EQ(session->scene()->options.meter_scale, 1000);
    EXPECT_EQ(session->scene()->options.ambient_trace_level, 5);
    // Nothing has set the scale, so it is read at its starting value.
    EXPECT_EQ(session.get(ZEVRT_SETTINGS_BY_KIND, Kind::SceneScale).item.real, 1);
}

TEST_F(SessionSettings, TextsAreCopied)
{
    {
        // Text and array live only in this block. Whatever is read after it must come from the
        // session's own copies; a kept pointer would dangle.
        const std::string text(100, 'x');
        const char* names[] = {"floor", text.c_str()};
        Settings settings;
        settings.hdri_data = settings.item.text = text.c_str();
        session->set_settings(settings, ZEVRT_SETTINGS_HDRI_DATA, Kind::VrData);
        settings.item.texts = names;
        settings.item_count = 2;
        session->set_settings(settings, ZEVRT_SETTINGS_NONE, Kind::RenderLayerNames);
    }
    const Settings texts = session.get(ZEVRT_SETTINGS_HDRI_DATA, Kind::VrData);
    EXPECT_EQ(std::strlen(texts.hdri_data), 100u);
    EXPECT_EQ(std::strlen(texts.item.text), 100u);
    const Settings layers = session.get(ZEVRT_SETTINGS_NONE, Kind::RenderLayerNames);
    ASSERT_EQ(layers.item_count, 2);
    EXPECT_STREQ(layers.item.texts[0], "floor");
}

TEST_F(SessionSettings, LimitsAndSpecialForms)
{
    Settings settings;
    // A size that is no number is replaced by 5, and a quality of 9 is cut to 5.
    settings.environment_size = NAN;
    settings.shadow_quality = 9;
    session->set_settings(settings, ZEVRT_SETTINGS_ENVIRONMENT_SIZE | ZEVRT_SETTINGS_SHADOW_QUALITY);
    EXPECT_EQ(requests(), (Requests{"727=5", "724=5"}));

    // Both members are still at their defaults, so nothing may reach the environment.
    session->set_settings(settings, ZEVRT_SETTINGS_ANIMATION_FPS | ZEVRT_SETTINGS_GROUND_SIZE);
    EXPECT_EQ(requests(), Requests{});

    // The same 7 is kept as caustics quality but not as meter scale, which stays 0, although 1000
    // is accepted above.
    settings.item.real = 7;
    session->set_settings(settings, ZEVRT_SETTINGS_NONE, Kind::CausticsQuality);
    session->set_settings(settings, ZEVRT_SETTINGS_NONE, Kind::MeterScale);
    EXPECT_EQ(session.get(ZEVRT_SETTINGS_BY_KIND, Kind::CausticsQuality).item.real, 7);
    EXPECT_EQ(session.get(ZEVRT_SETTINGS_BY_KIND, Kind::MeterScale).item.real, 0);

    settings.import_snap_to_ground = true;
    session->set_settings(settings, ZEVRT_SETTINGS_BY_KIND, Kind::ResetImportSettings);
    // The reset is written under one kind and its outcome read under another.
    const Settings import = session.get(ZEVRT_SETTINGS_BY_KIND, Kind::ImportSettings);
    EXPECT_TRUE(import.import_merge_groups && import.import_snap_to_ground && !import.import_center);

    // The frame number can be read but not set, and the attempt is reported.
    session->set_settings(settings, ZEVRT_SETTINGS_NONE, Kind::FrameNumber);
    EXPECT_TRUE(messages.saw("Cannot set frame number"));
}

TEST_F(SessionSettings, CostlyChangesOfOneRunHappenOnce)
{
    Settings settings;
    // Both rounds are queued without a wait between them, so the commands are applied in one run.
    for (const float gamma : {2.0f, 3.0f}) {
        settings.environment_gamma = gamma;
        session->set_settings(settings, ZEVRT_SETTINGS_ENVIRONMENT_GAMMA);
        session->set_backplate_image(gamma == 2 ? "first.jpg" : "second.jpg");
        session->refresh_environment();
    }
    session->set_environment_image("sky.hdr", true);
    // Of two values the later counts: gamma 3 and the second picture. The environment's image goes
    // first although it was queued last, and the refresh asked for twice is sent once, at the end.
    EXPECT_EQ(requests(), (Requests{"704=sky.hdr", "735", "745", "723=3", "713=second.jpg", "706"}));
}
