/*
 * Loads modules from shared libraries, or from the built-in texture class, and prepares the
 * parameter block of the class that each one announces. A load resets `pending_`, runs the
 * library's entry function and, if an installer is then pending, gives it a zeroed and initialised
 * block. The caller can fill that block before `build` hands it to the installer, so `build` must
 * come before the next load, which would discard it. Opened libraries stay open until the loader
 * is destroyed.
 */
#include "core/scene/modules/module_loader.h"

#include "core/scene/image/image_db.h"
#include "core/scene/module_class.h"

#include <cstring>
#include <ranges>
#include <utility>

namespace {

// Set only while an entry function runs, separately for each thread, so that code called from it
// can find its scene without an argument.
thread_local zevScene* scene_being_loaded = nullptr;

constexpr std::pair<const char*, const char*> default_modules[] = {
    {"zevbrdf.so", "default brdf library"},       {"zevmat.so", "default material library"},
    {"zevgeolib.so", "default geolib library"},   {"zevgeometry.so", "default geometry library"},
    {"zevimage.so", "default image library"},     {"zevlights.so", "default lights library"},
    {"zevoutput.so", "graphics output library"},  {"zevutil.so", "default utility library"},
    {"zevtexture.so", "default texture library"},
};

/// The built-in module "texture", by which a scene loads an image ahead of its use or carries the file within itself.
struct Texture_module {
    // clang-format off
    ZEV_PARAMETERS(Texture_module,
        (const char*,       filename, "filename", nullptr, "The picture's file, by which shaders name it"),
        (zevArray<int32_t>, data,     "data",     {},      "The file's bytes, carried in the scene"))
    // clang-format on

    bool build(zevScene& scene)
    {
        const zevBlock<int32_t> words(data.data);
        // The size is in bytes and must fit an int, so 10 words give 40 and larger arrays are
        // capped at the int maximum.
        const auto size = int(std::min<size_t>(data.size() * sizeof(int32_t), std::numeric_limits<int>::max()));
        // The name is required even when the bytes are carried in the scene, as the image is
        // loaded under it.
        if (!filename)
            return false;
        if (data.empty())
            return zev_image_load(scene, filename, true);
        return zev_image_load(scene, filename, reinterpret_cast<const unsigned char*>(words.get()), size, true);
    }
};

/// Calls the first of the functions that the library has; false when it has none.
template <class... Arguments>
bool call_first(void* library, std::initializer_list<const char*> names, Arguments... arguments)
{
    for (const char* name : names) {
        if (void* function = zev_shared_library_lookup_func(library, name)) {
            // The cast is unchecked: every name in one call must stand for a function that takes
            // exactly these arguments.
            reinterpret_cast<void (*)(Arguments...)>(function)(arguments...);
            return true;
        }
    }
    return false;
}

bool call_entry_function(void* library, zevScene& scene)
{
    // The previous scene is put back afterwards, so an entry function may itself load a module and
    // still find its own scene.
    zevScene* const outer = std::exchange(scene_being_loaded, &scene);
    void* const no_data = nullptr;
    // The names are grouped by signature, and the first hit ends the search, so at most one entry
    // function runs.
    const bool called =
        call_first(library, {"zev_initialize", "zev_initialize__FP8zevScene", "zev_initialize__GP8zevScene"}, &scene) ||
        call_first(library, {"zev_initialize__FP8zevScenePv", "zev_initialize__GP8zevScenePv"}, &scene, no_data) ||
        call_first(library, {"shader_init__Fv", "_Z11shader_initv", "shader_init__Gv", "shader_init"});
    scene_being_loaded = outer;
    return called;
}

} // namespace

zevModule_loader::~zevModule_loader()
{
    zev_note("Removing %zu shared libraries\n", libraries_.size());
    // Later libraries are closed first, as they may depend on earlier ones.
    for (void* library : std::views::reverse(libraries_))
        zev_shared_library_close(library);
}

bool zevModule_loader::load(zevScene& scene, const char* name, bool quiet)
{
    // Cleared before any early return, so that after a skipped or failed load `build` finds no
    // block left from the previous module.
    pending_ = {};
    skipped_ = std::ranges::count(not_to_load_, name) != 0;
    if (skipped_)
        return false;

    if (std::string_view(name) == "texture")
        announce(scene.make_owned<zevClass_installer<Texture_module>>());
    else if (!open_and_initialise(scene, name, quiet))
        return false;

    // A library may initialise without leaving an installer; the load still succeeds and there is
    // simply nothing to build.
    if (pending_.installer)
        prepare_pending(scene, name);
    return true;
}

bool zevModule_loader::open_and_initialise(zevScene& scene, const char* name, bool quiet)
{
    void* const library = zev_shared_library_open_installed(name, false, scene.application_path);
    if (!library) {
        if (!quiet)
            zev_warning("Cannot open shared library \"%s\"\n", name);
        return false;
    }
    // Recorded before the entry function runs, so the destructor also closes a library that has
    // none.
    libraries_.push_back(library);

    const bool initialised = call_entry_function(library, scene);
    if (!initialised && !quiet)
        zev_warning("Could not initialize library \"%s\" (no zev_initialize() function)\n", name);
    return initialised;
}

void zevModule_loader::prepare_pending(zevScene& scene, const char* name)
{
    zevInstaller& installer = *pending_.installer;
    // Checked before the installer's other methods are called; with `pending_` cleared, a later
    // `build` does nothing.
    if (const int version = installer.version(); version != zevVERSION) {
        zev_error("Shared library \"%s\" is version %d.%d (%d.%d is required)\n", name, zev_major_version(version),
                  zev_minor_version(version), zev_major_version(zevVERSION), zev_minor_version(zevVERSION));
        pending_ = {};
        return;
    }

    // Parameters start at this offset within the block, so a block of 64 bytes with offset 16
    // leaves 48 for them.
    const int offset = std::max(installer.parameter_offset(), 0);
    pending_.parameters = installer.parameters = pool_.make<zevParameters>();
    pending_.parameters->init(name, installer.parameter_block_size() - offset, installer.parameter_info(), offset,
                              pool_);

    // The block must hold both the installer's object and the parameter layout, whichever is
    // larger, and is at least one byte. It is zeroed first, so bytes that the installer does not
    // set read as zero.
    const size_t size = std::max({installer.parameter_block_size(), pending_.parameters->size, 1});
    pending_.block = std::memset(pool_.alloc(size), 0, size);
    installer.init_parameter_block(&scene, pending_.block);
}

bool zevModule_loader::load_described(zevScene& scene, const char* name, const char* description, bool quiet)
{
    const bool loaded = load(scene, name, quiet);
    if (!loaded && !quiet)
        zev_warning("Could not initialize %s\n", description);
    return loaded;
}

void zevModule_loader::load_defaults(zevScene& scene)
{
    for (const auto& [name, description] : default_modules)
        load_described(scene, name, description, false);

    const uint32_t flags = scene.options.output_flags;
    if ((flags & zevOptions::PreferGl) && !(flags & zevOptions::UseX11))
        load(scene, "zevoutputgl.so", true);
    // Loaded quietly, so that a failure gives this one warning instead of several.
    if (!load(scene, "zevanimation.so", true))
        zev_warning("Could not load animation module\n");
}

void zevModule_loader::build(zevScene& scene)
{
    // Emptying `pending_` first makes a second call harmless, and the local copy survives if the
    // installer's build loads another module.
    if (const Pending pending = std::exchange(pending_, {}); pending.block)
        pending.installer->build(&scene, pending.block);
}

void zevModule_loader::add_no_load(const char* name)
{
    constexpr size_t longest_list = 10;
    // A repeated name takes no further place, so it draws no warning even when the list is full.
    if (std::ranges::count(not_to_load_, name) != 0)
        return;
    if (not_to_load_.size() < longest_list)
        not_to_load_.emplace_back(name);
    else
        zev_warning("Cannot add more modules (%s) to not load\n", name);
}

void zevModule_loader::remove_no_load(const char* name)
{
    std::erase(not_to_load_, name);
}

void zev_no_load_shared_library(zevScene& scene, const char* name)
{
    scene.module_loader->add_no_load(name);
}

void zev_remove_no_load_shared_library(zevScene& scene, const char* name)
{
    scene.module_loader->remove_no_load(name);
}

zevScene* zev_scene_being_loaded()
{
    // Null on a thread that is not inside an entry function.
    return scene_being_loaded;
}
