/*
 * Follows output drivers from creation through layout, init, blocks and end, using a fake driver
 * that writes down its calls. The fixture installs it under two type names, one of which asks to
 * go first. Outputs hang in a chain on the scene with the newest at the head, which decides the
 * order of calls and of iteration. Layout gives each output its range in one shared vector of
 * elements, and the scene options decide file names, default pictures and the display driver.
 */
#include "core/scene/output.h"

#include "core/scene/module_class.h"
#include "support/test_scene.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Kept outside the driver because the scene makes the drivers through their installers and the
// tests hold no pointer to them.
std::vector<std::string> calls;

/// Notes its calls, and cannot begin a file named "bad".
struct NotingDriver : zevOutput_driver {
    bool init(zevScene&, int, int, const char* name, int, float, int) override
    {
        // Stored before the first note, since every note includes the file name.
        file = name;
        note("init");
        return file != "bad";
    }
    void output_block(const zevImage_block*) override { note("block"); }
    void end(zevScene&) override { note("end"); }
    void note(const char* operation) const { calls.push_back(operation + (" " + file)); }

    std::string file;
};

// The flag keeps this driver at the head of the chain even when other outputs are created after
// it.
struct FirstDriver final : NotingDriver {
    static constexpr uint16_t installer_flags = zevInstaller::FirstOutput;
};

class Outputs : public testing::Test {
protected:
    Outputs()
    {
        // The list outlives each test, so it must be emptied before the next one.
        calls.clear();
        zev_install_output<NotingDriver>(scene, "pic");
        zev_install_output<FirstDriver>(scene, "first");
    }

    TestScene test{TestScene::Modules::None};
    zevScene& scene = test.scene();
};

TEST_F(Outputs, ShareOneVectorOfElements)
{
    using Range = std::pair<int, int>;
    // Ranges are handed out in the order of adding: "rgba" takes 0 to 3, so "z" gets 4. Floats
    // count from 1 and follow the other elements: "n" and "I" fill 0 to 5, so f1 is element 6 and
    // "f2-4" starts at 7, for a total of 10. Floats in the same string as other elements must
    // start at 1, hence "rgbf2-4" becomes 3 + 4 = 7. An unknown element leaves an empty range, and
    // without outputs the total is still 3.
    const struct {
        std::vector<const char*> elements;
        std::vector<Range> first_and_count;
        int total;
        std::vector<const char*> warnings;
    } cases[] = {
        {{}, {}, 3, {}},
        {{"rgba", "z"}, {{0, 4}, {4, 1}}, 5, {}},
        {{"n", "I", "f2-4"}, {{0, 3}, {3, 3}, {7, 3}}, 10, {}},
        {{"rgbf2-4"}, {{0, 7}}, 7, {"Cannot use floats at 2 with other output elements (using 1-4)"}},
        {{"f0"}, {{0, 3}}, 3, {"Wrong f output type \"f0\"", "Bad float allocation"}},
        {{"f1-99999999999"}, {{0, 16384}}, 16384, {"(clamping to 16384)"}},
        {{"z", "xyz"}, {{0, 1}, {0, 0}}, 1, {"Ignoring unknown output elements \"xyz\" (in \"xyz\")"}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::PrintToString(expected.elements));
        test.messages.clear();
        for (const char* elements : expected.elements)
            zev_output_add(scene, nullptr, nullptr, "file", "type", elements);
        zev_output_layout(scene);

        std::vector<Range> ranges;
        // The chain runs from newest to oldest; inserting at the front brings the ranges back into
        // the order of adding.
        for (const zevOutput& output : zev_linked(scene.outputs))
            ranges.emplace(ranges.begin(), output.first_element, output.element_count);
        EXPECT_EQ(ranges, expected.first_and_count);
        EXPECT_EQ(scene.options.element_count, expected.total);
        EXPECT_EQ(test.messages.problems().size(), expected.warnings.size());
        for (const char* warning : expected.warnings)
            EXPECT_TRUE(test.messages.saw(warning)) << warning;
        zev_output_remove_all(scene);
    }
}

TEST_F(Outputs, ADriverThatCannotBeginLeavesTheChain)
{
    zev_output_create(scene, "effects", "first");
    for (const char* file : {"b", "bad", "a"})
        zev_output_create(scene, file, "pic");

    // One failure makes the result false, but the remaining drivers are still begun.
    EXPECT_FALSE(zev_output_init(scene));
    const zevImage_block block{};
    zev_output_block(scene, &block);
    zev_output_end(scene);
    zev_output_exit(scene);

    // "bad" gets no block and no end after its failed init. The explicit end is not repeated by
    // the exit that follows it.
    EXPECT_THAT(calls, ElementsAre("init effects", "init a", "init bad", "init b", "block effects", "block a",
                                   "block b", "end effects", "end a", "end b"));
    EXPECT_THAT(test.messages.problems(), ElementsAre(HasSubstr("Could not initialize pic driver for \"bad\"")));

    zevOutput_event event;
    EXPECT_TRUE(zev_output_check_input(scene, event));
    EXPECT_EQ(event.kind, zevOutput_event::Closed);
}

TEST_F(Outputs, FileNamesTakeTheFrameNumberAndNoOtherConversion)
{
    scene.options.output_numbering = true;
    scene.options.frame_number = 7;
    scene.options.output_flags |= zevOptions::StripDirectories;
    // Only the number conversion is filled in. A printf given this whole name would look for
    // arguments for %s and %n that do not exist.
    zev_output_create(scene, "folder/%s%n.%03d.tif", "pic");

    zev_output_init(scene);
    EXPECT_THAT(calls, ElementsAre("init %s%n.007.tif"));
}

TEST_F(Outputs, ASlaveCallsNoDriver)
{
    scene.options.slave_mode = true;
    zev_output_create(scene, "a", "pic");
    zev_output_init(scene);
    const zevImage_block block{};
    zev_output_block(scene, &block);
    zev_output_exit(scene);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Outputs, TheDefaultPictureIsNamedAfterTheOutputAndMadeOnce)
{
    scene.options.output_flags = zevOptions::DefaultPicture;
    // An extension that is not recognised, such as ".001", is kept as part of the name and ".pic"
    // is added after it; ".tif" is left as it is.
    for (const auto& [name, file] :
         {std::pair("image", "image.pic"), {"image.001", "image.001.pic"}, {"image.tif", "image.tif"}}) {
        test.facade().set_output_name(name);
        zev_output_create_defaults(scene);
        // The second call must find the first picture and add no other.
        zev_output_create_defaults(scene);
        ASSERT_NE(scene.outputs, nullptr);
        EXPECT_EQ(scene.outputs->file, file);
        EXPECT_EQ(scene.outputs->next, nullptr);
        zev_output_remove_all(scene);
    }
}

TEST_F(Outputs, TheFlagsChooseTheDisplayDriver)
{
    // An output records its installer but not the name that was picked, so the address is mapped
    // back to the name.
    std::map<const zevInstaller*, std::string> names;
    for (const char* name : {"glgui", "gl", "x11"}) {
        zevInstaller* installer = scene.make_owned<zevClass_installer<NotingDriver>>();
        zev_register_output(scene, name, installer);
        names[installer] = name;
    }
    for (const auto& [flags, name] :
         {std::pair(0u, "glgui"), {zevOptions::PreferGl, "gl"}, {zevOptions::UseX11, "x11"}}) {
        scene.options.output_flags = flags;
        zev_output_create(scene, "window", "gfx");
        // Earlier windows stay in the chain; the head is the one just created.
        EXPECT_EQ(names[scene.outputs->installer], name);
    }
}

} // namespace
