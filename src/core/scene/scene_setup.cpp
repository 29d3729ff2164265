/*
 * Brings a scene to the state in which rays can be traced, running the steps that the caller's
 * flags ask for in a fixed order: threads, view, objects, lights, illumination. Utility modules
 * are initialised once the threads are ready and do their computing after the last step. The steps
 * share `init_state`, the record of what has ever run; through it, objects set up afresh, lights
 * and illumination have their exit functions called before they are initialised again. Objects and
 * lights are initialised with a ray of thread 0, so the thread storage comes first whatever the
 * flags say.
 */
#include "core/raytrace/illum_api.h"
#include "core/raytrace/ray.h"
#include "core/raytrace/thread_storage.h"
#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/light.h"
#include "core/scene/hierarchy/object.h"
#include "core/scene/modules/module.h"
#include "core/scene/output.h"
#include "core/scene/platform/threads.h"
#include "core/scene/scene.h"

#include <algorithm>
#include <utility>

namespace {

bool has_run(const zevScene& scene, zevSetup_flag step)
{
    return (scene.init_state & step) != 0;
}

void set_up_threads(zevScene& scene, uint32_t flags)
{
    const zevOptions& options = scene.options;
    scene.threads = std::clamp(options.threads, 0, zev_cpu_count());
    if (!scene.worker_pool)
        scene.worker_pool = std::make_unique<zevWorker_pool>(std::max(1, options.threads));

    if (flags & zevINIT_GENERIC) {
        if (has_run(scene, zevINIT_GENERIC)) {
            zev_warning("Setup called again with zevINIT_GENERIC\n");
            scene.thread_storage.reset();
        }
        if (options.threads >= 2)
            zev_info("Using %d threads\n", options.threads);
    }

    // The other steps need a ray, also when this one was never asked for.
    if (!scene.thread_storage)
        scene.thread_storage = std::make_unique<zevThread_storage>(scene);
    // The object and light steps take their ray from thread 0, so it must be initialised even when
    // the generic step was not asked for.
    if ((flags & zevINIT_GENERIC) || !zev_tls_base(scene, 0))
        zev_scene_thread_init(scene, 0);
}

void compute_bounds(zevScene& scene)
{
    zevBox box;
    for (const zevObject& object : zev_linked(scene.objects))
        box.extend(object.get_bounding_box());
    // Without objects the box has no size, so the origin stands in. If nothing emits light either,
    // the margin below still leaves an extent of about 2e-5, which keeps the epsilon above zero.
    if (box.is_empty())
        box.extend(zevVector{});
    for (const zevObject* object : scene.emissive_objects)
        box.extend(object->get_bounding_box());
    zev_note("Scene bounding box is <%g,%g,%g> x <%g,%g,%g>\n", box.lower.x, box.lower.y, box.lower.z, box.upper.x,
             box.upper.y, box.upper.z);

    constexpr zevVector margin(1e-5);
    scene.bounds = {box.lower - margin, box.upper + margin};
    scene.extent = max_component(scene.bounds.size());
    // The bias grows with the scene: an extent of 100 gives 1e-4, or 1e-7 with accurate shadows.
    scene.epsilon = float(scene.extent * (scene.options.shadow_mode == zevShadow_mode::Accurate ? 1e-9 : 1e-6));
}

/// Unless `afresh`, the objects only take up their changes, and those inside instances do so too.
void set_up_objects(zevScene& scene, zevRay& ray, bool afresh)
{
    if (afresh && has_run(scene, zevINIT_OBJECTS)) {
        zev_note("Calling object exit functions\n");
        for (zevObject& object : zev_linked(scene.objects))
            object.exit(scene);
    }
    // Objects that emit no light leave the emissive objects as they were when they move, hide or show.
    const std::optional<std::vector<zevObject*>>& edited = scene.edited_objects;
    if (afresh || !edited ||
        std::ranges::any_of(*edited, [](zevObject* object) { return zev_object_may_emit(*object); }))
        zev_collect_emissive_objects(scene);

    zev_note("Initialize objects\n");
    for (zevObject& object : zev_linked(scene.objects)) {
        if (afresh && object.has(zevObject::OwnedByInstance))
            continue;
        scene.status.placements_taken_up += object.update();
        object.init(ray);
    }
    // Marked here because a mere update has only its own bit in the flags. The objects are
    // initialised all the same, and a later set-up afresh must exit them first.
    scene.init_state |= zevINIT_OBJECTS;

    if (afresh)
        scene.root->compute_bounding_boxes();
    compute_bounds(scene);
}

/// Moves the lights of `from` that are switched off, or those that are not, to the front of `to`.
void move_lights(zevLight*& from, zevLight*& to, bool switched_off)
{
    // `link` is the pointer that leads to the current light, so the head of the list needs no
    // special case. After a move it stays put, as it already leads to the next light. Moved lights
    // go in at the front: A, B and C moved to an empty list end up as C, B, A.
    for (zevLight** link = &from; *link;) {
        zevLight* light = *link;
        if (light->has(zevLight::Hidden | zevLight::Deleted) == switched_off) {
            *link = light->next;
            light->next = std::exchange(to, light);
        } else {
            link = &light->next;
        }
    }
}

void set_up_lights(zevScene& scene, zevRay& ray)
{
    // Comes before any light changes lists, so that a light hidden since the last set-up is still
    // exited.
    if (has_run(scene, zevINIT_LIGHTS)) {
        zev_note("Calling light exit functions\n");
        for (zevLight& light : zev_linked(scene.lights))
            light.exit();
    }
    // What this line parks fails the test of the next one and so stays parked.
    move_lights(scene.lights, scene.parked_lights, true);
    move_lights(scene.parked_lights, scene.lights, false);

    zev_note("Initialize lights\n");
    for (zevLight& light : zev_linked(scene.lights))
        light.init(ray);
}

void set_up_illumination(zevScene& scene)
{
    if (scene.illum_api && has_run(scene, zevINIT_ILLUMINATION))
        scene.illum_api->exit(scene);

    zev_note("Initialize illumination api\n");
    if (!scene.illum_api) {
        zev_warning("No illumination api installed?\n");
        scene.illum_api = scene.make_owned<zevIllum_api>();
    }
    scene.illum_api->init(scene);
}

} // namespace

void zev_scene_set_options(zevScene& scene)
{
    scene.trace_level = scene.options.trace_level;
    scene.min_weight = scene.options.effective_min_weight;
}

void zev_scene_setup(zevScene& scene, uint32_t flags)
{
    scene.setup_flags |= flags;
    set_up_threads(scene, flags);

    if (!scene.utility_modules.empty())
        zev_note("Initialize utility modules\n");
    for (zevModule* module : scene.utility_modules)
        module->init(scene);

    if (flags & zevINIT_VIEW)
        zev_view_update(scene.view, scene);
    // With both bits, as in `zevINIT_ALL`, the objects are set up afresh.
    if (flags & (zevINIT_OBJECTS | zevINIT_UPDATE_OBJECTS)) {
        if (const zevScoped_ray ray{scene, 0, zevRAY_PRIMARY})
            set_up_objects(scene, *ray, flags & zevINIT_OBJECTS);
    }
    // The list describes the edits before one set-up. If it stayed, the next set-up would take it
    // for the whole account of newer edits and might keep outdated emissive objects.
    scene.edited_objects.reset();
    if (flags & zevINIT_LIGHTS) {
        if (const zevScoped_ray ray{scene, 0, zevRAY_PRIMARY})
            set_up_lights(scene, *ray);
    }
    if (flags & zevINIT_ILLUMINATION)
        set_up_illumination(scene);
    // Recorded after the steps, since they ask it whether they ran in an earlier set-up. Set
    // sooner, it would make the first set-up call exit functions on things never initialised.
    scene.init_state |= flags;

    if (!scene.utility_modules.empty())
        zev_note("Calling utility modules\n");
    for (const zevModule* module : scene.utility_modules)
        module->compute(scene);
}

void zev_render_update(zevScene& scene)
{
    zev_scene_set_options(scene);
    zev_view_update(scene.view, scene);
    zev_output_layout(scene);
}
