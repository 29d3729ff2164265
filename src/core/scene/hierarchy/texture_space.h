#pragma once

#include "core/scene/hierarchy/group.h"
#include "core/scene/hierarchy/object.h"

/// The space in which projected and procedural textures lie: that of the model as it was imported. Whatever has moved
/// a part since then moves its textures with it. Shaders and the tools that place textures must agree on it.
class zevTexture_space {
public:
    /// Without an object it is world space.
    explicit zevTexture_space(const zevObject* object)
        : transform_(object ? object->transform.get() : nullptr), group_(object ? object->group : nullptr)
    {
    }

    zevVector from_world(zevVector point) const
    {
        if (transform_)
            point = transform_->local.transform_pos(transform_->world_to_object.transform_pos(point));
        return group_ ? group_->texture_chain.transform_pos(point) : point;
    }

    zevVector direction_from_world(zevVector direction) const
    {
        if (transform_)
            direction = transform_->local.transform_dir(transform_->world_to_object.transform_dir(direction));
        return group_ ? group_->texture_chain.transform_dir(direction) : direction;
    }

    /// The matrix that does what `from_world` does.
    zevMatrix matrix() const
    {
        const zevMatrix to_group = transform_ ? transform_->world_to_object * transform_->local : zevMatrix();
        return group_ ? to_group * group_->texture_chain : to_group;
    }

private:
    const zevObj_transform* transform_;
    const zevGroup* group_;
};
