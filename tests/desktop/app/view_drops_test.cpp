// Drops on the realtime view of the main window, through real drag events that take the view's own way to the window.

#include "core/scene/shading/material.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/main_window/main_window.h"
#include "desktop/app/main_window/texture_drop_dialog.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/library/color_library.h"
#include "desktop/library/color_library_page.h"
#include "desktop/library/color_list_widget.h"
#include "desktop/library/image_library.h"
#include "desktop/library/library_list_widget.h"
#include "desktop/library/library_page.h"
#include "desktop/material_manager/material_manager.h"
#include "desktop/realtime/central_widget.h"
#include "support/test_application.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

namespace {

// The scene is 320 x 180 pixels and 10 units across: the squares lie on 64..128 and 192..256, rows 58..122.
constexpr QPoint onLeft(96, 90), onRight(224, 90), onNothing(160, 30);

// Text of one square object whose material carries the same name. `half` is a whole number because
// ".0" is appended to it, and it must be positive, since the minus signs are written in front of
// it. At 32 pixels to the unit, half = 1 gives a square 64 pixels wide. Half = 20 gives 40 units,
// four times the width of the view.
std::string plasticSquare(const std::string& name, int id, double x, int half = 1)
{
    const std::string h = std::to_string(half) + ".0";
    // The corners run round the square from the lower left, so the triangles 0 1 2 and 0 2 3 share
    // the diagonal from corner 0 to corner 2 and leave no gap.
    return "object \"" + name + "\" { id " + std::to_string(id) + " geometry \"triangles\" { \"vertices\" [ -" + h +
           " -" + h + " 0.0, -" + h + " " + h + " 0.0, " + h + " " + h + " 0.0, " + h + " -" + h + " 0.0 ]," +
           R"( "triangles" [ 0, 1, 2, 0, 2, 3 ] } material ")" + name +
           R"(" { surface "zev_plastic" { "diffuse" 0.8 0.8 0.8 } } translate )" + std::to_string(x) + " 0.0 0.0 }";
}

// Opens a small scene in a real main window and gives the tests short calls for drag events, drag
// data and the state to compare afterwards. A drag is played as `enter`, then `move`, then `drop`
// or `leave`. Qt hands the later events to the widget that accepted the entry, so an accepted
// `enter` has to come first.
class ViewDrops : public testing::Test {
protected:
    /// By default two squares: a matte one on the left (11) and a plastic one on the right (12).
    explicit ViewDrops(const std::string& parts = SceneText::square("left", 11, -2, "0.8 0.8 0.8") +
                                                  plasticSquare("right", 12, 2))
    {
        // Both settings are made before the window exists, which is why `window` is an optional
        // filled here and not a plain member.
        settings.enableAutoUpdate = false;
        settings.showWelcomeWindow = false;
        window.emplace(LUMETRA_BIN_DIR "/lumetra4", LumStartupOptions{.showSplash = false});
        awaitPicture();
        const std::string scene = SceneText{.width = 320, .height = 180, .contents = parts}.text();
        window->openScene(app.folder.write("squares.zsn", scene).c_str());
        awaitPicture();
        // The view belongs to the window, so this pointer holds no ownership and is good as long
        // as the window lives.
        view = window->findChild<LumCentralWidget*>()->findChild<QGraphicsView*>();
        app->keepAspect = false;
        // The pixel positions at the top of the file hold at this size alone: x = -2 lands on 160
        // - 2 * 32 = 96. The short wait after it lets the events of the resizing run before the
        // first drag.
        window->setResolution(320, 180);
        QTest::qWait(50);
    }

    // Runs the event loop until the central widget can give an image, for at most a minute. The
    // image itself is thrown away. A failed assertion leaves this helper and not its caller.
    void awaitPicture()
    {
        QByteArray bytes;
        auto* central = window->findChild<LumCentralWidget*>();
        ASSERT_TRUE(QTest::qWaitFor([&] { return central->grabImage(&bytes, {}, "PNG"); }, 60'000));
    }

    // Looks the node up anew at each call, because a dropped material changes the id. The object
    // must be in the scene, as the node is used without a check: 11 and 12 by default, 12 alone in
    // RealPointerDrops.
    int materialOf(int objectId) { return app->sceneModel->nodeByObjectId(objectId)->materialId; }

    // Reads the colour from the renderer's parameters, not from the material manager, after
    // waiting for the commands under way so that a preview just made is counted. A material
    // without a "diffuse" colour gives -1 in each channel, which lies outside the 0 to 1 the tests
    // compare with.
    zevColor diffuseOf(int objectId)
    {
        app.api().wait_for_commands();
        zevRT_shader_params_ptr parameters = app.api().material_parameters(materialOf(objectId));
        zevShader_edit_parm* diffuse = parameters ? parameters->find("diffuse") : nullptr;
        return diffuse && diffuse->color() ? *diffuse->color() : zevColor{-1, -1, -1};
    }

    // Each event goes to the view's viewport, which leaves these drags to its parents, as Qt does with a real one.
    bool enter(const QMimeData& data, QPoint at)
    {
        // Qt creates drag events as ignored, so a true result means that a handler accepted this
        // one. The same goes for `move` and `drop`.
        QDragEnterEvent event(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(view->viewport(), &event);
        return event.isAccepted();
    }
    bool move(const QMimeData& data, QPoint at)
    {
        QDragMoveEvent event(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(view->viewport(), &event);
        return event.isAccepted();
    }
    // Qt ends a drag at the widget that took its entry, which is the view's container.
    void leave()
    {
        QDragLeaveEvent event;
        QApplication::sendEvent(window->findChild<LumCentralWidget*>(), &event);
    }
    bool drop(const QMimeData& data, QPoint at, Qt::KeyboardModifiers modifiers = {})
    {
        // The event is delivered before this returns, and so is a menu or dialog that the drop
        // runs. Whatever is to answer it, a timer or `shell.onNextDialog`, must be set up before
        // the call.
        QDropEvent event(at, Qt::CopyAction, &data, Qt::LeftButton, modifiers);
        QApplication::sendEvent(view->viewport(), &event);
        return event.isAccepted();
    }

    // The bytes are the colour and then its name, in the stream format of Qt 4.8. The reader takes
    // them in the same order, so neither the order nor the version can change here alone.
    static std::unique_ptr<QMimeData> colorDrag(const LumColor& color, const QString& name)
    {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_4_8);
        stream << color << name;
        auto data = std::make_unique<QMimeData>();
        data->setData("lumetra/lumcolor", bytes);
        return data;
    }

    // A texture drag carries one string, the path of the file. It need not be an image for the
    // backplate or a layer: an .hdr path sent this way is taken as an environment.
    std::unique_ptr<QMimeData> textureDrag(const QString& file)
    {
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_4_8);
        stream << file;
        auto data = std::make_unique<QMimeData>();
        data->setData("lumetra/texture-data", bytes);
        return data;
    }

    // Saves a picture of one colour under the test's folder and returns its path. The suffix of
    // `name` chooses the format. QImage::save makes no directories, so a name such as
    // "Textures/stripes.png" needs its folder first. The tests make that with a path relative to
    // the working directory, which therefore has to be the test's folder.
    QString picture(const char* name, QSize size, QColor colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = QString::fromStdString(app.folder / name);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    zevMaterial_manager& manager() { return *app->materialManager; }

    /// The main window's entry for a key, triggered as the key does.
    void press(const QKeySequence& key)
    {
        // Searches the window's actions at every depth and insists on exactly one with this
        // shortcut, so a key given to two actions fails here. The action is triggered directly, so
        // it does not matter which widget has the focus. RealPointerDrops sends true key strokes
        // where the focus is the point.
        QList<QAction*> actions = window->findChildren<QAction*>();
        actions.removeIf([&](QAction* action) { return action->shortcut() != key; });
        ASSERT_EQ(actions.size(), 1) << key.toString().toStdString();
        actions.first()->trigger();
    }

    /// Whether the environment and the backplate are shown.
    std::pair<bool, bool> background()
    {
        // The mask asks for these two settings alone and the rest of the structure stays zero. The
        // pair reads environment first: {false, true} is the backplate without the environment.
        zevRT_settings settings{};
        app.api().get_settings(settings, ZEVRT_SETTINGS_ENVIRONMENT_VISIBLE | ZEVRT_SETTINGS_BACKPLATE_VISIBLE);
        return {settings.environment_visible, settings.backplate_visible};
    }

    /// The drag data of the first entry of a library page over `folder`, as the Library window gives it.
    std::unique_ptr<QMimeData> libraryDrag(const QString& folder, const char* pattern, const QString& type,
                                           LumLibraryKind kind)
    {
        // The page works on a pointer to its library, so both are kept in the fixture and outlive
        // the drag data. The size is read before the library is added, so the cache folders are
        // "cache0", "cache1" and so on, and no two libraries of a test share one.
        libraries_.push_back(std::make_unique<LumImageLibrary>(
            QList{new LumLibraryFolder(folder, false)}, QSize(32, 32),
            QDir::current().absoluteFilePath(QString("cache%1").arg(libraries_.size())), pattern));
        pages_.push_back(std::make_unique<LumLibraryPage>(libraries_.back().get(), type, type, kind, 1));
        LumLibraryPage& page = *pages_.back();
        page.initializeData();
        EXPECT_GE(page.iconList()->count(), 1);
        // The model makes a new object for each call, and the caller owns it through the returned
        // pointer.
        return std::unique_ptr<QMimeData>(page.iconList()->model()->mimeData({page.iconList()->model()->index(0, 0)}));
    }

    // The order of the members matters, as they are destroyed from the last to the first: the
    // pages before the libraries they show, then the window, and the application at the end.
    // `shell` and `settings` refer into `app` and must come after it.
    TestApplication app;
    ScriptedShell& shell = app.shell;
    LumSettings& settings = *app->configuration;
    std::optional<LumMainWindow> window;
    QGraphicsView* view = nullptr;
    std::vector<std::unique_ptr<LumImageLibrary>> libraries_;
    std::vector<std::unique_ptr<LumLibraryPage>> pages_;
};

// One drag is taken across both parts and out again, then a second is dropped. Each state is
// compared with values read at the start: the grey, the number of undo steps and the open
// material.
TEST_F(ViewDrops, AColourPreviewsOnEachPartAndOnlyTheDropStaysAsOneUndoStep)
{
    const zevColor grey = diffuseOf(11);
    const size_t history = app->undo->size();
    // The right part's material is opened so that there is something to come back to. The preview
    // on the left part has to open another one, and the check after `leave` shows that this one
    // returned.
    manager().openMaterial(materialOf(12), 12);
    const auto red = colorDrag(LumColor(QColor(255, 0, 0)), "Signal Red");

    // Over both parts and out again: nothing stays, and the material that was open is open again; a saved scene
    // stays saved.
    app->sceneModel->markUnchanged();
    ASSERT_TRUE(enter(*red, onLeft));
    EXPECT_TRUE(app->materialDragPreview);
    EXPECT_TRUE(move(*red, onLeft));
    EXPECT_NEAR(diffuseOf(11).r, 1, 1e-3);
    EXPECT_NEAR(diffuseOf(11).g, 0, 1e-3);
    // Going from one part to the next must take the first preview back before the second is made,
    // so both parts are looked at: the left is grey again while the right is red.
    EXPECT_TRUE(move(*red, onRight));
    EXPECT_NEAR(diffuseOf(11).g, grey.g, 1e-5);
    EXPECT_NEAR(diffuseOf(12).g, 0, 1e-3);
    // A colour has no use for the background, so the move is refused there. The drag itself goes
    // on, and the next move over a part is accepted again.
    EXPECT_FALSE(move(*red, onNothing));
    EXPECT_NEAR(diffuseOf(12).g, grey.g, 1e-5);
    EXPECT_TRUE(move(*red, onLeft));
    leave();
    EXPECT_FALSE(app->materialDragPreview);
    EXPECT_NEAR(diffuseOf(11).g, grey.g, 1e-5);
    EXPECT_EQ(app->undo->size(), history);
    EXPECT_EQ(manager().materialId(), materialOf(12));
    EXPECT_TRUE(app->sceneModel->isUnchanged());

    // Dropped: the first colour parameter with the colour's name, the part's material open, one undo step.
    ASSERT_TRUE(enter(*red, onLeft));
    // The detour over the right part makes sure that its preview does not get into the undo step.
    // After the single undo below, both parts must be grey.
    move(*red, onRight);
    move(*red, onLeft);
    EXPECT_TRUE(drop(*red, onLeft));
    EXPECT_NEAR(diffuseOf(11).g, 0, 1e-3);
    EXPECT_EQ(manager().materialId(), materialOf(11));
    EXPECT_EQ(manager().colorName("diffuse"), "Signal Red");
    EXPECT_EQ(app->undo->size(), history + 1);
    app->undo->undo();
    EXPECT_NEAR(diffuseOf(11).g, grey.g, 1e-5);
    EXPECT_NEAR(diffuseOf(12).g, grey.g, 1e-5);

    // A plain Qt colour goes the same way; a drag that is refused at the entry raises nothing.
    QMimeData plain;
    plain.setColorData(QColor(0, 0, 255));
    enter(plain, onRight);
    move(plain, onRight);
    EXPECT_TRUE(drop(plain, onRight));
    EXPECT_NEAR(diffuseOf(12).b, 1, 1e-3);
    EXPECT_NEAR(diffuseOf(12).r, 0, 1e-3);
    QMimeData text;
    text.setText("red");
    // Text is refused even when it spells a colour's name, as the data holds no colour.
    EXPECT_FALSE(enter(text, onLeft));
    EXPECT_FALSE(app->materialDragPreview);
}

// A drop with Alt held asks through a menu which colour parameter takes the colour. Moving through
// the menu previews each entry, and the undo history grows by the choice alone.
TEST_F(ViewDrops, WithAltAMenuListsTheColourParametersAndOnlyTheChoiceStays)
{
    const size_t history = app->undo->size();
    const auto green = colorDrag(LumColor(QColor(0, 255, 0)), "Leaf");
    enter(*green, onRight);
    move(*green, onRight);
    // The test chooses the second parameter, so the material needs two at least. The plastic
    // square on the right has them, and the name is kept to find the parameter after the menu has
    // closed.
    ASSERT_GE(manager().colorParameters().size(), 2u);
    const std::string second = manager().colorParameters()[1]->name;

    // The keys walk the menu over its first entry, which previews there, to the second, which is chosen.
    QStringList entries;
    // The menu runs its own event loop inside `drop`, which does not return before the menu
    // closes. The timer is set beforehand and fires in that loop, when the menu is the active
    // popup.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        for (QAction* action : menu->actions())
            entries.append(action->text());
        // The first Down selects the first entry, "Diffuse", and the green channel goes from 0.8
        // to 1. The second Down moves on, and diffuse must fall back to 0.8 before Return chooses.
        QTest::keyClick(menu, Qt::Key_Down);
        EXPECT_NEAR(diffuseOf(12).g, 1, 1e-3);
        QTest::keyClick(menu, Qt::Key_Down);
        EXPECT_NEAR(diffuseOf(12).g, 0.8, 1e-3);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    EXPECT_TRUE(drop(*green, onRight, Qt::AltModifier));
    EXPECT_EQ(entries.first(), "Diffuse");
    EXPECT_EQ(entries.size(), int(manager().colorParameters().size()));
    EXPECT_NEAR(diffuseOf(12).g, 0.8, 1e-3);
    app.api().wait_for_commands();
    const zevColor chosen = *app.api().material_parameters(materialOf(12))->find(second)->color();
    EXPECT_NEAR(chosen.g, 1, 1e-3);
    EXPECT_EQ(app->undo->size(), history + 1);
    app->undo->undo();
    // The value before the drop was not noted, so the undo is checked by comparing the two holders
    // of the parameter: the renderer and the material manager must agree again.
    EXPECT_NEAR(app.api().material_parameters(materialOf(12))->find(second)->color()->g,
                manager().colorParameters()[1]->color()->g, 1e-6);
    EXPECT_EQ(app->undo->size(), history);

    // Dismissed, the menu leaves nothing, and a saved scene saved.
    app->sceneModel->markUnchanged();
    enter(*green, onRight);
    move(*green, onRight);
    QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape); });
    // A dismissed menu makes the drop count as refused. The texture dialog differs: after Escape
    // there the drop is still accepted.
    EXPECT_FALSE(drop(*green, onRight, Qt::AltModifier));
    EXPECT_NEAR(diffuseOf(12).g, 0.8, 1e-3);
    EXPECT_EQ(app->undo->size(), history);
    EXPECT_TRUE(app->sceneModel->isUnchanged());
}

// The same drag has two meanings, by what lies under the pointer: over a part it fills the colour
// layer, over nothing it announces a backplate. Each move has to end the other meaning's preview.
TEST_F(ViewDrops, ATextureShowsOnThePartAsItIsDraggedAndOverBackgroundBecomesTheBackplate)
{
    const QString texture = picture("stripes.png", {32, 32}, Qt::blue);
    const size_t history = app->undo->size();
    const auto drag = textureDrag(texture);
    ASSERT_TRUE(enter(*drag, onLeft));
    EXPECT_TRUE(move(*drag, onLeft));
    EXPECT_EQ(manager().colorLayer.file, texture);
    EXPECT_TRUE(manager().colorLayer.enabled);
    EXPECT_FALSE(app->backplateDragActive);
    EXPECT_TRUE(move(*drag, onNothing));
    EXPECT_TRUE(app->backplateDragActive);
    // The file may stay in the layer; what counts is that the layer is switched off once the
    // pointer has left the part.
    EXPECT_FALSE(manager().colorLayer.enabled);
    EXPECT_EQ(app->undo->size(), history);

    EXPECT_TRUE(drop(*drag, onNothing));
    EXPECT_FALSE(app->backplateDragActive);
    EXPECT_THAT(app.api().backplate_image(), testing::EndsWith("stripes.png"));
    // With no part under the drop there is no slot to choose, so no dialog may have been shown.
    EXPECT_THAT(shell.shown, testing::IsEmpty());
}

TEST_F(ViewDrops, TheDropDialogPreviewsTheFocusedSlotAndLeavesOnlyTheChoice)
{
    const QString texture = picture("bumps.png", {32, 32}, Qt::darkGray);
    const size_t history = app->undo->size();
    const auto drag = textureDrag(texture);
    // Sends the focus event straight to the button without moving the real focus, so the previews
    // can be tested even if the window system gives the dialog no focus.
    const auto focus = [](QWidget* button, QEvent::Type type) {
        QFocusEvent event(type, Qt::MouseFocusReason);
        QApplication::sendEvent(button, &event);
    };
    // Finds a button by its label. The cast on the last line is needed because both returns of the
    // lambda must have the same type, and a bare nullptr has its own.
    const auto button = [](QDialog& dialog, const QString& text) {
        for (auto* found : dialog.findChildren<ToolButton*>())
            if (found->text() == text)
                return found;
        ADD_FAILURE() << "no button " << text.toStdString();
        return static_cast<ToolButton*>(nullptr);
    };

    // Escape, after a look at two slots, leaves the material as it was before the drag, and a saved scene saved.
    app->sceneModel->markUnchanged();
    // The handler is given now and runs inside `drop`, with the dialog open. What it returns
    // stands for the dialog's result.
    shell.onNextDialog([&](QDialog& dialog) {
        QStringList texts;
        for (auto* found : dialog.findChildren<ToolButton*>())
            texts.append(found->text());
        EXPECT_EQ(texts, QStringList({"Color", "Bump", "Specular", "Opacity", "Add label"}));
        // While the drag was over the part, the colour layer showed the texture. That preview must
        // be gone when the dialog opens, or each slot would be judged with the colour still on.
        EXPECT_FALSE(manager().colorLayer.enabled);
        focus(button(dialog, "Bump"), QEvent::FocusIn);
        EXPECT_EQ(manager().bumpLayer.file, texture);
        EXPECT_TRUE(manager().bumpLayer.enabled);
        // Focus leaves Bump before it reaches Opacity, as with a real change of focus. So one slot
        // at most shows the file, and Bump must be off while Opacity is on.
        focus(button(dialog, "Bump"), QEvent::FocusOut);
        focus(button(dialog, "Opacity"), QEvent::FocusIn);
        EXPECT_FALSE(manager().bumpLayer.enabled);
        EXPECT_TRUE(manager().opacityLayer.enabled);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        return dialog.result();
    });
    enter(*drag, onRight);
    move(*drag, onRight);
    // The drop is accepted though Escape was pressed: the dialog was the answer to it, and it left
    // no change.
    EXPECT_TRUE(drop(*drag, onRight));
    EXPECT_FALSE(manager().opacityLayer.enabled);
    EXPECT_FALSE(manager().colorLayer.enabled);
    EXPECT_EQ(app->undo->size(), history);
    EXPECT_FALSE(app->materialDragPreview);
    EXPECT_TRUE(app->sceneModel->isUnchanged());

    // Clicking Bump after a look at it keeps the file there, as one undo step.
    shell.onNextDialog([&](QDialog& dialog) {
        // The preview has already put the file into the slot when the click comes. The step must
        // still reach back to the state before the drag, so that one undo switches the bump layer
        // off.
        focus(button(dialog, "Bump"), QEvent::FocusIn);
        button(dialog, "Bump")->click();
        return dialog.result();
    });
    enter(*drag, onRight);
    move(*drag, onRight);
    EXPECT_TRUE(drop(*drag, onRight));
    EXPECT_EQ(manager().materialId(), materialOf(12));
    EXPECT_TRUE(manager().bumpLayer.enabled);
    EXPECT_EQ(manager().bumpLayer.file, texture);
    EXPECT_FALSE(manager().colorLayer.enabled);
    EXPECT_EQ(app->undo->size(), history + 1);
    EXPECT_FALSE(app->sceneModel->isUnchanged()) << "the choice is a change";
    app->undo->undo();
    EXPECT_FALSE(manager().bumpLayer.enabled);
}

// The label comes as a file address, as from a file manager, and not as the library's own texture
// data. It is checked twice: in the material's values and in the rendered picture.
TEST_F(ViewDrops, AnAddedLabelLiesAtTheDropPointInTheShapeOfItsImage)
{
    // A blue label twice as wide as high, dropped on the middle of the grey diffuse square.
    const QString file = picture("label.png", {64, 32}, Qt::blue);
    QMimeData drag;
    drag.setUrls({QUrl::fromLocalFile(file)});
    QStringList offered;
    shell.onNextDialog([&](QDialog& dialog) {
        for (auto* found : dialog.findChildren<ToolButton*>())
            offered.append(found->text());
        for (auto* found : dialog.findChildren<ToolButton*>())
            if (found->text() == "Add label")
                found->click();
        return dialog.result();
    });
    enter(drag, onLeft);
    move(drag, onLeft);
    EXPECT_TRUE(drop(drag, onLeft));
    // The dialog offers the slots the material has: the plastic part in the test before this one
    // also listed "Specular".
    EXPECT_EQ(offered, QStringList({"Color", "Bump", "Opacity", "Add label"})) << "a matte material has no specular";
    ASSERT_EQ(manager().labels.size(), 1u);
    const zevMaterial_texture& label = manager().labels.front();
    EXPECT_EQ(label.mapping, zevMaterial_texture::PlacedOnModel);
    EXPECT_FALSE(label.wrap);
    // The image is 64 x 32, so the label's height is 32 / 64 = 0.5 of its width. The ratio is
    // compared, not the scales, because the size on the part is not what this test fixes.
    EXPECT_FLOAT_EQ(label.scaleV / label.scaleU, 0.5f);

    const zevRT_float_frame frame = app.view(32);
    const zevColor middle = colour_at(frame, onLeft.x(), onLeft.y());
    // The point (96 - 28, 90 - 28) = (68, 62) is still on the square, whose pixels begin at (64,
    // 58), but beyond the label. Red and blue must be nearly equal there, while blue clearly leads
    // in the middle. Together they show a label that lies at the drop point and does not cover the
    // whole part.
    const zevColor corner = colour_at(frame, onLeft.x() - 28, onLeft.y() - 28);
    EXPECT_GT(middle.b, 4 * std::max(middle.r, middle.g));
    EXPECT_NEAR(corner.r, corner.b, 0.1 * corner.r);
    app->undo->undo();
    EXPECT_TRUE(manager().labels.empty());
}

TEST_F(ViewDrops, AfterALabelFromTheLibraryEveryFileDialogStartsInTheFolderOfItsOwnKind)
{
    // Each kind of file has a folder of its own; the scene's is the folder it was opened from.
    const QString sceneFolder = QString::fromStdString(app.folder.path());
    // Gives each kind a folder with its own name, so a dialog that starts in another kind's folder
    // cannot pass by chance.
    const auto folder = [&](const char* name) {
        const QString path = QString::fromStdString(app.folder / name);
        EXPECT_TRUE(QDir().mkpath(path));
        return QDir(path).absolutePath();
    };
    settings.lastImportFolder = folder("models");
    settings.lastEnvironmentFolder = folder("skies");
    settings.lastBackplateFolder = folder("plates");
    const QString textures = settings.lastTextureFolder = folder("pictures");
    const QString scenes = QDir(settings.scenesFolder).absolutePath();
    ASSERT_TRUE(QDir().mkpath(scenes));

    // The library's label, dropped on a part and added as a label, as the user does it.
    const QString labels = folder("Library/Textures/Labels");
    QImage logo(QSize(32, 16), QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(labels + "/label.png"));
    const auto drag = textureDrag(labels + "/label.png");
    shell.onNextDialog([&](QDialog& dialog) {
        for (auto* found : dialog.findChildren<ToolButton*>())
            if (found->text() == "Add label")
                found->click();
        return dialog.result();
    });
    enter(*drag, onLeft);
    move(*drag, onLeft);
    EXPECT_TRUE(drop(*drag, onLeft));
    ASSERT_EQ(manager().labels.size(), 1u);
    // The label came out of the library's folder, but the folder remembered for textures must
    // still be the one set above.
    EXPECT_EQ(settings.lastTextureFolder.toStdString(), textures.toStdString());

    const struct {
        const char* key; ///< empty: the File menu's entry of that title
        const char* title;
        QString folder;
        QString name;
    } dialogs[] = {
        {"Ctrl+Alt+S", "Save ZSN file as", sceneFolder, "squares.zsn"},
        {"Ctrl+O", "Open file", sceneFolder, {}},
        {"Ctrl+I", "Import file", settings.lastImportFolder, {}},
        {"Ctrl+E", "Open Environment", settings.lastEnvironmentFolder, {}},
        {"Ctrl+B", "Open Backplate", settings.lastBackplateFolder, {}},
        {"", "Open Package", scenes, {}},
        {"", "Save Package", scenes, "squares.vsq"},
    };
    const QList<QAction*> actions = window->findChildren<QAction*>();
    // Each row finds its menu action, triggers it and looks at what the shell was asked for: the
    // title, the starting folder and the suggested name. A package takes the scene's name with its
    // own suffix, squares.zsn giving squares.vsq.
    for (const auto& [key, title, start, name] : dialogs) {
        QList<QAction*> found = actions;
        // Drops the actions that do not match. With a key the shortcut decides; without one the
        // text does, after its "&" mnemonics are removed and with the menu's three dots added to
        // the title, as in "Open Package...".
        found.removeIf([&](const QAction* action) {
            return *key ? action->shortcut() != QKeySequence(key)
                        : action->text().remove(u'&') != QString(title) + "...";
        });
        ASSERT_EQ(found.size(), 1) << title;
        // Cleared for each row, so that the list compared below holds the titles of this action
        // alone and shows a second dialog as a failure.
        shell.fileDialogs.clear();
        found.first()->trigger();
        ASSERT_EQ(shell.fileDialogs, QStringList{title});
        EXPECT_EQ(shell.fileDialogFolders.last().toStdString(), start.toStdString()) << title;
        EXPECT_EQ(shell.fileDialogNames.last().toStdString(), name.toStdString()) << title;
    }
}

// Here the drag data comes from the models of real library pages, where the other tests write it
// by hand. This shows that what the pages send and what the view reads fit together.
TEST_F(ViewDrops, ItemsDraggedFromTheLibraryPagesLandOnTheParts)
{
    // A texture page and a colour library of the test's own, whose list entries make the drag data.
    QDir().mkpath("Textures");
    const QString stripes = picture("Textures/stripes.png", {16, 16}, Qt::darkCyan);
    LumImageLibrary textures({new LumLibraryFolder(QDir::current().absoluteFilePath("Textures"), false)}, {32, 32},
                             QDir::current().absoluteFilePath("texture_cache"), "*.png");
    LumLibraryPage texturePage(&textures, "lumetra/texture-data", "lumetra/multi-texture-data", Textures, 1);
    texturePage.initializeData();
    ASSERT_EQ(texturePage.iconList()->count(), 1);
    const std::unique_ptr<QMimeData> texture(
        texturePage.iconList()->model()->mimeData({texturePage.iconList()->model()->index(0, 0)}));

    shell.onNextDialog([&](QDialog& dialog) {
        for (auto* found : dialog.findChildren<ToolButton*>())
            if (found->text() == "Color")
                found->click();
        return dialog.result();
    });
    ASSERT_TRUE(enter(*texture, onRight));
    move(*texture, onRight);
    EXPECT_TRUE(drop(*texture, onRight));
    // The page may spell the path differently from the test, so both are resolved to their
    // canonical form before they are compared.
    EXPECT_EQ(QFileInfo(manager().colorLayer.file).canonicalFilePath(), QFileInfo(stripes).canonicalFilePath());
    EXPECT_TRUE(manager().colorLayer.enabled);

    QDir().mkpath("Colors");
    // The page below is given no library and uses the application's, so that one is exchanged
    // first. The former pointer is kept, to be put back at the end, when the test's own library is
    // deleted.
    LumColorLibrary* former =
        std::exchange(app->colorLibrary, new LumColorLibrary({{QDir::current().absoluteFilePath("Colors")}},
                                                             QDir::current().absoluteFilePath("Colors")));
    app->colorLibrary->createLibrary("Own")->addItem("Sky Blue", LumColor::fromRGB(0.2f, 0.4f, 0.9f));
    {
        // The page lives in a block of its own so that it is gone before the library it shows is
        // deleted.
        LumColorLibraryPage colorPage;
        colorPage.initializeViews();
        const QList<QListWidgetItem*> found = colorPage.list()->findItems("Sky Blue", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        const std::unique_ptr<QMimeData> color(
            colorPage.list()->model()->mimeData({colorPage.list()->indexFromItem(found.first())}));
        ASSERT_TRUE(enter(*color, onLeft));
        move(*color, onLeft);
        EXPECT_TRUE(drop(*color, onLeft));
    }
    EXPECT_EQ(manager().colorName("diffuse"), "Sky Blue");
    const zevColor blue = diffuseOf(11);
    // The colour was made with blue at 4.5 times red (0.9 to 0.2). Asking for more than twice
    // leaves room for a conversion on the way and still tells it from the grey before.
    EXPECT_GT(blue.b, 2 * blue.r);
    delete std::exchange(app->colorLibrary, former);
}

// The background is compared as a pair of flags and the history by its size. A key for the mode
// already shown must leave both as they are, and one undo must take back a whole drop.
TEST_F(ViewDrops, ABackgroundModeAskedForAgainMakesNoStepAfterALibraryBackplateIsDropped)
{
    // Taller than the view, whose shape it then takes.
    QDir().mkpath("Backplates");
    picture("Backplates/table.png", {48, 96}, Qt::darkCyan);
    const auto plate =
        libraryDrag(QDir::current().absoluteFilePath("Backplates"), "*.png", "lumetra/backplate-data", Backplates);
    LumUndo& undo = *app->undo;
    const std::pair before = background();
    const QSize viewSize = view->size();
    const size_t steps = undo.size();

    ASSERT_TRUE(enter(*plate, onNothing));
    move(*plate, onNothing);
    ASSERT_TRUE(drop(*plate, onNothing));
    EXPECT_EQ(background(), std::pair(false, true));
    // The view takes the backplate's shape some time after the drop has returned, so the test
    // waits for the size to change. It then waits a little more, so that what the resizing may
    // record is in `dropped` before the key is pressed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->size() != viewSize; }, 5'000));
    QTest::qWait(100);
    const size_t dropped = undo.size();

    // The backplate shown already: its key changes nothing and records nothing.
    press(QKeySequence("B"));
    EXPECT_EQ(background(), std::pair(false, true));
    EXPECT_EQ(undo.size(), dropped) << "the B key recorded \"" << undo.topName().toStdString() << "\"";

    // One undo takes the drop back, with the view's shape.
    undo.undo();
    EXPECT_EQ(background(), before);
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->size() == viewSize; }, 5'000))
        << view->width() << " x " << view->height();
    // The history is back at its old length after one undo, which also shows that background and
    // shape were recorded as a single step.
    EXPECT_EQ(undo.size(), steps);

    // Each mode's key, pressed again, records nothing either.
    for (const char* key : {"E", "C", "B"}) {
        press(QKeySequence(key));
        const std::pair shown = background();
        const size_t recorded = undo.size();
        // The first press may change the mode and record it; the second asks for what is shown
        // already. So the values are read between the two.
        press(QKeySequence(key));
        EXPECT_EQ(background(), shown) << key;
        EXPECT_EQ(undo.size(), recorded) << key << " recorded \"" << undo.topName().toStdString() << "\"";
    }

    // And the undo of a key that changed the mode gives back the mode before, whatever the environment page held.
    for (const char* key : {"E", "C"}) {
        press(QKeySequence(key));
        const std::pair shown = background();
        // The loop before ended with B, so E and C each change the mode first. B then replaces it,
        // and the undo must return to the pair read in between, not to a mode from further back.
        press(QKeySequence("B"));
        EXPECT_EQ(background(), std::pair(false, true));
        undo.undo();
        EXPECT_EQ(background(), shown) << "B after " << key;
    }
}

TEST_F(ViewDrops, FilesAreClassedByTheirNamesAndOpenOnlyAfterTheDrop)
{
    const struct {
        const char* name;
        bool takes;
    } cases[] = {
        {"part.prt.3", true}, {"ASSY.ASM.12", true}, {"model.st", true},   {"scene.vsq", true},
        {"sky.hdr", true},    {"plate.png", true},   {"notes.txt", false}, {"noSuffix", false},
    };
    // The files hold a single "x", so the answer can come from the name alone. A number after the
    // suffix is passed over, as in "part.prt.3", and capitals count as small letters.
    for (const auto& [name, takes] : cases) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(app.folder.write(name, "x").c_str())});
        EXPECT_EQ(enter(data, onLeft), takes) << name;
        leave();
    }
    QMimeData folder;
    folder.setUrls({QUrl::fromLocalFile(app.folder.path().c_str())});
    EXPECT_FALSE(enter(folder, onLeft));

    // Of several files the first that has a class is taken; the import waits until the drop has returned.
    QMimeData several;
    // "readme" has no class and is passed over, "part.obj" is the first that has one, and
    // "other.obj" comes too late. The chosen file holds one triangle, so there is something to
    // import.
    several.setUrls({QUrl::fromLocalFile(app.folder.write("readme", "").c_str()),
                     QUrl::fromLocalFile(app.folder.write("part.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n").c_str()),
                     QUrl::fromLocalFile(app.folder.write("other.obj", "").c_str())});
    shell.onNextDialog([](QDialog& dialog) {
        dialog.accept();
        return dialog.result();
    });
    enter(several, onLeft);
    move(several, onLeft);
    EXPECT_FALSE(manager().colorLayer.file.endsWith("readme")) << "the file passed over showed as a texture";
    EXPECT_TRUE(drop(several, onLeft));
    // Nothing may be shown at this moment: the drop has returned, but the event loop has not run
    // since. The wait that follows runs it, and then the import's dialog appears.
    EXPECT_THAT(shell.shown, testing::IsEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shell.shown.isEmpty(); }, 30'000));

    // An HDR image is an environment, also when a texture page offers it.
    const QString sky = QString::fromStdString(app.folder / "sky.hdr");
    // The cases above have already written a "sky.hdr" holding "x". QFile::copy does not
    // overwrite, so the old file must go before the real one is copied.
    QFile::remove(sky);
    ASSERT_TRUE(QFile::copy(LUMETRA_BIN_DIR "/content/Environments/Overcast Sky.hdr", sky));
    const auto fromTexturePage = textureDrag(sky);
    enter(*fromTexturePage, onLeft);
    move(*fromTexturePage, onLeft);
    EXPECT_TRUE(drop(*fromTexturePage, onLeft));
    EXPECT_TRUE(QTest::qWaitFor([&] { return app.api().environment_image().ends_with("sky.hdr"); }, 30'000));
    EXPECT_TRUE(manager().labels.empty());
}

} // namespace

namespace {

/// Drags with the real pointer, through the window system; they need a display of their own.
class RealPointerDrops : public ViewDrops {
protected:
    /// One part fills the view, so that a drag leaves the window straight from it.
    RealPointerDrops() : ViewDrops(plasticSquare("right", 12, 0, 20)) {}

    // Both are needed: the variable, which counts as set whatever its value, and the xdotool
    // program that moves the pointer. Without them the tests skip themselves and leave the user's
    // pointer alone.
    static bool ownDisplay()
    {
        return qEnvironmentVariableIsSet("LUMETRA_OWN_DISPLAY") && !QStandardPaths::findExecutable("xdotool").isEmpty();
    }

    /// Presses on `from`, moves through `to` and then in one jump to `end`, where it releases, while this process goes
    /// on handling events.
    static void drag(QPoint from, QPoint to, QPoint end)
    {
        // The whole gesture becomes one argument list for a single xdotool run. The pauses around
        // the button press give the window system time to see the press apart from the moves. The
        // points are screen positions, so callers convert with mapToGlobal.
        QStringList steps = {"mousemove",
                             QString::number(from.x()),
                             QString::number(from.y()),
                             "sleep",
                             "0.3",
                             "mousedown",
                             "1",
                             "sleep",
                             "0.3"};
        // Goes from a to b in six equal steps and rests there. From x = 100 to 160 it stops at
        // 110, 120 and so on to 160; multiplying before dividing makes the last step hit b
        // exactly. Where both points are the same, the pointer just stays.
        const auto walk = [&](QPoint a, QPoint b) {
            for (int i = 1; i <= 6; ++i)
                steps << "mousemove" << QString::number(a.x() + (b.x() - a.x()) * i / 6)
                      << QString::number(a.y() + (b.y() - a.y()) * i / 6) << "sleep"
                      << "0.15";
            steps << "sleep"
                  << "0.8";
        };
        walk(from, to);
        walk(to, end);
        steps << "mouseup"
              << "1";
        QProcess pointer;
        pointer.start("xdotool", steps);
        // The process is started without blocking, and events are handled while it runs, because
        // this process is both the source and the target of the drag. The pauses add up to about 4
        // seconds, well inside the limit.
        EXPECT_TRUE(QTest::qWaitFor([&] { return pointer.state() == QProcess::NotRunning; }, 30'000));
        QTest::qWait(300);
    }
};

// For each kind of library entry: click it, drag it to the view, then press a real key. The Up key
// changes the environment's brightness if the view has the keys, so a changed brightness proves
// where the focus went.
TEST_F(RealPointerDrops, AfterADropFromTheLibraryTheViewsKeysActAtOnce)
{
    if (!ownDisplay())
        GTEST_SKIP() << "The pointer and the keyboard could be used by someone else";
    // Puts the page 40 pixels to the right of the main window, so that it does not cover the part
    // the drag ends on.
    const auto onScreen = [&](LumLibraryPage& page) {
        page.resize(360, 420);
        page.move(window->frameGeometry().right() + 40, window->frameGeometry().top());
        page.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&page));
    };
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&*window));
    // The drag data is not used here. The three calls are made for the pages they add, `pages_[0]`
    // to `pages_[2]`, in the order the cases below take them.
    libraryDrag(LUMETRA_BIN_DIR "/content/Environments", "*.hdr", "lumetra/hdri-data", Environments);
    QDir().mkpath("Backplates");
    // At 64 x 36 the picture has the same 16:9 shape as the 320 x 180 view, so a view that takes
    // the backplate's shape keeps it, and the point computed below stays on the part.
    picture("Backplates/table.png", {64, 36}, Qt::darkCyan);
    libraryDrag(QDir::current().absoluteFilePath("Backplates"), "*.png", "lumetra/backplate-data", Backplates);
    QDir().mkpath("Textures");
    picture("Textures/stripes.png", {16, 16}, Qt::darkCyan);
    libraryDrag(QDir::current().absoluteFilePath("Textures"), "*.png", "lumetra/texture-data", Textures);

    // A texture dropped on a part asks where it goes: the colour layer.
    shell.onNextDialog([](QDialog& dialog) {
        for (auto* found : dialog.findChildren<ToolButton*>())
            if (found->text() == "Color")
                found->click();
        return dialog.result();
    });
    const QPoint part = view->viewport()->mapToGlobal(onRight);
    const struct {
        const char* name;
        LumLibraryPage& page;
        QPoint to;
    } cases[] = {{"environment", *pages_[0], part}, {"backplate", *pages_[1], part}, {"texture", *pages_[2], part}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        onScreen(c.page);
        LumLibraryListWidget& list = *c.page.iconList();
        const QPoint entry = list.viewport()->mapToGlobal(list.visualRect(list.model()->index(0, 0)).center());
        // As the user chose the entry: a click on it, which gives the library window the keys.
        QProcess::execute("xdotool",
                          {"mousemove", QString::number(entry.x()), QString::number(entry.y()), "click", "1"});
        // The click must have moved the focus to the list first. Otherwise the view might have
        // kept the keys all along, and the check after the drag would prove nothing.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &list; }, 5'000))
            << "the library entry took no focus";
        drag(entry, c.to, c.to);

        // Read after the drop, since a dropped environment may come with another brightness. One
        // press of Up multiplies it by 1.2, so 1.0 would become 1.2.
        const float brightness = app.render.environmentBrightness();
        QProcess::execute("xdotool", {"key", "Up"});
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return std::abs(app.render.environmentBrightness() - brightness * 1.2f) < 1e-4f; }, 5'000))
            << brightness << " became " << app.render.environmentBrightness() << ", the keys being with "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
        // Hidden before the next page is placed at the same spot, where it would otherwise lie in
        // the way of the pointer.
        c.page.hide();
    }
}

TEST_F(RealPointerDrops, AColourDraggedFromTheLibraryShowsOnThePartAndOnlyADropKeepsIt)
{
    if (!ownDisplay())
        GTEST_SKIP() << "The pointer could be moved by someone else";
    QDir().mkpath("Colors");
    LumColorLibrary* former =
        std::exchange(app->colorLibrary, new LumColorLibrary({{QDir::current().absoluteFilePath("Colors")}},
                                                             QDir::current().absoluteFilePath("Colors")));
    app->colorLibrary->createLibrary("Own")->addItem("Sky Blue", LumColor::fromRGB(0.2f, 0.4f, 0.9f));
    // Held by a pointer so that the test can destroy the page before it deletes the library the
    // page shows.
    auto page = std::make_unique<LumColorLibraryPage>();
    page->initializeViews();
    page->resize(360, 420);
    page->move(window->frameGeometry().right() + 40, window->frameGeometry().top());
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&*window));
    QTest::qWait(300);

    const QList<QListWidgetItem*> found = page->list()->findItems("Sky Blue", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    const QPoint swatch = page->list()->viewport()->mapToGlobal(page->list()->visualItemRect(found.first()).center());
    const QPoint part = view->viewport()->mapToGlobal(onRight);
    // A point 60 pixels below the lower edge of the library page, outside both windows, where a
    // release is no drop on the view.
    const QPoint nowhere(page->frameGeometry().left() + 20, page->frameGeometry().bottom() + 60);
    const float grey = diffuseOf(12).b;
    const size_t history = app->undo->size();

    // While the drag is under way this process runs the drag's own event loop; a timer looks at the part meanwhile.
    float bluest = grey;
    // The timer keeps the highest blue it has seen, because the preview is gone again when `drag`
    // returns. It starts from the grey, so looks made while no material is open change nothing.
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        bluest = std::max(bluest,
                          manager().colorParameters().empty() ? 0.0f : manager().colorParameters().front()->color()->b);
    });
    look.start(50);
    drag(swatch, part, nowhere);
    look.stop();
    // The dragged colour has blue 0.9 against the part's 0.8. The margin of 0.05 asks for half
    // that difference.
    EXPECT_GT(bluest, grey + 0.05f) << "the part showed the colour while the pointer was over it";
    EXPECT_NEAR(diffuseOf(12).b, grey, 1e-5) << "taken out of the window, the colour leaves nothing";
    EXPECT_EQ(app->undo->size(), history);

    // With the same point for `to` and `end`, the button is released over the part, so this time
    // the colour stays and makes one undo step.
    drag(swatch, part, part);
    EXPECT_GT(diffuseOf(12).b, grey + 0.05f);
    EXPECT_EQ(manager().colorName("diffuse"), "Sky Blue");
    EXPECT_EQ(app->undo->size(), history + 1);
    page.reset();
    delete std::exchange(app->colorLibrary, former);
}

} // namespace

TEST_F(ViewDrops, AMaterialDroppedAndUndoneLeavesTheSceneWithNothingToSave)
{
    // A copy in the library stands for a material dragged from there. The second case below drags
    // the right part's material, which is already in the scene.
    const int library = app.api().duplicate_material(materialOf(11), zevMaterial::InLibrary);
    ASSERT_NE(library, -1);
    const int before = materialOf(11);
    // Really saved, so that the saved state is the one the undo has to reach again. The material
    // `before` is read once, as each round of the loop must end with it.
    ASSERT_TRUE(window->saveFile());
    ASSERT_TRUE(app->sceneModel->isUnchanged());
    const std::pair<const char*, int> dragged[] = {{"lumetra/material-data", library},
                                                   {"lumetra/inproject-material-data", materialOf(12)}};
    for (const auto& [type, material] : dragged) {
        SCOPED_TRACE(type);
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_4_8);
        // The id travels as text, a QString of its digits, and not as a number.
        stream << QString::number(material);
        QMimeData data;
        data.setData(type, bytes);

        // Shown on the other part on the way, then dropped: one step, and a change to save.
        const size_t history = app->undo->size();
        ASSERT_TRUE(enter(data, onRight));
        move(data, onRight);
        move(data, onLeft);
        ASSERT_TRUE(drop(data, onLeft));
        ASSERT_NE(materialOf(11), before);
        EXPECT_FALSE(app->sceneModel->isUnchanged());
        // Lets work that the drop left for the event loop finish first, so that the undo is tested
        // on the settled scene.
        QTest::qWait(300);

        press(QKeySequence::Undo);
        EXPECT_EQ(materialOf(11), before);
        EXPECT_EQ(app->undo->size(), history);
        EXPECT_TRUE(app->sceneModel->isUnchanged()) << "the drop undone, the scene is as saved";
    }
    shell.shown.clear();
    // The dialogs noted so far are cleared, so an empty list afterwards means that quitting went
    // through without a question about saving.
    EXPECT_TRUE(window->maybeQuit(false));
    EXPECT_THAT(shell.shown, testing::ElementsAre()) << "quitting asked to save";
}
