/*
 * Turns scene calls into packets and writes them to a socket. A call fills a Packet that ends in
 * deliver(), which settles what happens in a silent block, without a socket and after a failed
 * write. connect() opens the socket and exchanges handshakes before scene packets can go out.
 * open() and leave() keep a stack of blocks, whose top decides whether packets are sent and which
 * matrix returns when the block ends.
 */
#include "core/scenelang/link/scene_link.h"

#include "core/scene/platform/flags.h"
#include "core/scenelang/scene_language.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr int connect_timeout_ms = 5000;
constexpr int pause_between_tries_ms = 1000;

/// Keeps a packet's length within 32 bits.
constexpr size_t largest_value = 0x7ffff000;

/// A receiver that names no version is of the first one that had a link.
constexpr uint32_t oldest_peer_version = 4 << 24;

// Reads the handle as the zero-terminated type name that begin_shader() stored, so no other kind
// of handle may come here.
const char* type_of_shader(zevShader_handle shader)
{
    return shader ? reinterpret_cast<const char*>(shader) : "";
}

// Values of these types are sent as the bytes they have in memory; arrays are judged by their
// element type.
bool travels_as_it_is(zevType type)
{
    return type == zevCOLOR || type == zevFLOAT || type == zevVECTOR || type == zevINT || type == zevBOOLEAN ||
           type == zevMATRIX;
}

} // namespace

class zevScene_link::Packet {
public:
    explicit Packet(zevLink_packet kind) : kind(kind), bytes_(sizeof(zevLink_header), '\0') {}

    // Copies the value's bytes as they are, which matches the little-endian protocol only on a
    // little-endian machine.
    template <class T>
    Packet& add(const T& value)
    {
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }

    Packet& add_text(const char* text)
    {
        bytes_.append(text ? text : "").push_back('\0');
        return *this;
    }

    /// The value starts at a multiple of 4, and the length counts four bytes of padding wherever they fall.
    void add_aligned(std::string_view value)
    {
        // Aligning uses at most three of the four extra bytes, so the last resize never cuts the
        // value. With 15 bytes held and a value of 12 the total is 31: the value takes 16 to 27
        // and 3 zeros follow.
        const size_t size = bytes_.size() + value.size() + 4;
        bytes_.reserve(size);
        bytes_.resize((bytes_.size() + 3) / 4 * 4);
        bytes_.append(value).resize(size);
    }

    Packet& fill_up()
    {
        bytes_.resize(std::max(bytes_.size(), zevLINK_SMALLEST_PACKET));
        return *this;
    }

    /// Completes the header and returns all bytes.
    std::string_view seal()
    {
        // The length is taken before filling up, so it leaves out the zeros added below. A second
        // call would count them.
        const zevLink_header header{kind, int32_t(bytes_.size() - sizeof header)};
        std::memcpy(bytes_.data(), &header, sizeof header);
        return fill_up().bytes_;
    }

    int size() const { return int(bytes_.size()); }

    const zevLink_packet kind;

private:
    std::string bytes_;
};

std::unique_ptr<zevScene_api> zev_make_scene_link()
{
    return std::make_unique<zevScene_link>();
}

// Makes one attempt more than a positive tries, with pauses between: 2 allows three attempts. An
// earlier socket and the version learned through it are dropped first.
bool zevScene_link::connect(const char* host, int port, int tries)
{
    peer_version_.reset();
    socket_ = std::make_unique<zevSocket>();
    for (; !socket_->bind_to(host ? host : "127.0.0.1", port, tries > 0, connect_timeout_ms); --tries) {
        if (tries <= 0) {
            socket_.reset();
            return good_ = false;
        }
        zev_sleep(pause_between_tries_ms);
    }
    return good_ = shake_hands();
}

bool zevScene_link::shake_hands()
{
    zevLink_handshake handshake{{}, zevLINK_VERSION, handshake_id_};
    std::ranges::copy(zevLINK_REQUEST_IDENTIFIER, handshake.identifier);
    if (!send(Packet(Handshake).add(handshake))) {
        zev_warning("Failed sending initialization code\n");
        return false;
    }

    char reply[zevLINK_SMALLEST_PACKET];
    if (socket_->read_n(reply, sizeof reply) != sizeof reply) {
        zev_warning("Failed reading %zu bytes\n", sizeof reply);
        zev_warning("Failed receiving initialization code\n");
        return false;
    }

    std::memcpy(&handshake, reply + sizeof(zevLink_header), sizeof handshake);
    // An equal or lower link version is accepted. connect() has emptied peer_version_, so it holds
    // a value at the end only if both checks passed.
    if (!std::ranges::equal(handshake.identifier, zevLINK_REPLY_IDENTIFIER))
        zev_warning("Wrong identifier\n");
    else if (handshake.link_version > zevLINK_VERSION)
        zev_warning("Incompatible link version\n");
    else
        peer_version_ = handshake.value != 0 ? handshake.value : oldest_peer_version;
    return peer_version_.has_value();
}

bool zevScene_link::disconnect()
{
    return std::exchange(socket_, nullptr) != nullptr;
}

// Splits the version into 8, 12 and 12 bits: 0x07003005 gives 7, 3 and 5.
bool zevScene_link::link_version(int* major, int* minor, int* patch)
{
    if (!peer_version_)
        return false;
    *major = int(*peer_version_ >> 24);
    *minor = int(*peer_version_ >> 12 & 0xfff);
    *patch = int(*peer_version_ & 0xfff);
    return true;
}

/// False only when writing failed, which the caller reports.
bool zevScene_link::deliver(Packet& packet)
{
    if (!blocks_.empty() && blocks_.back().silent)
        return true;
    // A missing socket is noted in good_ but does not count as a write failure, so callers print
    // no message for each lost packet.
    if (!socket_) {
        good_ = false;
        return true;
    }
    const std::string_view bytes = packet.seal();
    const bool written = socket_->write_n(bytes.data(), int(bytes.size())) > 0;
    good_ = good_ && written;
    return written;
}

bool zevScene_link::send(Packet packet)
{
    if (deliver(packet))
        return true;
    zev_warning("Failed writing %d bytes (id = %d)\n", packet.size(), int(packet.kind));
    return false;
}

void zevScene_link::send_text(zevLink_packet kind, const char* text)
{
    send(Packet(kind).add_text(text));
}

void zevScene_link::send_value(zevLink_packet kind, const char* name, zevType type, const void* value)
{
    const auto* bytes = static_cast<const char*>(value);
    // A string's value is its characters themselves, a shader's a pointer to its handle. The
    // strings joined below live until the call returns, so a view of them is enough.
    const auto send_bytes = [&](std::string_view data) { send_parameter(Packet(kind).add(type), name, type, data); };

    if (zev_is_array(type))
        send_array(kind, name, type, *static_cast<const zevArray<const char>*>(value));
    else if (travels_as_it_is(type))
        send_bytes({bytes, size_t(zev_type_layout(type).size)});
    else if (type == zevSTRING)
        send_bytes(bytes + std::string(3, '\0'));
    else if (type == zevSHADER)
        send_bytes(type_of_shader(*static_cast<const zevShader_handle*>(value)) + std::string(1, '\0'));
}

// Only a Parameter with more bytes than largest_value is split; other arrays, empty ones included,
// go as a single packet.
void zevScene_link::send_array(zevLink_packet kind, const char* name, zevType type, const zevArray<const char>& array)
{
    if (!travels_as_it_is(zev_element_type(type)))
        return;
    const int32_t element_size = zev_type_layout(zev_element_type(type)).size;
    std::string_view rest(array.data, array.size() * element_size);
    if (rest.size() <= largest_value || kind != Parameter)
        return send_parameter(Packet(kind).add(type).add(array.count), name, type, rest);

    while (!rest.empty()) {
        // Rounding down keeps elements whole: at 12 bytes each, a chunk holds 178956629 of them.
        // The chunk that empties rest gets the kind that marks the last.
        const auto count = int32_t(std::min(rest.size(), largest_value) / element_size);
        const std::string_view chunk = rest.substr(0, size_t(count) * element_size);
        rest.remove_prefix(chunk.size());
        Packet packet(rest.empty() ? LastArrayChunk : ArrayChunk);
        send_parameter(packet.add(type).add(count).add(element_size).add(array.count), name, type, chunk);
    }
}

/// Completes a packet that holds what comes before the name.
void zevScene_link::send_parameter(Packet packet, const char* name, zevType type, std::string_view value)
{
    // Keeps the length within 32 bits. A chunk of 0x7ffff000 bytes leaves 4031 for the name, and
    // the 64 held back make room for the other fields and the padding.
    if (value.size() + std::strlen(name) > INT32_MAX - zevLINK_SMALLEST_PACKET) {
        good_ = false;
        return zev_critical("Parameter \"%s\" data size too large (%zu MB)\n", name, value.size() >> 20);
    }
    packet.add_text(name).add_aligned(value);
    if (!deliver(packet))
        zev_warning("Failed writing %d bytes (set parameter %d)\n", packet.size(), zev_element_type(type));
}

bool zevScene_link::set_parameter(const char* name, zevType type, const void* value)
{
    send_value(Parameter, name, type, value);
    return true;
}

bool zevScene_link::open(zevLink_packet kind, const char* name)
{
    // The packet goes out before the block is pushed, so the outer block decides whether it is
    // sent. The new block inherits that silence.
    send_text(kind, name);
    blocks_.push_back({!blocks_.empty() && blocks_.back().silent, std::exchange(matrix_, {})});
    return true;
}

bool zevScene_link::open_silently()
{
    blocks_.push_back({true, std::exchange(matrix_, {})});
    return true;
}

void zevScene_link::leave()
{
    if (blocks_.empty())
        return;
    matrix_ = blocks_.back().outer_matrix;
    blocks_.pop_back();
}

void zevScene_link::close(zevLink_packet kind)
{
    send_text(kind);
    leave();
}

void zevScene_link::close_element(zevLink_packet kind)
{
    // The matrix is complete only when the element ends, so it travels just before the end packet.
    // An identity is left out.
    if (Packet packet(Transform); !matrix_.is_identity() && !deliver(packet.add(matrix_).add_text("")))
        zev_warning("Failed writing %d bytes (set matrix))\n", packet.size());
    close(kind);
}

bool zevScene_link::begin_matrix(const char* name)
{
    matrix_name_ = name;
    return open_silently();
}

/// A group travels with one matrix, so those that place it are folded into that.
void zevScene_link::end_matrix()
{
    // leave() brings back the outer matrix, so the defined one is saved first.
    const zevMatrix defined = matrix_;
    leave();
    if (matrix_name_ == group_transform || matrix_name_ == group_local_transform)
        matrix_ = defined * matrix_;
    else
        named_matrices_[matrix_name_] = defined;
}

uint32_t zevScene_link::set_object_flags(uint32_t mask, bool on)
{
    zev_set_bits(object_flags_, mask, on);
    return object_flags_;
}

void zevScene_link::end_geometry()
{
    defining_geometry_ = false;
    close(EndGeometry);
}

bool zevScene_link::begin_light_accel(const char*)
{
    open_silently();
    return false;
}

zevAnimation* zevScene_link::end_animation()
{
    leave();
    return nullptr;
}

bool zevScene_link::begin_material(const char* name, bool placed)
{
    return open(placed ? BeginMaterial : DefineMaterial, name);
}

bool zevScene_link::use_material(const char* name, bool)
{
    send_text(UseMaterial, name);
    return true;
}

void zevScene_link::set_shader(zevShader_type slot, zevShader_handle shader)
{
    // Only a surface shader is sent; these slots are passed over without a message.
    constexpr zevShader_type not_sent[] = {zevSHADER_SHADOW, zevSHADER_VOLUME, zevSHADER_REFLECTION_MAP,
                                           zevSHADER_INIT};
    if (!shader)
        zev_warning("NULL shader assigned to material!\n");
    else if (slot == zevSHADER_SURFACE)
        send_text(SurfaceShader, type_of_shader(shader));
    else if (std::ranges::count(not_sent, slot) == 0)
        zev_warning("Unknown shader type! Assuming surface shader\n");
}

bool zevScene_link::begin_shader(const char* name, const char* type)
{
    // A named shader is opened silently, so its parameters are not sent and current_shader_ keeps
    // its value.
    if (name)
        return open_silently();
    // Elements of a std::set stay in place as it grows, so their characters can serve as handles
    // while this object lives. Equal types share one handle.
    const std::string& kept = *shader_types_.emplace(type).first;
    current_shader_ = reinterpret_cast<zevShader_handle>(const_cast<char*>(kept.c_str()));
    return open(BeginShader, type);
}

void zevScene_link::push_shader()
{
    send_text(PushShader);
    saved_shaders_.push_back(current_shader_);
}

void zevScene_link::pop_shader()
{
    send_text(PopShader);
    if (saved_shaders_.empty())
        return;
    current_shader_ = saved_shaders_.back();
    saved_shaders_.pop_back();
}

bool zevScene_link::sub_shader(const char* name, zevShader_handle shader)
{
    // Filled up before seal(), so here the header's length counts the zeros and is at least 56.
    send(Packet(SubShader).add_text(name).add_text(type_of_shader(shader)).fill_up());
    return true;
}

void zevScene_link::id(uint32_t id)
{
    // Without a socket the number is kept for shake_hands(), which sends it in the handshake's
    // value.
    if (socket_)
        send(Packet(Id).add(id));
    else
        handshake_id_ = id;
}

void zevScene_link::flags(uint32_t flags)
{
    send(Packet(Flags).add(flags));
}
