// Writes a small STEP assembly for the tests that import one through the window: a grey base plate with a red post
// standing on it and a blue ball on top, each a part of its own, in an assembly called "Lamp". Y is up. A file
// name ending in ".igs" or ".iges" gets the same assembly as IGES.

#include <Quantity_Color.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <IGESCAFControl_Writer.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <gp_Ax2.hxx>
#include <gp_Trsf.hxx>

#include <cstdio>
#include <string_view>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_step_assembly FILE\n");
        return 2;
    }
    const Handle(TDocStd_Document) document = new TDocStd_Document("BinXCAF");
    const Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(document->Main());
    const Handle(XCAFDoc_ColorTool) colours = XCAFDoc_DocumentTool::ColorTool(document->Main());
    const auto part = [&](const TopoDS_Shape& shape, const char* name, Quantity_NameOfColor colour) {
        const TDF_Label label = shapes->AddShape(shape, false);
        TDataStd_Name::Set(label, name);
        colours->SetColor(label, colour, XCAFDoc_ColorSurf);
        return label;
    };
    const auto at = [](double x, double y, double z) {
        gp_Trsf move;
        move.SetTranslation(gp_Vec(x, y, z));
        return TopLoc_Location(move);
    };
    const gp_Ax2 upwards(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0));

    const TDF_Label base = part(BRepPrimAPI_MakeBox(120, 10, 120).Shape(), "Base", Quantity_NOC_GRAY50);
    const TDF_Label post = part(BRepPrimAPI_MakeCylinder(upwards, 8, 70).Shape(), "Post", Quantity_NOC_RED);
    const TDF_Label ball = part(BRepPrimAPI_MakeSphere(30).Shape(), "Ball", Quantity_NOC_BLUE1);
    const TDF_Label lamp = shapes->NewShape();
    TDataStd_Name::Set(lamp, "Lamp");
    shapes->AddComponent(lamp, base, at(-60, 0, -60));
    shapes->AddComponent(lamp, post, at(0, 10, 0));
    shapes->AddComponent(lamp, ball, at(0, 100, 0));
    shapes->UpdateAssemblies();

    const std::string_view name(argv[1]);
    const bool iges = name.ends_with(".igs") || name.ends_with(".iges");
    if (!(iges ? IGESCAFControl_Writer().Perform(document, argv[1])
               : STEPCAFControl_Writer().Perform(document, argv[1]))) {
        std::fprintf(stderr, "write_step_assembly: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
