/*
 * Keeps the scene under construction as a stack of blocks, with the root group's at the bottom.
 * Opening a block puts the current matrix aside and close() brings it back, so what happens inside
 * a block leaves the matrix outside untouched. finish() ends what is still open and installs the
 * hierarchy; render() does the same first, then passes on the change bits gathered since the last
 * render. Modes set through set_api_flags() decide whether names and the import group carry over
 * to the next calls.
 */
#include "core/scenelang/builder/scene_builder.h"

#include "core/scene/render.h"
#include "core/scenelang/scene_language.h"

using namespace scenelang;

namespace {

constexpr zevParameter group_keys[] = {{zevSTRING, "source file"}, {zevSTRING, "model set"}, {}};
constexpr zevParameter object_keys[] = {{zevBOOLEAN, "hidden"}, {}};

/// Arrays belong to an object only once it is built.
void free_arrays(const Block& block)
{
    // The slot is emptied before its data is freed, so the parameter block keeps no dangling
    // pointer. The block must have parameters, which construct() sets together with the unbuilt
    // object.
    for (const zevParameters::Entry& entry : block.parameters->entries)
        if (zev_is_array(entry.type) && block.array_at(entry).data)
            zev_free(std::exchange(block.array_at(entry), {}).data);
}

} // namespace

std::unique_ptr<zevScene_api> zev_make_scene_builder(zevScene& scene)
{
    return std::make_unique<zevScene_builder>(scene);
}

zevScene_builder::zevScene_builder(zevScene& scene) : scene_(scene)
{
    group_parameters_.init("group", sizeof(GroupBlock::Attributes), group_keys, 0, pool_);
    object_parameters_.init("object", sizeof(zevBoolean), object_keys, 0, pool_);
    // With this block at the bottom, blocks_.back() is valid everywhere, and searches for a group
    // end here at the latest.
    open<GroupBlock>("zev_root");
}

zevScene_builder::~zevScene_builder()
{
    while (blocks_.size() > 1)
        close();
    zev_vnote("Exit scene api\n");
}

void zevScene_builder::take_parameters(zevParameters* parameters, void* target)
{
    blocks_.back().parameters = parameters;
    blocks_.back().target = target;
}

void zevScene_builder::close()
{
    Block& block = blocks_.back();
    if (ArrayBlock* const open = top<ArrayBlock>())
        zevParameters::array_abandon(open->array);
    // Building takes the object out of `unbuilt`, so arrays are freed here just for an object that
    // was given up. This has to come before the pop, which destroys the block.
    if (const auto* const construction = block.as<Construction<zevObject>>(); construction && construction->unbuilt)
        free_arrays(block);
    matrix_ = block.outer_matrix;
    blocks_.pop_back();
}

void zevScene_builder::abandon_open_blocks()
{
    while (!top<GroupBlock>())
        close();
    current_object_ = nullptr;
    saved_shaders_.clear();
}

void zevScene_builder::close_open_groups()
{
    // With root, group and object open, the first pass drops the object and hands the group to
    // end_group(); the root is left alone.
    while (blocks_.size() > 1) {
        abandon_open_blocks();
        if (blocks_.size() > 1)
            end_group();
    }
    conclude_update(*scene_.root);
    matrix_.make_identity();
    top_level_names_.reset();
}

zevGroup* zevScene_builder::finish()
{
    // This has to be tested before the groups are closed, as one block is left afterwards in any
    // case.
    if (blocks_.size() > 1)
        zev_critical("Scene data is incomplete!\n");
    close_open_groups();
    scene_.root->install_hierarchy(scene_);
    return scene_.last_import = import_group_;
}

bool zevScene_builder::render()
{
    const int line = zev_get_lineno();
    zev_set_lineno(-1);
    finish();

    zevRender& render = *zev_get_scene_render(scene_);
    // The change bits are cleared as they are handed over, so those set from now on count for the
    // next render.
    bool rendered = render.setup(std::exchange(changes_, 0)) && render.render();
    if (rendered && !zev_stop_requested(scene_) && !(scene_.options.output_flags & zevOptions::NoRendering))
        rendered = zev_output_save_images(scene_);
    render.close_outputs();
    ++scene_.options.frame_number;

    zev_set_lineno(line);
    return rendered;
}

void zevScene_builder::reset(bool remove_imported)
{
    if (remove_imported)
        return remove_import();

    // Blocks are dropped without end_group(), unlike in finish().
    while (blocks_.size() > 1)
        close();
    blocks_.back().state.emplace<GroupBlock>();
    group_depth_ = refused_groups_ = 0;
    matrix_.make_identity();
    forget_names();
    mode_ = zevAPI_PROJECT_MATERIALS;
    changes_ = zevINIT_ALL;
    import_group_ = nullptr;
    default_material_ = nullptr;
}

/// A group that an update has matched was there before the import, and stays.
void zevScene_builder::remove_import()
{
    close_open_groups();
    zevGroup* const group = import_group_;
    if (group && import_group_is_new_) {
        forget_group(*group);
        forget_names();
        scene_.root->remove_group(group);
    } else if (group) {
        scene_.root->install_hierarchy(scene_);
    }
    import_group_ = scene_.last_import = nullptr;
}

void zevScene_builder::forget_names()
{
    objects_.clear();
    lights_.clear();
    top_level_names_.reset();
    current_object_ = nullptr;
}

void zevScene_builder::set_api_flags(uint32_t flags, int)
{
    mode_ = flags;
    top_level_names_.reset();

    // Since the last file, the application may have merged, split or deleted what the names stand for.
    if (in_mode(zevAPI_NEW_IMPORT)) {
        import_group_ = nullptr;
        forget_names();
    }
    if (!in_mode(zevAPI_UPDATE))
        conclude_update(*scene_.root);
    else if (!scene_.root->has(zevGroup::Updating))
        scene_.root->begin_updates(in_mode(zevAPI_UPDATE_MERGES));
}

bool zevScene_builder::begin_matrix(const char* name)
{
    open<MatrixBlock>(name);
    return true;
}

void zevScene_builder::end_matrix()
{
    if (!top<MatrixBlock>())
        return;
    // This refers into the block, and close() replaces matrix_, so the block is closed last. A
    // name that is not one of the three reserved ones stores the matrix, replacing an earlier one
    // of that name.
    const std::string& name = blocks_.back().name;
    if (name == group_transform)
        current_group().set_input_transform(matrix_, false);
    else if (name == group_local_transform)
        current_group().set_local_transform(matrix_);
    else if (name == group_texture_transform)
        current_group().set_texture_transform(matrix_);
    else
        named_matrices_[name] = matrix_;
    close();
}

bool zevScene_builder::begin_frame(int)
{
    zev_warning("True frame support is currently non-existing\n");
    return false;
}

bool zevScene_builder::begin_light_accel(const char* type)
{
    zev_warning("Deprecated\n");
    // The block is opened despite the false result, so that the matching end closes this one and
    // not its parent.
    open<AccelBlock>(type);
    return false;
}

void zevScene_builder::end_light_accel()
{
    zev_warning("Deprecated\n");
    if (top<AccelBlock>())
        close();
}
