/*
 * Drives the animation properties panel as a user would and checks each edit in up to three
 * places: the renderer's parameter set, the undo stack and the panel's own fields. The fixture
 * opens a small scene with three animations and shows one panel on it; tests hand the panel a node
 * with showAnimation, act on its widgets and read the result back through stored. Some tests place
 * the same panel inside the properties tab or the wizard, to see that several views of one
 * animation agree. Panel widgets are asserted before use where their presence depends on the kind
 * of animation, since the form is built from the parameters it finds.
 */
#include "desktop/project/animation_properties.h"

#include "core/scene/hierarchy/animation.h"
#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/scene.h"
#include "desktop/animation/animation_wizard.h"
#include "desktop/animation/wizard_pages.h"
#include "desktop/app/scene_model/node.h"
#include "desktop/app/scene_model/scene_model.h"
#include "desktop/app/scene_model/selection.h"
#include "desktop/app/scene_model/undo.h"
#include "desktop/app/widgets/ease_chooser.h"
#include "desktop/app/widgets/time_edit.h"
#include "desktop/project/element_selection_dialog.h"
#include "desktop/project/properties_tab.h"
#include "desktop/realtime/realtime_context.h"
#include "desktop/widgets/sliders.h"
#include "engine_api/api.h"
#include "engine_api/records/parameter_sets.h"
#include "support/active_window.h"
#include "support/shown_tips.h"
#include "support/test_application.h"
#include "support/time_field.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolTip>
#include <QTreeWidget>

#include <gmock/gmock.h>

namespace {

/// Counts the times an action is dispatched.
class ActionCounter : public QObject {
    Q_OBJECT

public:
    int count = 0;

public slots:
    // Subscriptions name this slot by the string "heard", so a rename here must be repeated at
    // every subscribe and unsubscribe call; the compiler does not check the match.
    void heard(LumInput::Action) { ++count; }
};

// Body, Lid and the grid animation all sit inside "model", so the turntable on "model" carries
// both squares. The squares have ids 11 and 12 and lie at x = -2 and x = 2; the pivot test relies
// on these ids and on the distance of 4 between them.
const std::string scene = "group \"model\" { animation \"turntable\" \"spin\" { \"degrees\" -360, \"duration\" 4 }\n"
                          "group \"Body\" { animation \"rotation\" \"turn\" { \"degrees\" -90 }\n" +
                          SceneText::square("left", 11, -2, "1 0 0") + "}\n" + "group \"Lid\" { " +
                          SceneText::square("right", 12, 2, "0 1 0") + "}\n" +
                          "animation \"vr_object\" \"grid\" { \"hframes\" 150 } }";

class AnimationProperties : public testing::Test {
protected:
    // A constructor cannot use the ASSERT macros, which return from the function, so a scene that
    // fails to open is recorded here and the test body still runs.
    AnimationProperties()
    {
        EXPECT_TRUE(app.open(SceneText{.contents = scene}));
        panel.resize(360, 800);
        panel.show();
    }

    LumNode* node(const char* name) const { return model.root()->findByName(name); }

    /// Walks a turntable wizard to its last page for the scene's model, and gives the turntable that it made there.
    static LumNode* turntableOnTheLastPage(LumAnimationWizard& wizard)
    {
        // Page indexes decide the static casts in this helper, so a page moved to another index
        // would be cast to the wrong type without a warning. Button 0 is the turntable.
        static_cast<LumAnimationTypeWidget*>(wizard.pages->widget(LumAnimationWizard::TypePage))
            ->buttons->button(0)
            ->click();
        wizard.nextButton->click();
        QTreeWidget& models =
            *static_cast<LumAnimationModelWidget*>(wizard.pages->widget(LumAnimationWizard::ModelPage))->tree;
        // The tree is nested, so the search has to be recursive. One exact match is required,
        // because the first row found becomes the turntable's target.
        const QList<QTreeWidgetItem*> rows = models.findItems("model", Qt::MatchExactly | Qt::MatchRecursive);
        EXPECT_EQ(rows.size(), 1);
        // This function returns a pointer, so it cannot use ASSERT; it leaves by hand with null,
        // which the callers assert on.
        if (rows.size() != 1)
            return nullptr;
        models.setCurrentItem(rows[0]);
        // The second Next leaves the model page with the row already chosen. The selection must
        // come first, as the created turntable belongs to that row.
        wizard.nextButton->click();
        return wizard.state.createdAnimation;
    }

    /// The renderer's present value of an animation's parameter.
    template <class T>
    T stored(LumNode* animation, const char* name)
    {
        // The set is fetched anew on every call, so a test sees the value after its latest edit or
        // undo and not an earlier snapshot.
        std::unique_ptr<zevRT_object_params> set = app.api().object_parameters(animation->animation());
        EXPECT_TRUE(set);
        const T* value = set ? set->value_of<T>(name) : nullptr;
        EXPECT_TRUE(value) << name;
        // The value is copied out while the set that holds it is still alive. A missing parameter
        // has already failed the test above, and the zero returned here merely lets the remaining
        // checks run.
        return value ? *value : T{};
    }

    // Members are built in this order and destroyed in reverse: the references and the panel need
    // a live application, and the panel is gone before the application is torn down.
    TestApplication app;
    LumSceneModel& model = *app->sceneModel;
    LumUndo& undo = *app->undo;
    LumAnimationProperties panel{&app.context};
};

TEST_F(AnimationProperties, ATurntableShowsItsDirectionAndARunOfEditsIsOneStep)
{
    LumNode* spin = node("spin");
    ASSERT_TRUE(spin && spin->animation());
    panel.showAnimation(spin);
    ASSERT_TRUE(panel.dial() && panel.directionGroup() && panel.centreGroup());
    // The stored -360 is shown in two parts: the dial takes the magnitude, 360, and the direction
    // button takes the sign, with id 1 for negative and id 0 for positive angles.
    EXPECT_DOUBLE_EQ(panel.dial()->value(), 360);
    EXPECT_EQ(panel.directionGroup()->checkedId(), 1);
    EXPECT_FALSE(panel.axisGroup());
    EXPECT_FALSE(panel.pivotBox());

    panel.directionGroup()->button(0)->click();
    EXPECT_FLOAT_EQ(stored<float>(spin, "degrees"), 360);

    // Three angles and an ease: two steps.
    const size_t steps = undo.size();
    for (double angle : {90.0, 180.0, 270.0})
        panel.dial()->setValue(angle);
    panel.easeChooser()->setEase(LumEase::EaseOut);
    // The three dial values merge into one step and the ease adds the second. The direction click
    // before them stays a step of its own, which is why the second undo below lands on 360 and not
    // on -360.
    EXPECT_EQ(undo.size(), steps + 2);
    EXPECT_FLOAT_EQ(stored<float>(spin, "degrees"), 270);
    EXPECT_EQ(stored<int>(spin, "ease"), LumEase::EaseOut);

    undo.undo();
    EXPECT_FLOAT_EQ(stored<float>(spin, "degrees"), 270);
    EXPECT_EQ(stored<int>(spin, "ease"), LumEase::Linear);
    // Undo has to refresh the open panel as well as the renderer, so both are checked after each
    // undo.
    EXPECT_EQ(panel.easeChooser()->currentIndex(), LumEase::Linear);
    undo.undo();
    EXPECT_FLOAT_EQ(stored<float>(spin, "degrees"), 360);
    EXPECT_DOUBLE_EQ(panel.dial()->value(), 360);

    // Counter-clockwise turns the other way with the same angle.
    panel.directionGroup()->button(1)->click();
    EXPECT_FLOAT_EQ(stored<float>(spin, "degrees"), -360);
}

TEST_F(AnimationProperties, ThePropertiesTabShowsTheEditorForOneAnimation)
{
    LumPropertiesTab tab;
    tab.show();
    tab.showNodes({node("spin")});
    ASSERT_EQ(tab.tabs()->count(), 1);
    EXPECT_EQ(tab.tabs()->tabText(0), "Animation");
    EXPECT_EQ(tab.animationPanel()->node(), node("spin"));
    tab.reset();
    // The panel object outlives the reset and merely lets go of its node, so it can still be asked
    // here.
    EXPECT_EQ(tab.animationPanel()->node(), nullptr);
    EXPECT_EQ(tab.tabs()->tabText(0), "Scene");
}

TEST_F(AnimationProperties, LinkedCopiesFollowEveryEdit)
{
    LumNode* spin = node("spin");
    ASSERT_TRUE(model.copyAnimation(spin));
    LumNode* copy = model.pasteAnimation(node("Lid"), true, false);
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->animationId(), spin->animationId());
    // Two animations without a shared id could both hold -1 and pass the equality above, so that
    // case is ruled out separately.
    ASSERT_NE(spin->animationId(), -1);

    panel.showAnimation(spin);
    panel.dial()->setValue(45);
    // The dial gives a magnitude and the turntable keeps its negative direction: 45 is stored as
    // -45, in the copy too.
    EXPECT_FLOAT_EQ(stored<float>(copy, "degrees"), -45);
    panel.centreGroup()->button(0)->click();
    EXPECT_EQ(stored<int>(copy, "center_mode"), 0);

    panel.startEdit()->setSeconds({1.5f}, true);
    EXPECT_FLOAT_EQ(copy->animationStart(), 1.5f);
    panel.nameEdit()->setText("whirl");
    // QLineEdit does not emit editingFinished when its text is set from code, so the signal that
    // commits the name is sent by hand.
    emit panel.nameEdit()->editingFinished();
    EXPECT_EQ(spin->name, "whirl");
    EXPECT_EQ(copy->name, "whirl");

    // A parameter edit after a new start keeps the start.
    panel.dial()->setValue(90);
    EXPECT_FLOAT_EQ(spin->animationStart(), 1.5f);
    undo.undo();
    EXPECT_FLOAT_EQ(stored<float>(copy, "degrees"), -45);
    EXPECT_FLOAT_EQ(spin->animationStart(), 1.5f);
    undo.undo();
    // The second undo already reaches the start edit, although the name was changed after it, so
    // the rename leaves no step in between that would have to be undone first.
    EXPECT_FLOAT_EQ(spin->animationStart(), 0);
    EXPECT_FLOAT_EQ(copy->animationStart(), 0);
}

TEST_F(AnimationProperties, TheTabShowsWhatTheWizardMadeTheNewTurntableDoFromItsFinishOn)
{
    // The window's tab shows the new turntable as soon as the wizard makes it, before its last page is edited.
    LumPropertiesTab tab;
    tab.show();
    LumAnimationWizard wizard(&app.context, nullptr);
    wizard.show();
    LumNode* made = turntableOnTheLastPage(wizard);
    ASSERT_TRUE(made);
    tab.showNodes({made});
    // This is the tab's panel, while "last" below is the wizard's own. Both show the same node, so
    // edits in one must turn up in the other.
    LumAnimationProperties& shown = *tab.animationPanel();
    ASSERT_TRUE(shown.centreGroup());
    ASSERT_EQ(shown.centreGroup()->checkedId(), 1) << "a new turntable turns about the model";

    LumAnimationProperties& last =
        *static_cast<LumAnimationPropertiesWidget*>(wizard.pages->widget(LumAnimationWizard::PropertiesPage))
             ->properties;
    last.centreGroup()->button(0)->click(); // Environment
    last.directionGroup()->button(1)->click();
    last.dial()->setValue(180);
    last.easeChooser()->setEase(LumEase::EaseOut);
    last.nameEdit()->setText("slow spin");
    emit last.nameEdit()->editingFinished();
    last.durationEdit()->setSeconds({12}, true);
    // On the last page the same button finishes the wizard, which the accepted result confirms.
    wizard.nextButton->click();
    ASSERT_EQ(wizard.result(), QDialog::Accepted);

    EXPECT_EQ(stored<int>(made, "center_mode"), 0);
    ASSERT_EQ(shown.node(), made);
    // The widgets are asked for again instead of being kept from before the wizard's edits, since
    // a rebuild of the form may replace them.
    ASSERT_TRUE(shown.centreGroup() && shown.directionGroup() && shown.dial() && shown.easeChooser());
    EXPECT_EQ(shown.centreGroup()->checkedId(), 0) << "Environment";
    EXPECT_EQ(shown.directionGroup()->checkedId(), 1);
    EXPECT_DOUBLE_EQ(shown.dial()->value(), 180);
    EXPECT_EQ(shown.easeChooser()->currentIndex(), LumEase::EaseOut);
    EXPECT_EQ(shown.nameEdit()->text(), "slow spin");
    EXPECT_FLOAT_EQ(shown.durationEdit()->seconds(), 12);

    // An edit in the tab, undone there, is undone in the tab alone: no step was added by the rebuild.
    const size_t steps = undo.size();
    shown.centreGroup()->button(1)->click();
    EXPECT_EQ(undo.size(), steps + 1);
    undo.undo();
    EXPECT_EQ(stored<int>(made, "center_mode"), 0);
    EXPECT_EQ(tab.animationPanel()->centreGroup()->checkedId(), 0);
}

TEST_F(AnimationProperties, TimeFieldsKeepToAPositiveLength)
{
    ActionCounter durations;
    app->inputContext->subscribe(LumInput::AnimationDurationChanged, &durations, "heard");
    LumNode* spin = node("spin");
    panel.showAnimation(spin);
    ASSERT_FLOAT_EQ(spin->animationDuration(), 4);

    panel.durationEdit()->setSeconds({6}, true);
    EXPECT_FLOAT_EQ(spin->animationDuration(), 6);
    // With the start at 0 the end equals the duration, so each of the two fields must follow the
    // other.
    EXPECT_FLOAT_EQ(panel.endEdit()->seconds(), 6);
    EXPECT_EQ(durations.count, 1);

    panel.endEdit()->setSeconds({3}, true);
    EXPECT_FLOAT_EQ(spin->animationDuration(), 3);
    EXPECT_FLOAT_EQ(panel.durationEdit()->seconds(), 3);
    // Moving the end changes the length without dispatching AnimationDurationChanged, so the count
    // stays at the 1 that the duration field caused.
    EXPECT_EQ(durations.count, 1);

    // An end at the start is refused.
    const size_t steps = undo.size();
    panel.endEdit()->setSeconds({0}, true);
    // An end of 0 with a start of 0 would leave no length. The animation keeps 3, the field goes
    // back to it, and no undo step is left behind.
    EXPECT_FLOAT_EQ(spin->animationDuration(), 3);
    EXPECT_FLOAT_EQ(panel.endEdit()->seconds(), 3);
    EXPECT_EQ(undo.size(), steps);
    // The counter is local to this test while the application lives on in the fixture, so the
    // subscription ends before the counter does.
    app->inputContext->unsubscribe(LumInput::AnimationDurationChanged, &durations, "heard");
}

TEST_F(AnimationProperties, TheFormFollowsTheParametersOfEachKind)
{
    // A rotation shows its signed angle and its axis, but no direction.
    LumNode* turn = node("turn");
    panel.showAnimation(turn);
    ASSERT_TRUE(panel.dial());
    EXPECT_DOUBLE_EQ(panel.dial()->value(), -90);
    ASSERT_TRUE(panel.axisGroup());
    EXPECT_EQ(panel.axisGroup()->checkedId(), 1);
    EXPECT_FALSE(panel.directionGroup());
    ASSERT_TRUE(panel.pivotBox());
    // "Self" in italics stands for no helper; a chosen helper's name appears upright, as the pivot
    // test checks.
    EXPECT_EQ(panel.helperEdit()->text(), "Self");
    EXPECT_TRUE(panel.helperEdit()->font().italic());
    panel.axisGroup()->button(2)->click();
    EXPECT_EQ(stored<int>(turn, "axis"), 2);

    // Other numbers get plain boxes, with room for values above 99.
    LumNode* grid = node("grid");
    panel.showAnimation(grid);
    // A QSpinBox stops at 99 unless its range is widened, which would cut the scene's 150. The
    // cast also gives null if the parameter got another kind of widget.
    auto* frames = qobject_cast<QSpinBox*>(panel.genericWidget("hframes"));
    ASSERT_TRUE(frames);
    EXPECT_EQ(frames->value(), 150);
    frames->stepBy(1);
    EXPECT_EQ(stored<int>(grid, "hframes"), 151);
    // The scene text never sets begin_angle, so its field shows that the form also covers
    // parameters left at their defaults.
    EXPECT_TRUE(panel.genericWidget("begin_angle"));

    // A camera's orbit has no pivot.
    LumNode* camera = model.activeCamera();
    ASSERT_TRUE(camera);
    LumNode* orbit = camera->addAnimation("orbit", "orbit 1", false);
    ASSERT_TRUE(orbit);
    panel.showAnimation(orbit);
    EXPECT_TRUE(panel.dial());
    EXPECT_FALSE(panel.pivotBox());

    // The shown animation goes when it is deleted.
    app->inputContext->dispatch(LumInput::AnimationDeleted, static_cast<LumNode_animation*>(orbit));
    // The event alone must make the panel drop its node, as it would otherwise keep pointing at an
    // animation that is about to go.
    EXPECT_EQ(panel.node(), nullptr);
}

TEST_F(AnimationProperties, ThePivotIsChosenInTheDialogOrInTheView)
{
    LumNode* turn = node("turn");
    LumNode* helper = node("right");
    panel.showAnimation(turn);
    panel.pickButton()->click();
    LumElementSelectionDialog* dialog = panel.pivotDialog();
    ASSERT_TRUE(dialog);
    // Opening the dialog also shows the pivot points and puts the view in helper picking mode;
    // both have to be taken back however the dialog ends.
    EXPECT_TRUE(app->pivotPointsShown);
    EXPECT_EQ(app->realtimeContext->clickMode(), RealtimeImageClickMode::HelperObject);

    // Parts and groups only: no animation, no camera.
    QStringList listed;
    for (QTreeWidgetItemIterator item(dialog->tree()); *item; ++item)
        listed.append((*item)->text(0));
    EXPECT_THAT(listed, testing::IsSupersetOf({"model", "Body", "left", "right"}));
    EXPECT_THAT(listed, testing::Not(testing::Contains("spin")));
    EXPECT_THAT(listed, testing::Not(testing::Contains("grid")));

    // A click in the view selects the row of what it hit; Done takes it.
    dialog->pickPivot(helper);
    ASSERT_EQ(dialog->tree()->selectedItems().size(), 1);
    EXPECT_EQ(dialog->tree()->selectedItems().front()->text(0), "right");
    // This plays the view's Done: the click mode is cleared first, then the closing is announced.
    // The dialog must take the chosen row even though the mode is already None by then.
    app->realtimeContext->clearClickMode();
    app->inputContext->dispatch(LumInput::DoneControlClosed);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(app->pivotPointsShown);
    EXPECT_EQ(panel.helperEdit()->text(), "right");
    EXPECT_FALSE(panel.helperEdit()->font().italic());
    EXPECT_EQ(stored<int>(turn, "pivot_id"), helper->coreItem->id);
    // Bit 2 of pivot_mode is set while a helper is in use and cleared by Reset. It is masked out
    // so that the other bits do not affect the check.
    EXPECT_TRUE(stored<int>(turn, "pivot_mode") & 2);

    // The rotation now turns the left part a quarter about the right one (after the turntable's whole turn).
    turn->setAnimationStart(4);
    {
        // The lock is held for direct work on the scene, and the block releases it before the
        // panel and its dialog are used again.
        zevRT_api& api = app.api();
        const std::lock_guard lock(api);
        // The rotation starts at 4, when the turntable has finished its 360 degrees and added
        // nothing, so its start plus its duration is the end of the quarter turn.
        zev_animation_eval(*api.scene(), 4 + turn->animationDuration());
        const zevVector centre = zev_object_from_id(*api.scene(), 11)->get_bounding_box().center();
        // The left part starts at x = -2, so its offset from the pivot at x = 2 is (-4, 0, 0), and
        // a quarter turn makes that (0, 0, ±4). The length of 4 would hold without any turn; the z
        // check proves the turn, and its absolute value leaves the direction open.
        EXPECT_NEAR(length(centre - zevVector(2, 0, 0)), 4, 1e-3);
        EXPECT_NEAR(std::abs(centre.z), 4, 1e-3);
        // Evaluating at 0 puts the scene back to its opening pose for the steps that follow.
        zev_animation_eval(*api.scene(), 0);
    }

    // A later Done of another tool leaves the pivot alone.
    app->realtimeContext->setClickMode(RealtimeImageClickMode::LookAt);
    app->realtimeContext->clearClickMode();
    app->inputContext->dispatch(LumInput::DoneControlClosed);
    EXPECT_EQ(panel.helperEdit()->text(), "right");

    // Reopened, the dialog marks the helper; Reset gives no helper.
    panel.pickButton()->click();
    // The earlier dialog was closed by Done, so the pointer is fetched again before use.
    dialog = panel.pivotDialog();
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->tree()->selectedItems().size(), 1);
    EXPECT_EQ(dialog->tree()->selectedItems().front()->text(0), "right");
    EXPECT_THAT(app->selection->nodes(), testing::ElementsAre(helper));
    dialog->buttons()->button(QDialogButtonBox::Reset)->click();
    EXPECT_EQ(panel.helperEdit()->text(), "Self");
    EXPECT_FALSE(stored<int>(turn, "pivot_mode") & 2);
    EXPECT_EQ(app->realtimeContext->clickMode(), RealtimeImageClickMode::None);

    // Cancel reports nothing; closing the panel closes the dialog.
    panel.pickButton()->click();
    panel.pivotDialog()->buttons()->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(panel.helperEdit()->text(), "Self");
    panel.pickButton()->click();
    panel.hide();
    // Hiding the panel must end a pick in progress, or the dialog and the pivot points would
    // remain with no panel to report to.
    EXPECT_FALSE(panel.pivotDialog());
    EXPECT_FALSE(app->pivotPointsShown);
}

} // namespace

#include "animation_properties_test.moc"

// Here the fields get real key and mouse events in an active window, since a typed value is
// committed by Tab, Return or a loss of focus, which setSeconds bypasses.
TEST_F(AnimationProperties, TheTimeFieldsTakeWhatIsTypedInTheProjectWindowAndTheWizardOrSayWhyNot)
{
    ActionCounter durations;
    app->inputContext->subscribe(LumInput::AnimationDurationChanged, &durations, "heard");
    LumPropertiesTab tab;
    ASSERT_TRUE(showActive(tab));
    LumNode* spin = node("spin");
    tab.showNodes({spin});
    LumAnimationProperties& page = *tab.animationPanel();
    ASSERT_EQ(page.node(), spin);
    LumTimeEdit& start = *page.startEdit();
    LumTimeEdit& end = *page.endEdit();
    LumTimeEdit& duration = *page.durationEdit();
    ShownTips tips;
    const auto tip = [&] {
        // Waits up to two seconds for a tip and gives "no tip" on a timeout, so a failed
        // comparison reads clearly. The list is emptied afterwards so that the next call cannot
        // return an old text.
        const bool shown = QTest::qWaitFor([&] { return !tips.texts.isEmpty(); }, 2000);
        const std::string text = shown ? tips.texts.last().toStdString() : "no tip";
        tips.texts.clear();
        return text;
    };

    // The duration typed over the whole text, then Tab: one change, one step of undo.
    const size_t steps = undo.size();
    duration.setFocus();
    TimeField::tripleClick(duration);
    QTest::keyClicks(&duration, "00.07.000");
    EXPECT_FLOAT_EQ(spin->animationDuration(), 4) << "taken when the typing ends";
    QTest::keyClick(&duration, Qt::Key_Tab);
    EXPECT_FLOAT_EQ(spin->animationDuration(), 7);
    EXPECT_EQ(end.text(), "00.07.000");
    EXPECT_EQ(durations.count, 1);
    EXPECT_EQ(undo.size(), steps + 1);

    // The end cleared by Backspace and typed again, then Return.
    end.setFocus();
    QTest::keyClick(&end, Qt::Key_End);
    // The text "00.07.000" has nine characters, so ten presses from its end clear it with one to
    // spare.
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(&end, Qt::Key_Backspace);
    QTest::keyClicks(&end, "00.05.000");
    QTest::keyClick(&end, Qt::Key_Return);
    EXPECT_FLOAT_EQ(spin->animationDuration(), 5);
    EXPECT_EQ(duration.text(), "00.05.000");

    // The start on its seconds; then an end before it is refused with a word.
    start.setFocus();
    // Only the seconds are selected, so "02" replaces them and the rest of the text stays.
    TimeField::doubleClickSeconds(start);
    QTest::keyClicks(&start, "02");
    QTest::keyClick(&start, Qt::Key_Tab);
    ASSERT_FLOAT_EQ(spin->animationStart(), 2);
    // Moving the start keeps the length: a start of 2 and a duration of 5 put the end at 7.
    EXPECT_EQ(end.text(), "00.07.000");
    QToolTip::hideText();
    end.setFocus();
    TimeField::tripleClick(end);
    QTest::keyClicks(&end, "00.01.000");
    QTest::keyClick(&end, Qt::Key_Return);
    // An end of 1 lies before the start of 2, so the duration stays 5 and the field returns to 7,
    // the last end that was accepted.
    EXPECT_FLOAT_EQ(spin->animationDuration(), 5);
    EXPECT_EQ(end.text(), "00.07.000");
    EXPECT_EQ(tip(), "The end must come after the start, 00.02.000.");

    // A duration typed in part is refused with a word, and nothing changes.
    QToolTip::hideText();
    const size_t before = undo.size();
    duration.setFocus();
    TimeField::tripleClick(duration);
    QTest::keyClicks(&duration, "00.0");
    QTest::keyClick(&duration, Qt::Key_Tab);
    EXPECT_FLOAT_EQ(spin->animationDuration(), 5);
    EXPECT_EQ(duration.text(), "00.05.000");
    EXPECT_THAT(tip(), testing::StartsWith("\"00.0\" is not a time"));
    EXPECT_EQ(undo.size(), before);
    app->inputContext->unsubscribe(LumInput::AnimationDurationChanged, &durations, "heard");

    // The wizard's duration, typed over the whole text and left by a click on Finish.
    QToolTip::hideText();
    LumAnimationWizard wizard(&app.context, nullptr);
    ASSERT_TRUE(showActive(wizard));
    LumNode* made = turntableOnTheLastPage(wizard);
    ASSERT_TRUE(made);
    LumTimeEdit& length =
        *static_cast<LumAnimationPropertiesWidget*>(wizard.pages->widget(LumAnimationWizard::PropertiesPage))
             ->properties->durationEdit();
    // A new turntable lasts ten seconds, so the 4 checked at the end can only come from the
    // typing.
    ASSERT_EQ(length.text(), "00.10.000");
    length.setFocus();
    TimeField::tripleClick(length);
    QTest::keyClicks(&length, "00.04.000");
    // A real click is needed: it takes the focus from the field, and the typed text must be
    // committed before the wizard finishes.
    QTest::mouseClick(wizard.nextButton, Qt::LeftButton);
    ASSERT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_FLOAT_EQ(made->animationDuration(), 4);
}
