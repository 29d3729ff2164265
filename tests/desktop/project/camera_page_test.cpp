#include "desktop/project/camera_page.h"

#include "desktop/app/camera/camera_context.h"
#include "desktop/app/languages.h"
#include "desktop/app/scene_model/node.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/realtime/realtime_context.h"
#include "desktop/widgets/combo_box.h"
#include "desktop/widgets/number_edits.h"
#include "desktop/widgets/sliders.h"
#include "engine_api/api.h"
#include "support/test_application.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QTranslator>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class CameraPage : public testing::Test {
protected:
    CameraPage()
    {
        EXPECT_TRUE(app.open());
        emit app->sceneUpdated();
        page.resize(380, 900);
        page.show();
    }

    std::vector<std::string> entries() const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < page.cameraList()->count(); ++i)
            texts.push_back(page.cameraList()->itemText(i).toStdString());
        return texts;
    }

    LumNode* camera(const char* name) const
    {
        for (const auto& node : model.cameraNodes()) {
            if (node->name == name)
                return node.get();
        }
        return nullptr;
    }

    /// Types into the number field of a slider row and commits it.
    static void type(LumDoubleSliderEdit& field, const QString& text)
    {
        auto* edit = field.findChild<LumDoubleEdit*>();
        ASSERT_TRUE(edit);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    TestApplication app;
    LumSceneModel& model = *app->sceneModel;
    LumCameraContext& cameras = *app->cameraContext;
    LumCameraPage page{&app.context};
};

TEST_F(CameraPage, AddsRemovesAndNamesCameras)
{
    LumNode* free = model.freeCameraNode();
    ASSERT_TRUE(free);
    model.setActiveCamera(free, true);
    EXPECT_EQ(page.nameEdit()->text(), "Free Camera");
    EXPECT_FALSE(page.nameEdit()->isEnabled());
    EXPECT_FALSE(page.editButton()->isEnabled());
    EXPECT_FALSE(page.removeAction()->isVisible());

    // Camera 3 is taken, so the count goes on to 4.
    ASSERT_TRUE(model.addCamera("Camera 1"));
    ASSERT_TRUE(model.addCamera("Camera 3"));
    ASSERT_EQ(model.cameraNodes().size(), 3u);
    page.onAddCamera();
    ASSERT_TRUE(model.activeCamera());
    EXPECT_EQ(model.activeCamera()->name, "Camera 4");
    EXPECT_EQ(page.cameraList()->currentText(), "Camera 4");
    EXPECT_TRUE(page.nameEdit()->isEnabled());
    EXPECT_EQ(page.removeAction()->text(), "Remove Camera");

    // Names of other cameras, of the core's own cameras and blanks are refused; its own name is kept.
    for (const char* refused : {"Camera 1", "last_active", "active", "   "}) {
        app.shell.pressNext("OK");
        page.nameEdit()->setText(refused);
        page.onCameraEditFinished();
        EXPECT_EQ(model.activeCamera()->name, "Camera 4") << refused;
        EXPECT_EQ(page.nameEdit()->text(), "Camera 4") << refused;
    }
    EXPECT_EQ(app.shell.shown, QStringList({"Camera Camera 1 already exists.", "Camera last_active already exists.",
                                            "Camera active already exists.", "Camera names cannot be empty."}));
    page.nameEdit()->setText("Camera 4");
    page.onCameraEditFinished();
    page.nameEdit()->setText("Packshot");
    page.onCameraEditFinished();
    EXPECT_EQ(model.activeCamera()->name, "Packshot");
    EXPECT_EQ(page.cameraList()->currentText(), "Packshot");
    EXPECT_EQ(app.shell.shown.size(), 4);

    // Removal is one step of undo.
    const size_t steps = app->undo->size();
    page.onRemoveCamera();
    EXPECT_THAT(entries(), ElementsAre("Free Camera", "Camera 1", "Camera 3"));
    EXPECT_EQ(app->undo->size(), steps + 1);
    app->undo->undo();
    model.rebuildCameraList();
    EXPECT_THAT(entries(), ElementsAre("Free Camera", "Camera 1", "Camera 3", "Packshot"));
}

TEST_F(CameraPage, CamerasComeBackInTheOrderTheyWereMade)
{
    page.onAddCamera();
    page.onAddCamera();
    ASSERT_THAT(entries(), ElementsAre("Free Camera", "Camera 1", "Camera 3", "Camera 4"));

    const QString file = QString::fromStdString(app.folder / "cameras.zsn");
    ASSERT_TRUE(model.saveScene(file));
    ASSERT_TRUE(app.openFile(file));
    emit app->sceneUpdated();
    EXPECT_THAT(entries(), ElementsAre("Free Camera", "Camera 1", "Camera 3", "Camera 4"));
    EXPECT_EQ(page.cameraList()->currentText(), "Camera 4");
}

TEST_F(CameraPage, AMovedCameraIsUnsavedOutsideEditMode)
{
    LumNode* named = model.addCamera("Camera 2");
    ASSERT_TRUE(named);
    page.selectCamera(named);
    ASSERT_EQ(model.activeCamera(), named);
    EXPECT_EQ(page.cameraList()->currentText(), "Camera 2");

    cameras.setAzimuth(cameras.azimuth() + 20);
    EXPECT_EQ(page.cameraList()->itemText(0), "Camera 2 (unsaved)");
    EXPECT_EQ(page.cameraList()->currentIndex(), 0);
    EXPECT_TRUE(page.nameEdit()->isReadOnly());

    // Picking the camera brings the stored one back.
    page.cameraList()->setCurrentIndex(page.cameraList()->findText("Camera 2"));
    page.onSelectedCameraChanged(page.cameraList()->currentIndex());
    EXPECT_EQ(page.cameraList()->findText("Camera 2 (unsaved)"), -1);
    EXPECT_FALSE(page.nameEdit()->isReadOnly());

    // In edit mode the camera takes the move, and the lock cannot be changed.
    page.onEditChanged();
    ASSERT_TRUE(model.cameraEditing());
    EXPECT_TRUE(page.editButton()->isChecked());
    EXPECT_FALSE(page.lockButton()->isEnabled());
    EXPECT_EQ(page.editButton()->toolTip(), "Exit Edit Mode");
    cameras.setAzimuth(cameras.azimuth() + 20);
    EXPECT_EQ(page.cameraList()->findText("Camera 2 (unsaved)"), -1);
    // The view's Done, as it closes in edit mode with no pick running.
    app->realtimeContext->clearClickMode();
    app->inputContext->dispatch(LumInput::DoneControlClosed);
    EXPECT_FALSE(model.cameraEditing());
    EXPECT_FALSE(page.editButton()->isChecked());
    EXPECT_TRUE(page.lockButton()->isEnabled());

    // Locking disables the camera's fields.
    page.onLockedChanged();
    EXPECT_TRUE(cameras.isLocked());
    EXPECT_FALSE(page.depthOfFieldBox()->isEnabled());
    EXPECT_EQ(page.lockButton()->toolTip(), "Unlock");
    page.onLockedChanged();
    EXPECT_TRUE(page.depthOfFieldBox()->isEnabled());
}

TEST_F(CameraPage, NextCameraWrapsAndPassesOverTheFreeCamera)
{
    ASSERT_TRUE(model.addCamera("Camera 2"));
    ASSERT_TRUE(model.addCamera("Camera 3"));
    model.setActiveCamera(camera("Camera 2"), true);
    ASSERT_THAT(entries(), ElementsAre("Free Camera", "Camera 1", "Camera 2", "Camera 3"));
    page.nextCamera();
    EXPECT_EQ(model.activeCamera()->name, "Camera 3");
    page.nextCamera();
    EXPECT_EQ(model.activeCamera()->name, "Camera 1");

    // From the unsaved entry it goes on from the camera's own entry.
    model.setActiveCamera(camera("Camera 2"), true);
    cameras.setAzimuth(cameras.azimuth() + 10);
    ASSERT_EQ(page.cameraList()->itemText(0), "Camera 2 (unsaved)");
    page.nextCamera();
    EXPECT_EQ(model.activeCamera()->name, "Camera 3");
}

TEST_F(CameraPage, LensFieldsKeepToUsableValues)
{
    LumDoubleSliderEdit& focal = *page.field(LumCameraPage::FocalLength);
    type(focal, "35");
    EXPECT_NEAR(cameras.fov(), 54.432, 1e-3);
    EXPECT_NEAR(page.field(LumCameraPage::Fov)->findChild<LumDoubleEdit*>()->text().toDouble(), 54.432, 1e-3);

    // A focal length that gives no field of view is refused and the former value shown.
    for (const char* refused : {"0", "-20", "0.001"}) {
        type(focal, refused);
        QCoreApplication::processEvents();
        EXPECT_NEAR(cameras.fov(), 54.432, 1e-3) << refused;
        EXPECT_NEAR(focal.findChild<LumDoubleEdit*>()->text().toDouble(), 35, 1e-3) << refused;
    }
    type(*page.field(LumCameraPage::Perspective), "-5");
    EXPECT_NEAR(cameras.fov(), 54.432, 1e-3);

    // "Perspective" keeps the framing: the camera backs off as the lens grows.
    const float distance = cameras.distance();
    type(*page.field(LumCameraPage::Perspective), "70");
    EXPECT_NEAR(cameras.focalLength(), 70, 1e-2);
    EXPECT_NEAR(cameras.distance(), 2 * distance, 1e-3 * distance);

    // A typed distance widens the slider to twice its value, a small one brings the range back.
    LumDoubleSliderEdit& dolly = *page.field(LumCameraPage::Distance);
    type(dolly, "250");
    EXPECT_NEAR(cameras.distance(), 250, 1e-3);
    EXPECT_DOUBLE_EQ(dolly.sliderMaximum(), 500);
    type(dolly, "30");
    EXPECT_DOUBLE_EQ(dolly.sliderMaximum(), 100);

    // Orthographic hides the three lens fields; clicking it again changes nothing.
    page.orthographicButton()->click();
    EXPECT_TRUE(cameras.isOrthographic());
    EXPECT_TRUE(page.field(LumCameraPage::Fov)->isHidden());
    const size_t steps = app->undo->size();
    page.orthographicButton()->click();
    EXPECT_EQ(app->undo->size(), steps);
    page.perspectiveButton()->click();
    EXPECT_FALSE(page.field(LumCameraPage::Fov)->isHidden());
}

// As a user met it: 200 typed into the inclination became 89.99 and the pointer rested on the field, which named no
// range. The tool tip that the toolkit shows there, on the widget under the pointer, names it now; a field that
// binds one end names that end, and one bound by neither end shows none.
TEST_F(CameraPage, AFieldThatTakesANumberTypedBeyondItsRangeAsItsEndNamesTheRangeWhereThePointerRests)
{
    const auto tipUnderThePointer = [&](LumDoubleSliderEdit& field) {
        QToolTip::hideText();
        auto* edit = field.findChild<LumDoubleEdit*>();
        // A window manager may still be placing the page, and until it has, the window system finds no field there.
        QPoint global;
        if (!QTest::qWaitFor([&] {
                global = edit->mapToGlobal(edit->rect().center());
                return QApplication::widgetAt(global) == edit;
            })) {
            ADD_FAILURE() << "the field is not under the pointer at its middle";
            return QString();
        }
        QHelpEvent rest(QEvent::ToolTip, edit->mapFromGlobal(global), global);
        QApplication::sendEvent(edit, &rest);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    LumDoubleSliderEdit& inclination = *page.field(LumCameraPage::Inclination);
    type(inclination, "200");
    EXPECT_NEAR(cameras.inclination(), 89.99, 1e-3);
    EXPECT_EQ(tipUnderThePointer(inclination), "From -89.99 to 89.99");
    EXPECT_EQ(tipUnderThePointer(*page.field(LumCameraPage::Azimuth)), "From -180 to 180");
    EXPECT_EQ(tipUnderThePointer(*page.field(LumCameraPage::Distance)), "At least 0.01");
    EXPECT_EQ(page.field(LumCameraPage::FocalLength)->findChild<LumDoubleEdit*>()->rangeText(), "");
    QToolTip::hideText();
}

TEST_F(CameraPage, OtherFieldsReachTheCamera)
{
    page.depthOfFieldBox()->setChecked(true);
    page.onDOFChanged();
    EXPECT_TRUE(cameras.isDofEnabled());
    type(*page.field(LumCameraPage::FStop), "2.8");
    EXPECT_NEAR(cameras.fStop(), 2.8, 1e-4);

    // One spin box sends its whole column.
    page.vectorBox(0, 1)->setValue(7.5);
    EXPECT_NEAR(cameras.position().y, 7.5, 1e-3);
    EXPECT_NEAR(page.vectorBox(0, 1)->value(), 7.5, 1e-3);

    // "Top" moves the camera and stays shown until the next refresh.
    const int top = page.orientationList()->findText("Top");
    page.orientationList()->setCurrentIndex(top);
    page.selectViewOrientation(top);
    EXPECT_GT(cameras.inclination(), 80);
    EXPECT_EQ(page.orientationList()->currentIndex(), top);
    cameras.setAzimuth(10);
    EXPECT_EQ(page.orientationList()->currentIndex(), 0);

    // The grid lives in the context, and the wheel over a list leaves its choice alone.
    const int thirds = page.gridList()->findText("Thirds");
    page.gridList()->setCurrentIndex(thirds);
    page.cameraGridActivated(thirds);
    EXPECT_EQ(app->gridOverlay, LumContext::Thirds);
    QWheelEvent wheel(QPointF(5, 5), page.gridList()->mapToGlobal(QPointF(5, 5)), {}, {0, -120}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(page.gridList(), &wheel);
    EXPECT_EQ(page.gridList()->currentIndex(), thirds);
    app->gridOverlay = LumContext::NoGrid;

    // A click in another pick mode changes no camera.
    const float azimuth = cameras.azimuth();
    LumRealtimeImageClickData click{.position = {10, 10}};
    page.imageClickSet(RealtimeImageClickMode::Label, click);
    EXPECT_EQ(cameras.azimuth(), azimuth);
    page.lookAtButton()->click();
    EXPECT_EQ(app->realtimeContext->clickMode(), RealtimeImageClickMode::LookAt);
    app->realtimeContext->clearClickMode();
    app->inputContext->dispatch(LumInput::DoneControlClosed);
    EXPECT_EQ(app->realtimeContext->clickMode(), RealtimeImageClickMode::None);
    EXPECT_FALSE(page.lookAtButton()->isChecked());
}

TEST_F(CameraPage, ViewsetsBringTheirOwnEnvironmentBack)
{
    const auto environment = [this] {
        return QFileInfo(QString::fromStdString(app.api().environment_image())).fileName();
    };
    ASSERT_TRUE(app.render.setEnvironmentImage(LUMETRA_BIN_DIR "/content/Environments/Sunny Sky.hdr", false));
    page.onAddViewset();
    LumNode* sunny = model.activeCamera();
    ASSERT_TRUE(sunny);
    EXPECT_TRUE(sunny->name.startsWith("Viewset "));
    EXPECT_EQ(page.removeAction()->text(), "Remove Viewset");

    ASSERT_TRUE(app.render.setEnvironmentImage(LUMETRA_BIN_DIR "/content/Environments/Studio Soft.hdr", false));
    page.onAddViewset();
    LumNode* studio = model.activeCamera();
    ASSERT_NE(studio, sunny);

    page.selectCamera(sunny);
    EXPECT_EQ(environment(), "Sunny Sky.hdr");
    page.selectCamera(studio);
    EXPECT_EQ(environment(), "Studio Soft.hdr");
}

TEST_F(CameraPage, TheFreeCameraIsNamedInTheUsersLanguageAndStaysTheFreeCamera)
{
    const auto japanese = std::ranges::find(lumLanguages(), QString("japanese"), &LumLanguage::key);
    ASSERT_NE(japanese, lumLanguages().end());
    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load(":/language/" + japanese->qmFile));
    QCoreApplication::installTranslator(&catalogue);
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&catalogue); });

    ASSERT_TRUE(model.addCamera("Camera 2"));
    LumNode* free = model.freeCameraNode();
    ASSERT_TRUE(free);
    model.setActiveCamera(free, true);
    EXPECT_THAT(entries(), ElementsAre("フリーカメラ", "Camera 1", "Camera 2"));
    EXPECT_EQ(page.cameraList()->currentIndex(), 0);
    EXPECT_EQ(page.nameEdit()->text(), "フリーカメラ");
    EXPECT_FALSE(page.nameEdit()->isEnabled());
    EXPECT_FALSE(page.editButton()->isEnabled());
    EXPECT_FALSE(page.removeAction()->isVisible());
    page.onRemoveCamera();
    EXPECT_EQ(model.freeCameraNode(), free);
    EXPECT_EQ(free->name, "Free Camera");

    // The next camera passes over it, also from a moved camera's unsaved entry.
    page.nextCamera();
    EXPECT_EQ(model.activeCamera(), camera("Camera 1"));
    page.nextCamera();
    cameras.setAzimuth(cameras.azimuth() + 10);
    ASSERT_EQ(page.cameraList()->itemText(0), "Camera 2 (未保存)");
    page.nextCamera();
    EXPECT_EQ(model.activeCamera(), camera("Camera 1"));
    EXPECT_EQ(page.cameraList()->currentText(), "Camera 1");
    EXPECT_TRUE(page.nameEdit()->isEnabled());

    // No other camera takes either of its names.
    for (const char* refused : {"フリーカメラ", "Free Camera"}) {
        app.shell.pressNext("OK");
        page.nameEdit()->setText(QString::fromUtf8(refused));
        page.onCameraEditFinished();
        EXPECT_EQ(model.activeCamera()->name, "Camera 1") << refused;
    }
    EXPECT_EQ(app.shell.shown.size(), 2);
}

} // namespace
