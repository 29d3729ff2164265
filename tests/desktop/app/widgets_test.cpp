/*
 * Drives desktop input widgets with simulated clicks and typing, then checks their labels,
 * visibility, signals and the parameters they write to. Each test creates its TestApplication
 * first, because the configuration, the input bus and the context come from it. Parameters are
 * locals handed over by address, so they are declared before the widget that edits them and
 * outlive it. Signal spies and the bus recorder are attached before the steps they count, and
 * their totals accumulate, so reordering steps changes the expected numbers.
 */
#include "core/scene/math/procedural.h"
#include "desktop/app/config/configuration_context.h"
#include "desktop/app/widgets/roughness_widget.h"
#include "desktop/app/widgets/texture_map_input.h"
#include "desktop/app/widgets/tool_button.h"
#include "desktop/widgets/color_dialog.h"
#include "desktop/widgets/color_widget.h"
#include "desktop/widgets/flip_label.h"
#include "desktop/widgets/number_edits.h"
#include "desktop/widgets/sliders.h"
#include "engine_api/records/parameter_sets.h"
#include "support/test_application.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

/// Notes the actions that reach it over the bus.
class BusRecorder : public QObject {
    Q_OBJECT

public:
    // The slot is passed by name as a string, so renaming onAction means changing the strings here
    // and in the destructor too.
    BusRecorder(LumInputContext& bus, std::initializer_list<LumInput::Action> actions) : bus_(bus), actions_(actions)
    {
        for (LumInput::Action action : actions_)
            bus_.subscribe(action, this, "onAction");
    }
    // Uses the bus through a reference, so the recorder must be destroyed before the application
    // that owns the bus.
    ~BusRecorder() override
    {
        for (LumInput::Action action : actions_)
            bus_.unsubscribe(action, this, "onAction");
    }

    QList<LumInput::Action> heard;

public slots:
    void onAction(LumInput::Action action) { heard << action; }

private:
    LumInputContext& bus_;
    QList<LumInput::Action> actions_;
};

namespace {

// The caller must pass a value that fits the type, such as 0.3f with zevFLOAT; nothing here checks
// the pair.
zevShader_edit_parm parameter(zevType type, decltype(zevShader_edit_parm::value) value, std::string help = {})
{
    zevShader_edit_parm entry;
    entry.type = type;
    entry.value = std::move(value);
    entry.help = std::move(help);
    return entry;
}

// Tries a plain label first, then a flip label, and returns an empty string when the widget has
// neither.
QString labelOf(QWidget& widget)
{
    if (auto* label = widget.findChild<QLabel*>())
        return label->text();
    if (auto* flip = widget.findChild<LumFlipLabel*>())
        return flip->text();
    return {};
}

void commit(LumDoubleEdit* edit, const QString& text)
{
    // Selecting everything makes the typed text replace the old number instead of being added to
    // it; Return then finishes the edit.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

TEST(RoughnessWidget, ShowsGlossWhenTheConfigurationAsks)
{
    TestApplication app;
    // Declared after the application, so the old setting is put back while the configuration still
    // exists.
    QScopedValueRollback gloss(app->configuration->useGlossInsteadOfRoughness, true);
    auto roughness = parameter(zevFLOAT, 0.3f, "-spin,0,1,0.01-");
    auto on = parameter(zevBOOLEAN, false);
    const QString label = QCoreApplication::translate("API", "Metal Roughness");
    LumRoughnessWidget widget({{label, &roughness}, {"Flag", &on}}, false);
    widget.show();
    // The flag started as false and no input has been sent yet, so setting up the widget alone
    // must have switched it on.
    EXPECT_TRUE(on.as<bool>());
    EXPECT_TRUE(widget.isGlossShown());
    EXPECT_EQ(labelOf(widget), "Metal Gloss");
    EXPECT_EQ(widget.valueEdit()->sliderMaximum(), 100);

    QSignalSpy updates(&widget, &LumRoughnessWidget::valueUpdated);
    commit(widget.valueEdit()->findChild<LumDoubleEdit*>(), "100");
    EXPECT_EQ(updates.count(), 1);
    // The edit works on a scale up to 100, but the parameter receives the converted roughness, not
    // the typed 100.
    EXPECT_FLOAT_EQ(roughness.as<float>(), zev_roughness_from_gloss(100, 1.5f));

    // The configuration still asks for gloss here, yet this widget keeps its roughness title and
    // the maximum of 1 from its help text.
    LumRoughnessWidget plain({{label, &roughness}}, true);
    EXPECT_FALSE(plain.isGlossShown());
    EXPECT_EQ(labelOf(plain), label);
    EXPECT_EQ(plain.valueEdit()->sliderMaximum(), 1);
}

TEST(RoughnessWidget, OpensItsSampleCountFromTheFlipLabel)
{
    TestApplication app;
    QScopedValueRollback gloss(app->configuration->useGlossInsteadOfRoughness, false);
    auto roughness = parameter(zevFLOAT, 0.1f);
    auto samples = parameter(zevINT, 8, "-spin,1,64,1-");
    LumRoughnessWidget widget({{"Roughness", &roughness}, {"Samples", &samples}}, false);
    widget.show();
    auto* flip = widget.findChild<LumFlipLabel*>();
    ASSERT_NE(flip, nullptr);
    // A child of an unshown window is never visible, so this check only means something after
    // show().
    EXPECT_FALSE(widget.intEdit()->isVisible());
    QTest::mouseClick(flip, Qt::LeftButton);
    EXPECT_TRUE(widget.intEdit()->isVisible());
    EXPECT_TRUE(flip->isFlipped());
    QTest::mouseClick(flip, Qt::LeftButton);
    EXPECT_FALSE(widget.intEdit()->isVisible());
}

TEST(ToolButton, DispatchesItsFaceAndFollowsTheBus)
{
    TestApplication app;
    LumInputContext& bus = *app->inputContext;
    LumToolButton button(&app.context, LumInput::PlaybackStopped, LumInput::PlaybackPlay, QIcon(), "Play",
                         LumInput::PlaybackStarted, LumInput::PlaybackPause, QIcon(), "Pause");
    button.show();
    EXPECT_EQ(button.toolTip(), "Play");
    // Listens to the two commands only, so the playback state changes dispatched below do not end
    // up in its list.
    BusRecorder recorder(bus, {LumInput::PlaybackPlay, LumInput::PlaybackPause});
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(recorder.heard, QList<LumInput::Action>{LumInput::PlaybackPlay});
    // A click sends the command but leaves the face alone; the button turns to Pause only once
    // PlaybackStarted arrives.
    EXPECT_EQ(button.toolTip(), "Play");

    bus.dispatch(LumInput::PlaybackStarted);
    EXPECT_EQ(button.toolTip(), "Pause");
    EXPECT_EQ(button.currentCommand(), LumInput::PlaybackPause);
    // An action tied to neither face must leave the current one in place.
    bus.dispatch(LumInput::FpsChanged);
    EXPECT_EQ(button.toolTip(), "Pause");
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(recorder.heard.last(), LumInput::PlaybackPause);
    bus.dispatch(LumInput::PlaybackStopped);
    EXPECT_EQ(button.currentCommand(), LumInput::PlaybackPlay);
}

TEST(TextureMapInput, ShowsTexturesAndReportsColours)
{
    TestApplication app;
    LumTextureMapInputWidget input(&app.context, "Diffuse");
    input.show();
    QSignalSpy updates(&input, &LumTextureMapInputWidget::valueUpdated);
    QSignalSpy names(&input, &LumTextureMapInputWidget::updateColorName);

    input.setTexture("", QPixmap());
    EXPECT_FALSE(input.isDetailShown());

    QPixmap thumbnail(16, 16);
    thumbnail.fill(Qt::darkYellow);
    input.setTexture("procedural:marble", thumbnail);
    EXPECT_TRUE(input.isDetailShown());
    EXPECT_TRUE(input.colorSwatch()->isPixmapShown());
    auto* edit = input.findChild<QLineEdit*>();
    EXPECT_FALSE(edit->isVisible());
    // Without a file name the title does not fold the details.
    QTest::mouseClick(input.findChild<LumFlipLabel*>(), Qt::LeftButton);
    EXPECT_TRUE(input.isDetailShown());

    input.setTexture("/textures/oak.jpg", thumbnail);
    EXPECT_EQ(edit->text(), "oak.jpg");
    EXPECT_EQ(edit->toolTip(), "/textures/oak.jpg");
    input.setTextureMode(true, false);
    // Three setTexture calls and a mode change have run since the spy was attached, and none of
    // them counts as an update.
    EXPECT_EQ(updates.count(), 0);

    // A dialog pick on the blend swatch reports a new value but no colour name; the same pick on
    // the colour swatch below reports both.
    input.blendSwatch()->setColorFromDialog(LumColor(QColor(Qt::red)), false);
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(names.count(), 0);
    // Unlike setTexture, clearing does emit an update, taking the count from 1 to 2.
    input.clearTexture();
    EXPECT_EQ(updates.count(), 2);
    EXPECT_FALSE(input.isDetailShown());
    EXPECT_FALSE(input.colorSwatch()->isPixmapShown());
    input.colorSwatch()->setColorFromDialog(LumColor(QColor(Qt::blue)), false);
    EXPECT_EQ(names.count(), 1);
    EXPECT_EQ(updates.count(), 3);
    // Setting colours and blending from code stays silent, so the count remains 3 although the
    // colour changes.
    input.setColors(Qt::green);
    input.setBlendEnabled(true);
    EXPECT_EQ(updates.count(), 3);
    EXPECT_EQ(input.color(), QColor(Qt::green));
}

#include "widgets_test.moc"
