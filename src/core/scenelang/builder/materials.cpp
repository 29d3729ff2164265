/*
 * Builds materials and the shaders in them, and collects the materials that the enclosing object
 * or light will use. A shader is begun, given parameters and ended, which makes it
 * `current_shader_`; `set_shader` then puts a shader into a slot of the innermost material.
 * Materials that are placed or used go through `collect_material`, where the default material may
 * take their place. Failed begins of a shader still open a block, so each begin can be matched by
 * an end, whereas `modify_material` opens one only when it succeeds.
 */
#include "core/scene/hierarchy/icon.h"
#include "core/scene/shading/material_library.h"
#include "core/scene/shading/shader_registry.h"
#include "core/scenelang/builder/scene_builder.h"

using namespace scenelang;

namespace {

constexpr const char* missing_material_name = "Missing material";
constexpr zevColor missing_material_colour{1, 0, 0};
constexpr zevColor substitute_colour{0.7f};

} // namespace

// Extra materials are looked up apart from those of the project and the library, so a name found
// in one mode need not be found in the other.
zevMaterial* zevScene_builder::find_material(const char* name) const
{
    if (in_mode(zevAPI_EXTRA_MATERIALS))
        return scene_.materials->find_extra(name);
    return scene_.materials->find(name, zevMaterial::InProject | zevMaterial::InLibrary);
}

bool zevScene_builder::begin_material(const char* name, bool placed)
{
    zev_vnote(placed ? "Using material \"%s\"\n" : "Defining material \"%s\"\n", name);
    MaterialBlock& block = open<MaterialBlock>(name);
    block.placed = placed;

    const bool extra = in_mode(zevAPI_EXTRA_MATERIALS);
    zevMaterial* const known = find_material(name);
    // A known material that keeps its shaders is opened as it is, and `set_shader` then passes
    // over it.
    block.keeps_shaders = known && !extra && in_mode(zevAPI_KEEP_MATERIALS);
    // A known material is reused and its shaders can be replaced, except when it carries
    // per-object data: then a new one is made under the same name, unless its shaders are to be
    // kept.
    if (block.keeps_shaders || (known && !known->has(zevMaterial::PerObjectData)))
        block.material = known;
    else
        block.material = extra ? scene_.materials->add_extra(name) : scene_.materials->create(scene_, name);
    return block.material != nullptr;
}

bool zevScene_builder::modify_material(const char* name)
{
    zevMaterial* const known = find_material(name);
    if (known)
        open<MaterialBlock>(name) = {.material = known, .keeps_shaders = in_mode(zevAPI_KEEP_MATERIALS)};
    return known != nullptr;
}

// Looks for the innermost material rather than the top block, so it also works while a shader is
// still open inside the material.
void zevScene_builder::set_shader(zevShader_type slot, zevShader_handle shader)
{
    if (const MaterialBlock* const block = innermost<MaterialBlock>();
        block && block->material && !block->keeps_shaders)
        block->material->set_shader(slot, shader);
}

void zevScene_builder::end_material()
{
    const MaterialBlock* const block = top<MaterialBlock>();
    if (!block)
        return;
    if (block->material && in_mode(zevAPI_PROJECT_MATERIALS))
        block->material->set(zevMaterial::InProject);
    // The material itself is finished in either case; only what the object or light receives is
    // exchanged for the default material.
    if (block->placed) {
        zevMaterial* const overriding = overriding_material();
        collect_material(overriding ? overriding : block->material);
    }
    close();
}

bool zevScene_builder::use_material(const char* name, bool placed)
{
    // With an overriding material the name is not even looked up, so no material is created for
    // it.
    zevMaterial* material = overriding_material();
    if (!material && in_mode(zevAPI_EXTRA_MATERIALS))
        material = scene_.materials->use_extra(scene_, name, placed);
    else if (!material)
        material = scene_.materials->use(scene_, name, placed);
    collect_material(material);
    return material != nullptr;
}

/// The material of the options takes the place of all others, but not in lights or in later options.
zevMaterial* zevScene_builder::overriding_material()
{
    return default_material_ && !innermost<LightBlock>() && !innermost<OptionsBlock>() ? default_material_ : nullptr;
}

void zevScene_builder::collect_material(zevMaterial* material)
{
    if (!material)
        return;
    element().materials.push_back(material);
    // The flag goes to the innermost object block; where none is open, `set_object_flags` does
    // nothing.
    if (material->has(zevMaterial::Emissive))
        set_object_flags(zevObject::HasEmissiveMaterial, true);
}

// Reuses the material once it exists, so objects without a material share one. Otherwise it is
// built through the same calls a reader would make.
zevMaterial* zevScene_builder::missing_material()
{
    if (zevMaterial* const known = scene_.materials->find(missing_material_name, zevMaterial::InProject))
        return known;
    if (zevMaterial* const known = find_material(missing_material_name))
        return known;

    begin_material(missing_material_name, false);
    // Fetched now, because `begin_shader` puts its own block on top and `end_material` closes this
    // one.
    zevMaterial* const material = top<MaterialBlock>()->material;
    begin_shader(nullptr, "zev_diffuse");
    parameter("diffuse", missing_material_colour);
    end_shader(true);
    set_shader(zevSHADER_SURFACE, current_shader());
    end_material();

    if (!material)
        zev_error("Cannot create missing material\n");
    return material;
}

void zevScene_builder::icon(std::span<const uint8_t> image)
{
    zevBlock<zevIcon> picture = zev_icon_make(image);
    const MaterialBlock* const block = innermost<MaterialBlock>();
    // Outside of a material the picture becomes that of the scene. A material only gets the
    // pointer, and the scene is made to free the picture.
    if (!block) {
        zev_icon_set(scene_, std::move(picture));
    } else if (block->material && picture) {
        block->material->set_icon(picture.get());
        zev_memory_auto_free(scene_, picture.release());
    }
}

// Opens a block whose parameters go into the given shader. The shader also serves as the target of
// the block, by which `is_open` recognises it.
ShaderBlock& zevScene_builder::open_shader(const char* name, zevShader* shader)
{
    ShaderBlock& block = open<ShaderBlock>(name);
    block.shader = current_shader_ = shader;
    take_parameters(zevShader_registry::instance_parameters(shader), shader);
    return block;
}

// Tries the requested type, then "default", then "zev_constant". False is returned only when the
// options forbid a fallback, and even then an empty block is opened for `end_shader`.
bool zevScene_builder::begin_shader(const char* name, const char* type)
{
    zevShader_registry& registry = *scene_.shader_registry;
    if (zevShader* const shader = registry.create_instance(type, name)) {
        open_shader(type, shader);
        return true;
    }
    if (!scene_.options.default_shader_fallback) {
        zev_error("Cannot find shader \"%s\"\n", type);
        open_shader(type, nullptr);
        return false;
    }

    zev_warning("Cannot find shader \"%s\" (using default)\n", type);
    zevShader* const fallback = registry.create_instance("default", name);
    zevShader* const substitute = fallback ? fallback : registry.create_instance("zev_constant", nullptr);
    // Marks the block so that parameters meant for the requested type, which the substitute lacks,
    // are dropped without a warning.
    open_shader(type, substitute).is_substitute = true;
    if (!substitute)
        zev_critical("Cannot install a shader for \"%s\"\n", type);
    else if (!fallback)
        parameter("color", substitute_colour);
    return true;
}

bool zevScene_builder::edit_shader(zevShader_handle shader)
{
    open_shader(shader ? shader->definition->name : nullptr, shader);
    return shader != nullptr;
}

void zevScene_builder::end_shader(bool keep)
{
    const ShaderBlock* const block = top<ShaderBlock>();
    if (!block)
        return;
    // Shaders nested in this one have changed `current_shader_` in the meantime, so it is set back
    // to the one that ends here.
    current_shader_ = block->shader;
    // Finishing needs the attribute that `set_parameter` stored in the block, so it has to come
    // before `close`.
    if (block->shader && keep)
        scene_.shader_registry->finish_instance(scene_, block->shader, block->attribute);
    close();
}

// Goes back to the shader saved last; with none saved the current one stays.
void zevScene_builder::pop_shader()
{
    if (saved_shaders_.empty())
        return;
    current_shader_ = saved_shaders_.back();
    saved_shaders_.pop_back();
}

bool zevScene_builder::sub_shader(const char* name, zevShader_handle shader)
{
    const ShaderBlock* const block = top<ShaderBlock>();
    if (!block || !block->shader) {
        zev_warning("Subshader specified for non-shader!?!\n");
        return false;
    }
    // An open shader is this one or encloses it, so connecting it would make a shader call itself.
    if (!shader || is_open(shader)) {
        zev_warning("Invalid subshader specified for parameter \"%s\"\n", name);
        return false;
    }
    // A parameter that the substitute lacks is skipped and still counts as success, as in
    // `set_parameter`.
    if (!lacks_parameter_by_substitution(name))
        scene_.shader_registry->set_sub_shader(name, zevSUB_SHADER, shader, block->shader, block->shader);
    return true;
}
