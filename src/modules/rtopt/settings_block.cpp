// Takes the settings block of a scene file into the session's `zevRT_scene_options`.

#include "core/scene/module_class.h"
#include "core/scene/platform/repository.h"
#include "core/scene/records/scene_options.h"

namespace {

/// How a member of the options lies in the parameter block, and how it gets there and back.
template <class Member>
struct Field {
    using Stored = std::conditional_t<std::is_same_v<Member, bool>, zevBoolean, Member>;

    static Stored initial(const Member& current) { return current; }
    static void take(Member& member, const Stored& stored) { member = stored; }
};

// The block holds a C string, in which null means that the file gave none, so the member keeps its
// value.
template <>
struct Field<std::string> {
    using Stored = const char*;

    static Stored initial(const std::string&) { return nullptr; }
    static void take(std::string& member, const char* stored)
    {
        if (stored)
            member = stored;
    }
};

template <class Element>
struct Field<std::vector<Element>> {
    using Stored = zevArray<typename Field<Element>::Stored>;
    // Tells a missing array from an empty one: a count of 0 empties the member, while -1 leaves it
    // alone.
    static constexpr int not_given = -1;

    static Stored initial(const std::vector<Element>&) { return {nullptr, not_given}; }
    static void take(std::vector<Element>& member, const Stored& stored)
    {
        if (stored.count == not_given)
            return;
        const zevBlock<void> elements(stored.data);
        // Old elements are cleared first. A null string inside a given array therefore ends up
        // empty instead of keeping what stood at that index.
        member.assign(stored.size(), {});
        for (size_t i = 0; i < stored.size(); ++i)
            Field<Element>::take(member[i], stored[i]);
    }
};

// Used only within decltype, to get from a pointer to a member to the Field that handles it.
template <class Member>
Field<Member> field_of(Member zevRT_scene_options::*);

/// Keys that the file does not give keep their values.
class Settings_installer final : public zevInstaller {
public:
    // Lays out the block in the order of zevRT_scene_keys(), rounding each offset up to the
    // alignment of its type. After a one-byte field, for instance, a float of size and alignment 4
    // goes to (1 + 4 - 1) / 4 * 4 = 4, and the size becomes 8.
    Settings_installer()
    {
        for (const zevRT_scene_key& key : zevRT_scene_keys()) {
            const zevType type = std::visit(
                [](auto member) { return zev_type_of<typename decltype(field_of(member))::Stored>; }, key.member);
            const auto [size, alignment] = zev_type_layout(type);
            list_.push_back({type, key.name, key.help});
            offsets_.push_back((size_ + alignment - 1) / alignment * alignment);
            size_ = offsets_.back() + size;
        }
        // parameter_info() hands out a bare pointer without a count, so an empty entry marks the
        // end.
        list_.emplace_back();
    }

    int parameter_block_size() const override { return size_ + int(alignof(double)); }
    int parameter_offset() const override { return 0; }
    const zevParameter* parameter_info() const override { return list_.data(); }

    // Fills the block with the current options, or with the "not given" marks of strings and
    // arrays, before the file's values are put in. That is what lets build() copy every field back
    // without losing settings that the file leaves out.
    void* init_parameter_block(zevScene* scene, void* block) const override
    {
        for_each_field(*scene, block, [](auto field, auto& member, auto& stored) { stored = field.initial(member); });
        return block;
    }

    void* build(zevScene* scene, void* block) const override
    {
        for_each_field(*scene, block, [](auto field, auto& member, auto& stored) { field.take(member, stored); });
        return block;
    }

private:
    /// A scene that no session drives has nowhere to keep the settings; they are read and dropped.
    template <class Function>
    void for_each_field(zevScene& scene, void* block, Function function) const
    {
        zevRT_scene_options unused;
        const zevRepository_access slot(scene, zevRT_scene_options::repository_key);
        zevRT_scene_options& options = slot.get<zevRT_scene_options>() ? *slot.get<zevRT_scene_options>() : unused;

        // Offsets and keys are walked in step, so the keys must come in the same order as in the
        // constructor.
        const int* offset = offsets_.data();
        for (const zevRT_scene_key& key : zevRT_scene_keys()) {
            void* place = static_cast<char*>(block) + *offset++;
            const auto visit = [&](auto member) {
                using Kind = decltype(field_of(member));
                // The cast is valid because the constructor took size and alignment of this place
                // from the same Stored type. Kind() carries no data; it only selects the overload
                // of initial() or take().
                function(Kind(), options.*member, *static_cast<typename Kind::Stored*>(place));
            };
            std::visit(visit, key.member);
        }
    }

    std::vector<zevParameter> list_;
    std::vector<int> offsets_;
    int size_ = 0;
};

} // namespace

ZEV_MODULE_ENTRY(scene)
{
    zev_register_dso_installer(*scene, scene->make_owned<Settings_installer>());
}
