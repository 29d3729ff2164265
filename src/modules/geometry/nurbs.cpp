// "nurbs": a rational B-spline patch, trimmed or whole. It becomes a mesh when it is read, and is saved as one.

#include "core/mesh/nurbs/nurbs_data.h"
#include "core/scene/module_class.h"
#include "modules/geometry/mesh.h"
#include "modules/geometry/module.h"

namespace geometry {

namespace {

// The parameters are only the input of `build`. What remains after it is either a triangle mesh or
// a defect message, and the array parameters are empty.
class Nurbs final : public Mesh {
public:
    // With nu = 7 and uorder = 4, `uknot` takes 11 knots and the degree is 3. Control point i
    // along u and j along v stands at index j * nu + i. For trimming, a point within an outer loop
    // and one hole lies in two loops, an even number, and is cut away.
    ZEV_PARAMETERS(
        Nurbs,
        (int32_t, nu, "nu", 0, "Control points along u"),
        (int32_t, uorder, "uorder", 4, "The degree along u, plus 1"),
        (zevArray<float>, uknot, "uknot", {}, "nu + uorder knots"),
        (float, umin, "umin", -zevHUGE, "Where the patch begins; by default where its knots do"),
        (float, umax, "umax", zevHUGE, "Where the patch ends; by default where its knots do"),
        (int32_t, nv, "nv", 0, "Control points along v"),
        (int32_t, vorder, "vorder", 4, "The degree along v, plus 1"),
        (zevArray<float>, vknot, "vknot", {}, "nv + vorder knots"),
        (float, vmin, "vmin", -zevHUGE, "Where the patch begins; by default where its knots do"),
        (float, vmax, "vmax", zevHUGE, "Where the patch ends; by default where its knots do"),
        (zevArray<zevVector>, control_points, "control_points", {}, "With u varying fastest, each times its weight"),
        (zevArray<float>, weights, "weights", {}, "One for each control point; 1 when left out"),
        (int32_t, usegments, "usegments", 32, "Steps of the mesh along u"),
        (int32_t, vsegments, "vsegments", 32, "Steps of the mesh along v"),
        (zevArray<int32_t>,
         trim_ncurves,
         "trim_ncurves",
         {},
         "The number of curves in each trim loop; what lies inside an odd number of loops is kept"),
        (zevArray<int32_t>, trim_order, "trim_order", {}, "The order of each curve"),
        (zevArray<int32_t>, trim_n, "trim_n", {}, "The number of control points of each curve"),
        (zevArray<float>, trim_knot, "trim_knot", {}, "The knots of one curve after another"),
        (zevArray<float>, trim_min, "trim_min", {}, "Where each curve begins"),
        (zevArray<float>, trim_max, "trim_max", {}, "Where each curve ends"),
        (zevArray<float>, trim_u, "trim_u", {}, "The control points' u, times their weights"),
        (zevArray<float>, trim_v, "trim_v", {}, "The control points' v, times their weights"),
        (zevArray<float>, trim_w, "trim_w", {}, "The control points' weights"))

    /// Never refuses: a defect is reported once the object has a name.
    bool build(zevScene&)
    {
        // Holds the memory of the arrays until `build` returns, since the spans in the patch only
        // point into it. It must therefore be declared before the patch and outlive the call of
        // `tessellate`.
        std::vector<zevBlock<void>> blocks;
        // Moves an array out of its parameter, which is left empty so that the object keeps no
        // pointer to memory that ends with `blocks`.
        const auto borrow = [&]<class T>(zevArray<T>& array) {
            const zevArray<T> taken = std::exchange(array, {});
            blocks.emplace_back(taken.data);
            return std::span<const T>(taken.data, taken.size());
        };

        try {
            // The values are matched to the patch by position. Mind the trim group, where `trim_n`
            // follows `trim_max`, unlike in the parameter list.
            tessellate({nu,
                        uorder,
                        borrow(uknot),
                        umin,
                        umax, //
                        nv,
                        vorder,
                        borrow(vknot),
                        vmin,
                        vmax, //
                        borrow(control_points),
                        borrow(weights),
                        usegments,
                        vsegments, //
                        {borrow(trim_ncurves),
                         borrow(trim_order),
                         borrow(trim_knot),
                         borrow(trim_min),
                         borrow(trim_max),
                         borrow(trim_n),
                         borrow(trim_u),
                         borrow(trim_v),
                         borrow(trim_w)}});
        } catch (const std::bad_alloc&) {
            // Running out of memory is reported like a faulty patch. Exceptions of other types
            // pass through.
            set_defect("there is not enough memory");
        }
        return true;
    }

private:
    // Ends in exactly one of `set_defect` and `set_mesh`. The patch is checked before the
    // tessellation and the mesh after it; a null `defect` means that nothing was found so far.
    void tessellate(const nurbs_data& patch)
    {
        zevTrimesh mesh;
        const char* defect = patch.find_defect();
        if (!defect) {
            // The curve counts alone decide which way is taken: without loops the whole patch is
            // kept, whatever the other trim arrays hold.
            const bool done =
                patch.trim.ncurves.empty() ? mesh.tessellate_nurbs(patch) : mesh.tessellate_trimmed_nurbs(patch);
            defect = done ? mesh.find_defect() : "the patch cannot be tessellated";
        }
        if (defect)
            set_defect(defect);
        else
            set_mesh(std::move(mesh));
    }
};

} // namespace

} // namespace geometry

void install_nurbs(zevScene& scene)
{
    zev_install_geometry<geometry::Nurbs>(scene, "nurbs");
}
