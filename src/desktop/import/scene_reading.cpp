/*
 * Reads one model or scene into the open scene and then either keeps it or takes it back. Flags
 * and material names are prepared first, the parse or the live link fills the builder, and the
 * outcome is judged before anything is kept. A good reading goes on through stored settings,
 * materials, unit scale and placement, in that order, since each step uses what the one before
 * left in the import parameters or the renderer. A failed or cancelled one resets the builder and
 * restores the meter scale. Both ways end in the same clearing up, which leaves the builder
 * without flags.
 */
#include "core/scene/camera.h"
#include "core/scene/hierarchy/identifiers.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/modules/module_loader.h"
#include "core/scene/render.h"
#include "core/scene/shading/material.h"
#include "core/scene/shading/material_library.h"
#include "core/scene/status.h"
#include "core/scenelang/scene_api.h"
#include "core/scenelang/scene_language.h"
#include "desktop/import/import_manager.h"
#include "desktop/import/placement.h"
#include "engine_api/api.h"
#include "libs/utility/product.h"

namespace {

using Item = zevRT_settings_kind;

constexpr const char* settingsModule = "zevrtopt.so";
// Both places are searched at once, so a name counts as free only when neither the project nor the
// library uses it.
constexpr uint32_t anyMaterial = zevMaterial::InProject | zevMaterial::InLibrary;

constexpr uint32_t commonFlags = zevAPI_SKIP_MODULES | zevAPI_SKIP_IMAGE | zevAPI_SKIP_OPTIONS |
                                 zevAPI_PROJECT_MATERIALS | zevAPI_NEW_IMPORT | zevAPI_KEEP_IDS;

// The scene must already have its render object, as the result is dereferenced without a test.
zevScene_api& builderOf(zevScene& scene)
{
    return *zev_get_scene_render(scene)->get_scene_api();
}

float meterScale(zevRT_api& api)
{
    zevRT_settings settings;
    api.get_settings(settings, ZEVRT_SETTINGS_BY_KIND, Item::MeterScale);
    return settings.item.real;
}

// Writes under another settings kind than meterScale reads with, though both use the same real
// field.
void setMeterScale(zevRT_api& api, float scale)
{
    zevRT_settings settings;
    settings.item.real = scale;
    api.set_settings(settings, ZEVRT_SETTINGS_BY_KIND, Item::MeterScaleOnly);
}

/// Leads the names in a file to the materials that the user has assigned in their place. Parts added to the scene
/// whose file names no material for them ask for the importers' "Default", which any file's parts share: what
/// replaced it on other parts is no choice of theirs, so they get "Default" itself. Updated parts keep every choice.
void installMaterialMapping(zevRT_api& api, zevScene& scene, bool updating)
{
    zev_material_mapping_clear(scene);
    std::vector<std::pair<std::string, std::string>> entries;
    const std::vector<std::string> pairs = api.get_scene_pair();
    // Names come in twos, source then destination. A last one without a partner is ignored: of
    // five strings, the pairs 0-1 and 2-3 are taken and the fifth is left out.
    for (size_t i = 0; i + 1 < pairs.size(); i += 2)
        entries.emplace_back(pairs[i], pairs[i + 1]);
    std::vector<std::string> sources, destinations;
    api.get_material_mapping(sources, destinations);
    // The two lists are matched by position, and the longer one is cut to the length of the
    // shorter.
    for (size_t i = 0; i < std::min(sources.size(), destinations.size()); ++i)
        entries.emplace_back(sources[i], destinations[i]);

    const auto add = [&](const std::string& source, const std::string& destination) {
        if (updating || source != zev_unnamed_material)
            zev_material_mapping_add(scene, source.c_str(), destination.c_str());
    };
    // A scene saved after an earlier import names a file's colours as that import did; what was assigned in their
    // place goes to the names that imports give them now, unless the scene assigned something to such a name itself.
    for (const auto& [source, destination] : entries)
        for (const std::string& name : zev_color_material_names_of_hex_name(source))
            add(name, destination);
    for (const auto& [source, destination] : entries)
        add(source, destination);
}

// Null when the scene has no camera. Taken before a reading, it marks where the imported cameras
// will begin in the list.
zevCamera* lastCameraOf(const zevScene& scene)
{
    zevCamera* last = nullptr;
    for (zevCamera& camera : zev_linked(zev_camera_get(scene)))
        last = &camera;
    return last;
}

// Does nothing when the root has an accelerator already, so it may be called after every import.
void ensureRootAccelerator(zevScene& scene)
{
    zevGroup& root = *zev_scene_hierarchy_get(scene);
    if (root.accel)
        return;
    zevScene_api& builder = builderOf(scene);
    builder.begin_accel(zevROOT_ACCELERATOR);
    builder.end_accel();
    // The accelerator just ended is still the builder's current object here; anything built in
    // between would be attached to the root instead.
    root.set_accel(builder.current_object());
}

} // namespace

void zevImport_manager::readScene(FILE* stream)
{
    zevScene& scene = *scene_;
    zevRender& render = *zev_get_scene_render(scene);
    zevScene_api& builder = builderOf(scene);
    // These values are saved before the parse, which may overwrite them with what the file says.
    const float formerMeterScale = meterScale(*api_);
    const float formerTextureScale = scene.options.texture_scale;
    zevCamera* const lastCamera = parm_->importCameras ? lastCameraOf(scene) : nullptr;

    // prepareBuilder also changes the import parameters and installs the material names, so it has
    // to run before the first byte is parsed.
    builder.set_api_flags(prepareBuilder());
    const bool parsed = parm_->liveLink ? receiveLiveLinkScene(builder) : render.parse(parm_->file.c_str(), stream);
    zev_material_mapping_clear(scene);
    judgeReading(parsed);

    if (failed_ || cancelled_) {
        builder.reset(true);
        setMeterScale(*api_, formerMeterScale);
    } else {
        // Stored settings come first because they can change the size mode that settleMeterScale
        // looks at and the merging, centring and up axis that placement uses.
        takeStoredSettings();
        registerMaterials();
        settleMeterScale(formerMeterScale);
        if (!parm_->newScene)
            scene.options.texture_scale = formerTextureScale;
        // Without a group there is nothing to place or name, but the settings and materials taken
        // above stay.
        if (zevGroup* group = builder.finish()) {
            placeImportedGeometry(*group, lastCamera);
            builder.finish();
            if (!kind_.scene)
                group->set_name(parm_->file.c_str());
        }
    }

    // After a failure registerMaterials has not run, so this is where the materials read so far
    // leave the extra list.
    zev_extra_materials_clear(scene);
    api_->clear_stop_request();
    render.setup(zevINIT_UPDATE_OBJECTS);
    // Also undoes the detached flag that placeImportedGeometry sets.
    builder.set_api_flags(0);
}

// Returns the builder's flags for this import and brings the parameters into line with them.
uint32_t zevImport_manager::prepareBuilder()
{
    zev_extra_materials_clear(*scene_);
    uint32_t flags = commonFlags | (parm_->importCameras ? zevAPI_KEEP_ACTIVE_CAMERA : zevAPI_SKIP_CAMERAS);
    // An update overrides the caller's choices: size, centring and ground snapping are switched
    // off so that parts keep their place, and materials are retained even if that was not asked
    // for.
    if (parm_->updateGeometry) {
        parm_->sizeMode = LumImport_parm::KeepOriginal;
        parm_->centerGeometry = parm_->snapToGround = false;
        parm_->retainMaterials = true;
        flags |= zevAPI_UPDATE;
        if (parm_->mergeObjects)
            flags |= zevAPI_UPDATE_MERGES;
    } else {
        flags |= zevAPI_UNIQUE_NAMES;
    }

    // This must follow the branch above, which may have just turned retaining on. Retained
    // materials are looked up by name in the scene; otherwise the file's own are gathered in the
    // extra list for registerMaterials.
    if (parm_->retainMaterials)
        installMaterialMapping(*api_, *scene_, parm_->updateGeometry);
    flags |= parm_->retainMaterials ? zevAPI_KEEP_MATERIALS : zevAPI_EXTRA_MATERIALS;

    // The settings in a file count only for a new scene, and those that the live link sends always.
    if (parm_->newScene || parm_->liveLink) {
        zev_remove_no_load_shared_library(*scene_, settingsModule);
        zevRT_settings settings;
        settings.import_center = parm_->centerGeometry;
        settings.import_snap_to_ground = parm_->snapToGround;
        api_->set_settings(settings, ZEVRT_SETTINGS_BY_KIND, Item::ResetImportSettings);
    } else {
        zev_no_load_shared_library(*scene_, settingsModule);
    }
    return flags;
}

/// The importer's verdict is awaited before anything is kept: what it wrote before it failed may be half a model.
void zevImport_manager::judgeReading(bool parsed)
{
    const QString name = QString::fromStdString(parm_->file);
    zevGroup* const group = zev_scene_hierarchy_last_import(*scene_);
    // A group in which every imported part is empty counts as no geometry, just like a missing
    // group.
    const bool isEmpty = !group || std::ranges::all_of(LumPlacement::importedGroups(*group), &zevGroup::is_empty);

    if (const char* error = zev_error_get(*scene_); error && !parsed) {
        zev_error("%s\n", error);
        errorDetails_.append(QString::fromUtf8(error));
    }
    if (!parsed)
        errorDetails_.append(QString::fromStdString(zev_scene_parse_problem()));
    // Emptiness is tested before the parse result, so a broken file that gave no geometry is
    // reported as having none. Scene files may be empty.
    if (isEmpty && !kind_.scene) {
        const QString advice = kind_.rhino ? tr("Inside Rhino, please select View/Shaded prior to saving it.")
                                           : tr("You may need to export polygonal data from your modeling system.");
        fail(tr("%1 does not contain 3d geometry.\n%2\nFor additional help please contact %3")
                 .arg(name, advice, LumProduct::supportAddress));
    } else if (!parsed && !failed_) {
        fail(tr("Failed reading %1").arg(name));
    }
    if (failed_ && !kind_.scene)
        zev_warning("Error reading output from importer []\n");

    // The importer has to end before the cancel request is read.
    waitForImporter();
    cancelled_ = cancelRequested_;
    // Cancelling wins over failing: with both set, failed_ becomes false and cancelled_ stays
    // true, so readScene still discards the reading.
    failed_ &= !cancelled_;
}

void zevImport_manager::takeStoredSettings()
{
    if (!kind_.scene && !parm_->useStoredSettings)
        return;
    zevRT_settings stored;
    api_->get_settings(stored, ZEVRT_SETTINGS_BY_KIND, Item::ImportSettings);
    // The file stored no import settings, so the parameters stay as the caller gave them.
    if (!stored.import_settings)
        return;

    parm_->mergeGroups = stored.import_merge_groups;
    parm_->mergeObjects = stored.import_merge_objects;
    parm_->upAxis = stored.import_up_axis;
    // A stored wish to keep the size comes first; without it an update takes the size of the last
    // import and other readings choose it automatically.
    parm_->sizeMode = stored.import_keep_size ? LumImport_parm::KeepOriginal
                      : parm_->updateGeometry ? LumImport_parm::SameAsLastImport
                                              : LumImport_parm::Automatic;
    parm_->centerGeometry = stored.import_center;
    parm_->snapToGround = stored.import_snap_to_ground;
    storedView_ = {
        QString::fromUtf8(stored.import_camera), stored.import_gamma, {stored.import_width, stored.import_height}};
    api_->set_settings(stored, ZEVRT_SETTINGS_ANIMATION_FPS);
}

/// Hides the materials that the file says are hidden, and enters the new ones under names that are still free.
void zevImport_manager::registerMaterials()
{
    zevScene& scene = *scene_;
    const bool mapped = parm_->retainMaterials;
    // Hiding comes before the extra materials are moved, as without retaining the names are looked
    // up in that list.
    for (const std::string& name : api_->get_scene_blob())
        if (zevMaterial* material = mapped ? zev_material_find(scene, name.c_str(), anyMaterial)
                                           : zev_extra_material_find(scene, name.c_str()))
            material->flags |= mapped ? zevMaterial::Hidden : zevMaterial::Hidden | zevMaterial::InProject;

    for (zevMaterial* material : zev_extra_materials_get(scene))
        zev_material_add(scene, material, scene.materials->unique_name(material->name, anyMaterial).c_str());
    zev_extra_materials_clear(scene);
}

// An existing scene gets its former scale back whatever the file said. In a new scene, automatic
// sizing sets 0 in both the options and the renderer; otherwise a unit scale of 0.01 gives 1 /
// 0.01 = 100, and one of 0 leaves the scale as it was read.
void zevImport_manager::settleMeterScale(float formerMeterScale)
{
    if (!parm_->newScene)
        setMeterScale(*api_, formerMeterScale);
    else if (parm_->sizeMode == LumImport_parm::Automatic)
        setMeterScale(*api_, scene_->options.meter_scale = 0);
    else
        setMeterScale(*api_, parm_->unitScale > 0 ? 1 / parm_->unitScale : meterScale(*api_));
}

void zevImport_manager::placeImportedGeometry(zevGroup& group, zevCamera* lastCamera)
{
    zevScene& scene = *scene_;
    zevScene_api& builder = builderOf(scene);
    const auto announce = [&](const QString& step, float progress) {
        // The converted text lives only until this call returns.
        zev_progress_set(scene, qUtf8Printable(step), progress);
    };

    // The scene's unit is the renderer's: an opened scene without one keeps the core's default of 1 in its options.
    double unitFactor = 1;
    if (const float sceneUnits = meterScale(*api_); !parm_->newScene && sceneUnits > 0) {
        // Brings the file's units to the scene's: with a scene scale of 100 and a unit scale of
        // 0.001 the factor is 0.1, so a length of 500 in the file becomes 50.
        if (parm_->unitScale > 0)
            unitFactor = double(sceneUnits) * parm_->unitScale;
        setMeterScale(*api_, sceneUnits);
    }

    if (kind_.solidWorks || kind_.alias)
        group.flags |= zevGroup::NoCollapse;
    if (parm_->mergeGroups || parm_->mergeObjects) {
        announce(QObject::tr("Merging Parts"), 1);
        zev_scene_hierarchy_merge(&group, parm_->mergeGroups, parm_->mergeObjects);
        builder.finish();
    }

    announce(QObject::tr("Preparing Geometry"), 0);
    zevMatrix placement;
    if (parm_->updateGeometry) {
        // The parts stay where they are, so later imports can still line up with them.
        zevRT_settings settings;
        api_->get_settings(settings, ZEVRT_SETTINGS_IMPORT_TRANSFORM);
        parm_->transform = settings.import_transform;
    } else {
        placement = LumPlacement::placeGroup(group, *parm_, unitFactor, kind_.scene);
    }
    // Only cameras behind the last former one are moved, by the same matrix as the geometry, so
    // that imported views still frame their parts. With A and B in the scene and C and D imported,
    // the loop starts at C.
    for (zevCamera& camera : zev_linked(lastCamera ? lastCamera->next : nullptr)) {
        camera.transform *= placement;
        zev_camera_update_transform(&camera);
    }

    builder.set_api_flags(zevAPI_DETACHED);
    announce(QObject::tr("Converting Lumetra Geometry"), 1);
    zev_scene_hierarchy_split_multi_material_meshes(scene);
    announce(QObject::tr("Checking Geometry"), 1);
    zev_scene_hierarchy_check_and_fix_meshes(scene);
    // In an existing scene only the new group's identifiers are remapped, leaving those of the
    // other objects alone.
    if (parm_->newScene)
        zev_scene_hierarchy_remap_identifiers(scene, nullptr);
    else
        zev_group_item_remap_identifiers(scene, group.own_item);
    announce(QObject::tr("Processing Geometry"), 1);
    ensureRootAccelerator(scene);
}
