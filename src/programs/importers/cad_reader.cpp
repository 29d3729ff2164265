#include "programs/importers/cad_reader.h"

#include "core/scene/shading/material.h"
#include "programs/importers/cad_structure.h"
#include "programs/importers/face_mesh.h"

#include <Quantity_ColorRGBA.hxx>

#include <BRepBndLib.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <IGESCAFControl_Reader.hxx>
#include <IGESData_IGESModel.hxx>
#include <Interface_Check.hxx>
#include <Interface_InterfaceModel.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <NCollection_DataMap.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <StepRepr_NextAssemblyUsageOccurrence.hxx>
#include <TColStd_SequenceOfAsciiString.hxx>
#include <TDF_LabelMapHasher.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_DataMapOfShapeInteger.hxx>
#include <TopoDS.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <map>
#include <set>

namespace importer {
namespace {

using Document = Handle(TDocStd_Document);
using Shapes = XCAFDoc_ShapeTool;

/// What a reader found besides the shapes: the length of the file's own unit in millimetres, to which both readers
/// convert, and the names that the reader made up for occurrences that the file leaves unnamed.
struct Reading {
    double unit = 1;
    std::set<std::string> made_up_names;
};

constexpr double default_quality = 0.2;

std::string lower_case(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

/// Throws for a file whose entities do not fit together: one that refers to a number that no entity has, or two
/// entities of one number. The reader would otherwise leave the faces, solids or parts concerned out without a word,
/// or fail on the gap later. Numbers themselves mean nothing: a file renumbered throughout is as good as before.
void check_references(XSControl_Reader& reader)
{
    const Handle(Interface_InterfaceModel) model = reader.Model();
    if (model.IsNull())
        return;
    const Handle(Interface_Check) check = model->GlobalCheck();
    for (int i = 1; i <= check->NbFails(); ++i) {
        const std::string fail = check->Fail(i)->ToCString();
        if (fail.find("Unresolved Reference") != std::string::npos)
            throw std::runtime_error("Not a readable STEP file: an entity refers to a number that no entity has");
        if (fail.find("defined SEVERAL TIMES") != std::string::npos)
            throw std::runtime_error("Not a readable STEP file: two entities have the same number");
    }
}

/// The reader names an occurrence of a part that the file leaves unnamed after the occurrence's number ("NAUO3"), which
/// is no name that anybody gave it. A number that another occurrence has as its name stays a name.
std::set<std::string> numbers_of_unnamed_occurrences(XSControl_Reader& reader)
{
    std::set<std::string> numbers, names;
    const Handle(Interface_InterfaceModel) model = reader.Model();
    for (int i = 1; !model.IsNull() && i <= model->NbEntities(); ++i) {
        const auto occurrence = Handle(StepRepr_NextAssemblyUsageOccurrence)::DownCast(model->Value(i));
        if (occurrence.IsNull())
            continue;
        const Handle(TCollection_HAsciiString) name = occurrence->Name(), number = occurrence->Id();
        if (!name.IsNull() && !name->IsEmpty())
            names.insert(name->ToCString());
        else if (!number.IsNull())
            numbers.insert(number->ToCString());
    }
    for (const std::string& name : names)
        numbers.erase(name);
    return numbers;
}

Reading read_step(const char* file, Document& document)
{
    const auto refuse = [&](const char* otherwise) {
        const std::string problem = step_structure_problem(file);
        return std::runtime_error("Not a readable STEP file: " + (problem.empty() ? otherwise : problem));
    };
    STEPCAFControl_Reader reader;
    if (reader.ReadFile(file) != IFSelect_RetDone)
        throw refuse("the reader could not take its entities apart");
    check_references(reader.ChangeReader());
    if (!reader.Transfer(document))
        throw refuse("none of its entities makes a shape");

    static const std::map<std::string, double> units = {
        {"centimetre", 10}, {"metre", 1000}, {"inch", 25.4}, {"foot", 304.8}};
    TColStd_SequenceOfAsciiString lengths, angles, solid_angles;
    reader.ChangeReader().FileUnits(lengths, angles, solid_angles);
    const auto unit = lengths.IsEmpty() ? units.end() : units.find(lower_case(lengths.First().ToCString()));
    return {unit == units.end() ? 1 : unit->second, numbers_of_unnamed_occurrences(reader.ChangeReader())};
}

Reading read_iges(const char* file, Document& document)
{
    IGESCAFControl_Reader reader;
    reader.SetReadVisible(true);
    if (reader.ReadFile(file) != IFSelect_RetDone || !reader.Transfer(document)) {
        const std::string problem = iges_structure_problem(file);
        throw std::runtime_error("Not a readable IGES file: " +
                                 (problem.empty() ? std::string("none of its entities makes a shape") : problem));
    }
    const double unit = reader.IGESModel()->GlobalSection().UnitValue();
    return {unit > 0 ? unit : 1, {}};
}

/// Empty where a name was made up for a shape that had none: a link such as "=>[0:1:1:2]", or the kind of the shape
/// spelt as the CAD kernel spells it ("SOLID", "SHELL"). Files written with that kernel carry such names for unnamed
/// shapes. Any other spelling is a name that somebody gave: a part called "Shell" or "Solid" keeps it.
std::string name_of(const TDF_Label& label)
{
    Handle(TDataStd_Name) attribute;
    if (!label.FindAttribute(TDataStd_Name::GetID(), attribute))
        return {};
    const std::string name = TCollection_AsciiString(attribute->Get()).ToCString();
    TopAbs_ShapeEnum kind;
    const bool is_kind = TopAbs::ShapeTypeFromString(name.c_str(), kind) && name == TopAbs::ShapeTypeToString(kind);
    return name.starts_with("=>") || is_kind ? "" : name;
}

/// Turns the document's assembly tree into a model.
class Converter {
public:
    Converter(const Document& document, Reading reading, double quality)
        : colors_(XCAFDoc_DocumentTool::ColorTool(document->Main())), scale_(1 / reading.unit),
          made_up_names_(std::move(reading.made_up_names))
    {
        XCAFDoc_DocumentTool::ShapeTool(document->Main())->GetFreeShapes(roots_);
        model_.units_per_meter = float(1000 / reading.unit);
        model_.materials.emplace_back().name = unnamed_material;
        tessellate(quality);
    }

    Model convert() &&
    {
        for (const TDF_Label& root : roots_)
            model_.root.children.push_back(convert(root, no_color));
        return std::move(model_);
    }

private:
    /// The index of the material for whatever has no colour of its own and inherits none.
    static constexpr int no_color = 0;

    /// Instances share their faces, so each face is meshed once.
    void tessellate(double quality) const
    {
        BRep_Builder builder;
        TopoDS_Compound all;
        builder.MakeCompound(all);
        for (const TDF_Label& root : roots_)
            builder.Add(all, Shapes::GetShape(root));
        Bnd_Box box;
        BRepBndLib::Add(all, box);
        if (box.IsOpen())
            box = box.FinitePart();
        if (box.IsVoid())
            return;
        const double deflection = std::sqrt(box.SquareExtent()) * std::min(1e-4 / quality, 0.02);
        const double angle = mix(0.8, 0.15, std::sqrt(quality));
        BRepMesh_IncrementalMesh(all, std::max(deflection, Precision::Confusion()), false, angle, true);
    }

    /// One material for each colour, named after it so that the name survives changes to the file, and by the numbers
    /// that the colour dialog shows for it.
    int material_of(const TDF_Label& label, int otherwise)
    {
        Quantity_ColorRGBA color;
        if (!colors_->GetColor(label, XCAFDoc_ColorSurf, color) && !colors_->GetColor(label, XCAFDoc_ColorGen, color))
            return otherwise;
        const Quantity_Color& rgb = color.GetRGB();
        const zevColor value(float(rgb.Red()), float(rgb.Green()), float(rgb.Blue()));
        const std::string name = zev_color_material_name(value, color.Alpha());
        const auto [entry, is_new] = materials_.try_emplace(name, int(model_.materials.size()));
        if (is_new) {
            Material& material = model_.materials.emplace_back();
            material.name = name;
            material.color = value;
            material.opacity = color.Alpha();
        }
        return entry->second;
    }

    zevMatrix placement_of(const TDF_Label& label) const
    {
        const gp_Trsf placement = Shapes::GetLocation(label).Transformation();
        zevMatrix matrix;
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 3; ++column)
                matrix.m[row][column] = placement.Value(column + 1, row + 1);
        matrix.scale_pos(scale_);
        return matrix;
    }

    /// An occurrence keeps the name that the file gives it, so that the four screws of a part "Screw" can be told
    /// apart as "Screw1" to "Screw4"; one that the file leaves unnamed takes its part's name.
    std::string occurrence_name(const TDF_Label& occurrence) const
    {
        const std::string name = name_of(occurrence);
        return made_up_names_.contains(name) ? "" : name;
    }

    /// The colour of an instance goes before that of its part, which goes before that of the assembly.
    Node convert(const TDF_Label& label, int inherited, int depth = 1)
    {
        check_depth(depth);
        Node node;
        TDF_Label product = label;
        const bool is_occurrence = Shapes::GetReferredShape(label, product);
        if (is_occurrence)
            node.transform = placement_of(label);
        for (const std::string& name :
             {is_occurrence ? occurrence_name(label) : std::string(), name_of(product), std::string("Part")})
            if (node.name.empty())
                node.name = name;
        const int material = material_of(label, material_of(product, inherited));

        if (TDF_LabelSequence components; Shapes::GetComponents(product, components)) {
            for (const TDF_Label& component : components)
                node.children.push_back(convert(component, material, depth + 1));
            return node;
        }

        if (!parts_.IsBound(product))
            parts_.Bind(product, mesh_parts(product));
        node.parts = parts_(product);
        for (int number = 0; Part & part : node.parts) {
            part.name = node.name + ' ' + std::to_string(++number);
            if (part.material == no_color)
                part.material = material;
        }
        return node;
    }

    /// The colour of a face goes before that of the shell or solid that it belongs to.
    TopTools_DataMapOfShapeInteger face_materials(const TDF_Label& product)
    {
        TDF_LabelSequence labels;
        Shapes::GetSubShapes(product, labels);
        TopTools_DataMapOfShapeInteger materials;
        for (const TopAbs_ShapeEnum kind : {TopAbs_COMPOUND, TopAbs_COMPSOLID, TopAbs_SOLID, TopAbs_SHELL, TopAbs_FACE})
            for (const TDF_Label& label : labels) {
                const TopoDS_Shape shape = Shapes::GetShape(label);
                const int material =
                    !shape.IsNull() && shape.ShapeType() == kind ? material_of(label, no_color) : no_color;
                if (material != no_color)
                    for (TopExp_Explorer face(shape, TopAbs_FACE); face.More(); face.Next())
                        materials.Bind(face.Current(), material);
            }
        return materials;
    }

    /// A mesh for each colour of each solid, and for each colour of the faces that belong to no solid.
    std::vector<Part> mesh_parts(const TDF_Label& product)
    {
        const TopTools_DataMapOfShapeInteger materials = face_materials(product);
        std::vector<Part> parts;
        const auto add_body = [&](const TopoDS_Shape& body, TopAbs_ShapeEnum avoided) {
            std::map<int, Mesh> meshes;
            for (TopExp_Explorer face(body, TopAbs_FACE, avoided); face.More(); face.Next()) {
                const int* material = materials.Seek(face.Current());
                append_face(TopoDS::Face(face.Current()), scale_, meshes[material ? *material : no_color]);
            }
            for (auto& [material, mesh] : meshes) {
                parts.push_back({{}, model_.meshes.size(), size_t(material)});
                model_.meshes.push_back(std::move(mesh));
            }
        };
        const TopoDS_Shape shape = Shapes::GetShape(product);
        for (TopExp_Explorer solid(shape, TopAbs_SOLID); solid.More(); solid.Next())
            add_body(solid.Current(), TopAbs_SHAPE);
        add_body(shape, TopAbs_SOLID);
        return parts;
    }

    const Handle(XCAFDoc_ColorTool) colors_;
    const double scale_;
    const std::set<std::string> made_up_names_;
    TDF_LabelSequence roots_;
    Model model_;
    std::map<std::string, int> materials_;
    NCollection_DataMap<TDF_Label, std::vector<Part>, TDF_LabelMapHasher> parts_;
};

double quality_of(const Request& request)
{
    const double quality = request.options.empty() ? 0 : std::atof(request.options.front().c_str());
    return quality > 0 ? std::min(quality, 1.0) : default_quality;
}

} // namespace

/// Open CASCADE colours its messages, but they reach the window's log and boxes, never a terminal.
void print_without_colours()
{
    const Message_SequenceOfPrinters& printers = Message::DefaultMessenger()->Printers();
    for (Message_SequenceOfPrinters::Iterator printer(printers); printer.More(); printer.Next())
        if (const Handle(Message_PrinterOStream) stream = Handle(Message_PrinterOStream)::DownCast(printer.Value());
            !stream.IsNull())
            stream->SetToColorize(false);
}

Model read_cad_file(const Request& request)
{
    print_without_colours();
    const std::string extension = lower_case(request.file.extension());
    const bool is_step = extension.starts_with(".stp") || extension.starts_with(".step");
    if (!is_step && !extension.starts_with(".igs") && !extension.starts_with(".iges"))
        throw std::runtime_error("Of the CAD formats, only STEP and IGES can be read");

    try {
        Document document = new TDocStd_Document("BinXCAF");
        Reading reading = (is_step ? read_step : read_iges)(request.file.c_str(), document);
        return Converter(document, std::move(reading), quality_of(request)).convert();
    } catch (const Standard_Failure& failure) {
        throw std::runtime_error(failure.GetMessageString());
    }
}

} // namespace importer
