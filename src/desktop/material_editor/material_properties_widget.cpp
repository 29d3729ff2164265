/*
 * Builds a scrolling column of editors from a list of shader parameters and carries the user's
 * edits back into those parameters. The build sorts the entries into tabled, untabled and advanced
 * ones, and an editor is then chosen by the type of each value. Sliders and check boxes work on a
 * pointer to the value itself, while swatches, texture inputs and text fields are written back by
 * handlers here. Both ways end in one signal carrying the number kept for the control. The paint
 * tweaker stands apart: it changes the base shader inside a live edit of the manager, which is
 * closed exactly once, by keeping or by taking back.
 */
#include "desktop/material_editor/material_properties_widget.h"

#include "core/scene/platform/files.h"
#include "core/scene/platform/memory.h"
#include "desktop/app/context.h"
#include "desktop/app/languages.h"
#include "desktop/app/widgets/roughness_widget.h"
#include "desktop/app/widgets/texture_map_input.h"
#include "desktop/library/color_library.h"
#include "desktop/material_editor/paint_color_tweaker.h"
#include "desktop/material_editor/parameter_table.h"
#include "desktop/material_manager/material_manager.h"
#include "desktop/widgets/check_box.h"
#include "desktop/widgets/color_widget.h"
#include "desktop/widgets/expandable_widget.h"
#include "desktop/widgets/icons.h"
#include "desktop/widgets/layout.h"
#include "desktop/widgets/light_intensity_widget.h"
#include "desktop/widgets/parameter_hints.h"
#include "desktop/widgets/path_edits.h"
#include "desktop/widgets/sliders.h"
#include "libs/utility/shell.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

using Row = LumMaterialParameterRow;
using Entry = zevShader_edit_parm;

// Text fields of this shader get extra handling: a lookup of the file, a filter in the file dialog
// and the request for a file that is not set.
constexpr const char* iesLight = "zev_ies_light";
constexpr QSize swatchSize(64, 24);

// Help texts double as flags, and a marker counts wherever it stands in the text. The leading dash
// matters: "-bump-" is not found inside "-nobump-", because an "o" stands before "bump-" there.
bool marks(const Entry& entry, const char* marker)
{
    return entry.help.find(marker) != std::string::npos;
}

/// The identities handed to the owner stay clear of its fixed keys, and are never those of a former control.
int freshControlId()
{
    // One counter serves every form, so a rebuilt form continues where the former one stopped. It
    // is raised before it is returned, which makes 1001 the first number. The counter has no lock
    // and belongs to the GUI thread.
    static int next = 1000;
    return ++next;
}

} // namespace

// The form is complete when the constructor returns. Both pointers are kept and used at once, so
// neither may be null.
LumMaterialPropertiesWidget::LumMaterialPropertiesWidget(zevMaterial_manager* manager,
                                                         std::vector<zevShader_edit_parm>* parameters, int mode,
                                                         bool keepMargins)
    : manager_(manager), parameters_(parameters)
{
    build(mode, keepMargins);
}

QString LumMaterialPropertiesWidget::labelFromName(const std::string& name)
{
    // Skipping empty parts guarantees that each part has a first character to raise. "_set"
    // therefore gives the single part "set" and reads "Set".
    QStringList parts = QString::fromStdString(name).split(QRegularExpression("(\\s+|_)"), Qt::SkipEmptyParts);
    for (QString& part : parts)
        part[0] = part[0].toUpper();
    // The translation is looked up for the joined words, so its key is "Roughness Transmission"
    // and not the raw parameter name.
    return translateApiLabel(parts.join(' ').toLocal8Bit().constData());
}

// A control that was not registered gives 0, which the owner cannot tell from the signal's default
// argument. New controls therefore need an entry in controlIds_ before they report.
int LumMaterialPropertiesWidget::idOf(const QObject* control) const
{
    return controlIds_.value(control, 0);
}

// The number is fixed when the connection is made and also stored in the map, so idOf() agrees
// with what the returned function emits. Call it once per control: a second call would replace the
// stored number while the first connection still sends the old one.
std::function<void()> LumMaterialPropertiesWidget::reporter(const QObject* control)
{
    const int id = freshControlId();
    controlIds_.insert(control, id);
    return [this, id] { emit parameterUpdated(id); };
}

void LumMaterialPropertiesWidget::build(int mode, bool keepMargins)
{
    auto* column = new QWidget;
    column->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QVBoxLayout(column);
    if (!keepMargins)
        layout->setContentsMargins(0, 0, 0, 0);

    // Which entries show where, in the order of the table.
    const char* type = manager_->shaderName() ? manager_->shaderName() : "";
    std::vector<Tabled> main, advanced;
    std::vector<Entry*> untabled;
    // Pointers to these entries end up in the editors, so the vector must not grow or shrink while
    // the form lives: a reallocation would leave them all dangling.
    for (Entry& entry : *parameters_) {
        const bool hidden = marks(entry, "-hide-") || marks(entry, "-noshow-");
        const Row* row = lumMaterialParameterRow(type, entry.name.c_str());
        if (hidden)
            continue;
        // An entry without a row goes to the end of the main part, even when it is marked "-adv-".
        // Only untabled entries are checked against the mode.
        if (!row) {
            // The bump form drops what is marked "-nobump-", and the material form drops what is
            // marked "-bump-". An entry with neither mark shows in both.
            if (!marks(entry, mode == BumpTextureForm ? "-nobump-" : "-bump-"))
                untabled.push_back(&entry);
        } else if (row->group == Row::RoughnessGroup || (!marks(entry, "-adv-") && row->group != Row::AdvancedGroup)) {
            // Roughness entries come here even when marked "-adv-", because addGroup() gathers its
            // members from this list alone and would otherwise build the group without them.
            main.emplace_back(row, &entry);
        } else {
            advanced.emplace_back(row, &entry);
        }
    }
    // Rows are compared by address, which is the order of the table as long as the rows of a type
    // lie in one array. The sort is stable, so entries sharing a row keep the order of the
    // parameters.
    const auto byRow = [](const Tabled& a, const Tabled& b) { return a.first < b.first; };
    std::ranges::stable_sort(main, byRow);
    std::ranges::stable_sort(advanced, byRow);

    // The paint's curve is tweaked in its own window, when the shader has one.
    const auto has = [&](const char* name) { return manager_->baseShader() && manager_->baseShader()->find(name); };
    // The tweaker needs all three parameters, so the button is made only when each is found.
    // Otherwise colorTweakerButton_ stays null, and callers of its getter have to expect that.
    if (mode == MaterialForm && qstrcmp(type, "brisco_paint") == 0 && has("_A") && has("_B") && has("_C")) {
        colorTweakerButton_ = new QPushButton(tr("Color Tweaker"));
        colorTweakerButton_->setFixedHeight(30);
        layout->addWidget(colorTweakerButton_, 0, Qt::AlignHCenter);
        connect(colorTweakerButton_, &QPushButton::clicked, this, &LumMaterialPropertiesWidget::colorTweakerClicked);
    }

    // "None" says that the type has nothing to set, so it stands only where no editor follows it.
    if (mode == MaterialForm && main.empty() && untabled.empty()) {
        auto* none = new QLabel(tr("None"));
        QFont italic = none->font();
        italic.setStyle(QFont::StyleItalic);
        none->setFont(italic);
        layout->addWidget(none, 0, Qt::AlignHCenter);
    }

    // A group is one widget for several entries and stands where its first member would. For rows
    // with no group, roughness, no group, roughness, the column gets an editor, the roughness
    // widget with both members, and an editor.
    std::vector<int> builtGroups;
    for (const auto& [row, entry] : main) {
        if (row->group == Row::NoGroup) {
            addEditor(layout, *entry, translateApiLabel(row->label));
        } else if (std::ranges::find(builtGroups, int(row->group)) == builtGroups.end()) {
            builtGroups.push_back(row->group);
            addGroup(layout, row->group, main);
        }
    }
    // These have no row to take a label from, so the label is made from the name.
    for (Entry* entry : untabled)
        addEditor(layout, *entry, labelFromName(entry->name));
    if (!advanced.empty()) {
        advancedSection_ = new LumExpandableWidget(tr("Advanced"));
        // The open state is copied as it changes, so that isAdvancedCollapsed() answers from the
        // flag and need not ask the section.
        connect(advancedSection_, &LumExpandableWidget::visible, this, [this](bool open) { advancedExpanded_ = open; });
        layout->addWidget(advancedSection_);
        auto* inside = new QWidget;
        auto* insideLayout = new QVBoxLayout(inside);
        insideLayout->setContentsMargins(0, 0, 0, 0);
        for (const auto& [row, entry] : advanced)
            addEditor(insideLayout, *entry, translateApiLabel(row->label));
        advancedSection_->addWidget(inside);
    }
    // The stretch takes up spare height, which keeps the editors together at the top.
    layout->addStretch();

    LumLayout::scrolling(this, column);
}

// Gathers the members from the whole list, wherever they stand in it, so build() must call this
// only once per group. Any group other than the light power gets the roughness widget.
void LumMaterialPropertiesWidget::addGroup(QVBoxLayout* column, int group, const std::vector<Tabled>& main)
{
    QList<QPair<QString, Entry*>> members;
    for (const auto& [row, entry] : main) {
        if (row->group == group)
            members.append({translateApiLabel(row->label), entry});
    }
    QWidget* editor = nullptr;
    // The light power widget is one control with one number, whichever of its members changes.
    if (group == Row::LightPowerGroup) {
        auto* power = new LumLightIntensityWidget(members);
        connect(power, &LumLightIntensityWidget::valueUpdated, this, reporter(power));
        editor = power;
    } else {
        auto* roughness = new LumRoughnessWidget(members, group == Row::DispersionGroup);
        // The roughness and its sample count are controls of their own.
        const QObject* fields[] = {roughness->valueEdit(), roughness->intEdit()};
        // A field may be absent. Skipping it keeps null out of the map.
        for (const QObject* field : fields) {
            if (field)
                controlIds_.insert(field, freshControlId());
        }
        // The number is looked up when the signal arrives, since one widget reports for two
        // fields. The widget itself has no number, so changedField() has to name one of the
        // registered fields for the edit to be told apart.
        connect(roughness, &LumRoughnessWidget::valueUpdated, this,
                [this, roughness] { emit parameterUpdated(idOf(roughness->changedField())); });
        editor = roughness;
    }
    column->addWidget(editor);
}

// Numbers and switches are bound straight to the entry's value: the widget writes it, and the
// connection only reports. Each such widget is also listed for refreshValues(). An entry of a type
// not handled here gets no editor.
void LumMaterialPropertiesWidget::addEditor(QVBoxLayout* column, zevShader_edit_parm& entry, const QString& label)
{
    const char* help = entry.help.c_str();
    switch (entry.type) {
    case zevCOLOR:
        addColorEditor(column, entry, label);
        break;
    case zevFLOAT: {
        const LumParameterHints hints(help, {0, 5, 0.1});
        auto* edit = new LumDoubleSliderEdit(label, &entry.as<float>(), nullptr, hints.sliderMinimum,
                                             hints.sliderMaximum, float(hints.lowerLimit), float(hints.upperLimit));
        connect(edit, &LumDoubleSliderEdit::valueUpdated, this, reporter(edit));
        floatEditors_.append(edit);
        column->addWidget(edit);
        break;
    }
    case zevINT: {
        // The slider runs from 0 to 256 unless the help text says otherwise.
        constexpr int sliderMaximum = 256;
        const bool limited = marks(entry, "-limits");
        constexpr int widest = std::numeric_limits<int>::max();
        // With "-limits", typed values may go beyond the slider, by default from -2147483647 to
        // 2147483647 where int has 32 bits. The lower end is the negated maximum and so keeps the
        // range symmetric.
        LumIntegerParameterHints hints(help, 0, sliderMaximum, 1, limited ? -widest : 0,
                                       limited ? widest : sliderMaximum);
        // Without "-limits", typed values are held to the slider's range as read from the help
        // text, not to the defaults passed above. A slider from 1 to 64 then accepts 1 to 64.
        if (!limited) {
            hints.lowerLimit = hints.sliderMinimum;
            hints.upperLimit = hints.sliderMaximum;
        }
        auto* edit = new LumIntegerSliderEdit(label, hints.sliderMinimum, hints.sliderMaximum, &entry.as<int>(),
                                              hints.lowerLimit, hints.upperLimit);
        connect(edit, &LumIntegerSliderEdit::valueUpdated, this, reporter(edit));
        integerEditors_.append(edit);
        column->addWidget(edit);
        break;
    }
    case zevBOOLEAN: {
        auto* box = new LumCheckBox(label, &entry.as<bool>());
        connect(box, &LumCheckBox::valueUpdated, this, reporter(box));
        booleanEditors_.append(box);
        column->addWidget(box);
        break;
    }
    case zevSTRING:
        addTextEditor(column, entry, label);
        break;
    default:
        break;
    }
}

// Makes either a texture input or a plain swatch. The texture input shows the state of the
// manager's layer as well as the entry's colour.
void LumMaterialPropertiesWidget::addColorEditor(QVBoxLayout* column, zevShader_edit_parm& entry, const QString& label)
{
    const zevColor& value = entry.as<zevColor>();
    const QColor shown = QColor::fromRgbF(value.r, value.g, value.b);
    const QString name = manager_->colorName(entry.name.c_str());
    // Each texture input is made once, for the first entry that qualifies; later ones get a plain
    // swatch. An entry flagged for both textures takes the colour input if that is still free,
    // else the specular one.
    const bool colorSlot = entry.has(Entry::ColorTexture) && !colorMapInput_;
    const bool specularSlot = !colorSlot && entry.has(Entry::SpecularTexture) && !specularMapInput_;
    if (colorSlot || specularSlot) {
        const zevMaterial_texture& layer = colorSlot ? manager_->colorLayer : manager_->specularLayer;
        auto* input = new LumTextureMapInputWidget(LumContext::instance(), label);
        (colorSlot ? colorMapInput_ : specularMapInput_) = input;
        (colorSlot ? colorMapParameter_ : specularMapParameter_) = &entry;
        // The state is filled in before any signal is connected, so that filling it cannot be
        // reported as an edit.
        input->setColors(shown);
        input->setColorToolTip(name);
        input->setBlendEnabled(layer.modulate);
        input->setTexture(layer.file, {});
        input->setTextureMode(layer.enabled, false);
        // The input, its two swatches and its blend box are each a control of their own.
        const QObject* controls[] = {input, input->colorSwatch(), input->blendSwatch(), input->blendCheck()};
        for (const QObject* control : controls)
            controlIds_.insert(control, freshControlId());
        // Only the slot is captured. The handler finds the input, the entry and the layer from it,
        // so the three always belong together.
        connect(input, &LumTextureMapInputWidget::valueUpdated, this,
                [this, colorSlot] { textureMapUpdated(colorSlot); });
        // The input itself goes along as the argument, which lets the owner tell the colour
        // texture from the specular one.
        connect(input, &LumTextureMapInputWidget::loadTextureMap, this, [this, input] { emit loadTextureMap(input); });
        connect(input, &LumTextureMapInputWidget::deleteTextureMap, this,
                [this, input] { emit deleteTextureMap(input); });
        connect(input, &LumTextureMapInputWidget::refreshTextureMap, this,
                [this, input] { emit refreshTextureMap(input); });
        connect(input, &LumTextureMapInputWidget::showTextureMap, this,
                colorSlot ? &LumMaterialPropertiesWidget::showColorMap : &LumMaterialPropertiesWidget::showSpecularMap);
        // The name is kept by the manager under the parameter's name. Storing it emits no
        // parameterUpdated here; a changed colour is reported through valueUpdated.
        connect(input, &LumTextureMapInputWidget::updateColorName, this,
                [this, colorSlot](const QColor&, const QString& colorName) {
                    if (Entry* parameter = colorSlot ? colorMapParameter_ : specularMapParameter_)
                        manager_->setColorName(parameter->name.c_str(), colorName);
                });
        column->addWidget(input);
        return;
    }

    auto* swatch = new LumColorWidget(swatchSize, Qt::white);
    swatch->setColor(shown);
    swatch->setToolTip(name);
    swatch->kelvinInput = marks(entry, "-kelvin-");
    // Saving is offered only where a library exists to receive the colour. The swatch then talks
    // to the library directly, without passing through the form.
    if (LumColorLibrary* colorLibrary = LumContext::instance()->colorLibrary) {
        swatch->saveButton = true;
        connect(swatch, &LumColorWidget::saveColorToLibrary, colorLibrary, &LumColorLibrary::saveColorToLibrary);
    } else {
        swatch->saveButton = false;
    }
    controlIds_.insert(swatch, freshControlId());
    colorEditors_.insert(swatch, &entry);
    // The overload that carries the colour's name is chosen. The handler learns which swatch
    // changed from sender(), so it works only when run by this signal: called directly it would
    // find no entry and do nothing.
    connect(swatch, qOverload<const QColor&, const QString&>(&LumColorWidget::colorUpdated), this,
            &LumMaterialPropertiesWidget::colorUpdated);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(label), 0, Qt::AlignLeft);
    row->addWidget(swatch, 0, Qt::AlignRight);
    column->addLayout(row);
}

void LumMaterialPropertiesWidget::addTextEditor(QVBoxLayout* column, zevShader_edit_parm& entry, const QString& label)
{
    const QString text = QString::fromStdString(entry.as<std::string>());
    auto* field = new QLineEdit(text);
    field->setToolTip(text);
    if (qstrcmp(manager_->shaderName(), iesLight) == 0) {
        // Only an empty text counts as missing. A path that is set but cannot be found does not
        // make askForMissingIesFile() open the dialog.
        iesFileMissing_ = text.isEmpty();
        if (!text.isEmpty() && !QFile::exists(text)) {
            if (const std::optional<std::string> found = zev_fpath(text.toUtf8().constData())) {
                // Only the field receives the full path. The entry keeps its own text until the
                // field finishes an edit.
                field->setText(QDir::toNativeSeparators(QString::fromStdString(*found)));
                field->setToolTip(field->text());
            }
        }
    }
    auto* button = new QPushButton(lumIcon("project/load"), QString());
    button->setFlat(true);
    controlIds_.insert(field, freshControlId());
    textEditors_.insert(field, &entry);
    // The button leads to its field and the field to its entry, so fileButtonClicked() needs
    // nothing but the button.
    fileButtons_.insert(button, field);
    if (!firstFileButton_)
        firstFileButton_ = button;
    // A relative name is looked up along the renderer's search path, so only a typed "~" is made whole here.
    connect(field, &QLineEdit::editingFinished, this, [this, field] {
        // The field is completed first because stringUpdateFinished() reads the text back from it.
        // setText() does not emit editingFinished, so this does not call itself again.
        if (const QString whole = lumExpandHome(field->text()); whole != field->text())
            field->setText(whole);
        stringUpdateFinished(field);
    });
    connect(button, &QPushButton::clicked, this, [this, button] { fileButtonClicked(button); });

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(label), 0, Qt::AlignLeft);
    row->addSpacing(20);
    row->addWidget(field, 1);
    row->addWidget(button, 0, Qt::AlignRight);
    column->addLayout(row);
}

void LumMaterialPropertiesWidget::colorUpdated(const QColor& color, const QString& colorName)
{
    auto* swatch = qobject_cast<LumColorWidget*>(sender());
    Entry* entry = colorEditors_.value(swatch);
    // The entry is null if the sender is not one of the registered swatches.
    if (!entry)
        return;
    entry->as<zevColor>() = {float(color.redF()), float(color.greenF()), float(color.blueF())};
    // The name is stored before the signal goes out, so that the owner's handler finds colour and
    // name both up to date.
    manager_->setColorName(entry->name.c_str(), colorName);
    emit parameterUpdated(idOf(swatch));
}

// Copies what the texture input shows into the entry and the layer, then reports the part of the
// input that changed.
void LumMaterialPropertiesWidget::textureMapUpdated(bool colorSlot)
{
    LumTextureMapInputWidget* input = colorSlot ? colorMapInput_ : specularMapInput_;
    Entry* entry = colorSlot ? colorMapParameter_ : specularMapParameter_;
    zevMaterial_texture& layer = colorSlot ? manager_->colorLayer : manager_->specularLayer;
    if (input && entry) {
        // The input has two swatches for one entry: with the texture in use the blend colour
        // counts, without it the plain colour. The choice follows the layer and not the input, so
        // the layer has to be up to date first.
        const QColor color = layer.enabled ? input->blendColor() : input->color();
        entry->as<zevColor>() = {float(color.redF()), float(color.greenF()), float(color.blueF())};
        layer.modulate = input->isBlendEnabled();
    }
    // When the input names no part, the edit is reported under the number of the input as a whole.
    const QObject* control = input ? input->changedControl() : nullptr;
    emit parameterUpdated(idOf(control ? control : input));
}

void LumMaterialPropertiesWidget::stringUpdateFinished(QLineEdit* edit)
{
    Entry* entry = textEditors_.value(edit);
    if (!entry)
        return;
    const std::string text = edit->text().toStdString();
    // A line edit also reports the end of editing when it merely loses the focus. Without this
    // check, each visit to the field would reach the owner as an edit.
    if (entry->as<std::string>() == text)
        return;
    entry->as<std::string>() = text;
    edit->setToolTip(edit->text());
    emit parameterUpdated(idOf(edit));
}

void LumMaterialPropertiesWidget::fileButtonClicked(QPushButton* button)
{
    QLineEdit* field = fileButtons_.value(button);
    if (!field)
        return;
    QString chosen;
    LumContext& context = *LumContext::instance();
    // The flag is restored on each way out, including a cancelled dialog. It is still set while
    // stringUpdateFinished() below reports the edit.
    const QScopedValueRollback dialogOpen(context.textureDialogOpen, true);
    if (qstrcmp(manager_->shaderName(), iesLight) == 0) {
        const QString start =
            field->text().isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) : field->text();
        chosen = LumShell::openFile(this, tr("Find File"), start, tr("IES Files") + " (*.ies)");
    } else {
        chosen = LumShell::openFile(this, tr("Find File"), field->text());
    }
    if (chosen.isEmpty())
        return;
    // Setting the text from code does not emit editingFinished, so the edit has to be passed on by
    // hand.
    field->setText(chosen);
    stringUpdateFinished(field);
}

void LumMaterialPropertiesWidget::refreshValues()
{
    // Only plain swatches are in this map. Texture inputs and the group widgets are not reread
    // here.
    for (auto swatch = colorEditors_.begin(); swatch != colorEditors_.end(); ++swatch) {
        const zevColor& value = swatch.value()->as<zevColor>();
        swatch.key()->setColor(QColor::fromRgbF(value.r, value.g, value.b));
        swatch.key()->setToolTip(manager_->colorName(swatch.value()->name.c_str()));
    }
    // setText() does not emit editingFinished, so showing the entry again is not taken for an
    // edit.
    for (auto field = textEditors_.begin(); field != textEditors_.end(); ++field)
        field.key()->setText(QString::fromStdString(field.value()->as<std::string>()));
    for (LumDoubleSliderEdit* edit : floatEditors_)
        edit->updateValue();
    for (LumIntegerSliderEdit* edit : integerEditors_)
        edit->updateValue();
    for (LumCheckBox* box : booleanEditors_)
        box->updateValue();
}

void LumMaterialPropertiesWidget::colorTweakerClicked()
{
    // The former window goes first: its destruction closes a live edit still open, before the next
    // one begins. Deleting a null pointer is harmless, so the first click needs no check.
    delete colorTweaker_;
    zevRT_shader_params& base = *manager_->baseShader();
    // The live changes are applied without undo. OK keeps them as one step that takes back the paint alone, and
    // whatever else is edited while the window is open stays a step of its own.
    const zevMaterial_manager::LiveEdit edit = manager_->beginLiveEdit({"_A", "_B", "_C", "_set"});
    // The flag may be missing from the shader, in which case it counts as not set. Its former
    // value is remembered because it is raised for as long as the window is open, and Cancel has
    // to put it back.
    bool* fitted = base.value_of<bool>("_set");
    const bool wasFitted = fitted && *fitted;
    if (fitted)
        *fitted = true;

    // The window receives the parameters themselves and changes them in place, which is why each
    // update only has to be passed on to the manager.
    colorTweaker_ = new LumOmbrelColorTweaker(base.find("_A"), base.find("_B"), base.find("_C"), this);
    connect(colorTweaker_, &LumOmbrelColorTweaker::valuesUpdated, this, [this] { manager_->updateLiveEdit(); });
    // A window closed with the form keeps what it did, as OK does.
    const auto ended = std::make_shared<bool>(false);
    // The manager is the context here, not the form. The window is a child of the form, and a
    // QObject drops its connections before it deletes its children, so a handler bound to the form
    // would not run when the form itself is destroyed.
    connect(colorTweaker_, &QObject::destroyed, manager_, [manager = manager_, edit, ended] {
        if (!*ended)
            manager->endLiveEdit(edit, true);
    });
    // The flag is looked up anew instead of through the earlier pointer, which need not be valid
    // by now. The shared mark is set before the edit is closed, so that the later destruction of
    // the window does not close it a second time.
    connect(colorTweaker_, &LumOmbrelColorTweaker::valuesRejected, this, [this, wasFitted, edit, ended] {
        if (bool* set = manager_->baseShader()->value_of<bool>("_set"))
            *set = wasFitted;
        *ended = true;
        manager_->endLiveEdit(edit, false);
    });
    connect(colorTweaker_, &LumOmbrelColorTweaker::valuesAccepted, this, [this, edit, ended] {
        *ended = true;
        // The edit is closed before the material is applied and the owner is told, so the owner's
        // handler finds the step already recorded.
        manager_->endLiveEdit(edit, true);
        manager_->updateMaterial();
        emit tweakAccepted();
    });
    colorTweaker_->show();
    LumOmbrelColorTweaker::centreWindowOver(colorTweaker_, this);
}

// Null when no window is open: the guarded pointer clears itself when the window is deleted.
LumOmbrelColorTweaker* LumMaterialPropertiesWidget::colorTweaker() const
{
    return colorTweaker_;
}

void LumMaterialPropertiesWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // The window does not outlast the visible form. Its destroyed handler then closes a live edit
    // that neither button has ended.
    delete colorTweaker_;
}

// False also when there is no advanced section, so false does not prove that one is open.
bool LumMaterialPropertiesWidget::isAdvancedCollapsed() const
{
    return advancedSection_ && !advancedExpanded_;
}

void LumMaterialPropertiesWidget::setAdvancedCollapsed(bool collapsed)
{
    if (advancedSection_) {
        advancedSection_->setExpanded(!collapsed);
        // Set here too, so that the flag is right whether or not the section sends its signal.
        advancedExpanded_ = !collapsed;
    }
}

void LumMaterialPropertiesWidget::askForMissingIesFile()
{
    // iesFileMissing_ holds what was found when the field was built and is not updated by later
    // edits, so the answer fits a freshly built form. The click takes the same path as one by the
    // user.
    if (qstrcmp(manager_->shaderName(), iesLight) == 0 && iesFileMissing_ && firstFileButton_)
        firstFileButton_->click();
}

void LumMaterialPropertiesWidget::setCheckBoxEnabled(const QString& label, bool enabled)
{
    // The label is given untranslated and goes through the same translation as the labels of the
    // form, since the box is found by its visible text. Only the first match changes, and an
    // unknown label changes nothing.
    const QString wanted = translateApiLabel(label.toLocal8Bit().constData());
    for (LumCheckBox* box : booleanEditors_) {
        if (box->text() == wanted) {
            box->setEnabled(enabled);
            return;
        }
    }
}
