// Material files and previews, OBJ files and screenshots.

#include "core/scene/hierarchy/icon.h"
#include "core/scene/scene.h"
#include "core/scene/shading/material.h"
#include "support/message_recorder.h"
#include "support/picture_file.h"
#include "support/test_session.h"

#include <gmock/gmock.h>

#include <regex>
#include <sstream>

using testing::HasSubstr;

namespace {

// Goes from the name to the id and from the id to the material in the session's current scene. The
// pointer is writable: the naming test changes names in the scene through it.
zevMaterial* material_named(TestSession& session, const char* name)
{
    return zev_material_from_id(*session->scene(), session.material_id(name));
}

// Turns each run of line breaks into one bar, so "a\n\nb\n" becomes "a|b|" and a test can match
// neighbouring statements whatever blank lines stand between them.
std::string without_layout(const std::string& text)
{
    return std::regex_replace(text, std::regex("\n+"), "|");
}

} // namespace

TEST(MaterialFiles, RoundTripWithTheirThumbnailAndLeaveTheScenesAlone)
{
    TestSession session;
    ASSERT_TRUE(session.start());
    // Four bytes against two: the count checked further down tells the scene's own icon from the
    // thumbnail of the file.
    const std::vector<uint8_t> thumbnail{0, 1, 2, 255}, scene_icon{9, 9};
    zev_icon_set(*session->scene(), scene_icon);

    // The material is called "left" in the scene but written as "Red", so the name read back shows
    // which of the two went into the file.
    const zevRT_named_material red{material_named(session, "left"), "Red"};
    ASSERT_TRUE(session->write_material_file(session.folder / "red.mtl", 3, {&red, 1}, thumbnail));
    const zevRT_material_library_entry* file = session->read_material_file(session.folder / "red.mtl");
    ASSERT_TRUE(file && file->items.size() == 1);
    const zevRT_material_library_item& item = file->items[0];
    EXPECT_EQ(item.name, "Red");
    EXPECT_EQ(item.icon, thumbnail);
    EXPECT_EQ(item.material->version(), 3);
    EXPECT_TRUE(item.material->has(zevMaterial::InLibrary));
    // Still the two bytes set at the start: neither writing nor reading a file with a thumbnail
    // may replace the icon of the scene.
    EXPECT_EQ(zev_icon_get(*session->scene())->count, 2);

    // The name is left empty here, yet the second file has to equal the first byte for byte, so
    // "Red" must come from the material that was read.
    const zevRT_named_material again{item.material, {}};
    ASSERT_TRUE(session->write_material_file(session.folder / "again.mtl", 3, {&again, 1}, thumbnail));
    EXPECT_EQ(read_file(session.folder / "again.mtl"), read_file(session.folder / "red.mtl"));

    // Without a thumbnail argument, in version 4, the icon is expected on the material itself and
    // the item's own icon stays empty.
    ASSERT_TRUE(session->write_material_file(session.folder / "own.mtl", 4, {&again, 1}));
    file = session->read_material_file(session.folder / "own.mtl");
    ASSERT_TRUE(file && file->items.at(0).material->icon);
    EXPECT_TRUE(file->items[0].icon.empty());
}

TEST(MaterialFiles, BadOnesAreRefusedWhileTheViewGoesOn)
{
    MessageRecorder messages;
    TestSession session;
    ASSERT_TRUE(session.start());
    // Each text gets further than the one before: a header without a line break after it, a
    // well-formed header with version 5, and a version 3 file whose body stops inside a parameter
    // list.
    const std::pair<const char*, const char*> cases[] = {
        {"//--zev:mat:3--", "is not a material file"},
        {"//--zev:mat:5--\n\n", "Unsupported version"},
        {"//--zev:mat:3--\n#define material \"m\" { surface \"zev_diffuse\" { \"diffuse\" [", "Failed reading"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_FALSE(session->read_material_file(session.folder.write("bad.mtl", text))) << text;
        EXPECT_TRUE(messages.saw(message)) << text;
    }
    // The left square is red at this pixel; after three refused files the view must still draw it.
    EXPECT_GT(colour_at(session.view_after(), 19, 24).r, 0.5f);
}

TEST(MaterialPreview, ShowsASphereAndLeavesTheViewAsItWas)
{
    TestSession session;
    SceneText scene;
    // The view has a ground with reflections, so a preview that left these settings changed would
    // show in the frame comparison at the end.
    scene.environment = R"("ground" on, "ground_shadows" off, "ground_reflections" on,)";
    ASSERT_TRUE(session.start(scene));
    const zevRT_float_frame before = session.view_after();
    LumCameraRecord camera, camera_meanwhile;
    session->get_camera({}, camera);

    constexpr int size = 32;
    std::vector<std::array<uint8_t, 4>> pixels(size * size);
    for (const auto quality : {zevRT_preview_quality::Fast, zevRT_preview_quality::High}) {
        session->begin_material_preview(quality);
        // The number is the colour channel that must dominate: 0 for the red "left", 1 for the
        // green "right". 1 - channel is then the other one, which must stay dark.
        for (const auto& [name, channel] : {std::pair("left", 0), std::pair("right", 1)}) {
            session->render_material_preview(material_named(session, name), size, size, pixels[0].data());
            // Rows follow each other without gaps, so 32 * 32 / 2 + 32 / 2 = 528 is row 16, column
            // 16, the middle of the sphere.
            const auto& centre = pixels[size * size / 2 + size / 2];
            EXPECT_GT(centre[channel], 220);
            EXPECT_LT(centre[1 - channel], 10);
            // The corner lies outside the sphere, so its value must not depend on the material
            // shown.
            EXPECT_NEAR(pixels[0][2], 128, 2);
        }
        // Read between begin and end, so that the preview's own camera would be noticed here if a
        // caller could see it.
        session->get_camera({}, camera_meanwhile);
        session->end_material_preview();
    }
    EXPECT_EQ(camera_meanwhile, camera);
    const zevRT_float_frame after = session.view_after();
    // Compared without any tolerance: one value that differs in the float frame fails the test.
    EXPECT_TRUE(
        std::ranges::equal(std::span(after.pixels.get(), after.size()), std::span(before.pixels.get(), before.size())));
}

TEST(MaterialPreview, HoldsTheSphereAloneUpToItsEdge)
{
    // The library lays its pictures over its own background by their straight alpha: a sphere of one flat colour
    // keeps that colour into the pixels that it covers only in part, without the grey behind it.
    TestSession session;
    SceneText scene;
    // The square brings the material into the scene, where material_named() finds it. The preview
    // itself shows the material on a sphere.
    scene.contents += R"(object "flat" { id 13
        geometry "triangles" { "vertices" [ -1 -1 0, -1 1 0, 1 1 0, 1 -1 0 ], "triangles" [ 0, 1, 2, 0, 2, 3 ] }
        material "flat" { surface "zev_constant" { "color" 0.9 0.1 0.3 } } translate 0.0 0.0 -5.0 })";
    ASSERT_TRUE(session.start(scene));

    constexpr int size = 64;
    std::vector<std::array<uint8_t, 4>> pixels(size * size);
    session->begin_material_preview(zevRT_preview_quality::High);
    session->render_material_preview(material_named(session, "flat"), size, size, pixels[0].data());
    session->end_material_preview();

    const std::array<uint8_t, 4> inside = pixels[size * size / 2 + size / 2];
    // The centre serves as the reference colour, which holds only where the sphere covers the
    // pixel completely; one step below 255 is allowed.
    ASSERT_GE(inside[3], 254);
    int edge = 0;
    for (const std::array<uint8_t, 4>& pixel : pixels) {
        // Nearly clear and nearly solid pixels are left out; alpha 40 to 215 counts as the edge.
        // At half coverage a background mixed into the colour would pull it halfway towards the
        // grey, far beyond the tolerance of 6 for such a strong red.
        if (pixel[3] < 40 || pixel[3] > 215)
            continue;
        ++edge;
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(pixel[c], inside[c], 6) << "channel " << c << " at alpha " << int(pixel[3]);
    }
    // Without this count the loop would also pass on a picture with a hard edge, where no pixel is
    // partly covered.
    EXPECT_GT(edge, 20);
}

TEST(MaterialPreview, ShowsWhatAMaterialThatHidesTheSphereDoes)
{
    // A cut-away tool shows the cut faces of a ball that it bites into, in its own colour; a point light its pool of
    // light on a wall behind it, in its colour. Either would leave the picture empty on the sphere alone.
    TestSession session;
    SceneText scene;
    scene.contents += R"(object "tool" { id 13
        geometry "triangles" { "vertices" [ -1 -1 0, -1 1 0, 1 1 0, 1 -1 0 ], "triangles" [ 0, 1, 2, 0, 2, 3 ] }
        material "tool" { surface "zev_cutaway" { "color" 0.9 0.5 0.1 } } translate 0.0 0.0 -5.0 }
        object "bulb" { id 14
        geometry "triangles" { "vertices" [ -1 -1 0, -1 1 0, 1 1 0, 1 -1 0 ], "triangles" [ 0, 1, 2, 0, 2, 3 ] }
        material "bulb" { surface "zev_point_light" { "power" 100.0, "color" 0.2 0.5 1 } } translate 0.0 0.0 -6.0 })";
    ASSERT_TRUE(session.start(scene));

    constexpr int size = 64;
    std::vector<std::array<uint8_t, 4>> pixels(size * size);
    // Captures the buffer by reference, so it reads whichever picture was rendered last.
    const auto at = [&](int x, int y) { return pixels[y * size + x]; };
    session->begin_material_preview(zevRT_preview_quality::Fast);
    session->render_material_preview(material_named(session, "tool"), size, size, pixels[0].data());
    EXPECT_EQ(at(size / 2, size / 2)[3], 255);
    // The tool's colour is 0.9 0.5 0.1, so red has to stand well above blue; a grey or white cut
    // would have them equal.
    EXPECT_GT(at(size / 2, size / 2)[0], at(size / 2, size / 2)[2] + 60) << "the cut is not in the tool's colour";
    EXPECT_EQ(at(0, 0)[3], 0);

    session->render_material_preview(material_named(session, "bulb"), size, size, pixels[0].data());
    // Copies, since the next render writes into the same buffer. The pixel at 2, 2 is close to the
    // corner, far from the middle of the pool of light.
    const std::array<uint8_t, 4> near = at(size / 2, size / 2), far = at(2, 2);
    EXPECT_EQ(near[3], 255);
    // The light's colour is 0.2 0.5 1, hence blue above red here, the reverse of the tool. The
    // next check needs blue to fall off towards the corner, which an evenly lit wall would fail.
    EXPECT_GT(near[2], near[0] + 60) << "the wall behind is not lit in the light's colour";
    EXPECT_GT(near[2], far[2] + 20) << "no pool of light about the light";

    // A material that shows leaves its picture alone.
    session->render_material_preview(material_named(session, "left"), size, size, pixels[0].data());
    // The buffer last held the bulb's picture with its wall, so a clear corner also shows that
    // nothing of it carries over into this preview.
    EXPECT_EQ(at(0, 0)[3], 0);
    EXPECT_GT(pixels[size * size / 2 + size / 2][0], 200);
    session->end_material_preview();
}

TEST(MaterialPreview, ShowsALightBrighterThanTheDisplayInItsColourWithinAnOutline)
{
    // A panel light shines far beyond white over the whole sphere: its preview is no white disc, which cannot be
    // told from a white list, but a disc of its light's colour within a grey ring.
    TestSession session;
    SceneText scene;
    scene.contents += R"(object "panel" { id 13
        geometry "triangles" { "vertices" [ -1 -1 0, -1 1 0, 1 1 0, 1 -1 0 ], "triangles" [ 0, 1, 2, 0, 2, 3 ] }
        material "panel" { surface "zev_mesh_light" { "power" 70.0, "color" 0.7 0.85 1 } } translate 0.0 0.0 -5.0 })";
    ASSERT_TRUE(session.start(scene));

    constexpr int size = 64;
    std::vector<std::array<uint8_t, 4>> pixels(size * size);
    session->begin_material_preview(zevRT_preview_quality::Fast);
    session->render_material_preview(material_named(session, "panel"), size, size, pixels[0].data());
    const std::array<uint8_t, 4> middle = pixels[size * size / 2 + size / 2];
    EXPECT_EQ(middle[3], 255);
    // A colour clipped at the display's limit would be 255 in each channel, with no difference
    // between blue and red left.
    EXPECT_GT(middle[2], middle[0] + 10) << "the light's blue";
    // Along the middle row, from the corner in: a dark, opaque ring comes before the sphere.
    int darkest = 255;
    // Runs over the left half of row 32. Pixels with an alpha of 200 or less are skipped, because
    // the colour of a clear or softened pixel says nothing about a ring.
    for (int x = 0; x < size / 2; ++x)
        if (const std::array<uint8_t, 4>& pixel = pixels[size * size / 2 + x]; pixel[3] > 200)
            darkest = std::min<int>(darkest, pixel[0]);
    EXPECT_LT(darkest, 170);
    EXPECT_EQ(pixels[0][3], 0) << "the corner stays clear";

    // A bright material that the display can show, as a white plastic, keeps its picture.
    session->render_material_preview(material_named(session, "left"), size, size, pixels[0].data());
    // Two pixels in from the left border on the middle row, which stays clear for a material that
    // gets no outline.
    EXPECT_EQ(pixels[size * size / 2 + 2][3], 0) << "no ring";
    session->end_material_preview();
}

TEST(MaterialPreview, HasItsTopRowFirst)
{
    TestSession session;
    // Eight by four pixels of three bytes make 96 bytes: the first 48 are two white rows, the last
    // 48 two black ones. PPM stores its top row first.
    const std::string white_above_black = "P6 8 4 255\n" + std::string(48, '\xff') + std::string(48, '\0');
    SceneText scene;
    // The session has to exist before this line, since the picture is written into its folder and
    // the returned path goes into the scene text.
    scene.environment = R"("file" ")" + session.folder.write("sky.ppm", white_above_black) + R"(", "brightness" 1.0,)";
    ASSERT_TRUE(session.start(scene));

    uint8_t pixels[16][16][4];
    session->begin_material_preview(zevRT_preview_quality::Normal);
    session->render_material_preview(material_named(session, "left"), 16, 16, &pixels[0][0][0]);
    session->end_material_preview();
    // Indexed by row, column and channel. Rows 3 and 12 lie at equal distances from the middle of
    // 16 rows, so with white above and black below a flipped picture would reverse the comparison.
    EXPECT_GT(pixels[3][8][0], 2 * pixels[12][8][0]);
}

TEST(ObjExport, WritesVisiblePartsInWorldSpaceWithRelativeIndices)
{
    TestSession session;
    SceneText scene;
    // An instance has no vertices of its own: the export must write those of "left" again, moved
    // up by 3, so that -3 -1 0 becomes -3 2 0.
    scene.contents += R"(object "copy" { id 13 instance "left" translate 0.0 3.0 0.0 })";
    ASSERT_TRUE(session.start(scene));
    // Object 12 is the square "right"; hidden, neither its name nor its material may appear in the
    // file.
    session->hide_object(12);
    session->export_obj(session.folder / "model.obj");
    // The export runs as a queued command, so the files may be read only after this.
    session->wait_for_commands();
    // Hiding the object changed the scene, and an export is no save: the change must still count
    // as unsaved.
    EXPECT_TRUE(session->scene_modified(false, false));

    const std::string obj = without_layout(read_file(session.folder / "model.obj"));
    EXPECT_THAT(obj, HasSubstr("|mtllib model.mtl|usemtl left|v -3 -1 0|v -3 1 0|v -1 1 0|v -1 -1 0|"));
    // Negative indices in OBJ count back from the vertex written last: after four vertices -4 is
    // the first of them and -1 the last. Each part can thus be written without knowing how many
    // vertices came before it.
    EXPECT_THAT(obj, HasSubstr("|f -4 -3 -2|f -4 -2 -1|usemtl left|v -3 2 0|"));
    EXPECT_THAT(obj, testing::Not(HasSubstr("right")));
    EXPECT_THAT(read_file(session.folder / "model.mtl"), HasSubstr("\nnewmtl left\nKd 1 0 0\nKs 0 0 0\n"));
}

namespace {

/// The names that a reader takes from the statements of a file: each the rest of its line without surrounding blanks,
/// where a line that ends in a backslash goes on in the next.
std::vector<std::string> names_read(const std::string& text, const std::string& keyword)
{
    std::vector<std::string> names;
    // Joined before the split into lines: "usemtl Chrome\" followed by "v 1 2 3" reads as the one
    // name "Chrome v 1 2 3", which shows a name that swallowed the next statement.
    std::istringstream lines(std::regex_replace(text, std::regex("\\\\\n"), " "));
    for (std::string line; std::getline(lines, line);) {
        // The blank belongs to the test, so that a longer word that merely begins with the keyword
        // is not taken for it.
        if (!line.starts_with(keyword + ' '))
            continue;
        const std::string rest = line.substr(keyword.size());
        const size_t first = rest.find_first_not_of(" \t\r");
        // A statement with nothing but blanks after its keyword counts as an empty name; substr()
        // would throw for npos.
        names.push_back(first == std::string::npos ? ""
                                                   : rest.substr(first, rest.find_last_not_of(" \t\r") - first + 1));
    }
    return names;
}

} // namespace

TEST(ObjExport, NamesEachMaterialSoThatAReaderTakesItWholeAndApart)
{
    // Names for the two materials of the scene, and the names expected in both files, in the order
    // left, right.
    struct Case {
        const char* left;
        const char* right;
        std::vector<std::string> written;
    };
    // Blanks at the ends, line breaks and trailing backslashes must not reach the file, and names
    // that become equal by this are told apart by a number: "Red ABS " is cut to "Red ABS", which
    // is taken, and becomes "Red ABS 2". A name with nothing left becomes "Material". A # inside a
    // name stays.
    const Case cases[] = {
        {"Red ABS #1", "Red ABS", {"Red ABS #1", "Red ABS"}},
        {"Red ABS", "Red ABS ", {"Red ABS", "Red ABS 2"}},
        {" Red\nf 1 2 3", "Green\r", {"Red f 1 2 3", "Green"}},
        {"", "  ", {"Material", "Material 2"}},
        {"Paint", "Paint", {"Paint", "Paint 2"}},
        {"Chrome\\", "Chrome \\ \\", {"Chrome", "Chrome 2"}},
    };
    for (const Case& c : cases) {
        TestSession session;
        ASSERT_TRUE(session.start());
        material_named(session, "left")->name = c.left;
        material_named(session, "right")->name = c.right;
        session->export_obj(session.folder / "model.obj");
        session->wait_for_commands();

        const std::string obj = read_file(session.folder / "model.obj");
        const std::string mtl = read_file(session.folder / "model.mtl");
        EXPECT_EQ(names_read(obj, "usemtl"), c.written) << c.left;
        EXPECT_EQ(names_read(mtl, "newmtl"), c.written) << c.left;
        // The whole line has to match; the empty last alternative lets blank lines pass. The dot
        // matches no carriage return, so one left over from a name fails too.
        const std::regex statement("(#.*|mtllib .*|usemtl .*|v .*|f .*|)");
        std::istringstream lines(obj);
        for (std::string line; std::getline(lines, line);)
            EXPECT_TRUE(std::regex_match(line, statement)) << line;
    }
}

TEST(Screenshots, AreNumberedUprightAndCanKeepTheirCamera)
{
    TestSession session;
    ASSERT_TRUE(session.open());
    EXPECT_FALSE(session->save_screenshot({}, false));

    // Two pixels with the bottom row first, as the frame holds them. The file must give red before
    // blue, and six values instead of eight: the alpha of 7 is not written.
    const std::shared_ptr<const uint8_t[]> blue_below_red(new uint8_t[8]{0, 0, 255, 7, 255, 0, 0, 7});
    const zevRT_display_frame frame{.pixels = blue_below_red, .width = 1, .height = 2, .channels = 4};
    ASSERT_TRUE(session->save_screenshot(session.folder / "a.TIF", false, frame));
    EXPECT_THAT(PictureFile(session.folder / "a.TIF").values, testing::ElementsAre(1, 0, 0, 1, 0, 0, 1, 1));

    // A name without a folder or an extension gets a number and .jpg and lands in the session's
    // folder. The percent sign must come through as plain text, not as a format.
    ASSERT_TRUE(session->save_screenshot("100%s", true, frame));
    // The two bytes that begin every JPEG file.
    EXPECT_THAT(read_file(session.folder / "100%s.2.jpg"), testing::StartsWith("\xff\xd8"));
    LumCameraRecord camera;
    // Keeping the camera stores it under the name of the picture, while the active camera stays
    // the one in use.
    EXPECT_TRUE(session->get_camera("Screenshot: 100%s.2.jpg", camera));
    EXPECT_STREQ(session->active_camera()->name, "active");
}
