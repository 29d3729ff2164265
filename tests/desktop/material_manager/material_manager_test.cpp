/*
 * Drives the material manager as the editor does: open a material, change its layers or base
 * shader, call updateMaterial, then look at the result. Results are read from three places: the
 * parameter tree in the live scene, the file after saving and reopening, and the pixels of a
 * rendered view. The fixture owns the application, writes small test images into its folder and
 * finds materials by name. The helpers before it build scene text and step through nested
 * parameter sets without failing on a null one.
 */
#include "desktop/material_manager/material_manager.h"

#include "core/raytrace/ray.h"
#include "core/scene/platform/text.h"
#include "core/scene/shading/material.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/material_editor/material_types.h"
#include "engine_api/api.h"
#include "support/test_application.h"

#include <QImage>
#include <QPainter>
#include <QXmlStreamWriter>

#include <gmock/gmock.h>

#include <map>

namespace {

using Entry = zevShader_edit_parm;
using testing::ElementsAre;

/// A rectangle of `2 * halfX` by `2 * halfY` facing the camera, at depth `z`.
std::string rectangle(const std::string& name, int id, double halfX, double halfY, double z, const std::string& surface,
                      const std::string& transform = {})
{
    // The name serves both the object and its material, so one string finds either. With halfX 1,
    // halfY 1 and z 0 the corners run (-1, -1), (-1, 1), (1, 1), (1, -1), and the two triangles
    // share the diagonal from corner 0 to corner 2.
    return zev_format(R"(object "%s" { id %d
        geometry "triangles" { "vertices" [ %f %f %f, %f %f %f, %f %f %f, %f %f %f ], "triangles" [ 0, 1, 2, 0, 2, 3 ] }
        material "%s" { surface %s } %s }
        )",
                      name.c_str(), id, -halfX, -halfY, z, -halfX, halfY, z, halfX, halfY, z, halfX, -halfY, z,
                      name.c_str(), surface.c_str(), transform.c_str());
}

// Takes half the side: 1 gives a square from -1 to 1, on which the texture scales and shifts in
// the tests below are based.
std::string square(const std::string& name, int id, double half, double z, const std::string& surface,
                   const std::string& transform = {})
{
    return rectangle(name, id, half, half, z, surface, transform);
}

// A null set becomes the word "null", so that a wrong tree shows up as a readable mismatch in the
// list.
std::vector<std::string> definitions(const std::vector<zevRT_shader_params_ptr>& sets)
{
    std::vector<std::string> names;
    for (const zevRT_shader_params_ptr& set : sets)
        names.push_back(set ? set->definition : "null");
    return names;
}

// Gives null for a null set as well as for an unknown parameter, so calls can be nested, as in
// below(below(root, "shader"), "diffuse"), and a missing step surfaces only in the final check.
zevRT_shader_params_ptr below(const zevRT_shader_params_ptr& set, const char* name)
{
    const Entry* entry = set ? set->find(name) : nullptr;
    return entry ? entry->sub_set : nullptr;
}

// A missing value fails the test with the parameter's name but returns T{}, so the checks after it
// still run instead of reading through null.
template <class T>
T valueOf(const zevRT_shader_params_ptr& set, const char* name)
{
    const T* value = set ? set->value_of<T>(name) : nullptr;
    EXPECT_TRUE(value) << name;
    return value ? *value : T{};
}

class MaterialManager : public testing::Test {
protected:
    // A failed ASSERT leaves only this helper, not the test that called it. Call it before
    // manager() or idOf(), which need an open scene.
    void open(const std::string& contents, int width = 64, int height = 48, const std::string& environment = {})
    {
        ASSERT_TRUE(
            app.open(SceneText{.width = width, .height = height, .environment = environment, .contents = contents}));
        ASSERT_TRUE(app->materialManager);
    }

    // Reads the pointer at each call, so a test that reopens the scene gets the manager the
    // application holds by then.
    zevMaterial_manager& manager() { return *app->materialManager; }

    // An unknown name fails the test and gives -1. Ids are looked up again after a reopening
    // rather than kept, since only the name is known to be in the file.
    int idOf(const char* name)
    {
        const zevMaterial* material =
            zev_material_find(*app.api().scene(), name, zevMaterial::InProject | zevMaterial::InLibrary);
        EXPECT_TRUE(material) << name;
        return material ? material->id : -1;
    }

    /// The material's tree as the renderer's scene now holds it.
    zevRT_shader_params_ptr live(const char* name) { return app.api().material_parameters(idOf(name)); }

    /// A picture of four quarters: red at the top left, green at the top right, blue and yellow below.
    QString quarters(const char* name, int size = 64)
    {
        QImage image(size, size, QImage::Format_RGB32);
        QPainter painter(&image);
        const int half = size / 2;
        painter.fillRect(0, 0, half, half, Qt::red);
        painter.fillRect(half, 0, half, half, Qt::green);
        painter.fillRect(0, half, half, half, Qt::blue);
        painter.fillRect(half, half, half, half, Qt::yellow);
        painter.end();
        return save(image, name);
    }

    /// Black on the left, white on the right.
    QString halves(const char* name, int width = 64, int height = 64)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        // The painter is a temporary that ends with this statement, so it has let go of the image
        // before save() reads it. At width 64 columns 0 to 31 turn black.
        QPainter(&image).fillRect(0, 0, width / 2, height, Qt::black);
        return save(image, name);
    }

    // The path returned is the one the tests later compare with the "texture" value in the tree,
    // so it must stay the application's folder plus the plain name.
    QString save(const QImage& image, const char* name)
    {
        const QString path = QString::fromStdString(app.folder / name);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    static void enable(zevMaterial_texture& layer, const QString& file, LumContext* context)
    {
        layer.setFile(file, context, true);
        // Set after the file, so that the layer ends up switched on whatever setFile does to it.
        layer.enabled = true;
    }

    // Callers count y from the top, as clicks do, while the frame's rows start at the bottom: in a
    // frame 48 high, y 0 reads row 47.
    zevColor pixel(const zevRT_float_frame& frame, int x, int y)
    {
        const float* value = frame.pixel(x, frame.height - 1 - y);
        return {value[0], value[1], value[2]};
    }

    /// Saves the scene, and opens the saved file.
    void saveAndReopen()
    {
        const QString file = QString::fromStdString(app.folder / "saved.zsn");
        ASSERT_TRUE(app->sceneModel->saveScene(file));
        // Whether the write failed can be asked only when the queued commands are through and the
        // engine is idle. The loop keeps handling events meanwhile, in slices of at most 10 ms.
        app.api().wait_for_commands();
        while (app.api().is_busy())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_FALSE(app.api().last_write_failed());
        ASSERT_TRUE(app.openFile(file));
    }

    TestApplication app;
};

// The same tree check runs before saving and after reopening, which shows that the file loses
// nothing; opening the material then has to split that tree back into the separate layers.
TEST_F(MaterialManager, BuildsTheLayersIntoOneTreeThatSurvivesSavingAndSplitsBack)
{
    open(square("paint", 11, 1, 0, R"("zev_plastic" { "diffuse" 0.8 0.1 0.1 })"));
    const int id = idOf("paint");
    manager().openMaterial(id, 11);
    ASSERT_STREQ(manager().shaderName(), "zev_plastic");
    ASSERT_TRUE(manager().hasColorTexture());

    enable(manager().colorLayer, quarters("colour.png"), app.operator->());
    enable(manager().bumpLayer, halves("bump.png"), app.operator->());
    enable(manager().opacityLayer, halves("opacity.png"), app.operator->());
    for (const char* file : {"first.png", "second.png"}) {
        manager().labels.emplace_back();
        enable(manager().labels.back(), quarters(file), app.operator->());
        // Turned off so that the reopened label can prove that the setting came through the file.
        manager().labels.back().wrap = false;
    }
    manager().updateMaterial();

    // Every layer's texture is the one in the tree, so that placement can act on it at once.
    for (const zevMaterial_texture* layer : {&manager().colorLayer, &manager().bumpLayer, &manager().opacityLayer,
                                             &manager().labels[0], &manager().labels[1]})
        EXPECT_TRUE(layer->edit) << layer->file.toStdString();

    // The order of the layers is the rule here: opacity first, then the labels in their own order,
    // and the base last inside its bump wrapper. One opacity layer, two labels and the base make
    // the four sets expected.
    const auto checkTree = [&](const zevRT_shader_params_ptr& root) {
        ASSERT_EQ(root->definition, "zev_composite");
        EXPECT_EQ(valueOf<int>(root, "opacity_map"), 1);
        const std::vector<zevRT_shader_params_ptr>& layers = root->find("shaders")->sub_sets;
        ASSERT_THAT(definitions(layers), ElementsAre("zev_advanced", "zev_advanced", "zev_advanced", "zev_bumpmap"));
        EXPECT_EQ(valueOf<std::string>(below(layers[0], "diffuse"), "texture"), (app.folder / "opacity.png"));
        EXPECT_TRUE(valueOf<bool>(layers[0], "use_diffuse_map_alpha"));
        EXPECT_EQ(valueOf<std::string>(below(layers[1], "diffuse"), "texture"), (app.folder / "first.png"));
        EXPECT_EQ(valueOf<std::string>(below(layers[2], "diffuse"), "texture"), (app.folder / "second.png"));
        EXPECT_EQ(below(layers[3], "bumpmap")->definition, "texture_bumpmap_normal");
        const zevRT_shader_params_ptr plastic = below(layers[3], "shader");
        ASSERT_EQ(plastic->definition, "zev_plastic");
        EXPECT_EQ(valueOf<std::string>(below(plastic, "diffuse"), "texture"), (app.folder / "colour.png"));
    };
    checkTree(live("paint"));

    saveAndReopen();
    checkTree(live("paint"));
    manager().openMaterial(idOf("paint"), 11);
    EXPECT_EQ(manager().colorLayer.file.toStdString(), app.folder / "colour.png");
    EXPECT_TRUE(manager().colorLayer.enabled);
    EXPECT_EQ(manager().bumpLayer.file.toStdString(), app.folder / "bump.png");
    EXPECT_TRUE(manager().opacityLayer.enabled);
    EXPECT_EQ(manager().opacityLayer.file.toStdString(), app.folder / "opacity.png");
    ASSERT_EQ(manager().labels.size(), 2u);
    EXPECT_EQ(manager().labels[0].file.toStdString(), app.folder / "first.png");
    EXPECT_FALSE(manager().labels[1].wrap);

    // Without labels and opacity the composite goes, and the bump wrapper is the material.
    manager().labels.clear();
    manager().opacityLayer.enabled = false;
    manager().updateMaterial();
    EXPECT_EQ(live("paint")->definition, "zev_bumpmap");
    // With the last wrapper gone the base shader itself is the root again, as it was in the scene
    // text.
    manager().bumpLayer.enabled = false;
    manager().updateMaterial();
    EXPECT_EQ(live("paint")->definition, "zev_plastic");
}

TEST_F(MaterialManager, WritesFlipsBumpKindsAndOpacityModesAsTheShadersReadThem)
{
    open(square("paint", 11, 1, 0, R"("zev_plastic" {})"));
    manager().openMaterial(idOf("paint"), 11);
    enable(manager().colorLayer, quarters("colour.png"), app.operator->());
    enable(manager().bumpLayer, halves("bump.png"), app.operator->());
    enable(manager().opacityLayer, halves("opacity.png"), app.operator->());
    // A flip has no parameter of its own: it is written as the sign of the scale, so 2 with a flip
    // becomes -2. Opening the material must turn -2 back into a flip and a scale of 2.
    manager().colorLayer.flipU = true;
    manager().colorLayer.scaleU = 2;
    manager().bumpLayer.normalMap = true;
    // The editor's mode is not always the number in the tree: 4 is written as 1, while 5, set
    // further down, is written as 5.
    manager().opacityLayer.opacityMode = 4;
    manager().updateMaterial();

    // Fetches the tree anew at each call, so it shows the last update. Without labels there are
    // two layers, opacity at 0 and the bump wrapper at 1.
    const auto layers = [&] { return live("paint")->find("shaders")->sub_sets; };
    zevRT_shader_params_ptr plastic = below(layers()[1], "shader");
    EXPECT_FLOAT_EQ(valueOf<float>(below(plastic, "diffuse"), "scale_u"), -2);
    EXPECT_EQ(below(layers()[1], "bumpmap")->definition, "texture_normalmap_normal");
    EXPECT_EQ(valueOf<int>(layers()[0], "opacity_mode"), 1);

    manager().openMaterial(idOf("paint"), 11);
    EXPECT_TRUE(manager().colorLayer.flipU);
    EXPECT_FLOAT_EQ(manager().colorLayer.scaleU, 2);
    EXPECT_TRUE(manager().bumpLayer.normalMap);

    manager().bumpLayer.normalMap = false;
    manager().opacityLayer.opacityMode = 5;
    manager().updateMaterial();
    EXPECT_EQ(below(layers()[1], "bumpmap")->definition, "texture_bumpmap_normal");
    EXPECT_EQ(valueOf<int>(layers()[0], "opacity_mode"), 5);

    // A label that does not take the alpha of its picture is written with mode 0.
    manager().labels.emplace_back();
    enable(manager().labels.back(), quarters("label.png"), app.operator->());
    manager().labels.back().opacityMode = 3;
    manager().updateMaterial();
    // Index 1 was the bump wrapper until now; the new label has gone in between it and the opacity
    // layer.
    EXPECT_EQ(valueOf<int>(layers()[1], "opacity_mode"), 0);
    EXPECT_FALSE(valueOf<bool>(layers()[1], "use_diffuse_map_alpha"));
}

TEST_F(MaterialManager, ChangingTheTypeCarriesColourRoughnessAndTextures)
{
    open(square("paint", 11, 1, 0, R"("zev_plastic" { "diffuse" 1.0 0.0 0.0, "roughness" 0.2 })"));
    manager().openMaterial(idOf("paint"), 11);
    enable(manager().colorLayer, quarters("colour.png"), app.operator->());
    enable(manager().bumpLayer, halves("bump.png"), app.operator->());
    enable(manager().opacityLayer, halves("opacity.png"), app.operator->());
    manager().updateMaterial();

    // Relies on the composite and the bump wrapper both being there: the wrapper is the last
    // layer, and its "shader" is the surface. For the light below the tree is therefore read
    // directly.
    const auto base = [&] { return below(live("paint")->find("shaders")->sub_sets.back(), "shader"); };
    ASSERT_TRUE(manager().setShader("zev_metal"));
    manager().updateMaterial();
    ASSERT_EQ(base()->definition, "zev_metal");
    // The red was given as "diffuse" of the plastic and must arrive under the name that metal uses
    // for its colour.
    EXPECT_EQ(valueOf<zevColor>(base(), "color"), zevColor(1, 0, 0));
    EXPECT_FLOAT_EQ(valueOf<float>(base(), "roughness"), 0.2f);
    EXPECT_EQ(valueOf<std::string>(below(base(), "color"), "texture"), app.folder / "colour.png");

    ASSERT_TRUE(manager().setShader("zev_glass_simple"));
    manager().updateMaterial();
    ASSERT_EQ(base()->definition, "zev_glass_simple");
    EXPECT_EQ(valueOf<zevColor>(base(), "color"), zevColor(1, 0, 0));
    // Glass does not take over the 0.2 that metal still had, although it keeps the colour.
    EXPECT_FLOAT_EQ(valueOf<float>(base(), "roughness"), 0);

    ASSERT_TRUE(manager().setShader("zev_point_light"));
    manager().updateMaterial();
    EXPECT_EQ(live("paint")->definition, "zev_point_light");
    // A light takes neither bump nor opacity, so both layers are switched off and no composite or
    // wrapper surrounds it.
    EXPECT_FALSE(manager().bumpLayer.enabled);
    EXPECT_FALSE(manager().opacityLayer.enabled);

    EXPECT_FALSE(manager().setShader("no_such_shader"));
    // A refused type leaves the former one in place.
    EXPECT_STREQ(manager().shaderName(), "zev_point_light");
}

TEST_F(MaterialManager, PlacesALabelCentredUprightAndUnmirroredAtTheClickedPixel)
{
    // The second part is turned and moved in the file, and once more after loading.
    open(square("flat", 11, 2, 0, R"("zev_diffuse" { "diffuse" 0.5 0.5 0.5 })", "translate -2.2 0.0 0.0") +
             square("turned", 12, 2, 0, R"("zev_diffuse" { "diffuse" 0.5 0.5 0.5 })",
                    "rotate 0.0 25.0 30.0 translate 2.2 0.0 0.0"),
         160, 80);
    LumNode* turned = app->sceneModel->nodeByObjectId(12);
    ASSERT_TRUE(turned);
    zevMatrix shift;
    shift.rotate_deg(0, 0, -10);
    shift.translate(0.1, 0.2, 0);
    // Moves the part after loading, so that placement has to use its current transform and not
    // just the one in the file.
    ASSERT_TRUE(app->sceneModel->transformNode(turned, shift, false));

    // The picture is 160 by 80: column 40 falls on the left part and column 118 on the right one.
    for (const auto& [name, objectId, x, y] : {std::tuple("flat", 11, 40, 40), std::tuple("turned", 12, 118, 36)}) {
        SCOPED_TRACE(name);
        manager().openMaterial(idOf(name), objectId);
        manager().recordUndo();
        manager().labels.insert(manager().labels.begin(), zevMaterial_texture());
        zevMaterial_texture& label = manager().labels.front();
        enable(label, quarters("label.png"), app.operator->());
        label.wrap = false;
        label.mapping = zevMaterial_texture::PlacedOnModel;
        label.scaleU = label.scaleV = 2;
        // Puts the new label's texture into the tree first, since placement acts on that texture;
        // the update after the click then carries the new position to the scene.
        manager().updateMaterial();
        ASSERT_TRUE(manager().placeTextureAtImagePoint(&manager().labels.front(), x, y, false));
        manager().updateMaterial();

        const zevRT_float_frame frame = app.view(32);
        // Each sample lies 4 pixels from the click along a diagonal, inside one quarter of the
        // label. For a click at (40, 40) red is expected at (36, 36) and green at (44, 36); a
        // mirrored label would swap them, and one upside down would show blue at the top left.
        constexpr int d = 4;
        const zevColor topLeft = pixel(frame, x - d, y - d), topRight = pixel(frame, x + d, y - d);
        const zevColor bottomLeft = pixel(frame, x - d, y + d), bottomRight = pixel(frame, x + d, y + d);
        EXPECT_GT(topLeft.r, 4 * std::max(topLeft.g, topLeft.b));
        EXPECT_GT(topRight.g, 4 * std::max(topRight.r, topRight.b));
        EXPECT_GT(bottomLeft.b, 4 * std::max(bottomLeft.r, bottomLeft.g));
        // Yellow is red and green together, so the weaker of the two must still outdo blue.
        EXPECT_GT(std::min(bottomRight.r, bottomRight.g), 4 * bottomRight.b);

        // Beyond the label the part shows its own grey.
        const zevColor outside = pixel(frame, x, y + 20);
        EXPECT_NEAR(outside.r, outside.b, 0.1 * outside.r);
    }

    // Any other material refuses the click, unless it is asked for.
    manager().openMaterial(idOf("turned"), 12);
    // Pixel (40, 40) shows the part "flat", but the open material belongs to "turned".
    EXPECT_FALSE(manager().placeTextureAtImagePoint(&manager().labels.front(), 40, 40, false));
    EXPECT_TRUE(manager().placeTextureAtImagePoint(&manager().labels.front(), 40, 40, true));
}

TEST_F(MaterialManager, AnOpacityImageCutsHolesInTheSurfaceAndItsShadow)
{
    // A red square before a white wall, lit only by a lamp beside the camera.
    open(
        square("paint", 11, 1, 0, R"("zev_diffuse" { "diffuse" 1.0 0.0 0.0 })") +
            square("wall", 12, 4, -1, R"("zev_diffuse" { "diffuse" 0.8 0.8 0.8 })") +
            R"(light "lamp" { material "lamp" { surface "zev_point_light" { "power" 400.0 } } translate 0.0 0.0 4.0 })",
        64, 48, R"("brightness" 0.0,)");
    manager().openMaterial(idOf("paint"), 11);
    enable(manager().opacityLayer, halves("opacity.png"), app.operator->());
    manager().opacityLayer.opacityMode = 2;

    // A planar projection, unlike a box, is not mirrored on the back, which the lamp's rays meet.
    manager().opacityLayer.mapping = zevMaterial_texture::PlanarZ;
    // The square is 2 wide, so a doubled image shifted back by half covers it once, and the edge
    // between black and white runs down the middle.
    manager().opacityLayer.scaleU = manager().opacityLayer.scaleV = 2;
    manager().opacityLayer.shiftU = manager().opacityLayer.shiftV = -0.5f;
    manager().updateMaterial();

    // Columns 29 and 35 lie on either side of the middle column 32, within the square; column 14
    // is bare wall beside it and serves as the measure of full light.
    const auto check = [&] {
        const zevRT_float_frame frame = app.view(48);
        const zevColor hole = pixel(frame, 29, 24), solid = pixel(frame, 35, 24), lit = pixel(frame, 14, 24);
        EXPECT_LT(pixel(frame, 2, 24).g, 0.01 * lit.g) << "the environment is dark";
        EXPECT_GT(solid.r, 10 * solid.g) << "the right half is the red square";
        EXPECT_NEAR(hole.g, hole.r, 0.2 * hole.r) << "the left half shows the wall";
        // Seeing the wall is not enough: were the shadow still that of a whole square, the wall
        // behind the hole would be visible but dark.
        EXPECT_GT(hole.g, 0.5 * lit.g) << "the lamp shines through the hole";
    };
    check();
    // Repeats the check on the reopened file, so the mapping, scale, shift and mode of the layer
    // must all have been saved.
    saveAndReopen();
    check();
}

TEST_F(MaterialManager, AColourTextureShowsItsPatternOnEveryTypeThatOffersOne)
{
    // As a user does it: a brushed metal part whose type is kept or changed, and a texture whose black and white
    // halves must part the two halves of the picture.
    const std::string brushed = R"("zev_anisotropic" { "diffuse" 0.02 0.02 0.02, "specular" 0.9 0.9 0.9,
                                    "roughness_x" 0.3, "roughness_y" 0.03 })";
    // Gives -1 when the type has no such texture, otherwise the difference of the two halves
    // relative to the brighter one: 0.2 and 0.8 give 0.6 / 0.8 = 0.75. The scene is opened anew
    // for each type, so nothing carries over from the one before.
    const auto contrast = [&](const QString& type, zevMaterial_texture zevMaterial_manager::*slot) {
        open(
            square("part", 11, 1, 0, brushed) +
            square("wall", 12, 4, -1, R"("zev_diffuse" { "diffuse" 0.8 0.8 0.8 })") +
            R"(light "lamp" { material "lamp" { surface "zev_point_light" { "power" 400.0 } } translate 0.0 0.0 4.0 })");
        manager().openMaterial(idOf("part"), 11);
        EXPECT_TRUE(manager().setShader(type.toLatin1().constData()));
        manager().updateMaterial();
        // Asked only after the type is changed, as the slots on offer depend on the current
        // shader.
        if (slot == &zevMaterial_manager::colorLayer ? !manager().hasColorTexture() : !manager().hasSpecularTexture())
            return -1.0f;
        zevMaterial_texture& layer = manager().*slot;
        enable(layer, halves("pattern.png"), app.operator->());
        layer.mapping = zevMaterial_texture::PlanarZ;
        layer.scaleU = layer.scaleV = 2;
        layer.shiftU = layer.shiftV = -0.5f;
        manager().updateMaterial();

        const zevRT_float_frame frame = app.view(32);
        // Averages 4 columns by 5 rows, hence 20 pixels. The blocks start at columns 26 and 35,
        // which leaves out columns 30 to 34 around the edge of the pattern.
        const auto brightness = [&](int from) {
            float sum = 0;
            for (int x = from; x < from + 4; ++x)
                for (int y = 22; y < 27; ++y)
                    sum += pixel(frame, x, y).average();
            return sum / 20;
        };
        const float black = brightness(26), white = brightness(35);
        // The small floor keeps the division defined when both halves are black; the contrast is
        // then 0 and the type fails.
        return std::abs(white - black) / std::max({white, black, 1e-6f});
    };

    // Two types hide much of the pattern by their nature, and the Textures tab says so: the matte colour of brushed
    // metal lies beneath the metal, which takes 0.9 here, and a veil seen face on is thin.
    const std::map<QString, float> faint = {{"zev_anisotropic", 0.05f}, {"zev_xray", 0.05f}};
    int shown = 0;
    for (const auto& [label, type] : lumMaterialTypes()) {
        if (type.isEmpty())
            continue;
        SCOPED_TRACE(type.toStdString());
        const float measured = contrast(type, &zevMaterial_manager::colorLayer);
        if (measured < 0)
            continue;
        ++shown;
        EXPECT_GT(measured, faint.contains(type) ? faint.at(type) : 0.25f);
        // Works both ways: a faint type must have a note, and a type that shows its pattern well
        // must have none.
        EXPECT_EQ(lumColorTextureNote(type).isEmpty(), !faint.contains(type));
    }
    // Without this the loop would also pass if every type were skipped for want of a colour
    // texture.
    EXPECT_GE(shown, 20) << "most types offer a colour texture";

    // The pattern on brushed metal itself is its Specular texture's.
    EXPECT_GT(contrast("zev_anisotropic", &zevMaterial_manager::specularLayer), 0.5f);
}

TEST_F(MaterialManager, MovesAMappingToThePickedPointAndResetsIt)
{
    // The diagonal is 2.
    open(rectangle("paint", 11, 0.6, 0.8, 1, R"("zev_plastic" {})"), 64, 48);
    manager().openMaterial(idOf("paint"), 11);
    enable(manager().colorLayer, quarters("colour.png"), app.operator->());
    manager().updateMaterial();
    zevMaterial_texture& layer = manager().colorLayer;

    zevRT_pick pick;
    // The expected shifts are worked out from the point that the picker reports for the same pixel
    // that is handed to the manager.
    ASSERT_TRUE(app->sceneModel->pickHit(36, 20, pick));
    const zevVector point = pick.point;
    // A shift of the point less 0.5 brings the middle of the image to the point. Round a cylinder
    // u is the angle as a part of a full turn, so a point straight ahead, at angle 0, gives -0.5.
    // The last case starts from a shift of 0.25 and must end where the second does: the shift is
    // set, not added to.
    for (const auto& [mapping, shiftBefore, shiftU, shiftV] :
         {std::tuple(int(zevMaterial_texture::Box), 0.0f, point.x - 0.5, point.y - 0.5),
          std::tuple(int(zevMaterial_texture::Cylindrical), 0.0f, std::atan2(point.x, point.z) / (2 * zevPI) - 0.5,
                     point.y - 0.5),
          std::tuple(int(zevMaterial_texture::Cylindrical), 0.25f, std::atan2(point.x, point.z) / (2 * zevPI) - 0.5,
                     point.y - 0.5)}) {
        layer.mapping = mapping;
        // Clears what the previous round left in the projection, so that each case starts alike.
        layer.projection.make_identity();
        layer.shiftU = shiftBefore;
        manager().updateMaterial();
        ASSERT_TRUE(manager().moveTextureToImagePoint(&layer, 36, 20));
        EXPECT_NEAR(layer.shiftU, shiftU, 1e-4) << mapping << " " << shiftBefore;
        EXPECT_NEAR(layer.shiftV, shiftV, 1e-4) << mapping << " " << shiftBefore;
    }

    layer.mapping = zevMaterial_texture::Cylindrical;
    layer.scaleU = 1;
    manager().resetTexturePlacement(&layer);
    // The number equals the diagonal times pi / sqrt(3): 6.2831853 / 1.7320508 = 3.6275988, for a
    // scale of 1 round the cylinder.
    EXPECT_FLOAT_EQ(layer.scaleV, 3.6275988f);
    EXPECT_FLOAT_EQ(layer.shiftU, -0.5f);
    EXPECT_EQ(valueOf<int>(below(live("paint"), "diffuse"), "project"), int(zevMaterial_texture::Cylindrical));

    // Opened without a part there is nothing to centre on.
    manager().openMaterial(idOf("paint"), -1);
    // A value that a reset with a part would replace; here it has to stay 1.
    manager().colorLayer.scaleV = 1;
    manager().resetTexturePlacement(&manager().colorLayer);
    EXPECT_FLOAT_EQ(manager().colorLayer.scaleV, 1);
}

TEST_F(MaterialManager, KeepsColourNamesBesideOtherAttributes)
{
    open(square("paint", 11, 1, 0, R"("zev_plastic" {})"));
    manager().openMaterial(idOf("paint"), 11);
    zevRT_shader_params& base = *manager().baseShader();
    // Entries are parted by three semicolons. "color1" comes first and begins with "color", so a
    // search that compared only the beginning of the key would change the wrong entry.
    base.attributes = "color1=Blue;;;color=Green";
    manager().setColorName("color", "Red");
    EXPECT_EQ(base.attributes, "color1=Blue;;;color=Red");
    EXPECT_EQ(manager().colorName("color"), "Red");
    EXPECT_EQ(manager().colorName("color1"), "Blue");

    // An empty name keeps the former one when a colour is set, and removes it when asked directly.
    EXPECT_TRUE(manager().setColorParameter("diffuse", "Olive", 0.5f, 0.5f, 0));
    EXPECT_TRUE(manager().setColorParameter("diffuse", "", 0.4f, 0.4f, 0));
    EXPECT_EQ(manager().colorName("diffuse"), "Olive");
    // An unknown parameter is refused.
    EXPECT_FALSE(manager().setColorParameter("no_such", "", 0, 0, 0));
    manager().setColorName("color1", "");
    manager().setColorName("color", "");
    manager().setColorName("diffuse", "");
    // Taking out the last names must leave no separators behind.
    EXPECT_EQ(base.attributes, "");

    // Names and colours reach the scene.
    manager().setColorParameter("diffuse", "Teal", 0, 0.5f, 0.5f);
    manager().updateMaterial();
    EXPECT_EQ(live("paint")->attributes, "diffuse=Teal");
    EXPECT_EQ(valueOf<zevColor>(live("paint"), "diffuse"), zevColor(0, 0.5f, 0.5f));

    QString xml;
    QXmlStreamWriter writer(&xml);
    manager().writeParameters(writer);
    EXPECT_TRUE(xml.contains(R"(<parameter name="diffuse" type="zevCOLOR" red="0" green="0.5" blue="0.5"/>)"))
        << xml.toStdString();
    // This test never sets "fresnel", so parameters at their defaults are written too.
    EXPECT_TRUE(xml.contains(R"(<parameter name="fresnel" type="zevBOOLEAN" value="true"/>)")) << xml.toStdString();
}

TEST_F(MaterialManager, UndoesEditsAndRemembersOneMaterialForDragPreviews)
{
    open(SceneText().contents);
    const int left = idOf("left"), right = idOf("right");
    manager().openMaterial(left, 11);

    // Many edits and undos while the view refines: each undo restores the colour from before its edit.
    for (int step = 0; step < 200; ++step) {
        // Two edits are followed by one undo, which over 200 steps makes 134 edits and 66 undos.
        // The steps left over are taken back by the loop further down.
        if (step % 3 == 2) {
            app->undo->undo();
            continue;
        }
        manager().recordUndo();
        manager().setColorParameter("diffuse", "", float(step % 7) / 7, 0, 0);
        // Adds a label now and then, so that undo has to restore the number of layers as well as a
        // colour.
        if (step % 5 == 0) {
            manager().labels.emplace_back();
            enable(manager().labels.back(), quarters("label.png"), app.operator->());
        }
        manager().updateMaterial();
    }
    // Comes to an end only because each undo makes the stack smaller.
    while (app->undo->size() > 0)
        app->undo->undo();
    EXPECT_EQ(live("left")->definition, "zev_diffuse");
    EXPECT_EQ(valueOf<zevColor>(live("left"), "diffuse"), zevColor(1, 0, 0));
    EXPECT_TRUE(manager().labels.empty());

    // Only the material that was open before the first preview is remembered.
    manager().rememberMaterial(left);
    // Neither this call nor the one after opening "right" may replace the first memory, so
    // restoring brings back "left" together with its object 11.
    manager().rememberMaterial(right);
    manager().openMaterial(right, -1);
    manager().rememberMaterial(left);
    manager().restoreRememberedMaterial();
    EXPECT_EQ(manager().materialId(), left);
    EXPECT_EQ(manager().objectId(), 11);
    manager().openMaterial(right, -1);
    // The first restore used up the memory, so this one changes nothing and "right" stays open.
    manager().restoreRememberedMaterial();
    EXPECT_EQ(manager().materialId(), right);
    manager().openMaterial(left, 11);

    // A material may take its own name again. "right" belongs to another material, so it is
    // refused until the second argument insists.
    EXPECT_TRUE(manager().renameMaterial("left", false));
    EXPECT_FALSE(manager().renameMaterial("right", false));
    EXPECT_TRUE(manager().renameMaterial("right", true));
    EXPECT_STREQ(manager().materialName(), "right");
}

TEST_F(MaterialManager, PutsProceduralTexturesInEachSlotAndImagesAfterThem)
{
    open(square("paint", 11, 1, 0, R"("zev_plastic" {})"));
    for (const char* pattern :
         {"zev_wood", "zev_granite", "zev_noise", "zev_leather_tex", "zev_fractal_noise", "zev_marble"}) {
        // Slot 0 is the colour, 1 the specular colour and 2 the bump.
        for (int slot : {0, 1, 2}) {
            SCOPED_TRACE(std::string(pattern) + " " + std::to_string(slot));
            // Reads the layers back from the tree, so each round starts with the patterns that
            // earlier rounds left in the other slots.
            manager().openMaterial(idOf("paint"), 11);
            ASSERT_TRUE(manager().setProceduralTexture(pattern, slot));
            manager().updateMaterial();
            const zevRT_shader_params_ptr root = live("paint");
            // Where the texture hangs depends on the rounds before. For the first pattern, slots 0
            // and 1 are found directly in the plastic; once slot 2 has been filled, the root is
            // the bump wrapper and the plastic lies under its "shader".
            const zevRT_shader_params_ptr texture =
                slot == 2 ? below(root, "bumpmap")
                          : below(root->definition == "zev_bumpmap" ? below(root, "shader") : root,
                                  slot == 0 ? "diffuse" : "specular");
            ASSERT_TRUE(texture);
            EXPECT_EQ(texture->definition, pattern);
        }
    }

    // An image after a pattern takes the pattern's place in each slot.
    manager().openMaterial(idOf("paint"), 11);
    for (zevMaterial_texture* layer : {&manager().colorLayer, &manager().specularLayer, &manager().bumpLayer}) {
        enable(*layer, quarters("image.png"), app.operator->());
        // The layers were just read from a tree full of patterns, so the image counts only when
        // this is switched off.
        layer->procedural = false;
    }
    manager().updateMaterial();
    const zevRT_shader_params_ptr root = live("paint");
    ASSERT_EQ(root->definition, "zev_bumpmap");
    EXPECT_EQ(below(root, "bumpmap")->definition, "texture_bumpmap_normal");
    EXPECT_EQ(below(below(root, "shader"), "diffuse")->definition, "texture_rgb");
    EXPECT_EQ(below(below(root, "shader"), "specular")->definition, "texture_rgb");
    EXPECT_EQ(valueOf<std::string>(below(below(root, "shader"), "specular"), "texture"), app.folder / "image.png");
}

TEST_F(MaterialManager, KeepsAFittedPaintCurveInTheSavedFile)
{
    open(square("paint", 11, 1, 0, R"("brisco_paint" {})") + square("plain", 12, 0.5, 1, R"("brisco_paint" {})"));
    // This material gets both a curve value and "_set", the flag that says the curve was fitted.
    manager().openMaterial(idOf("paint"), 11);
    *manager().baseShader()->value_of<zevColor>("_A") = {1, 2, 3};
    *manager().baseShader()->value_of<bool>("_set") = true;
    manager().updateMaterial();
    // Here "_set" is left alone, so the value below lives in the scene but must not come back from
    // the file.
    manager().openMaterial(idOf("plain"), 12);
    *manager().baseShader()->value_of<zevColor>("_A") = {4, 5, 6};
    manager().updateMaterial();

    // Only the fitted curve is written; one that was never fitted keeps the default.
    saveAndReopen();
    EXPECT_EQ(valueOf<zevColor>(live("paint"), "_A"), zevColor(1, 2, 3));
    EXPECT_TRUE(valueOf<bool>(live("paint"), "_set"));
    EXPECT_NE(valueOf<zevColor>(live("plain"), "_A"), zevColor(4, 5, 6));
}

TEST_F(MaterialManager, ChangesTheTypeOfASharedMaterialOnceForTheWholeSubtree)
{
    // The second object names material "a" instead of bringing its own, so two nodes of the tree
    // share one material.
    open(square("a", 11, 1, 0, R"("zev_plastic" { "diffuse" 0.2 0.3 0.4 })", "translate -2.0 0.0 0.0") +
         R"(object "b" { id 12 geometry "triangles" { "vertices" [ 0 0 0, 0 1 0, 1 1 0 ], "triangles" [ 0, 1, 2 ] }
                material "a" translate 2.0 0.0 0.0 })");
    const size_t before = app->undo->size();
    // Collects the ids of the materials changed during the walk; the shared one must be in it
    // once.
    std::set<int> changed;
    app->sceneModel->root()->changeShader("zev_metal", changed);
    EXPECT_THAT(changed, ElementsAre(idOf("a")));
    // Two nodes but one undo step: a second step would leave the material half undone for a user
    // who undoes once.
    EXPECT_EQ(app->undo->size(), before + 1);
    EXPECT_EQ(live("a")->definition, "zev_metal");
    EXPECT_EQ(valueOf<zevColor>(live("a"), "color"), zevColor(0.2f, 0.3f, 0.4f));

    app->undo->undo();
    EXPECT_EQ(live("a")->definition, "zev_plastic");
}

} // namespace
