// Every reader of bytes that come from outside, behind one libFuzzer entry point. The environment variable
// LUMETRA_FUZZ_READER names the row of the table that the inputs go to; LUMETRA_FUZZ_SEEDS=<folder> instead writes
// the first inputs of every row into <folder>/<row>/, made by the product's own writers. scripts/fuzz.sh runs each row.

#include "core/mesh/files/points.h"
#include "core/mesh/trimesh.h"
#include "core/raytrace/globillum/ambient_cache.h"
#include "core/raytrace/photons/photon_map_set.h"
#include "core/scene/image/image_db.h"
#include "core/scene/platform/system.h"
#include "core/scene/render.h"
#include "core/scenelang/scene_language.h"
#include "desktop/import/importer_process.h"
#include "desktop/import/link_receiver.h"
#include "desktop/library/color_library.h"
#include "desktop/library/image_library.h"
#include "desktop/materialtemplates/material_templates.h"
#include "libs/utility/local/packet.h"
#include "libs/utility/streams.h"
#include "libs/utility/zip.h"
#include "modules/lights/ies_profile.h"
#include "network/rtnetwork_common/packets.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

namespace {

using Bytes = std::string_view;
namespace fs = std::filesystem;

/// Where inputs are written for the readers that take a path. Every run has its own.
const fs::path& scratch()
{
    static const fs::path folder = [] {
        fs::path path = fs::temp_directory_path() / ("lumetra-fuzz-" + std::to_string(getpid()));
        fs::create_directories(path);
        return path;
    }();
    return folder;
}

std::string put(const std::string& name, Bytes bytes)
{
    const std::string path = scratch() / name;
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
    return path;
}

QByteArray qbytes(Bytes bytes)
{
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

/// A render facade with the real modules, for one input.
class Facade {
public:
    explicit Facade(bool modules = true) : render_(zev_get_render(zev_init()))
    {
        render_->init(zevVERSION, zevBANNER);
        render_->begin(modules);
    }
    ~Facade() { zev_free_render(render_); }

    zevScene& scene() { return *render_->get_scene(); }
    zevRender& render() { return *render_; }

private:
    zevRender* render_;
};

void parse_scene(Bytes bytes, uint32_t flags)
{
    Facade facade;
    FILE* stream = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "r");
    if (!stream)
        return;
    const auto builder = zev_make_scene_builder(facade.scene());
    builder->set_api_flags(flags);
    zev_scene_parse(facade.scene(), "fuzz.zsn", *builder, *facade.render().get_variables(), facade.scene().options,
                    stream);
    builder->finish();
}

void read_image(const char* name, Bytes bytes)
{
    Facade facade;
    zev_image_load(facade.scene(), name, reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()), true);
    zev_image_free(facade.scene(), name);
}

/// The receiver of the live link, fed by a client on the loopback address that sends the bytes and closes.
void receive_link(Bytes bytes)
{
    Facade facade(false);
    zevLink_receiver receiver;
    std::thread client([&] {
        while (receiver.port() <= 0)
            std::this_thread::yield();
        zevSocket socket;
        if (socket.bind_to("127.0.0.1", receiver.port()))
            socket.write_n(bytes.data(), int(bytes.size()));
    });
    if (receiver.listen(0)) {
        const auto builder = zev_make_scene_builder(facade.scene());
        std::string error;
        receiver.receive(*builder, error);
        builder->finish();
    }
    client.join();
    receiver.close();
}

/// Whether a frame of a report lies in the sanitizer's runtime, such as its allocator or its interceptors.
bool is_runtime_frame(const std::string& frame)
{
    static const char* const marks[] = {"compiler-rt",    "sanitizer",   " in operator new", " in operator delete",
                                        " in malloc ",    " in calloc ", " in realloc ",     " in free ",
                                        "__interceptor_", " in __asan",  " in __lsan",       " in __ubsan"};
    return std::ranges::any_of(marks, [&](const char* mark) { return frame.find(mark) != std::string::npos; });
}

/// Whether a sanitizer's report blames this product's code: an undefined-behaviour report at one of its sources, or
/// a stack whose first frame outside the sanitizer's runtime lies in one. That is the first stack of a fault, where
/// it happened, and any stack of a leak report, each of which says where a block was allocated.
bool is_our_fault(const std::string& report)
{
    static const std::string root = LUMETRA_SOURCE_DIR "/src/";
    const bool leaks = report.find("LeakSanitizer") != std::string::npos;
    bool looking = true; // for the first frame of the current stack that is not the runtime's
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(root) && line.find("runtime error") != std::string::npos)
            return true;
        const bool frame = line.find(" #") != std::string::npos && line.find(" in ") != std::string::npos;
        if (!frame)
            continue;
        if (line.find(" #0 ") != std::string::npos)
            looking = true;
        if (!looking || is_runtime_frame(line))
            continue;
        if (line.find(root) != std::string::npos)
            return true;
        if (!leaks)
            return false;
        looking = false;
    }
    return false;
}

/// The coverage of an importer program's own code in its last run, which the fuzzer counts as it counts its own. A
/// program of the fuzzer's build writes its counters to a file at exit.
__attribute__((section("__libfuzzer_extra_counters"))) uint8_t importer_counters[1 << 18];

void take_coverage(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char*>(importer_counters), sizeof importer_counters);
}

/// An importer program, run as the window runs it, on the bytes as a file of its format. A fault in the libraries
/// that the importers call is theirs and is only counted, as is a hang, which nothing tells apart; one whose report
/// names a source of this product first is a finding. The report of a sanitized importer goes to a log file, since it
/// has no other stream.
void run_importer(const char* program, const char* extension, Bytes bytes)
{
    static int library_faults = 0, library_leaks = 0, library_hangs = 0;
    const std::string input = put(std::string("model") + extension, bytes);
    const std::string log = scratch() / "importer", coverage = scratch() / "coverage";
    for (const auto& entry : fs::directory_iterator(scratch()))
        if (entry.path().filename().string().starts_with("importer."))
            fs::remove(entry.path());
    fs::remove(coverage);

    LumImporterProcess importer;
    importer.timeLimit = std::chrono::seconds(15);
    const QByteArray path = QByteArray::fromStdString(fs::path(zev_application_directory()) / program);
    const QByteArrayList environment{
        ("ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1:log_path=" + log).c_str(),
        ("UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:log_path=" + log).c_str(),
        ("LUMETRA_FUZZ_COVERAGE=" + coverage).c_str()};
    if (FILE* output =
            importer.start(path, {program, "-OrvaneZSN *\\n", input.c_str(), "-", "0.200000"}, environment)) {
        char buffer[65536];
        while (std::fread(buffer, 1, sizeof buffer, output) > 0) {
        }
        std::fclose(output);
    }
    if (importer.wait() == LumImporterProcess::Outcome::TimedOut)
        std::fprintf(stderr, "%s: hang %d, ended\n", program, ++library_hangs);
    take_coverage(coverage);

    for (const auto& entry : fs::directory_iterator(scratch())) {
        if (!entry.path().filename().string().starts_with("importer."))
            continue;
        std::ifstream stream(entry.path());
        const std::string report((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
        // A run that ends well can still leave the list of the suppressions that it used.
        if (report.find("ERROR: ") == std::string::npos && report.find("runtime error") == std::string::npos)
            continue;
        if (is_our_fault(report)) {
            std::fprintf(stderr, "%s\n", report.c_str());
            std::abort();
        }
        // Then no input reaches the importer at all.
        if (report.find("ReserveShadowMemoryRange failed") != std::string::npos) {
            std::fprintf(stderr, "The importer cannot start under the sanitizer:\n%s\n", report.c_str());
            std::exit(2);
        }
        if (report.find("LeakSanitizer: detected memory leaks") != std::string::npos)
            std::fprintf(stderr, "%s: leak %d in a library\n", program, ++library_leaks);
        else
            std::fprintf(stderr, "%s: fault %d in a library\n", program, ++library_faults);
    }
}

/// The cache file as it is stored: the bytes are its body, and the header is made to fit them, so that the reader
/// looks past the checksum.
void read_thumbnails(Bytes bytes)
{
    const QByteArray body = qbytes(bytes);
    const quint16 sum = qChecksum(body);
    QByteArray file = QByteArray("QSCF5") + QByteArray(reinterpret_cast<const char*>(&sum), sizeof sum) + body;
    QList<LumImageLibraryData*> entries;
    LumImageLibrary::loadCache(entries, QString::fromStdString(put("thumbnails", {file.data(), size_t(file.size())})));
    for (LumImageLibraryData* entry : entries) {
        entry->pixmap();
        delete entry;
    }
}

/// Unpacks into a folder of its own, and aborts if anything appeared beside it.
void unpack(Bytes bytes)
{
    const QString archive = QString::fromStdString(put("package.zip", bytes));
    const QString parent = QString::fromStdString(scratch() / "unpacked");
    QDir(parent).removeRecursively();
    QDir().mkpath(parent + "/inside");
    Zip(archive).unzipAll(parent + "/inside", true);
    const QStringList beside =
        QDir(parent).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    if (beside != QStringList{"inside"}) {
        std::fprintf(stderr, "The package wrote beside its folder: %s\n", qPrintable(beside.join(", ")));
        std::abort();
    }
}

struct Reader {
    const char* name;
    std::function<void(Bytes)> read;
    /// Writes the first inputs into the folder, or is empty where the script takes files of the build instead.
    std::function<void(const fs::path&)> seed = {};
};

void write_seed(const fs::path& folder, const std::string& name, const QByteArray& bytes)
{
    std::ofstream(folder / name, std::ios::binary).write(bytes.data(), bytes.size());
}

/// Models from other programs, which Lumetra only reads.
constexpr Bytes sample_obj = "mtllib box.mtl\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 0 0 1\nv 1 0 1\nvt 0 0\nvt 1 0\n"
                             "vt 1 1\nvn 0 0 1\ng box\ns 1\nusemtl red\nf 1/1/1 2/2/1 3/3/1\nf 1 3 4\ns off\n"
                             "usemtl blue\nf -6 -5 -1 -2\n";
constexpr Bytes sample_ply = "ply\nformat ascii 1.0\nelement vertex 4\nproperty float x\nproperty float y\n"
                             "property float z\nproperty float nx\nproperty float ny\nproperty float nz\n"
                             "element face 2\nproperty list uchar int vertex_indices\nend_header\n"
                             "0 0 0 0 0 1\n1 0 0 0 0 1\n1 1 0 0 0 1\n0 1 0 0 0 1\n3 0 1 2\n4 0 2 3 1\n";

constexpr Bytes sample_stl = "solid part\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\n"
                             "endloop\nendfacet\nendsolid part\n";
constexpr Bytes sample_collada =
    "<?xml version=\"1.0\"?>\n<COLLADA xmlns=\"http://www.collada.org/2005/11/COLLADASchema\" version=\"1.4.1\">\n"
    "<library_geometries><geometry id=\"g\" name=\"Body\"><mesh>\n"
    "<source id=\"p\"><float_array id=\"pa\" count=\"9\">0 0 0 1 0 0 0 1 0</float_array>\n"
    "<technique_common><accessor source=\"#pa\" count=\"3\" stride=\"3\"><param name=\"X\" type=\"float\"/>"
    "<param name=\"Y\" type=\"float\"/><param name=\"Z\" type=\"float\"/></accessor></technique_common></source>\n"
    "<vertices id=\"v\"><input semantic=\"POSITION\" source=\"#p\"/></vertices>\n"
    "<triangles count=\"1\"><input semantic=\"VERTEX\" source=\"#v\" offset=\"0\"/><p>0 1 2</p></triangles>\n"
    "</mesh></geometry></library_geometries>\n"
    "<library_visual_scenes><visual_scene id=\"s\"><node name=\"Body\"><instance_geometry url=\"#g\"/></node>"
    "</visual_scene></library_visual_scenes>\n<scene><instance_visual_scene url=\"#s\"/></scene>\n</COLLADA>\n";
constexpr Bytes sample_dxf = "0\nSECTION\n2\nENTITIES\n0\n3DFACE\n8\nBody\n10\n0\n20\n0\n30\n0\n11\n1\n21\n0\n31\n0\n"
                             "12\n0\n22\n1\n32\n0\n13\n0\n23\n1\n33\n0\n0\nENDSEC\n0\nEOF\n";
/// A coloured layer, a block of one face placed twice, turned and scaled, and a mesh of four points and two faces.
constexpr Bytes sample_dxf_blocks =
    "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n0\nLAYER\n2\nRed\n70\n0\n62\n1\n6\nCONTINUOUS\n0\nENDTAB\n"
    "0\nENDSEC\n0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nTile\n70\n0\n10\n0\n20\n0\n30\n0\n0\n3DFACE\n8\nRed\n"
    "10\n0\n20\n0\n30\n0\n11\n1\n21\n0\n31\n0\n12\n1\n22\n1\n32\n0\n13\n0\n23\n1\n33\n0\n0\nENDBLK\n0\nENDSEC\n"
    "0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\nRed\n2\nTile\n10\n2\n20\n0\n30\n0\n41\n2\n42\n2\n43\n1\n50\n45\n"
    "0\nINSERT\n8\n0\n2\nTile\n10\n-2\n20\n1\n30\n0.5\n0\nPOLYLINE\n8\nMesh\n66\n1\n70\n64\n71\n4\n72\n2\n"
    "0\nVERTEX\n8\nMesh\n10\n0\n20\n0\n30\n1\n70\n192\n0\nVERTEX\n8\nMesh\n10\n1\n20\n0\n30\n1\n70\n192\n"
    "0\nVERTEX\n8\nMesh\n10\n1\n20\n1\n30\n1\n70\n192\n0\nVERTEX\n8\nMesh\n10\n0\n20\n1\n30\n1\n70\n192\n"
    "0\nVERTEX\n8\nMesh\n10\n0\n20\n0\n30\n0\n70\n128\n71\n1\n72\n2\n73\n3\n"
    "0\nVERTEX\n8\nMesh\n10\n0\n20\n0\n30\n0\n70\n128\n71\n1\n72\n3\n73\n-4\n0\nSEQEND\n8\nMesh\n"
    "0\nENDSEC\n0\nEOF\n";

/// A small mesh, as the OBJ reader makes it.
zevTrimesh sample_mesh()
{
    zevTrimesh mesh;
    mesh.load_obj(put("box.obj", sample_obj).c_str());
    return mesh;
}

const std::vector<Reader>& readers()
{
    static const std::vector<Reader> table = {
        {"scene", [](Bytes bytes) { parse_scene(bytes, zevAPI_READ_SCENE_FILE); }},
        {"material", [](Bytes bytes) { parse_scene(bytes, zevAPI_READ_MATERIAL_FILE); }},
        {"trimesh", [](Bytes bytes) { zevTrimesh().load_zev(put("mesh.zev", bytes).c_str()); },
         [](const fs::path& folder) { sample_mesh().save_zev((folder / "box.zev").c_str()); }},
        {"points", [](Bytes bytes) { zevPoints().load(put("points.zvp", bytes).c_str()); },
         [](const fs::path& folder) {
             zevPoints points;
             points.points = {{0, 0, 0}, {1, 2, 3}, {-1, 0.5f, 2}};
             points.colors = {zevColor(1, 0, 0), zevColor(0, 1, 0), zevColor(0, 0, 1)};
             points.normals = {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}};
             points.pmat = {0, 1, 0};
             points.material_names = {"red", "blue"};
             points.save((folder / "points.zvp").c_str());
         }},
        {"obj", [](Bytes bytes) { zevTrimesh().load_obj(put("model.obj", bytes).c_str()); },
         [](const fs::path& folder) { write_seed(folder, "box.obj", qbytes(sample_obj)); }},
        {"ply", [](Bytes bytes) { zevTrimesh().load_ply(put("model.ply", bytes).c_str()); },
         [](const fs::path& folder) { write_seed(folder, "square.ply", qbytes(sample_ply)); }},
        {"photons",
         [](Bytes bytes) {
             zevOptions options;
             const std::string path = put("photons.zpm", bytes);
             options.photon_file = path.c_str();
             options.photon_file_mode = zevFile_mode::ReadOnly;
             zevPhoton_map_set(options).load(options);
         },
         [](const fs::path& folder) {
             // The maps of a lamp beside a mirror, as a render saves them.
             const std::string path = folder / "caustics.zpm";
             const std::string scene = put("caustics.zsn", R"(
                 image { resolution 8 8 samples 1 }
                 options { caustics on photonmap on photonmap caustic 2000 photonmap caustic photons 50
                           photonmap file ")" + path + R"(" }
                 camera "Camera" { position 0 0 1.5 direction 0 0 -1 up 0 1 0 fov 14 }
                 group "All" {
                     light "Lamp" { material "Lamp" { surface "zev_point_light" { "power" 12.5 } } translate 0 0 2 }
                     object "Floor" {
                         geometry "triangles" { "vertices" [ -1 -1 0, -1 1 0, 1 1 0, 1 -1 0 ],
                                                "triangles" [ 0, 1, 2, 2, 3, 0 ] }
                         material "White" { surface "zev_diffuse" { "diffuse" 1 1 1 } }
                     }
                     object "Mirror" {
                         geometry "triangles" { "vertices" [ 1 -2 0, 1 2 0, 1 2 2, 1 -2 2 ],
                                                "triangles" [ 0, 1, 2, 2, 3, 0 ] }
                         material "Mirror" { surface "zev_metal" { "color" 1 1 1, "roughness" 0 } }
                     }
                     accel "auto2"
                 })");
             Facade facade;
             if (facade.render().set_input_file(scene.c_str()) && facade.render().parse() &&
                 facade.render().setup(zevINIT_ALL))
                 facade.render().render();
         }},
        {"ambient",
         [](Bytes bytes) {
             Facade facade(false);
             const std::string path = put("ambient.zac", bytes);
             facade.scene().options.ambient_file = path.c_str();
             facade.scene().options.ambient_file_mode = zevFile_mode::ReadOnly;
             zevAmbient_cache(facade.scene()).load(facade.scene(), 0.2f);
             facade.scene().options.ambient_file = nullptr;
         },
         [](const fs::path& folder) {
             Facade facade(false);
             const std::string path = folder / "ambient.zac";
             facade.scene().options.ambient_file = path.c_str();
             zevAmbient_cache(facade.scene()).save(facade.scene());
             facade.scene().options.ambient_file = nullptr;
         }},
        {"ies",
         [](Bytes bytes) {
             std::string problem;
             if (const auto profile = Ies_profile::parse(bytes, problem))
                 profile->intensity({0.3f, -0.9f, 0.1f});
         }},
        {"image_png", [](Bytes bytes) { read_image("fuzz.png", bytes); }},
        {"image_jpeg", [](Bytes bytes) { read_image("fuzz.jpg", bytes); }},
        {"image_hdr", [](Bytes bytes) { read_image("fuzz.hdr", bytes); }},
        {"image_tiff", [](Bytes bytes) { read_image("fuzz.tif", bytes); }},
        {"image_exr", [](Bytes bytes) { read_image("fuzz.exr", bytes); }},
        {"image_dds", [](Bytes bytes) { read_image("fuzz.dds", bytes); }},
        {"image_ppm", [](Bytes bytes) { read_image("fuzz.ppm", bytes); }},
        {"image_tga", [](Bytes bytes) { read_image("fuzz.tga", bytes); }},
        {"image_vhq", [](Bytes bytes) { read_image("fuzz.vhq", bytes); }},
        {"thumbnails", read_thumbnails,
         [](const fs::path& folder) {
             QByteArray body;
             QDataStream stream(&body, QIODevice::WriteOnly);
             stream.setVersion(QDataStream::Qt_4_8);
             LumImageLibraryData bytesEntry(QString(), nullptr), floatEntry(QString(), nullptr);
             bytesEntry.name_ = "checks";
             bytesEntry.thumbnailSize = bytesEntry.imageSize = {2, 2};
             bytesEntry.bytePixels = QVector<char>(12, 'x');
             floatEntry.name_ = "sky";
             floatEntry.pixelKind = LumImageLibraryData::RgbFloat;
             floatEntry.thumbnailSize = floatEntry.imageSize = {2, 1};
             floatEntry.floatPixels = QVector<float>(6, 0.5f);
             stream << qint32(2);
             bytesEntry.write(stream);
             floatEntry.write(stream);
             write_seed(folder, "cache", body);
         }},
        {"colors",
         [](Bytes bytes) {
             LumColorLibrary library({}, QString());
             delete library.readLibraryFile(QString::fromStdString(put("colors.vlq", bytes)), false, false);
         }},
        {"template", [](Bytes bytes) { LumMaterialTemplate().load(QString::fromStdString(put("T.vtq", bytes))); },
         [](const fs::path& folder) {
             LumMaterialTemplate tmpl;
             tmpl.path = QString::fromStdString(folder / "T.vtq");
             tmpl.defaultMapping = 1;
             tmpl.mappings = {{"Body*", "Red paint", 1}, {"*", "Gray", 3}};
             tmpl.save(nullptr);
         }},
        {"package", unpack,
         [](const fs::path& folder) {
             const std::string inside = put("Red.mtl", "material \"Red\" {}\n");
             Zip zip(QString::fromStdString(folder / "package.zip"));
             zip.zipFile(QString::fromStdString(inside), "Materials");
             zip.close();
         }},
        // Compressed packets are also made of the bytes, so that the values inside are reached.
        {"local_packet",
         [](Bytes bytes) {
             XMLPacket::fromBytes(qbytes(bytes), XMLPacket::Text);
             XMLPacket::fromBytes(qbytes(bytes), XMLPacket::Compressed);
             XMLPacket::fromBytes(qCompress(qbytes(bytes)), XMLPacket::Compressed);
         },
         [](const fs::path& folder) {
             for (const auto protocol : {XMLPacket::Text, XMLPacket::Compressed}) {
                 XMLPacket packet(7, protocol);
                 packet["name"] = "scene.zsn";
                 packet["frame"] = 12;
                 packet["size"] = QSize(640, 480);
                 packet["list"] = QVariantList{QStringList{"a", "b"}, 2.5};
                 write_seed(folder, protocol == XMLPacket::Text ? "text" : "values", packet.encode());
                 if (protocol == XMLPacket::Compressed)
                     write_seed(folder, "values-plain", lumUncompress(packet.encode()));
             }
         }},
        {"live_link", receive_link},
        // The importer programs. Their seeds are models of each format that the libraries which read them write
        // (written by scripts/fuzz.sh), the sample models that come with them, and a few written here by hand.
        {"importer_step", [](Bytes bytes) { run_importer("orvane_geometry", ".step", bytes); }},
        {"importer_iges", [](Bytes bytes) { run_importer("orvane_geometry", ".igs", bytes); }},
        {"importer_obj", [](Bytes bytes) { run_importer("orvane_geometry_obj", ".obj", bytes); },
         [](const fs::path& folder) { write_seed(folder, "box.obj", qbytes(sample_obj)); }},
        {"importer_stl", [](Bytes bytes) { run_importer("orvane_geometry_stl", ".stl", bytes); },
         [](const fs::path& folder) { write_seed(folder, "facet.stl", qbytes(sample_stl)); }},
        {"importer_collada", [](Bytes bytes) { run_importer("orvane_geometry_collada", ".dae", bytes); },
         [](const fs::path& folder) { write_seed(folder, "triangle.dae", qbytes(sample_collada)); }},
        {"importer_fbx", [](Bytes bytes) { run_importer("orvane_geometry_fbx", ".fbx", bytes); }},
        {"importer_3ds", [](Bytes bytes) { run_importer("orvane_geometry_3ds", ".3ds", bytes); }},
        {"importer_dxf", [](Bytes bytes) { run_importer("orvane_geometry_dwg", ".dxf", bytes); },
         [](const fs::path& folder) {
             write_seed(folder, "face.dxf", qbytes(sample_dxf));
             write_seed(folder, "blocks.dxf", qbytes(sample_dxf_blocks));
         }},
        {"network_state",
         [](Bytes bytes) {
             delete RTStatePacket::fromData(qbytes(bytes));
             delete RTStatePacket::fromData(qCompress(qbytes(bytes)));
         },
         [](const fs::path& folder) {
             RTStatePacket packet(RTStatePacket::Region);
             packet["x"] = 0;
             packet["height"] = 64;
             packet["file"] = "scene.zsn";
             packet["rt_cam"] = QByteArray(48, 'c');
             write_seed(folder, "region", packet.payload());
             write_seed(folder, "region-plain", lumUncompress(packet.payload()));
         }},
        {"network_frame", [](Bytes bytes) { RTFramePacket::header(qbytes(bytes)); },
         [](const fs::path& folder) {
             RTFramePacket::Header header{.width = 2, .firstRow = 0, .endRow = 1, .frameCount = 3};
             const std::unique_ptr<RTFramePacket> band(RTFramePacket::ofBand(header, QByteArray(6, 'p')));
             write_seed(folder, "band", band->data());
         }},
    };
    return table;
}

const Reader* chosen = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    // The fuzzer counts in every module, so none may ever be unloaded.
    for (const auto& entry : fs::directory_iterator(zev_application_directory()))
        if (entry.path().extension() == ".so" && entry.path().filename().string().starts_with("zev"))
            dlopen(entry.path().c_str(), RTLD_NOW | RTLD_NODELETE);

    if (const char* seeds = std::getenv("LUMETRA_FUZZ_SEEDS")) {
        for (const Reader& reader : readers()) {
            const fs::path folder = fs::path(seeds) / reader.name;
            fs::create_directories(folder);
            if (reader.seed)
                reader.seed(folder);
            std::printf("%s\n", reader.name);
        }
        fs::remove_all(scratch());
        std::exit(0);
    }

    const char* name = std::getenv("LUMETRA_FUZZ_READER");
    for (const Reader& reader : readers())
        if (name && reader.name == std::string_view(name))
            chosen = &reader;
    if (!chosen) {
        std::fprintf(stderr, "Set LUMETRA_FUZZ_READER to one of:");
        for (const Reader& reader : readers())
            std::fprintf(stderr, " %s", reader.name);
        std::fprintf(stderr, "\n");
        std::exit(2);
    }
    std::atexit([] { fs::remove_all(scratch()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    chosen->read(Bytes(reinterpret_cast<const char*>(data), size));
    return 0;
}
