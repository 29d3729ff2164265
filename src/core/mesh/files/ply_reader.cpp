/*
 * Reads a PLY file, as text or binary in either byte order, into a triangle mesh. `load_ply`
 * brings the whole file into memory, and `PlyReader` consumes it from the front through the view
 * `rest_`. The header becomes a list of elements with their properties, and this list then drives
 * the decoding of the records, in the order of the file. Values pass through as doubles, sorted by
 * the role that their property plays. The target mesh is replaced only when everything has
 * succeeded.
 */
#include "core/mesh/files/chunk_file.h"
#include "core/mesh/trimesh.h"
#include "core/scene/platform/messages.h"

#include <cstring>

namespace {

/// Prints why a file is refused, and returns false.
ZEV_PRINTF(1) bool refuse(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
    return false;
}

constexpr std::string_view white_space = " \t\r\n";

std::string_view take_word(std::string_view& text)
{
    // With nothing but white space left, the minimum removes all of it and the word is empty,
    // which callers treat as missing.
    text.remove_prefix(std::min(text.find_first_not_of(white_space), text.size()));
    const std::string_view word = text.substr(0, text.find_first_of(white_space));
    text.remove_prefix(word.size());
    return word;
}

std::string_view take_line(std::string_view& text)
{
    const std::string_view line = text.substr(0, text.find('\n'));
    // Removes the line feed as well, if there is one. A carriage return stays in the line, where
    // `take_word` counts it as white space.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

struct NumberType {
    std::string_view name, sized_name;
    size_t size;
    double (*decode)(const std::byte* bytes);

    /// What a colour channel of this type is multiplied by.
    double color_scale;
};

template <class T>
constexpr NumberType number_type(std::string_view name, std::string_view sized_name)
{
    const auto decode = [](const std::byte* bytes) {
        T value;
        // Copied rather than cast, because a value may lie at any address. The bytes must already
        // be in the order of the machine.
        std::memcpy(&value, bytes, sizeof value);
        return double(value);
    };
    // Floating-point channels are taken as they are, two-byte ones are divided by 65536 and other
    // integers by 256. An unsigned byte of 128 thus gives 0.5, and 255 gives 0.99609375.
    return {name, sized_name, sizeof(T), decode, std::is_floating_point_v<T> ? 1 : sizeof(T) == 2 ? 0x1p-16 : 0x1p-8};
}

constexpr NumberType number_types[] = {
    number_type<int8_t>("char", "int8"),    number_type<uint8_t>("uchar", "uint8"),
    number_type<int16_t>("short", "int16"), number_type<uint16_t>("ushort", "uint16"),
    number_type<int32_t>("int", "int32"),   number_type<uint32_t>("uint", "uint32"),
    number_type<float>("float", "float32"), number_type<double>("double", "float64"),
};

// Accepts either spelling of a type, and returns null for an unknown one. The pointer stays valid
// because the table is static.
const NumberType* find_number_type(std::string_view name)
{
    for (const NumberType& type : number_types)
        if (name == type.name || name == type.sized_name)
            return &type;
    return nullptr;
}

/// What a property means to a mesh.
enum Role { X, Y, Z, Red, Green, Blue, Corners, Other, RoleCount };

Role role_of(std::string_view name)
{
    constexpr std::pair<std::string_view, Role> roles[] = {
        {"x", X},
        {"y", Y},
        {"z", Z},
        {"red", Red},
        {"green", Green},
        {"blue", Blue},
        {"diffuse_red", Red},
        {"diffuse_green", Green},
        {"diffuse_blue", Blue},
        {"vertex_indices", Corners},
        {"vertex_index", Corners},
    };
    // Names without a meaning here become `Other`; their values must still be read to reach what
    // follows them.
    const auto found = std::ranges::find(roles, name, &std::pair<std::string_view, Role>::first);
    return found == std::end(roles) ? Other : found->second;
}

struct Property {
    // For a list, the type of its members.
    const NumberType* type;

    /// Null unless the property is a list.
    const NumberType* count_type;
    Role role;
};

struct Element {
    std::string name;
    int count;
    // In the order of the header, which is also the order of the values in each record.
    std::vector<Property> properties;

    bool has(Role role) const { return std::ranges::count(properties, role, &Property::role) > 0; }
};

/// The values of one vertex, face or other thing.
struct Record {
    // Indexed by `Role`. Properties with the role `Other` overwrite one another in a single place.
    std::array<double, RoleCount> values{};
    // The count that the file gives, which may exceed the three corners that are kept.
    size_t corner_count = 0;
    std::array<double, 3> corners{};
};

class PlyReader {
public:
    // The bytes are not copied and must outlive the reader.
    explicit PlyReader(std::string_view bytes) : rest_(bytes) {}

    // May leave the mesh partly filled when it returns false, so the caller must then discard it.
    bool read(zevTrimesh& mesh)
    {
        if (!read_header())
            return false;
        if (format_ == Format::BigEndian)
            zev_note("ply: byte-swapping data\n");
        for (const Element& element : elements_)
            if (!read_element(element, mesh))
                return false;
        if (mesh.vertices.empty())
            return refuse("ply: the file has no vertices\n");
        // A null pointer means that the mesh passed.
        const char* defect = mesh.find_defect();
        return !defect || refuse("ply: %s\n", defect);
    }

private:
    enum class Format { Text, LittleEndian, BigEndian };

    // Lines with other keywords, comments among them, are passed over. Once `end_header` is taken,
    // `rest_` starts at the first byte of the data.
    bool read_header()
    {
        while (!rest_.empty()) {
            const std::string_view line = take_line(rest_);
            std::string_view words = line;
            const std::string_view keyword = take_word(words);
            if (keyword == "end_header")
                return true;
            if ((keyword == "format" && !set_format(take_word(words))) ||
                (keyword == "element" && !add_element(words)) || (keyword == "property" && !add_property(words)))
                return refuse("ply: cannot understand \"%.64s\"\n", std::string(line).c_str());
        }
        return refuse("No end_header found!\n");
    }

    bool set_format(std::string_view name)
    {
        if (name == "binary_little_endian")
            format_ = Format::LittleEndian;
        else if (name == "binary_big_endian")
            format_ = Format::BigEndian;
        // `format_` starts as `Text`, so an unknown name leaves it there and is told apart from
        // "ascii" by the comparison.
        return format_ != Format::Text || name == "ascii";
    }

    bool add_element(std::string_view words)
    {
        const std::string_view name = take_word(words);
        // A missing or unreadable count becomes -1, which makes the result false and the header
        // refused.
        const int count = zev_take_number<int>(words).value_or(-1);
        elements_.push_back({std::string(name), count});
        if (name == "vertex")
            zev_info("ply: number of vertices %d\n", count);
        else if (name == "face")
            zev_info("ply: number of faces %d\n", count);
        return count >= 0;
    }

    bool add_property(std::string_view words)
    {
        const std::string_view first = take_word(words);
        const bool is_list = first == "list";
        // A list names two types, first that of its count and then that of its members. In "list
        // uchar int vertex_indices" the count is a uchar and each index an int, so the words must
        // be taken in this order.
        const NumberType* count_type = is_list ? find_number_type(take_word(words)) : nullptr;
        const NumberType* type = find_number_type(is_list ? take_word(words) : first);
        const std::string_view name = take_word(words);
        if (elements_.empty() || !type || (is_list && !count_type))
            return false;

        const Role role = role_of(name);
        // Corners must be a list and every other role a single value. A property of the wrong
        // kind, such as a list named "x", is read but has no meaning.
        elements_.back().properties.push_back({type, count_type, is_list == (role == Corners) ? role : Other});
        if (name == "confidence")
            zev_info("ply: has confidence\n");
        else if (name == "diffuse_red")
            zev_info("ply: has vertex colors\n");
        else if (name == "red")
            zev_info("ply: has vertex color r,g,b\n");
        return true;
    }

    bool read_element(const Element& element, zevTrimesh& mesh)
    {
        const bool is_vertex = element.name == "vertex", is_face = element.name == "face";
        const bool is_complete = is_vertex ? element.has(X) && element.has(Y) && element.has(Z) : element.has(Corners);
        // An element without records may lack properties, since nothing will be read from it.
        if (element.count > 0 && (is_vertex || is_face) && !is_complete)
            return refuse("ply: a %s lacks its %s\n", element.name.c_str(),
                          is_vertex ? "coordinates" : "vertex indices");
        if (element.properties.empty())
            return true;

        // Colours count only if all three channels are there. The answer holds for the whole
        // element, so each of its vertices gets a colour or none does.
        const bool has_colors = element.has(Red) && element.has(Green) && element.has(Blue);
        for (int number = 0; number < element.count; ++number) {
            Record record;
            // Records of other elements are read too and then dropped, because only decoding them
            // shows where the next element starts.
            if (!read_record(element, record))
                return report_truncation(element.name, number);
            if (is_vertex)
                add_vertex(record, has_colors, mesh);
            else if (is_face && !add_face(record, number, mesh))
                return false;
        }
        return true;
    }

    // False in both cases; only the way the message is printed differs.
    bool report_truncation(const std::string& element, int number) const
    {
        if (element != "face" || format_ == Format::Text)
            return refuse("File is truncated - reading %s %d\n", element.c_str(), number);
        zev_warning("ply: File is truncated - reading face %d\n", number);
        return false;
    }

    static void add_vertex(const Record& record, bool has_colors, zevTrimesh& mesh)
    {
        const auto value = [&](Role role) { return float(record.values[role]); };
        mesh.vertices.push_back({value(X), value(Y), value(Z)});
        if (has_colors)
            mesh.vcolors.push_back({value(Red), value(Green), value(Blue)});
    }

    bool add_face(const Record& record, int number, zevTrimesh& mesh) const
    {
        const auto index = [&](int corner) {
            const double value = record.corners[corner];
            // The range is checked before the conversion, which is undefined for a double that
            // does not fit. Whatever fails, including a value that is not a number, becomes -1.
            return value >= 0 && value <= INT32_MAX ? int32_t(value) : -1;
        };
        const int count = int(record.corner_count);
        if (count == 3) {
            mesh.triangles.push_back({index(0), index(1), index(2)});
            return true;
        }
        // Text and binary files alike keep the triangles around a face that they cannot take.
        zev_warning("ply: face %d has %x vertices - not supported (skipped)\n", number, count);
        zev_warning("ply: <%d , %d, %d, %d >\n", count, index(0), index(1), index(2));
        return true;
    }

    bool read_record(const Element& element, Record& record)
    {
        // A record of a text file is a line, of which the rest is ignored.
        std::string_view line;
        // Skips blank lines until one has content or the file ends. At the end `line` stays blank,
        // and taking the first value fails.
        while (format_ == Format::Text && !rest_.empty() && line.find_first_not_of(white_space) == line.npos)
            line = take_line(rest_);
        // The same code below consumes either this one line or the remaining bytes of the file.
        std::string_view& source = format_ == Format::Text ? line : rest_;

        for (const Property& property : element.properties) {
            // For a list this takes the count, and `read_list` then takes the members.
            const std::optional<double> value =
                take(source, property.count_type ? *property.count_type : *property.type);
            if (!value || (property.count_type && !read_list(source, property, *value, record)))
                return false;
            // Relies on `Red`, `Green` and `Blue` being neighbours in `Role`.
            const bool is_color = property.role >= Red && property.role <= Blue;
            record.values[property.role] = *value * (is_color ? property.type->color_scale : 1);
        }
        return true;
    }

    bool read_list(std::string_view& source, const Property& property, double count, Record& record) const
    {
        // Each member takes at least one byte, so a count above the bytes left cannot be right,
        // and refusing it bounds the loop. The negation also refuses a count that is not a number.
        if (!(count >= 0 && count <= source.size()))
            return false;
        for (size_t i = 0; i < size_t(count); ++i) {
            const std::optional<double> value = take(source, *property.type);
            if (!value)
                return false;
            // Members beyond the third are taken off the source but not stored, so the next
            // property starts at the right place.
            if (property.role == Corners && i < record.corners.size())
                record.corners[i] = *value;
        }
        if (property.role == Corners)
            record.corner_count = size_t(count);
        return true;
    }

    std::optional<double> take(std::string_view& source, const NumberType& type) const
    {
        if (format_ == Format::Text)
            return zev_take_number<double>(source);
        if (source.size() < type.size)
            return std::nullopt;
        // As large as the largest of the number types.
        std::array<std::byte, sizeof(double)> bytes;
        std::memcpy(bytes.data(), source.data(), type.size);
        source.remove_prefix(type.size);
        // Only the bytes of this value are reversed, as one word; the rest of the array is not
        // set.
        if (format_ == Format::BigEndian)
            zev_reverse_words(std::span(bytes).first(type.size), type.size);
        return type.decode(bytes.data());
    }

    std::string_view rest_;
    // Also holds for a header without a format line.
    Format format_ = Format::Text;
    std::vector<Element> elements_;
};

} // namespace

bool zevTrimesh::load_ply(const char* path)
{
    zevFile file(zev_fopen_path(path, "rb"));
    if (!file)
        return false;
    zevBinary_reader reader(std::move(file));
    zevMesh_array<char> bytes;
    zevTrimesh mesh;
    // The whole file is read in one piece. For something other than a regular file `remaining` is
    // 0, so the header is found missing and the load fails.
    if (!reader.read_array(bytes, reader.remaining()) || !PlyReader({bytes.data(), bytes.size()}).read(mesh))
        return false;
    zev_info("ply: got %d vertices and %d triangles\n", mesh.number_of_vertices(), mesh.number_of_triangles());
    *this = std::move(mesh);
    return true;
}
