/*
 * Appends one tessellated face to a mesh that may already hold others. Its points are moved by the
 * face's placement, its triangles are wound to suit the orientation, and normals are summed up
 * from them; where the triangulation has surface parameters, use_surface then replaces those
 * normals and fills in the texture coordinates. Each call adds vertices of its own, so
 * neighbouring faces share none and the edge between them can stay sharp.
 */
#include "programs/importers/face_mesh.h"

#include <BRepGProp_Face.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TopoDS_Face.hxx>

namespace importer {
namespace {

zevVector convert(const gp_XYZ& v)
{
    return {v.X(), v.Y(), v.Z()};
}

/// Where the surface has no normal, as at the pole of a sphere, the one from the triangles stays.
void use_surface(const TopoDS_Face& face, const Poly_Triangulation& triangulation, size_t first, Mesh& mesh)
{
    const BRepGProp_Face surface(face);
    double u0, u1, v0, v1;
    surface.Bounds(u0, u1, v0, v1);
    for (int node = 1; node <= triangulation.NbNodes(); ++node) {
        // Nodes count from 1 and vertices from 0: with first = 100, node 1 is vertex 100.
        const size_t vertex = first + node - 1;
        const gp_Pnt2d uv = triangulation.UVNode(node);
        gp_Pnt point;
        gp_Vec normal;
        surface.Normal(uv.X(), uv.Y(), point, normal);
        if (normal.Magnitude() > Precision::Confusion()) {
            // Under a mirroring placement the surface's normal points inwards.
            const zevVectorf exact(normalized(convert(normal.XYZ())));
            mesh.normals[vertex] = dot(exact, mesh.normals[vertex]) < 0 ? -exact : exact;
        }
        // With bounds 2 and 6, a node at 3 gets 0.25. An empty range gives 0 instead of a division
        // by zero.
        mesh.uvs[2 * vertex] = u1 > u0 ? float((uv.X() - u0) / (u1 - u0)) : 0;
        mesh.uvs[2 * vertex + 1] = v1 > v0 ? float((uv.Y() - v0) / (v1 - v0)) : 0;
    }
}

} // namespace

void append_face(const TopoDS_Face& face, double scale, Mesh& mesh)
{
    TopLoc_Location location;
    const Handle(Poly_Triangulation) triangulation = BRep_Tool::Triangulation(face, location);
    // A face that was not tessellated leaves the mesh as it was.
    if (!triangulation)
        return;

    const gp_Trsf placement = location.Transformation();
    std::vector<zevVector> points;
    for (int node = 1; node <= triangulation->NbNodes(); ++node)
        points.push_back(convert(triangulation->Node(node).Transformed(placement).XYZ()));

    // Must be taken before this face's vertices are added, as its triangles are offset by it.
    const int32_t first = int32_t(mesh.vertices.size());
    // A reversed face and a mirroring placement each turn the winding around; together they cancel
    // out.
    const bool reversed = (face.Orientation() == TopAbs_REVERSED) != placement.IsNegative();
    std::vector<zevVector> normals(points.size(), zevVector(0));
    for (int index = 1; index <= triangulation->NbTriangles(); ++index) {
        const Poly_Triangle& triangle = triangulation->Triangle(index);
        const int a = triangle(1) - 1, b = triangle(reversed ? 3 : 2) - 1, c = triangle(reversed ? 2 : 3) - 1;
        // Its length is twice the triangle's area, so larger triangles weigh more in the sum at a
        // shared corner.
        const zevVector normal = cross(points[b] - points[a], points[c] - points[a]);
        for (const int corner : {a, b, c}) {
            mesh.triangles.push_back(first + corner);
            normals[corner] += normal;
        }
    }

    for (size_t i = 0; i < points.size(); ++i) {
        mesh.vertices.emplace_back(points[i] * scale);
        mesh.normals.emplace_back(normalized(normals[i]));
    }
    // Keeps two values for each vertex even when the face has no parameters; the new ones are 0.
    mesh.uvs.resize(2 * mesh.vertices.size());
    if (triangulation->HasUVNodes())
        use_surface(face, *triangulation, first, mesh);
}

} // namespace importer
