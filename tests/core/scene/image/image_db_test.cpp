/*
 * Checks how the image database picks a loader by the file extension, shares what it has read
 * between callers and decides when to let an image go. A loader that counts its calls makes
 * visible whether a name was read again. Loads take a reference unless told otherwise, and the
 * names in the database are listed newest first, which the release tests rely on.
 */
#include "core/scene/image/image_db.h"

#include "core/scene/platform/linked_range.h"
#include "support/test_scene.h"

#include <gmock/gmock.h>

#include <future>

namespace {

using testing::ElementsAre;

/// Makes an image of any name that does not begin with "bad".
struct CountingLoader final : zevImage_io {
    zevImage* load(const char* name) const override
    {
        ++calls;
        zev_sleep(delay);
        return std::string_view(name).starts_with("bad") ? nullptr : zev_image_create_float(1, 1);
    }
    // The width equals the number of bytes, which tells an image read from memory from one read by
    // name.
    zevImage* load(const unsigned char*, int size) const override { return zev_image_create_float(size, 1); }

    // Atomic because threads may load at the same time, and mutable because loading is const.
    mutable std::atomic<int> calls = 0;
    int delay = 0;
};

class ImageDb : public testing::Test {
protected:
    ImageDb() { images.add_loader("jpg", &loader); }

    zevImage* load(const char* name, bool reference = true) { return images.load(name, {}, reference); }

    std::vector<std::string> names() const
    {
        std::vector<std::string> listed;
        for (const zevImage_entry& entry : zev_linked(images.first()))
            listed.push_back(entry.name);
        return listed;
    }

    // Declared before the database, which is given its address, and so destroyed after it.
    CountingLoader loader;
    zevImage_db images;
};

TEST_F(ImageDb, EachNameIsReadOnceHoweverManyThreadsAskAndWhateverComesOfIt)
{
    // The delay lets the two requests overlap, so the second has to wait for the first instead of
    // reading again.
    loader.delay = 30;
    auto other = std::async(std::launch::async, [&] { return load("X.JPG"); });
    zevImage* const image = load("X.JPG");
    EXPECT_NE(image, nullptr);
    EXPECT_EQ(other.get(), image);
    EXPECT_EQ(load("bad.jpg"), nullptr);
    EXPECT_EQ(load("bad.jpg"), nullptr);
    // One call for "X.JPG" and one for "bad.jpg": a failure is remembered too.
    EXPECT_EQ(loader.calls, 2);
}

TEST_F(ImageDb, TheExtensionChoosesTheLoaderAndCatchAllLoadersComeLast)
{
    images.add_loader("tiff", &loader);
    images.add_loader("*", [](const char*) { return zev_image_create_float(9, 1); });
    EXPECT_EQ(load("a.tiff")->width(), 1);
    EXPECT_EQ(load("image_jpg")->width(), 1);
    // A name that is nothing but an extension does not count as having one, so the catch-all
    // loader gets it. It also gets "bad.jpg", after the first loader returned null.
    EXPECT_EQ(load(".jpg")->width(), 9);
    EXPECT_EQ(load("bad.jpg")->width(), 9);
    const unsigned char bytes[3] = {};
    EXPECT_EQ(images.load("memory.jpg", bytes, true)->width(), 3);
}

TEST_F(ImageDb, TheLastReferenceReleasesAnImageUnlessKeepModeIsOn)
{
    load("a.jpg");
    images.release(load("a.jpg"), false);
    EXPECT_THAT(names(), ElementsAre("a.jpg"));
    images.release("a.jpg");
    EXPECT_THAT(names(), ElementsAre());

    images.set_keep_mode(true, false);
    load("held.jpg");
    images.release(load("b.jpg"), false);
    EXPECT_THAT(names(), ElementsAre("b.jpg", "held.jpg"));
    // Leaving keep mode drops "b.jpg", which has no reference left, while "held.jpg" still has
    // one.
    images.set_keep_mode(false, true);
    EXPECT_THAT(names(), ElementsAre("held.jpg"));
}

TEST_F(ImageDb, BulkReleasesSpareLockedImagesAndThoseBeforeAMark)
{
    zevImage* const shared = load("a.jpg");
    images.add("alias", shared);
    load("gone.jpg");
    const zevImage_entry* const mark = images.first();
    // The mark must still divide older from newer entries after its own image was released.
    images.release("gone.jpg");
    load("later.jpg");
    images.release_after(mark);
    EXPECT_THAT(names(), ElementsAre("alias", "a.jpg"));

    images.set_locked("a.jpg", true);
    images.release_all(true);
    EXPECT_THAT(names(), ElementsAre("a.jpg"));
    // The entry "alias" is gone, but the image lives on through the locked entry.
    EXPECT_EQ(shared->channels(), 1);
}

TEST(SceneImages, ALockedImageSurvivesAClearedScene)
{
    TestScene test(TestScene::Modules::None);
    for (const char* name : {"locked", "loose"})
        zev_image_db_add(test.scene(), name, zev_image_create_rgbe(2, 2));
    zev_image_lock(test.scene(), "locked");
    zev_clear_scene(test.scene(), true);
    EXPECT_NE(zev_image_find(test.scene(), "locked"), nullptr);
    EXPECT_EQ(zev_image_find(test.scene(), "loose"), nullptr);
}

} // namespace
