/*
 * Runs a seeded random sequence of edits against the whole application window, then checks that
 * scenes still save, open and render and that the heap has stayed level. The fixture writes two
 * scene files and keeps a third path for saves; each step draws a part and an action from one
 * generator and goes through the model, the undo list, the window or the render interface. Steps
 * that open a scene are counted, and the heap reading at the hundredth is the baseline for the
 * comparison at the end.
 */
#include "core/scene/shading/material.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/main_window/main_window.h"
#include "desktop/app/scene_model/node.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/undo.h"
#include "support/test_application.h"

#include <QTest>

#include <gtest/gtest.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMETRA_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef __SANITIZE_ADDRESS__
#define LUMETRA_ADDRESS_SANITIZER 1
#endif

#ifdef LUMETRA_ADDRESS_SANITIZER
// Of the sanitizer's run-time library, whose header not every compiler ships.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include <random>

namespace {

/// The bytes that the heap holds, whoever allocated them.
size_t heap_in_use()
{
#ifdef LUMETRA_ADDRESS_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// An unset variable and an empty one both give the fallback. Text that is not a number becomes 0,
// so a mistyped count makes the test loop run no steps.
size_t setting(const char* name, size_t otherwise)
{
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? otherwise : value.toULongLong();
}

void collectParts(const LumNode& node, std::vector<const LumNode*>& parts)
{
    if (node.isPart())
        parts.push_back(&node);
    for (const auto& child : node.children)
        collectParts(*child, parts);
}

/// Drives the whole application with edits, undos, resizes, material previews, saves and scene opens, in an order
/// that the seed gives. LUMETRA_RANDOM_EDITS and LUMETRA_RANDOM_SEED choose a longer or another run
/// (scripts/random_edits.sh).
class RandomEdits : public testing::Test {
protected:
    RandomEdits()
    {
        // The configuration has to be filled in before the window below is constructed from the
        // same application.
        app->configuration->defaultWidth = 160;
        app->configuration->defaultHeight = 90;
        app->configuration->enableAutoUpdate = false;
        app->configuration->enableBackupVersions = false;
        window.emplace(LUMETRA_BIN_DIR "/lumetra4", LumStartupOptions{.showSplash = false});
        SceneText parts;
        for (int i = 0; i < 6; ++i)
            parts.contents += SceneText::square("part " + std::to_string(i), 40 + i, i - 3, "0.2 0.4 0.8");
        // The third entry is only a path: no file stands there until a save has written one.
        scenes = {QString::fromStdString(app.folder.write("parts.zsn", parts.text())),
                  QString::fromStdString(app.folder.write("two.zsn", SceneText{}.text())),
                  QString::fromStdString(app.folder / "saved.zsn")};
    }

    std::vector<const LumNode*> parts()
    {
        std::vector<const LumNode*> found;
        collectParts(*app->sceneModel->root(), found);
        return found;
    }

    // When the scene has unsaved changes, the press of Discard is arranged before openScene, so
    // that the question finds its answer waiting.
    void open(const QString& file)
    {
        if (app.api().scene_modified(false, false))
            app.shell.pressNext("Discard");
        window->openScene(file);
    }

    /// One step; false when it had nothing to work on.
    bool step(std::mt19937& random)
    {
        // Gives 0 to count - 1, both included; count must be at least 1.
        const auto pick = [&](int count) { return std::uniform_int_distribution(0, count - 1)(random); };
        const std::vector<const LumNode*> found = parts();
        // The part is drawn before the action, even for actions that ignore it. Another order of
        // draws would give another run for the same seed.
        const LumNode* part = found.empty() ? nullptr : found[pick(int(found.size()))];
        switch (pick(10)) {
        case 0:
            if (!part)
                return false;
            app->sceneModel->hidePart(part->objectId);
            break;
        case 1:
            app->sceneModel->showAll();
            break;
        case 2: {
            if (!part)
                return false;
            zevMatrix move;
            // Each offset is one of -0.2, -0.1, 0, 0.1 and 0.2.
            move.translate(pick(5) * 0.1 - 0.2, pick(5) * 0.1 - 0.2, 0);
            app->sceneModel->transformObject(part->objectId, move, true, pick(2) == 0);
            break;
        }
        case 3: {
            if (found.size() < 2)
                return false;
            const int from = found[pick(int(found.size()))]->materialId;
            app->sceneModel->assignMaterial(from, part->objectId, pick(2) == 0, true, true, false);
            break;
        }
        // Undo holds two of the ten values, so it is drawn twice as often as each other action.
        case 4:
        case 5:
            app->undo->undo();
            break;
        case 6:
            window->resize(200 + pick(400), 150 + pick(300));
            QCoreApplication::processEvents();
            break;
        case 7: {
            if (!part)
                return false;
            zevMaterial* material = zev_material_from_id(*app.api().scene(), part->materialId);
            if (!material)
                return false;
            std::vector<uint8_t> pixels(32 * 32 * 4);
            app.api().begin_material_preview(zevRT_preview_quality::Fast);
            app.api().render_material_preview(material, 32, 32, pixels.data());
            app.api().end_material_preview();
            break;
        }
        case 8:
            EXPECT_TRUE(window->saveScene(scenes[2], false));
            break;
        case 9:
            // The saved scene joins the choice once its file exists.
            open(scenes[pick(QFile::exists(scenes[2]) ? 3 : 2)]);
            ++opens;
            if (opens == 100)
                heapAfterHundredOpens = heap_in_use();
            break;
        }
        return true;
    }

    // Members are destroyed in reverse order, so the window goes before the application that it
    // runs in.
    TestApplication app;
    std::optional<LumMainWindow> window;
    QStringList scenes;
    int opens = 0;
    size_t heapAfterHundredOpens = 0;
};

TEST_F(RandomEdits, LeaveTheApplicationWorkingAndItsMemoryLevel)
{
    const size_t count = setting("LUMETRA_RANDOM_EDITS", 300);
    std::mt19937 random(setting("LUMETRA_RANDOM_SEED", 27));
    open(scenes[0]);
    const size_t partsAtStart = parts().size();
    ASSERT_GE(partsAtStart, 6u);
    // A step that had nothing to work on adds 0, so the count covers only steps that acted. The
    // loop ends even without parts, because showing all and undoing need none.
    for (size_t done = 0; done < count;)
        done += step(random);

    // Still working: a scene saves and opens again with all its parts, and the first one shows its blue parts
    // against the white environment.
    const size_t partsNow = parts().size();
    EXPECT_TRUE(window->saveScene(scenes[2], false));
    open(scenes[2]);
    EXPECT_EQ(parts().size(), partsNow);
    open(scenes[0]);
    EXPECT_EQ(parts().size(), partsAtStart);
    const zevRT_float_frame view = app.view();
    ASSERT_TRUE(view);
    const zevColor middle = colour_at(view, view.width / 2, view.height / 2);
    // The parts' colour has blue 0.8 against red 0.2, a ratio of four, while white has a ratio of
    // one; a factor of two tells them apart.
    EXPECT_GT(middle.b, 2 * middle.r);

    // The memory of a hundred opens later may differ by what one scene and its caches hold, not by what they leak.
    if (opens >= 200) {
        // Both readings become double before the subtraction, since a heap that shrank would wrap
        // round in size_t. About one step in ten opens a scene, so 300 steps give some 30 opens
        // and this check needs a run of about 2000.
        const double grown = double(heap_in_use()) - double(heapAfterHundredOpens);
        EXPECT_LT(grown, 64.0 * (1 << 20)) << "after " << opens << " opens";
    }
}

} // namespace
