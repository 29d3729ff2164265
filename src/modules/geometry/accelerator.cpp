// "auto2" and "auto": one tree over all objects below a group. They have no parameters and differ only in name.

#include "core/scene/module_class.h"
#include "core/scene/platform/linked_range.h"
#include "core/scene/scene.h"
#include "core/scenelang/scene_api.h"
#include "modules/geometry/embree/scene_tree.h"
#include "modules/geometry/module.h"

#include <unordered_map>
#include <unordered_set>

namespace geometry {

namespace {

class ShownTriangles final : public HitFilter {
public:
    bool accepts(const Part& part, const Hit& hit) override { return part.shape->shows(hit.triangle); }
};

/// Stops a shadow ray at any opaque surface, and meanwhile keeps the nearest of the others in order.
class ShadowFilter final : public HitFilter {
public:
    struct Crossing {
        const Part* part;
        Hit hit;
    };

    explicit ShadowFilter(const zevThread_data& thread) : thread_(thread) {}

    bool accepts(const Part& part, const Hit& hit) override
    {
        if (!casts_shadows(part) || !part.shape->shows(hit.triangle))
            return false;

        const zevMaterial& material = *part.shape->material_at(hit.triangle);
        if (material.shadow || material.volume) {
            keep({&part, hit});
            return false;
        }
        blocker_ = {&part, hit};
        return true;
    }

    const Crossing& blocker() const { return blocker_; }
    std::span<const Crossing> crossings() const { return {crossings_.data(), count_}; }

    /// There may be more crossings behind those kept.
    bool is_full() const { return count_ == crossings_.size(); }

private:
    bool casts_shadows(const Part& part) const
    {
        return !part.shape->has(zevObject::LightGeometry) &&
               std::ranges::none_of(thread_.ignored_objects, [&](const zevObject* ignored) {
                   return ignored == part.shape || (ignored && ignored == part.instance);
               });
    }

    void keep(const Crossing& crossing)
    {
        // A ray through an edge meets both of its triangles.
        const double distance = crossing.hit.distance;
        for (const Crossing& other : crossings())
            if (other.part == crossing.part && std::abs(other.hit.distance - distance) <= distance * float_error)
                return;
        if (is_full() && distance >= crossings_.back().hit.distance)
            return;

        size_t place = is_full() ? count_ - 1 : count_++;
        for (; place > 0 && crossings_[place - 1].hit.distance > distance; --place)
            crossings_[place] = crossings_[place - 1];
        crossings_[place] = crossing;
    }

    const zevThread_data& thread_;
    Crossing blocker_;
    std::array<Crossing, 16> crossings_;
    size_t count_ = 0;
};

/// Whether the inner box reaches a side of the outer one that holds it.
bool reaches_a_side(const zevBox& inner, const zevBox& outer)
{
    const zevVector below = inner.lower - outer.lower, above = outer.upper - inner.upper;
    return std::min({below.x, below.y, below.z, above.x, above.y, above.z}) <= 0;
}

void record(zevRay& ray, const Part& part, const Hit& hit)
{
    part.shape->record(ray, hit, part.instance, part.error);
}

/// Lets the material filter a shadow ray's light. False when nothing gets through.
bool cross_surface(zevRay& ray, const ShadowFilter::Crossing& crossing)
{
    record(ray, *crossing.part, crossing.hit);
    ray.set(zevRay::DifferentialsAtHit | zevRay::HasNormalDifferentials, false);
    ray.object->compute_hit(ray);
    ray.object_normal = ray.shading_normal;
    ray.thread->shadow_result |= zevThread_data::Filtered;

    const zevMaterial& material = *ray.material;
    if (material.volume)
        zev_add_shadow_volume(ray, material.volume);
    if (material.shadow)
        zev_call_shadow_shader(*ray.shadow_colour, ray, material.shadow);
    return ray.shadow_colour != nullptr;
}

/// The shapes below an accelerator, through all instances and inner accelerators, and the box of those that are seen.
struct Contents {
    Contents() = default;
    explicit Contents(zevObject* first) { add(first, nullptr, true); }

    /// Each returns the box of what it added that is seen.
    zevBox add(zevObject* first, zevObject* instance, bool visible)
    {
        zevBox added;
        for (zevObject& object : zev_linked(first))
            added.extend(add_one(object, instance, visible));
        return added;
    }

    zevBox add_one(zevObject& object, zevObject* instance, bool visible)
    {
        const bool shown = visible && object.is_visible();
        zevBox added;
        if (const auto* shape = dynamic_cast<const Shape*>(&object)) {
            parts.push_back({shape, instance, shown});
            if (shown)
                added = shape->get_bounding_box();
        } else if (object.has(zevObject::Instance | zevObject::Wrapper)) {
            added = add(object.referenced, instance || !object.has(zevObject::Instance) ? instance : &object, shown);
        } else if (shown) {
            strangers.push_back(&object);
            added = object.get_bounding_box();
        }
        box.extend(added);
        return added;
    }

    zevBox bounds() const { return box.is_empty() ? zevBox{{}, {}} : box; }

    std::vector<Part> parts;
    std::vector<const zevObject*> strangers; ///< the visible objects of other modules, which are asked one by one
    zevBox box;
};

/// Refers to its objects without owning them, and takes up all changes to them in `init`.
class Accelerator final : public zevObject {
public:
    explicit Accelerator(const zevInstaller& installer) : installer_(installer)
    {
        name = installer.get_name();
        set(Wrapper);
    }

    bool intersect(zevRay& ray) const override
    {
        bool hit = false;
        if (tree_)
            hit = ray.type == zevRAY_SHADOW && ray.shadow_colour ? is_blocked(ray) : find_nearest_hit(ray);
        for (const zevObject* stranger : strangers_) {
            ++ray.thread->object_queries;
            hit |= stranger->intersect(ray);
        }
        return hit;
    }

    /// A ray names the shape that it hit, never the accelerator.
    void compute_hit(zevRay&) const override {}

    /// As of the last `init`, like the tree: the scene asks for it right after, and an edit asks each part once.
    zevBox get_bounding_box() const override { return bounds_ ? *bounds_ : Contents(referenced).bounds(); }

    void set_objects(zevObject* first) override
    {
        referenced = first;
        for (zevObject& object : zev_linked(first))
            object.parent = this;
        children_.clear();
        child_places_.clear();
    }

    bool init(zevRay& ray) override
    {
        if (ray.scene && ray.scene->edited_objects && take_up_edits(ray, *ray.scene->edited_objects))
            return true;

        // Each object is listed right after its own update, while it is at hand: with many parts, going over all of
        // them once more would be much of an edit's cost.
        bool ready = true;
        uint64_t placed = 0;
        Contents contents;
        children_.clear();
        child_places_.clear();
        for (zevObject& object : zev_linked(referenced)) {
            placed += object.update();
            ready &= object.init(ray);
            children_.push_back({&object, contents.add_one(object, nullptr, true)});
        }
        box_ = contents.box;
        bounds_ = contents.bounds();
        ready_ = ready;

        if (is_enclosed()) {
            tree_.reset();
            strangers_.clear();
            if (ray.scene)
                ray.scene->status.placements_taken_up += placed;
            return ready;
        }

        if (!tree_)
            tree_ = std::make_unique<SceneTree>();
        tree_->update(contents.parts);
        if (ray.scene) {
            ray.scene->status.accelerator_changes += tree_->changes_in_last_update();
            ray.scene->status.accelerator_rebuilt += tree_->rebuilt_in_last_update();
            ray.scene->status.placements_taken_up += placed + tree_->placements_in_last_update();
        }
        strangers_ = std::move(contents.strangers);
        return ready;
    }

    /// The tree is kept for the `init` that usually follows.
    void exit(zevScene& scene) override
    {
        for (zevObject& object : zev_linked(referenced))
            object.exit(scene);
    }

    int info(const zevRay* ray, zevObj_info kind, void* data) override
    {
        if (kind != zevOBJ_WRITE)
            return zevObject::info(ray, kind, data);

        auto& writer = *static_cast<zevScene_api*>(data);
        writer.begin_accel(installer_.get_name());
        writer.end_accel();
        return 1;
    }

    int number_of_elements() const override { return int(std::ranges::distance(zev_linked(referenced))); }
    zevObject* clone() const override { return zev_object_make<Accelerator>(installer_); }

private:
    /// The object of this accelerator's own that holds the edited object, or null when another accelerator holds it.
    /// False when the object lies under no accelerator that can be told.
    bool find_holder(zevObject& edited, zevObject*& holder) const
    {
        bool held = false;
        for (zevObject* object = &edited; object; object = object->parent) {
            if (object->parent == this) {
                holder = object;
                return true;
            }
            held |= dynamic_cast<const Accelerator*>(object->parent) != nullptr;
        }
        holder = nullptr;
        return held;
    }

    /// Takes up the edits of the objects that hold the edited ones, and only theirs, where the last `init` went over
    /// all objects and found them ready. False where this cannot be done, and the tree is then as before.
    bool take_up_edits(zevRay& ray, std::span<zevObject* const> edited)
    {
        if (!tree_ || !ready_ || is_enclosed())
            return false;
        if (child_places_.empty())
            for (size_t place = 0; place < children_.size(); ++place)
                child_places_.emplace(children_[place].object, place);

        // Every part may be named at once, as when the hiding of a whole assembly is undone: each place is kept once.
        std::vector<size_t> places;
        std::unordered_set<size_t> taken;
        for (zevObject* object : edited) {
            zevObject* holder = nullptr;
            if (!find_holder(*object, holder))
                return false;
            const auto place = holder ? child_places_.find(holder) : child_places_.end();
            if (holder && place == child_places_.end())
                return false;
            if (holder && taken.insert(place->second).second)
                places.push_back(place->second);
        }

        bool ready = true;
        uint64_t placed = 0;
        Contents contents;
        std::vector<zevBox> boxes;
        for (const size_t place : places) {
            zevObject& child = *children_[place].object;
            placed += child.update();
            ready &= child.init(ray);
            boxes.push_back(contents.add_one(child, nullptr, true));
        }
        if (!ready || !contents.strangers.empty() || !tree_->update_parts(contents.parts))
            return false;

        // The box shrinks only where a part that touched it moved or vanished.
        bool shrinks = false;
        for (size_t index = 0; index < places.size(); ++index) {
            zevBox& kept = children_[places[index]].box;
            shrinks |= !kept.is_empty() && reaches_a_side(kept, box_);
            kept = boxes[index];
            box_.extend(kept);
        }
        if (shrinks) {
            box_ = {};
            for (const Child& child : children_)
                box_.extend(child.box);
        }
        bounds_ = box_.is_empty() ? zevBox{{}, {}} : box_;

        if (ray.scene) {
            ray.scene->status.accelerator_changes += tree_->changes_in_last_update();
            ray.scene->status.accelerator_rebuilt += tree_->rebuilt_in_last_update();
            ray.scene->status.placements_taken_up += placed + tree_->placements_in_last_update();
        }
        return true;
    }

    /// Whether another accelerator traces these objects as its own.
    bool is_enclosed() const
    {
        const zevObject* holder = parent;
        while (holder && !dynamic_cast<const Accelerator*>(holder))
            holder = holder->parent;
        return holder != nullptr;
    }

    bool find_nearest_hit(zevRay& ray) const
    {
        const Segment segment = segment_of(ray);
        Hit hit;
        const Part* part = tree_->nearest_hit(segment, *ray.thread, nullptr, hit);

        // Materials are hidden and shown without a word to the accelerator, and seldom.
        if (part && !part->shape->shows(hit.triangle)) [[unlikely]] {
            ShownTriangles filter;
            part = tree_->nearest_hit(segment, *ray.thread, &filter, hit);
        }
        if (part)
            record(ray, *part, hit);
        return part != nullptr;
    }

    bool is_blocked(zevRay& ray) const
    {
        Segment segment = segment_of(ray);
        while (true) {
            ShadowFilter filter(*ray.thread);
            if (tree_->is_occluded(segment, *ray.thread, filter)) {
                record(ray, *filter.blocker().part, filter.blocker().hit);
                ray.shadow_colour = nullptr;
                return true;
            }
            if (filter.crossings().empty())
                return false;

            for (const ShadowFilter::Crossing& crossing : filter.crossings())
                if (!cross_surface(ray, crossing))
                    return true;
            ray.object = ray.instance = nullptr;
            ray.material = nullptr;
            ray.distance = segment.far;
            if (!filter.is_full())
                return false;
            segment.near = just_beyond(filter.crossings().back().hit);
        }
    }

    const zevInstaller& installer_;
    std::unique_ptr<SceneTree> tree_;
    std::vector<const zevObject*> strangers_;
    std::optional<zevBox> bounds_; ///< of what is seen, as of the last `init`
    zevBox box_;                   ///< the same, empty when nothing is seen

    /// The objects in their order as of the last `init` that went over all of them, each with the box of what it
    /// shows, and where each lies in that order once an edit has asked.
    struct Child {
        zevObject* object;
        zevBox box;
    };
    std::vector<Child> children_;
    std::unordered_map<const zevObject*, size_t> child_places_;
    bool ready_ = false;
};

} // namespace

} // namespace geometry

void install_accelerators(zevScene& scene)
{
    zev_install_geometry<geometry::Accelerator>(scene, "auto");
    zev_install_geometry<geometry::Accelerator>(scene, "auto2");
}
