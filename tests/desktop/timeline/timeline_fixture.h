#pragma once

#include "core/scene/hierarchy/animation.h"
#include "desktop/app/context.h"
#include "desktop/app/render_session/render_context.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/timeline/timeline.h"
#include "desktop/timeline/timeline_context.h"
#include "support/temporary_folder.h"
#include "support/test_session.h"

#include <QFile>

#include <gtest/gtest.h>

/// The application context over a scene of two squares, "a" at x = -3 and "b" at 3, with the real animation module.
class Timeline : public testing::Test {
protected:
    Timeline()
    {
        open(SceneText::square("a", 11, -3, "1 0 0") + SceneText::square("b", 12, 3, "0 1 0"));
        // What earlier tests may have left
        timeline.setFps(30);
        timeline.workAreaStart = 0;
        timeline.workAreaEnd = -1;
        context.renderContext->paused = false;
    }

    ~Timeline() override
    {
        timeline.stopPlayback();
        model.clearNodes();
        model.setRenderApi(nullptr);
        context.renderContext->api = nullptr;
        timeline.setFps(30);
        timeline.workAreaStart = 0;
        timeline.workAreaEnd = -1;
        timeline.loop = false;
    }

    void open(const std::string& contents) { load(SceneText{.contents = contents}.text()); }

    void load(const std::string& text)
    {
        model.clearNodes();
        session = std::make_unique<TestSession>();
        ASSERT_TRUE(session->open(text) && session->api->start());
        model.setRenderApi(session->api.get());
        context.renderContext->api = session->api.get(); // for the camera that playback chooses
        model.rebuild();
    }

    void saveAndReload()
    {
        const TemporaryFolder folder;
        QFile file(QString::fromStdString(folder / "saved.zsn"));
        ASSERT_TRUE(model.saveScene(file.fileName()));
        session->api->wait_for_commands();
        ASSERT_TRUE(file.open(QFile::ReadOnly));
        load(file.readAll().toStdString());
    }

    LumNode* node(const char* name) { return model.root()->findByName(name); }

    LumNode* animate(const char* target, const char* type, float start, float length)
    {
        LumNode* animation = node(target)->addAnimation(type, QString(type) + " of " + target, true);
        if (animation) {
            animation->setAnimationStart(start);
            animation->setAnimationDuration(length);
        }
        return animation;
    }

    /// Where the scene shows the object at that time, by the x of its centre.
    double shownAt(float seconds, const char* name)
    {
        ++context.frameCounter; // as the view does for each new frame, which lets the next time through
        timeline.setCurrentTime(seconds);
        session->api->wait_for_commands();
        return model.nodeCenter(node(name)).x;
    }

    LumContext& context = *LumContext::instance();
    LumSceneModel& model = *context.sceneModel;
    LumTimelineContext& timeline = *context.timelineContext;
    std::unique_ptr<TestSession> session;
};
