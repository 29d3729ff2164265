/*
 * Loads small shared libraries into a scene and checks what they install, what they report and
 * which of them are refused. The fixture points the application path at the folder of test
 * modules, so that a bare name such as "probe.so" is found there. Tests load either through a
 * scene statement or directly through the module loader, then look up or call the shader and
 * compare the recorded messages.
 */
#include "core/scene/image/image_db.h"
#include "core/scene/modules/module_loader.h"
#include "support/test_scene.h"

#include <dlfcn.h>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

const std::string module_folder = LUMETRA_BIN_DIR "/../tests/modules";

bool is_open(const std::string& path)
{
    // RTLD_NOLOAD gives a handle only if the library is already in the process, so asking does not
    // load it. A handle obtained this way still counts as a reference and has to be closed again.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (library)
        dlclose(library);
    return library != nullptr;
}

class Modules : public testing::Test {
protected:
    Modules() { zev_application_path_set(test.scene(), module_folder.c_str()); }

    zevModule_loader& loader() { return *test.scene().module_loader; }
    bool load(const char* name) { return loader().load(test.scene(), name, false); }
    bool knows(const char* shader) { return zev_shader_definition_lookup(test.scene(), shader) != nullptr; }

    // Runs the shader built from a scene statement on the test ray. If the statement yields no
    // shader the result stays black, so a test should expect some other colour.
    zevColor shade(std::string_view statement)
    {
        zevColor result{};
        if (zevShader* shader = test.shader(statement))
            zev_call_shader(&result, *test.ray(), shader);
        return result;
    }

    TestScene test{TestScene::Modules::None};
};

TEST_F(Modules, ASceneLoadsAModuleGivesItParametersAndUsesItsShader)
{
    ASSERT_TRUE(test.load(R"(load "probe.so" { "frame" 12 })"));

    EXPECT_THAT(test.messages.problems(), IsEmpty());
    EXPECT_EQ(test.options().frame_number, 12);
    EXPECT_EQ(shade(R"("probe" { "color" 1 2 3 })"), zevColor(1, 2, 3));
}

TEST_F(Modules, OneOnTheNotLoadListIsSkippedUntilItIsTakenOff)
{
    // Listing the name twenty times checks that a single removal below is enough to allow it
    // again.
    for (int i = 0; i < 20; ++i)
        zev_no_load_shared_library(test.scene(), "probe.so");
    EXPECT_FALSE(load("probe.so"));
    // Tells a module left out on request from one that failed, since load() returns false for
    // both.
    EXPECT_TRUE(loader().skipped());
    EXPECT_FALSE(knows("probe"));
    EXPECT_THAT(test.messages.problems(), IsEmpty());

    zev_remove_no_load_shared_library(test.scene(), "probe.so");
    EXPECT_TRUE(load("probe.so"));
    EXPECT_TRUE(knows("probe"));
}

TEST_F(Modules, OneOfAnotherVersionInstallsAndBuildsNothing)
{
    // The load itself succeeds; the version check shows in the missing parameter block, and
    // build() must cope with that.
    EXPECT_TRUE(load("outdated.so"));
    EXPECT_EQ(loader().parameter_block(), nullptr);
    loader().build(test.scene());

    EXPECT_FALSE(knows("outdated"));
    EXPECT_THAT(test.messages.problems(), ElementsAre(HasSubstr("\"outdated\" is version 2.4 (expecting 2.5)"),
                                                      HasSubstr("\"outdated.so\" is version 2.4 (2.5 is required)")));
}

TEST_F(Modules, TheOldestFormRegistersThroughAFactory)
{
    ASSERT_TRUE(load("legacy.so"));
    EXPECT_THAT(test.messages.problems(), ElementsAre(HasSubstr("Incomplete parameter definition for \"palette\""),
                                                      HasSubstr("Cannot register shader \"old palette\"")));
    // The result is the gain times the second colour: 2 * (1, 2, 3) = (2, 4, 6).
    EXPECT_EQ(shade(R"("palette" { "gain" 2, "colors" [ 1 1 1, 1 2 3 ] })"), zevColor(2, 4, 6));
}

TEST_F(Modules, WhatIsNoModuleIsReported)
{
    EXPECT_FALSE(loader().load_described(test.scene(), "absent.so", "the absent one", false));
    EXPECT_FALSE(load("no_entry.so"));
    // With true as the last argument a missing library is not reported, so the four failures of
    // this test leave three messages: two from load_described(), one from no_entry.so and none
    // from here.
    EXPECT_FALSE(loader().load(test.scene(), "absent.so", true));

    EXPECT_THAT(test.messages.problems(), ElementsAre(HasSubstr("Cannot open shared library \"absent.so\""),
                                                      HasSubstr("Could not initialize the absent one"),
                                                      HasSubstr("\"no_entry.so\" (no zev_initialize() function)")));
}

TEST_F(Modules, ALibraryShippedBesideASceneIsNotOpened)
{
    const std::string shipped = test.folder / "shipped.so";
    std::filesystem::copy_file(module_folder + "/probe.so", shipped);

    // The same file is named in three ways: bare, by absolute path, and by a path that leads out
    // of the module folder.
    for (const std::string& name :
         {std::string("shipped.so"), shipped, std::filesystem::relative(shipped, module_folder).string()}) {
        test.messages.clear();
        test.load("load \"" + name + "\" { }");
        EXPECT_TRUE(test.messages.saw("Cannot open shared library")) << name;
        // The message alone would not do: opening a library already runs its initializers, so it
        // must not have entered the process at all.
        EXPECT_FALSE(is_open(shipped)) << name;
    }
}

TEST_F(Modules, TheTextureModuleReadsAnImageFromTheSceneItself)
{
    // Loading by file name gives nothing here, so an image can come only from the data in the
    // scene. The first byte becomes the width and the byte count the height, which lets the test
    // see both arguments.
    struct Loader final : zevImage_io {
        zevImage* load(const char*) const override { return nullptr; }
        zevImage* load(const unsigned char* data, int size) const override
        {
            return zev_image_create_float(data[0], size);
        }
    };
    zev_image_add_loader(test.scene(), "abc", test.scene().make_owned<Loader>());

    ASSERT_TRUE(test.load(R"(load "texture" { "filename" "inside.abc", "data" [ 5, 0, 0 ] })"));

    const zevImage* image = zev_image_find(test.scene(), "inside.abc");
    ASSERT_NE(image, nullptr);
    // The array [ 5, 0, 0 ] arrives as three 4-byte integers: the first byte is 5 and the size is
    // 12.
    EXPECT_EQ(image->width(), 5);
    EXPECT_EQ(image->height(), 12);
}

} // namespace
