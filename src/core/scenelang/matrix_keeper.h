#pragma once

#include "core/scene/platform/string_db.h"
#include "core/scenelang/scene_api.h"

namespace scenelang {

/// What the three implementations share: the transform of the open element, and the matrices that have names.
class MatrixKeeper : public zevScene_api {
public:
    void transform(const zevMatrix& matrix, bool set) override { matrix_ = set ? matrix : matrix_ * matrix; }
    void scale(const zevVector& factors) override { matrix_.scale(factors.x, factors.y, factors.z); }
    void rotate(const zevVector& degrees) override { matrix_.rotate_deg(degrees.x, degrees.y, degrees.z); }
    void translate(const zevVector& offset) override { matrix_.translate(offset); }

    const zevMatrix* find_matrix(const char* name) override
    {
        const auto found = named_matrices_.find(std::string_view(name));
        return found == named_matrices_.end() ? nullptr : &found->second;
    }

protected:
    // A matrix definition with one of these names sets a transform of the open group.
    static constexpr std::string_view group_transform = "group_transform";
    static constexpr std::string_view group_local_transform = "group_local_transform";
    static constexpr std::string_view group_texture_transform = "group_texture_transform";

    zevMatrix matrix_;
    zevString_map<zevMatrix> named_matrices_;
};

} // namespace scenelang
