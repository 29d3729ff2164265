/*
 * Loads and saves triangle meshes in a binary format that starts with an 8-byte preamble. The
 * preamble's version picks the path: versions 0 and 1 are a fixed sequence of untagged blocks,
 * version 2 is a header followed by tagged chunks. Both paths share the count checks at their
 * start and the final checks in finish, which also works out the texture stride. Loading fills the
 * mesh in place, so after a failure it may be partly filled; the mesh's own load function avoids
 * this by loading into a separate object and moving the result over.
 */
#include "core/mesh/files/trimesh_file.h"

#include "core/mesh/mesh_internals.h"
#include "core/scene/platform/messages.h"

namespace {

constexpr std::array magic = {'z', 'e', 'v', 'T'};
constexpr uint8_t chunked_version = 2;

struct Preamble {
    std::array<char, 4> magic;
    uint8_t is_reversed;
    uint8_t version;

    /// In the fixed layout only.
    uint8_t has_normals;
    uint8_t has_motion;
};

struct ChunkedHeader {
    int32_t vertex_count, triangle_count;
    zevBoxf bounds;
};

struct FixedHeader {
    int32_t zero;
    zevBoxf bounds;
    int32_t vertex_count, triangle_count, uv_pairs_per_vertex;
};

// The reader and writer handle these structs as raw bytes, so a change in size or padding would
// shift all that follows in the file.
static_assert(sizeof(Preamble) == 8 && sizeof(ChunkedHeader) == 32 && sizeof(FixedHeader) == 40);

// The numbers are stored in files and are separate from those of points files: 2 means triangles
// here but normals there.
enum class Tag : int32_t {
    Vertices = 1,
    Triangles = 2,
    Normals = 3,
    TextureCoordinates = 4,
    MotionVectors = 5,
    Colors = 6,
    ByteMaterials = 7,
    MaterialNames = 8,
    SmoothingGroups = 10,
    TextureIndices = 11,
    NormalIndices = 12,
    Materials = 13,
};

void set_byte_materials(zevTrimesh& mesh, std::span<const uint8_t> slots)
{
    // The copy below does not grow its target, so the room must be made first. Empty slots leave
    // the mesh without materials.
    mesh.triangle_mat.resize(slots.size());
    std::ranges::copy(slots, mesh.triangle_mat.edit().begin());
}

/// Reads what follows the preamble.
class MeshReader {
public:
    MeshReader(zevBinary_reader& reader, const char* path, zevTrimesh& mesh) : reader_(reader), path_(path), mesh_(mesh)
    {
    }

    // The blocks carry no tags, so each one is found only by reading those before it in full, in
    // this order. Vertices, triangles and materials must be complete; a short read of the later
    // blocks only warns.
    zevLoad_result read_fixed_layout(const Preamble& preamble)
    {
        FixedHeader header;
        if (const zevLoad_result result = read_header(header); result != zevLoad_result::Loaded)
            return result;
        if (header.zero != 0)
            zev_warning("Expected zero component in zevT files\n");
        if (header.uv_pairs_per_vertex > 1)
            zev_warning("Number of texture pairs beyond 1 is not supported anymore\n");
        zev_note("Reading \"%s\" with %d vertices and %d triangles\n", path_, vertex_count_, triangle_count_);

        zev_vnote("Reading %d vertices\n", vertex_count_);
        if (!read_required(mesh_.vertices, vertex_count_, "vertices"))
            return zevLoad_result::Refused;
        zev_vnote("Reading %d triangles\n", triangle_count_);
        if (!read_required(mesh_.triangles, triangle_count_, "triangles"))
            return zevLoad_result::Refused;
        zev_vnote("Reading materials\n");
        zevMesh_array<uint8_t> slots;
        if (!read_required(slots, triangle_count_, "materials"))
            return zevLoad_result::Damaged;
        set_byte_materials(mesh_, slots);

        if (header.uv_pairs_per_vertex > 0)
            read_fixed_texture_coordinates(header.uv_pairs_per_vertex);
        if (preamble.has_normals) {
            zev_vnote("Reading %d vertex normals\n", vertex_count_);
            read_optional(mesh_.vnormals, vertex_count_, "normals");
        }
        // Only the lowest bit counts: a value of 3 reads motion vectors, a value of 2 does not.
        if (preamble.has_motion & 1) {
            zev_vnote("Reading %d motion vectors\n", vertex_count_);
            read_optional(mesh_.mvec, vertex_count_, "motion vectors");
        }
        return finish();
    }

    zevLoad_result read_chunks()
    {
        ChunkedHeader header;
        if (const zevLoad_result result = read_header(header); result != zevLoad_result::Loaded)
            return result;
        std::optional<Tag> cut_chunk;
        while (!reader_.at_end()) {
            // Zeroed because the tag is used below even if the head cannot be read. A tag of 0
            // matches no enumerator, so such a cut leads to a warning but drops no array by its
            // tag.
            zevChunk_head head{};
            switch (reader_.read(head) ? read_chunk(head) : zevChunk_status::Truncated) {
            case zevChunk_status::Read:
                break;
            case zevChunk_status::Truncated:
                cut_chunk = Tag(head.tag);
                break;
            case zevChunk_status::UnknownTag:
                zev_warning("Unknown TAG '%d' !?!\n", head.tag);
                return zevLoad_result::Damaged;
            case zevChunk_status::Malformed:
                return damaged("a chunk does not hold what it must");
            }
        }
        // Must come before finish, which derives the stride from the texture coordinates that are
        // left.
        drop_incomplete_attributes(cut_chunk);
        return finish();
    }

private:
    // Works for both layouts because their headers name the two counts alike. Later code relies on
    // the counts being positive: it divides by the vertex count.
    template <class Header>
    zevLoad_result read_header(Header& header)
    {
        if (!reader_.read(header)) {
            zev_warning("Failed reading header data from \"%s\"\n", path_);
            return zevLoad_result::NoHeader;
        }
        vertex_count_ = header.vertex_count;
        triangle_count_ = header.triangle_count;
        return vertex_count_ > 0 && triangle_count_ > 0 ? zevLoad_result::Loaded : damaged("a count is not positive");
    }

    template <class T>
    bool read_required(zevMesh_array<T>& array, uint64_t count, const char* what)
    {
        const bool is_complete = reader_.read_array(array, count);
        if (!is_complete)
            zev_error("\"%s\" is truncated (reading %s)\n", path_, what);
        return is_complete;
    }

    template <class T>
    void read_optional(zevMesh_array<T>& array, uint64_t count, const char* what)
    {
        if (!reader_.read_array(array, count))
            zev_warning("\"%s\" is truncated (reading %s)\n", path_, what);
    }

    void read_fixed_texture_coordinates(int pairs)
    {
        if (pairs == 1)
            zev_vnote("Reading textures\n");
        else
            zev_warning("File has %d texture pairs. This is no longer supported (only using first)\n", pairs);
        // Keeps the first pair of each vertex. With 3 pairs and 4 vertices the stride is 6, so 24
        // floats are read, the pairs at 0, 6, 12 and 18 are taken, and uv_tex ends up with 8
        // floats.
        zevMesh_array<float> all;
        // Widened before multiplying, so that a large pair count does not overflow an int.
        const size_t stride = 2 * size_t(pairs);
        read_optional(all, stride * vertex_count_, "textures");
        for (size_t first = 0; first < all.size(); first += stride)
            mesh_.uv_tex.append({&all[first], 2});
    }

    zevChunk_status read_chunk(const zevChunk_head& head)
    {
        // A negative size would become a huge count in the unsigned divisions by sizeof below.
        if (head.byte_count < 0)
            return zevChunk_status::Malformed;
        const auto read = [&](auto& array, size_t count) {
            return reader_.read_array(array, count) ? zevChunk_status::Read : zevChunk_status::Truncated;
        };
        switch (Tag(head.tag)) {
        case Tag::Vertices:
            return read(mesh_.vertices, vertex_count_);
        case Tag::Triangles:
            return read(mesh_.triangles, triangle_count_);
        case Tag::Normals:
            // Sized by the chunk and not by the vertex count, because indexed normals may be more
            // or fewer than the vertices. drop_incomplete_attributes checks the number once all
            // chunks are in.
            return read(mesh_.vnormals, head.byte_count / sizeof(zevVectorf));
        case Tag::TextureCoordinates:
            // uv_tex holds single floats, so the number of whole pairs is doubled: 800 bytes are
            // 100 pairs of 8 bytes, hence 200 floats.
            return read(mesh_.uv_tex, head.byte_count / sizeof(zevVector2f) * 2);
        case Tag::MotionVectors:
            return read(mesh_.mvec, vertex_count_);
        case Tag::Colors:
            return read(mesh_.vcolors, vertex_count_);
        case Tag::SmoothingGroups:
            return read(mesh_.triangle_smoothing_group, triangle_count_);
        case Tag::TextureIndices:
            return read(mesh_.uv_idx, triangle_count_);
        case Tag::NormalIndices:
            return read(mesh_.normal_idx, triangle_count_);
        case Tag::Materials:
            return zev_read_padded_chunk(reader_, head, mesh_.triangle_mat, triangle_count_);
        case Tag::MaterialNames:
            return zev_read_name_table(reader_, head, mesh_.material_names);
        case Tag::ByteMaterials: {
            zevMesh_array<uint8_t> slots;
            const zevChunk_status status = zev_read_padded_chunk(reader_, head, slots, triangle_count_);
            // Done whatever the status, so the mesh gets exactly what the slots hold after the
            // read.
            set_byte_materials(mesh_, slots);
            return status;
        }
        }
        return zevChunk_status::UnknownTag;
    }

    /// Indices are of no use without their values, nor are values whose indices are lost. A file that ends between
    /// two chunks shows that only by such arrays.
    void drop_incomplete_attributes(std::optional<Tag> cut_chunk)
    {
        const size_t vertices = vertex_count_;
        // Without indices there must be no normals or one for each vertex. With indices some
        // normals must exist; whether the indices are in range is not looked at here.
        const bool normals_fit = mesh_.normal_idx.empty() ? mesh_.vnormals.empty() || mesh_.vnormals.size() == vertices
                                                          : !mesh_.vnormals.empty();
        // Without indices each vertex has the same number of whole pairs. For 100 vertices, 0, 200
        // or 400 floats fit and 300 do not.
        const bool uvs_fit = mesh_.uv_idx.empty() ? mesh_.uv_tex.size() % (2 * vertices) == 0 : !mesh_.uv_tex.empty();
        if (cut_chunk || !normals_fit || !uvs_fit)
            zev_warning("\"%s\" is truncated!?!\n", path_);
        // The tag is needed besides the fit: if the index chunk was cut and there happen to be as
        // many normals as vertices, they would pass as one per vertex and be assigned wrongly.
        if (!normals_fit || cut_chunk == Tag::NormalIndices)
            mesh_.drop_normals();
        if (!uvs_fit || cut_chunk == Tag::TextureIndices) {
            mesh_.uv_tex.clear();
            mesh_.uv_idx.clear();
        }
    }

    zevLoad_result finish()
    {
        // Matters for the chunked layout, where a file without one of these chunks gets this far.
        // The fixed layout has already returned by then.
        if (mesh_.vertices.empty() || mesh_.triangles.empty())
            return damaged("its vertices or triangles are missing");
        // The stride is not stored. Without indices, 400 floats for 100 vertices give 4; with
        // indices the file holds plain pairs, so it is 2.
        if (!mesh_.uv_tex.empty())
            mesh_.uv_stride = mesh_.uv_idx.empty() ? int(mesh_.uv_tex.size() / vertex_count_) : 2;
        // Null means that no defect was found.
        const char* defect = mesh_.find_defect();
        return defect ? damaged(defect) : zevLoad_result::Loaded;
    }

    zevLoad_result damaged(const char* reason) const
    {
        zev_warning("\"%s\" is damaged: %s\n", path_, reason);
        return zevLoad_result::Damaged;
    }

    // The reader and the mesh are borrowed, so both must outlive this object.
    zevBinary_reader& reader_;
    const char* path_;
    zevTrimesh& mesh_;
    int vertex_count_ = 0, triangle_count_ = 0;
};

/// In a file, indexed texture coordinates are plain pairs.
zevMesh_array<float> stored_texture_coordinates(const zevTrimesh& mesh)
{
    // Unindexed coordinates can keep a wider stride, since loading derives it from the array size.
    // Indexed ones are always loaded with a stride of 2, so a wider array is cut down to the first
    // pair of each entry: 10 entries of 4 floats become 20 floats.
    if (mesh.uv_idx.empty() || mesh.uv_stride == 2)
        return mesh.uv_tex.view();
    zevMesh_array<float> pairs;
    for (int entry = 0; entry < mesh.number_of_uv_entries(); ++entry)
        pairs.append(std::array{mesh.uv(entry).x, mesh.uv(entry).y});
    return pairs;
}

} // namespace

zevLoad_result zevTrimesh_file::load(const char* path)
{
    mesh = {};
    zevFile file(zev_fopen(path, "rb"));
    if (!file) {
        zev_warning("Failed opening \"%s\" for reading!\n", path);
        return zevLoad_result::Refused;
    }
    zevBinary_reader reader(std::move(file));
    Preamble preamble;
    if (!reader.read(preamble)) {
        zev_warning("Failed reading header from \"%s\"\n", path);
        return zevLoad_result::NoHeader;
    }
    if (preamble.magic != magic) {
        zev_warning("\"%s\" is not a zevT triangle mesh file\n", path);
        return zevLoad_result::Refused;
    }
    if (preamble.version > chunked_version) {
        zev_warning("\"%s\" has the unknown version %d\n", path, preamble.version);
        return zevLoad_result::Refused;
    }
    if (preamble.is_reversed) {
        zev_note("Byte-swapping triangle data in \"%s\"\n", path);
        // The preamble consists of single bytes and reads the same in either order. The switch
        // must be made before the counts in the next header are read.
        reader.reverse_byte_order();
    }
    MeshReader body(reader, path, mesh);
    return preamble.version == chunked_version ? body.read_chunks() : body.read_fixed_layout(preamble);
}

bool zevTrimesh_file::save(const char* path) const
{
    if (mesh.vertices.empty() || mesh.triangles.empty()) {
        zev_warning(mesh.vertices.empty() ? "Cannot write zevT triangle mesh without vertices\n"
                                          : "Cannot write zevT triangle mesh without triangles\n");
        return false;
    }
    zevSafe_file file(path);
    if (!file) {
        zev_warning("Failed opening \"%s\" for writing!\n", path);
        return false;
    }
    // The fields left out are zero, so the file is marked as not reversed. The flags for normals
    // and motion stay unset because chunks announce themselves by their tags.
    const Preamble preamble{.magic = magic, .version = chunked_version};
    const ChunkedHeader header{mesh.number_of_vertices(), mesh.number_of_triangles(), mesh.bounds()};
    if (!file.write(&preamble, sizeof preamble) || !file.write(&header, sizeof header)) {
        zev_warning("Failed writing header to \"%s\"\n", path);
        return false;
    }

    zevChunk_writer chunks(file);
    chunks.write_tag(Tag::Vertices, mesh.vertices);
    chunks.write_tag(Tag::Triangles, mesh.triangles);
    chunks.write_tag(Tag::Materials, mesh.triangle_mat);
    chunks.write_tag(Tag::Normals, mesh.vnormals);
    chunks.write_tag(Tag::Colors, mesh.vcolors);
    chunks.write_tag(Tag::TextureCoordinates, stored_texture_coordinates(mesh));
    chunks.write_tag(Tag::TextureIndices, mesh.uv_idx);
    chunks.write_tag(Tag::NormalIndices, mesh.normal_idx);
    chunks.write_tag(Tag::MotionVectors, mesh.mvec);
    chunks.write_tag(Tag::SmoothingGroups, mesh.triangle_smoothing_group);
    // Too many names do not stop the save: the mesh is written without them, after a warning.
    if (mesh.material_names.size() <= zevMATERIAL_NAME_SLOTS)
        chunks.write_tag(Tag::MaterialNames, zev_pack_name_table(mesh.material_names));
    else
        zev_warning("Cannot save %d material names (max is 256)\n", int(mesh.material_names.size()));

    // The file is committed only if each chunk was written; both failing branches fall through to
    // the return of false.
    if (const auto& failure = chunks.failure())
        zev_warning("Failed writing %d bytes of data (tag %d)\n", failure->byte_count, failure->tag);
    else if (!file.commit())
        zev_warning("Failed writing tag data\n");
    else
        return true;
    return false;
}

bool zevTrimesh::load_zev(const char* path)
{
    zev_note("Reading zevT triangle-mesh \"%s\"\n", path);
    // Loading into a separate object leaves this mesh untouched if the file turns out to be
    // unusable.
    zevTrimesh_file file;
    if (file.load(path) != zevLoad_result::Loaded) {
        zev_warning("Failed loading \"%s\"\n", path);
        return false;
    }
    *this = std::move(file.mesh);
    return true;
}

bool zevTrimesh::save_zev(const char* path) const
{
    zev_note("Writing zevT name \"%s\"\n", path);
    // save belongs to the file type, so a view of this mesh is wrapped in one for the call.
    return zevTrimesh_file{view()}.save(path);
}
