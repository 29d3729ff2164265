/*
 * Receives a scene from a live-link client over a socket and replays it, packet by packet, as
 * calls on a scene builder. `awaitClient` listens until a connection opens with a handshake, which
 * it only peeks at, so that `receive` can read and answer it. `receive` then alternates between
 * `read_packet` and `Handler::handle` until the stream ends, a packet ends the transfer or `stop`
 * is called. The handler keeps what spans packets: the handshake, the group depth, the last
 * finished shader and an array arriving in chunks. `lock_` guards replacing, closing and
 * interrupting the socket.
 */
#include "desktop/import/link_receiver.h"

#include "core/scene/hierarchy/group.h"
#include "core/scene/platform/memory.h"
#include "core/scene/platform/messages.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <string_view>

namespace {

using enum zevLink_packet;

/// An error for the user, in the language of the interface.
std::string shown(const char* text)
{
    return QCoreApplication::translate("zevLink_receiver", text).toStdString();
}

/// The same with a number in the place of "%1".
std::string shown(const char* text, int number)
{
    return QCoreApplication::translate("zevLink_receiver", text).arg(number).toStdString();
}

constexpr size_t headerSize = sizeof(zevLink_header);
// The part of a payload that arrives in the same read as the header. Shorter packets are padded up
// to the smallest size, so the true length is known from the header alone.
constexpr size_t shortPayload = zevLINK_SMALLEST_PACKET - headerSize;

/// A packet that is longer than this is no scene element but a client gone astray.
constexpr int32_t longestPayload = INT32_MAX - int32_t(zevLINK_SMALLEST_PACKET);

/// Of a wrong identifier, so much is shown.
constexpr int shownIdentifierBytes = 16;

constexpr size_t progressNameBytes = 50;

/// Where a value lies behind a string that starts at `offset`: at the next multiple of 4 behind its end.
size_t alignedBehind(size_t end)
{
    // An end at 7 gives 8, an end at 8 stays 8, and 9 gives 12. Callers count the string's
    // terminating zero into the end.
    return (end + 3) / 4 * 4;
}

// Tells the types whose bytes can be copied straight from the payload. Strings and shaders are
// left out: `singleValue` treats them separately, and arrays of them are refused.
bool travelsAsItIs(zevType type)
{
    return type == zevCOLOR || type == zevFLOAT || type == zevVECTOR || type == zevINT || type == zevBOOLEAN ||
           type == zevMATRIX;
}

/// An array block from `zev_malloc` that is freed unless it was handed on.
class ArrayBlock {
public:
    ArrayBlock() = default;
    // A copy would be a second owner, and the block would be freed twice.
    ArrayBlock(const ArrayBlock&) = delete;
    ArrayBlock& operator=(const ArrayBlock&) = delete;
    ~ArrayBlock() { reset(); }

    bool allocate(size_t bytes)
    {
        reset();
        // At least one byte is requested, so that null can only mean that memory ran out, even for
        // an empty array.
        data_ = static_cast<char*>(zev_malloc(std::max<size_t>(bytes, 1)));
        return data_ != nullptr;
    }
    char* get() const { return data_; }
    // Whoever takes the pointer becomes its owner; `reset` and the destructor then have nothing
    // left to free.
    char* release() { return std::exchange(data_, nullptr); }
    void reset()
    {
        if (data_)
            zev_free(release());
    }

private:
    char* data_ = nullptr;
};

} // namespace

/// Reads the fields of one packet after another and makes the builder's calls. Each refusal is reported once; a
/// refused packet changes nothing.
class zevLink_receiver::Handler {
public:
    // Both references must outlive the handler. `receive` makes a new one for each transfer, so no
    // handshake, group depth or half-received array is carried over to the next client.
    Handler(zevLink_receiver& receiver, zevScene_api& target) : receiver_(receiver), target_(target) {}

    /// False when the transfer must end.
    bool handle(const Packet& packet, std::string& error);
    const std::string& progressText() const { return progressText_; }

private:
    /// The payload's bytes from `offset` on, or nothing when it is shorter than `size`.
    std::optional<std::string_view> bytes(size_t offset, size_t size) const
    {
        // The offset is compared first, so that the subtraction cannot wrap around, and no sum is
        // formed that could overflow. With a payload of 10 bytes, offset 8 and size 4, only 2
        // bytes remain and the result is nothing. The view points into the packet's buffer and is
        // valid only until the next packet is read.
        if (offset > payload_.size() || payload_.size() - offset < size)
            return std::nullopt;
        return std::string_view(payload_.data() + offset, size);
    }

    template <class T>
    std::optional<T> number(size_t offset) const
    {
        const auto field = bytes(offset, sizeof(T));
        if (!field)
            return std::nullopt;
        T value;
        // Copied rather than cast, because the offset need not be aligned for `T`. The bytes are
        // taken in the machine's own order.
        std::memcpy(&value, field->data(), sizeof value);
        return value;
    }

    /// A string that ends inside the payload.
    std::optional<std::string> text(size_t offset) const
    {
        if (offset >= payload_.size())
            return std::nullopt;
        const char* start = payload_.data() + offset;
        // The search stops at the payload's end. If no zero was found by then, the length equals
        // the remaining bytes and the string is rejected. An empty string with its zero is valid
        // and differs from nothing.
        const size_t length = strnlen(start, payload_.size() - offset);
        if (length == payload_.size() - offset)
            return std::nullopt;
        return std::string(start, length);
    }

    // Returns true, because a refused packet is skipped and the transfer goes on; callers pass the
    // result straight up through `handle`.
    bool refuse(const char* what) const
    {
        zev_warning("Refused link packet %d: %s\n", int(kind_), what);
        return true;
    }

    bool named(void (Handler::*call)(const std::string&));
    bool beginObject(const std::string& name, bool object);
    bool value(size_t typeOffset, bool arrayElement);
    bool singleValue(const std::string& name, zevType type, size_t offset, bool arrayElement);
    bool wholeArray(const std::string& name, zevType type, int32_t count, size_t offset);
    bool arrayChunk(bool last);
    bool transform();
    bool animation();
    bool handshake(std::string& error, bool& ended);

    zevLink_receiver& receiver_;
    zevScene_api& target_;
    zevLink_packet kind_{};
    std::span<const char> payload_;
    std::string progressText_ = "Receiving Data";
    bool shookHands_ = false;
    int groupDepth_ = 0; ///< of the groups that are open
    // Fetched from the builder at `EndShader`. Packets carry no shader themselves: sub-shaders,
    // surface shaders and values of shader type all mean this one, which is null until a first
    // shader has ended.
    zevShader_handle currentShader_ = nullptr;

    // A large array that arrives in chunks
    ArrayBlock array_;
    zevType arrayType_ = zevNO_TYPE;
    int32_t arrayElementSize_ = 0;
    // Total and received count elements, not bytes. They are 64 bits wide, so that adding a
    // chunk's count to them cannot overflow.
    int64_t arrayTotal_ = 0;
    // Zero also means that no array is under way, so that the next chunk begins a new one.
    int64_t arrayReceived_ = 0;
};

bool zevLink_receiver::Handler::handle(const Packet& packet, std::string& error)
{
    kind_ = packet.kind;
    payload_ = packet.payload;
    if (kind_ == Handshake) {
        bool ended = false;
        // The return value is not needed here: `ended` alone decides whether the transfer goes on,
        // and `error` may stay empty when it does not.
        handshake(error, ended);
        return !ended;
    }
    // Until a handshake has succeeded, no packet reaches the builder.
    if (!shookHands_) {
        zev_warning("Link packet %d came before the handshake\n", int(kind_));
        error = shown(QT_TRANSLATE_NOOP("zevLink_receiver", "The live link client did not identify itself"));
        return false;
    }

    // Both kinds are closed by the same `EndGroup`, so they share one count. The test comes before
    // the increment: the deepest permitted group is still accepted, and one more ends the whole
    // transfer instead of being skipped.
    if (kind_ == BeginGroup || kind_ == DefineGroup) {
        if (groupDepth_ == zevDEEPEST_GROUP_NESTING) {
            zev_warning("Link packet %d: groups nested deeper than %d levels\n", int(kind_), zevDEEPEST_GROUP_NESTING);
            error = shown(
                QT_TRANSLATE_NOOP("zevLink_receiver", "The live link scene has groups nested deeper than %1 levels"),
                zevDEEPEST_GROUP_NESTING);
            return false;
        }
        ++groupDepth_;
    } else if (kind_ == EndGroup && groupDepth_ > 0) {
        // A surplus `EndGroup` leaves the count at 0, so it cannot make room for deeper nesting
        // later.
        --groupDepth_;
    }

    auto& t = target_;
    // The builder's calls are joined to `true` by a comma, so that each case delivers and
    // continues in one expression. The string from `text(0)` is a temporary that lives until the
    // end of that expression, long enough for the call that gets its pointer.
    switch (kind_) {
    case BeginObject:
    case BeginGroup:
        return text(0) ? beginObject(*text(0), kind_ == BeginObject) : refuse("no name");
    case EndObject:
        return t.end_object(), true;
    case DefineGroup:
        // Goes through the same builder call as `BeginGroup`, but with false as its second
        // argument; `DefineMaterial` and `BeginMaterial` differ in the same way.
        return text(0) ? (t.begin_group(text(0)->c_str(), false), true) : refuse("no name");
    case EndGroup:
        return t.end_group(), true;
    case BeginGeometry:
        return text(0) ? (t.begin_geometry(text(0)->c_str()), true) : refuse("no type");
    case EndGeometry:
        return t.end_geometry(), true;
    case BeginLoad:
        return text(0) ? (t.begin_load(text(0)->c_str()), true) : refuse("no module");
    case EndLoad:
        return t.end_load(), true;
    case BeginCamera: {
        // A camera may go without a name: a missing or empty one becomes null instead of a
        // refusal. The name is kept in a local variable because the builder gets a pointer into
        // it.
        const std::optional<std::string> name = text(0);
        t.begin_camera(name && !name->empty() ? name->c_str() : nullptr);
        return true;
    }
    case EndCamera:
        return t.end_camera(), true;
    case BeginImage:
        return t.begin_image(), true;
    case EndImage:
        return t.end_image(), true;
    case BeginLight:
        return text(0) ? (t.begin_light(text(0)->c_str(), true), true) : refuse("no name");
    case EndLight:
        return t.end_light(), true;
    case BeginOptions:
        return t.begin_options(), true;
    case EndOptions:
        return t.end_options(), true;
    case BeginMaterial:
    case DefineMaterial:
        return text(0) ? (t.begin_material(text(0)->c_str(), kind_ == BeginMaterial), true) : refuse("no name");
    case EndMaterial:
        return t.end_material(), true;
    case UseMaterial:
        return text(0) ? (t.use_material(text(0)->c_str(), true), true) : refuse("no name");
    case BeginShader:
        return text(0) ? (t.begin_shader(nullptr, text(0)->c_str()), true) : refuse("no type");
    case EndShader:
        // The shader must be ended before it is fetched; the packets that follow refer to the
        // result.
        t.end_shader(true);
        currentShader_ = t.current_shader();
        return true;
    case PushShader:
        return t.push_shader(), true;
    case PopShader:
        return t.pop_shader(), true;
    case SubShader:
        return text(0) ? (t.sub_shader(text(0)->c_str(), currentShader_), true) : refuse("no name");
    case BeginArray:
        return text(0) ? (t.begin_array(text(0)->c_str()), true) : refuse("no name");
    case EndArray:
        return t.end_array(), true;
    case ArrayElement:
        return value(0, true);
    case SurfaceShader:
        return t.set_shader(zevSHADER_SURFACE, currentShader_), true;
    case Parameter:
        return value(0, false);
    case Transform:
        return transform();
    case Id:
        return number<uint32_t>(0) ? (t.id(*number<uint32_t>(0)), true) : refuse("no identifier");
    case Flags:
        return number<uint32_t>(0) ? (t.flags(*number<uint32_t>(0)), true) : refuse("no flags");
    case ArrayChunk:
    case LastArrayChunk:
        return arrayChunk(kind_ == LastArrayChunk);
    case BeginAnimation:
        return animation();
    case EndAnimation:
        return t.end_animation(), true;
    // Packets of an unknown kind are passed over without a message, and the transfer continues.
    default:
        return true;
    }
}

bool zevLink_receiver::Handler::beginObject(const std::string& name, bool object)
{
    // `receive` shows this text only when the next packet has been read, since it reports progress
    // before handling a packet.
    progressText_ = "Receiving " + name.substr(0, progressNameBytes);
    if (object)
        target_.begin_object(name.c_str(), true);
    else
        target_.begin_group(name.c_str(), true);
    return true;
}

// Checks length, identifier and version in turn, then answers. Each failure sets `ended`, but only
// a wrong version fills `error`; the others appear in the log alone.
bool zevLink_receiver::Handler::handshake(std::string& error, bool& ended)
{
    const auto request = bytes(0, sizeof(zevLink_handshake));
    if (!request) {
        zev_warning("Short link handshake\n");
        ended = true;
        return false;
    }
    zevLink_handshake received;
    std::memcpy(&received, request->data(), sizeof received);
    // The identifier is a field of fixed length without a guaranteed zero at its end, so it is
    // compared over its whole size.
    const std::string_view identifier(received.identifier, sizeof received.identifier);
    if (identifier != zevLINK_REQUEST_IDENTIFIER) {
        std::string shown(identifier.substr(0, shownIdentifierBytes));
        // The bytes come from an unknown client, so whatever is not printable ASCII is replaced
        // before it goes into the log. Inside this block the variable hides the function `shown`.
        std::ranges::replace_if(
            shown, [](char c) { return c < ' ' || c > '~'; }, '?');
        zev_warning("Wrong link identifier (%s)\n", shown.c_str());
        ended = true;
        return false;
    }
    // The versions must be equal; a newer client is turned away just as an older one is.
    if (received.link_version != zevLINK_VERSION) {
        zev_warning("Incorrect link version\n");
        error = shown(QT_TRANSLATE_NOOP("zevLink_receiver", "Incorrect link request version"));
        ended = true;
        return false;
    }

    zevLink_handshake answer{{}, zevLINK_VERSION, programVersion};
    std::ranges::copy(zevLINK_REPLY_IDENTIFIER, answer.identifier);
    if (!receiver_.write_packet(Handshake, {reinterpret_cast<const char*>(&answer), sizeof answer})) {
        zev_warning("Failed sending link handshake\n");
        ended = true;
        return false;
    }
    // Set only once the answer has been written, so that a client that could not be answered never
    // counts as identified.
    shookHands_ = true;
    return true;
}

/// A parameter (31) or an array element (29): the type word, for a whole array its count, the name, and the value at
/// the next multiple of 4.
bool zevLink_receiver::Handler::value(size_t typeOffset, bool arrayElement)
{
    // A single value named "uv" has its type at 0 and its name at 4; with the zero the name ends
    // at 7, so the value lies at 8. A whole array has its count at 4 and its name at 8, which ends
    // at 11, so the data begin at 12.
    const std::optional<int32_t> word = number<int32_t>(typeOffset);
    if (!word)
        return refuse("no type");
    const auto type = zevType(*word);
    // An array element is always read as a single value. If its type is itself an array type,
    // `singleValue` refuses it.
    const bool isArray = zev_is_array(type) && !arrayElement;
    const size_t nameOffset = typeOffset + (isArray ? 8 : 4);
    const std::optional<std::string> name = text(nameOffset);
    if (!name)
        return refuse("no name");
    const size_t valueOffset = alignedBehind(nameOffset + name->size() + 1);
    if (!isArray)
        return singleValue(*name, type, valueOffset, arrayElement);
    const std::optional<int32_t> count = number<int32_t>(typeOffset + 4);
    return count ? wholeArray(*name, type, *count, valueOffset) : refuse("no count");
}

bool zevLink_receiver::Handler::singleValue(const std::string& name, zevType type, size_t offset, bool arrayElement)
{
    // The builder gets a pointer to the value, and an array element is appended without its name,
    // which is read only to find where the value starts.
    const auto deliver = [&](const void* value) {
        if (arrayElement)
            target_.array_append(type, value);
        else
            target_.parameter(name.c_str(), type, value);
        return true;
    };

    // Nothing is read from the payload for a shader: the value is the last finished one, passed by
    // its address.
    if (type == zevSHADER)
        return deliver(&currentShader_);
    if (type == zevSTRING) {
        const std::optional<std::string> value = text(offset);
        // For a string, the pointer passed is the text itself, not the address of a pointer as for
        // a shader.
        return value ? deliver(value->c_str()) : refuse("a string without its end");
    }
    if (!travelsAsItIs(type))
        return refuse("a type that the link does not carry");
    const std::optional<std::string_view> value = bytes(offset, size_t(zev_type_layout(type).size));
    if (!value)
        return refuse("a value shorter than its type");

    // The payload need not be aligned for the value's type.
    alignas(16) char copy[sizeof(zevMatrix)];
    // The size was taken from the type's layout and checked against the payload, and the buffer
    // has room for a matrix.
    std::memcpy(copy, value->data(), value->size());
    return deliver(copy);
}

bool zevLink_receiver::Handler::wholeArray(const std::string& name, zevType type, int32_t count, size_t offset)
{
    const zevType element = zev_element_type(type);
    if (!travelsAsItIs(element))
        return refuse("an array of a type that the link does not carry whole");
    const auto size = size_t(zev_type_layout(element).size);
    // The sign is tested first, because a negative count would turn into a huge size. Three floats
    // of 4 bytes need 12 bytes from `offset` on; with only 8 there, the array is refused before
    // anything is allocated.
    if (count < 0 || !bytes(offset, size_t(count) * size))
        return refuse("an array count that its bytes do not cover");

    ArrayBlock block;
    // When memory runs out, only this parameter is lost; the transfer continues.
    if (!block.allocate(size_t(count) * size))
        return zev_critical("Out of memory allocating %lu MB\n", (unsigned long)(size_t(count) * size >> 20)), true;
    std::memcpy(block.get(), payload_.data() + offset, size_t(count) * size);
    // An empty array is passed as null with a count of 0, not as the one-byte block that was
    // allocated for it.
    const zevArray<char> array{count > 0 ? block.get() : nullptr, count};
    target_.parameter(name.c_str(), type, &array);
    // A builder that keeps arrays now owns the block, so it must not be freed here. In the other
    // cases, the empty array among them, the block is freed on return.
    if (target_.keeps_arrays() && count > 0)
        block.release();
    return true;
}

/// Chunks (36) of an array that is too large for one packet, the last one (37) included: the type word, the chunk's
/// count, the element size, the total count, the name and the data.
bool zevLink_receiver::Handler::arrayChunk(bool last)
{
    constexpr size_t nameOffset = 16;
    const auto word = number<int32_t>(0), count = number<int32_t>(4), elementSize = number<int32_t>(8),
               total = number<int32_t>(12);
    const std::optional<std::string> name = text(nameOffset);
    // Testing the total is enough for all four words: it is the last of them, so if its bytes are
    // there, so are those of the type, the count and the element size.
    if (!name || !total)
        return refuse("a short chunk");
    const auto type = zevType(*word);
    if (!zev_is_array(type)) {
        zev_critical("Unsupported data received\n");
        return true;
    }
    const zevType element = zev_element_type(type);
    // The client's element size later sets the position of each chunk in the block, so it must
    // agree with the type's own size.
    if (!travelsAsItIs(element) || *elementSize != zev_type_layout(element).size)
        return refuse("an element size that is not its type's");
    const size_t dataOffset = alignedBehind(nameOffset + name->size() + 1);
    // Computed in 64 bits, since the product of two 32-bit numbers may not fit in 32.
    const auto chunkBytes = int64_t(*count) * *elementSize;
    if (*count < 0 || *total < 0 || !bytes(dataOffset, size_t(std::max<int64_t>(chunkBytes, 0))))
        return refuse("a chunk count that its bytes do not cover");

    // The first chunk fixes type, element size and total, and the block for the whole array is
    // allocated at once. Later chunks must repeat these three values; the name is not compared,
    // and the last chunk's name is the one used.
    if (arrayReceived_ == 0) {
        arrayType_ = type;
        arrayElementSize_ = *elementSize;
        arrayTotal_ = *total;
        if (!array_.allocate(size_t(arrayTotal_) * size_t(arrayElementSize_))) {
            zev_critical("Out of memory allocating %lu MB\n",
                         (unsigned long)(size_t(arrayTotal_) * size_t(arrayElementSize_) >> 20));
            return true;
        }
    } else if (type != arrayType_ || *elementSize != arrayElementSize_ || *total != arrayTotal_) {
        return refuse("a chunk that does not belong to the array being received");
    }
    // With 8 of 10 elements received, a chunk of 2 is accepted and one of 3 is refused. This keeps
    // the copy below inside the block. A refused chunk leaves the count as it was, so the array
    // can still be continued.
    if (arrayReceived_ + *count > arrayTotal_)
        return refuse("a chunk beyond the array's end");
    // The position is the number of elements so far times their size: after 1000 elements of 12
    // bytes, the chunk goes to byte 12000.
    std::memcpy(array_.get() + arrayReceived_ * arrayElementSize_, payload_.data() + dataOffset, size_t(chunkBytes));
    arrayReceived_ += *count;
    if (!last)
        return true;

    // The count is cleared before the completeness test, so that the next chunk starts a new array
    // whether this one succeeds or not.
    const int64_t received = std::exchange(arrayReceived_, 0);
    if (received != arrayTotal_) {
        array_.reset();
        return refuse("an array that ended before it was complete");
    }
    const zevArray<char> array{arrayTotal_ > 0 ? array_.get() : nullptr, int32_t(arrayTotal_)};
    target_.parameter(name->c_str(), type, &array);
    // After `release` the `reset` below does nothing; without it, `reset` frees the block. Either
    // way the handler holds no array afterwards.
    if (target_.keeps_arrays() && arrayTotal_ > 0)
        array_.release();
    array_.reset();
    return true;
}

bool zevLink_receiver::Handler::transform()
{
    const std::optional<std::string_view> values = bytes(0, sizeof(zevMatrix));
    if (!values)
        return refuse("a short matrix");
    zevMatrix matrix;
    std::memcpy(&matrix, values->data(), sizeof matrix);
    target_.transform(matrix, false);
    return true;
}

/// The offset of the name, then the type and the name.
bool zevLink_receiver::Handler::animation()
{
    // The name's offset counts from the type's start at byte 4, not from the payload's start. For
    // the type "ab" with the name directly behind it, the offset is 3 and the name lies at byte 7.
    // A negative offset is refused before it is converted to an unsigned size.
    const std::optional<int32_t> nameOffset = number<int32_t>(0);
    const std::optional<std::string> type = text(4);
    if (!nameOffset || *nameOffset < 0 || !type)
        return refuse("a short animation");
    const std::optional<std::string> name = text(4 + size_t(*nameOffset));
    if (!name)
        return refuse("an animation without a name");
    target_.begin_animation(type->c_str(), name->c_str());
    return true;
}

bool zevLink_receiver::open(int port)
{
    const std::scoped_lock guard(lock_);
    // A listener on port 5000 is kept when asked for 5000 or for 0, which stands for whatever port
    // is in use; asked for 5001, it is replaced. After `stop` it is replaced in any case, because
    // `reopen_` is set.
    const bool sameListener = socket_ && socket_->is_listening() && !reopen_ && (port == 0 || port == socket_->port());
    if (!sameListener) {
        // The assignment destroys the old socket before the new one starts to listen, so the two
        // do not compete for a port.
        socket_ = std::make_unique<zevSocket>();
        reopen_ = false;
        if (!socket_->listen_to(port, true, true)) {
            openError_ = socket_->bind_error();
            zev_warning("Port %d is not available (use -p to change the port number)\n", port);
            socket_.reset();
            return false;
        }
    }
    // Read back from the socket, since the port asked for may have been 0.
    port_ = socket_->port();
    openError_ = 0;
    return true;
}

// Returns true with a client connected. With `giveUpMs` at 0 or below there is no deadline, and
// only a connection, `stop` or a port that cannot be opened ends the wait.
bool zevLink_receiver::listen(int port, int giveUpMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(giveUpMs);
    if (!open(port))
        return false;
    while (true) {
        if (stop_ || (giveUpMs > 0 && std::chrono::steady_clock::now() >= deadline)) {
            close();
            return false;
        }
        // Waits in slices of at most `acceptWaitMs`, so that the flag and the deadline are looked
        // at again even when nobody connects.
        if (socket_->accept_connection(true, giveUpMs > 0 ? std::min(giveUpMs, acceptWaitMs) : acceptWaitMs)) {
            socket_->set_read_timeout(idleTimeoutMs_);
            // `stop` may have come while the connection was being accepted; then the socket is
            // closed and the client is not served.
            return !stop_ || (close(), false);
        }
        zev_vnote("No connection on port %d (%d)\n", port_.load(), int(stop_));
    }
}

// Any program may connect to the port, so a connection that does not greet properly is dropped and
// the wait starts over. False means that listening itself ended, not that a client was turned
// away.
bool zevLink_receiver::awaitClient(int port)
{
    while (listen(port)) {
        char first[zevLINK_SMALLEST_PACKET];
        // Peeking leaves the bytes in the stream, where `receive` needs them: its handler demands
        // the handshake as the first packet. The limit of `greetingMs` keeps a silent connection
        // from blocking the port for others.
        const bool whole = socket_->peek_n(first, sizeof first, greetingMs) == int(sizeof first);
        zevLink_header header;
        std::memcpy(&header, first, sizeof header);
        const std::string_view identifier(first + headerSize, zevLINK_REQUEST_IDENTIFIER.size());
        // `whole` is tested first, so that header and identifier count only when all their bytes
        // have arrived.
        if (whole && header.kind == Handshake && identifier == zevLINK_REQUEST_IDENTIFIER)
            return true;
        zev_warning("A connection to the live-link port did not open with a handshake and was closed\n");
        hangUp();
    }
    return false;
}

// Returns true when the stream ended without `stop`, be it because the client closed the
// connection, fell silent or sent a length that was refused. What had been built by then stays
// with the target. A false result comes from `stop` or from a packet that ended the transfer, and
// `error` may be empty in both cases.
bool zevLink_receiver::receive(zevScene_api& target, std::string& error)
{
    Handler handler(*this, target);
    // The number of packets is not known beforehand, so the bar moves by one hundredth for each
    // and starts again from 0 once it has passed 1.
    float fraction = 0.01f;
    // The packet is declared outside the loop's body, so that its buffer is reused from one packet
    // to the next.
    for (Packet packet; !stop_;) {
        if (fraction > 1)
            fraction = 0;
        const bool arrived = read_packet(packet);
        target.progress(handler.progressText().c_str(), fraction);
        if (!arrived) {
            target.progress("Done", 1);
            hangUp();
            return !stop_;
        }
        if (!handler.handle(packet, error)) {
            hangUp();
            return false;
        }
        fraction += 0.01f;
    }
    // Reached only when `stop_` ended the loop.
    hangUp();
    return false;
}

// Closes the connection but keeps the socket object, unlike `close`, which destroys it.
void zevLink_receiver::hangUp()
{
    const std::scoped_lock guard(lock_);
    if (socket_)
        socket_->close(true);
}

// Reads a first block of fixed size, which holds the header and the start of the payload, and then
// the rest if there is more. After a false result the position in the stream is no longer
// reliable, so the caller has to hang up.
bool zevLink_receiver::read_packet(Packet& packet)
{
    zevSocket* socket = socket_.get();
    if (!socket || stop_)
        return false;

    char first[zevLINK_SMALLEST_PACKET];
    const int count = socket->read_n(first, sizeof first);
    if (count == zevSocket::TimedOut)
        zev_warning("The live-link client sent nothing for %d s\n", idleTimeoutMs_ / 1000);
    // A timeout is logged above, while a plain failure ends the transfer without a message here.
    // Other short counts are reported below.
    if (count == zevSocket::Failed || count == zevSocket::TimedOut)
        return false;
    if (count != int(sizeof first)) {
        zev_warning("Failed receiving %d bytes\n", int(sizeof first));
        return false;
    }
    zevLink_header header;
    std::memcpy(&header, first, sizeof header);
    if (header.length < 0 || header.length > longestPayload) {
        zev_warning("Refused link packet %d of %d bytes\n", int(header.kind), header.length);
        return false;
    }

    packet.kind = header.kind;
    // Only as many bytes as the header announces are taken: of a payload of 5 bytes, the padding
    // behind it is dropped.
    packet.payload.assign(first + headerSize, first + headerSize + std::min<size_t>(header.length, shortPayload));
    if (size_t(header.length) <= shortPayload)
        return true;

    // The buffer grows with what arrives, so that a length that a client only claims takes no memory.
    constexpr size_t step = size_t(16) << 20;
    while (packet.payload.size() < size_t(header.length)) {
        const size_t done = packet.payload.size();
        // With 40 MB still to come, the reads take 16, 16 and 8 MB.
        const int part = int(std::min(step, size_t(header.length) - done));
        try {
            packet.payload.resize(done + size_t(part));
        } catch (const std::bad_alloc&) {
            zev_critical("Out of memory allocating %lu MB\n", (unsigned long)(header.length >> 20));
            return false;
        }
        // `data()` is called after the resize, which may have moved the buffer. A part that does
        // not arrive in full ends the transfer.
        if (socket->read_n(packet.payload.data() + done, part) != part) {
            zev_warning("Failed reading %d remaining bytes for packet %d\n", int(header.length - done),
                        int(header.kind));
            return false;
        }
    }
    return true;
}

// The counterpart of `read_packet`: a short packet is filled with zeros up to the smallest size,
// while the header carries the true length, so that the receiver can tell data from padding.
bool zevLink_receiver::write_packet(zevLink_packet kind, std::span<const char> data)
{
    const size_t size = std::max(headerSize + data.size(), zevLINK_SMALLEST_PACKET);
    std::vector<char> bytes(size, '\0');
    const zevLink_header header{kind, int32_t(data.size())};
    std::memcpy(bytes.data(), &header, sizeof header);
    std::ranges::copy(data, bytes.begin() + headerSize);
    if (!socket_ || socket_->write_n(bytes.data(), int(size)) != int(size)) {
        zev_warning("Failed writing %d bytes (id = %d)\n", int(size), int(kind));
        return false;
    }
    return true;
}

// Meant for another thread than the one receiving. The flag is set before the interrupt, so that a
// wait that is broken off finds it. The waits for a connection and for data do not hold `lock_`,
// so they cannot block this call; the lock keeps the socket from being destroyed during the
// interrupt.
void zevLink_receiver::stop()
{
    stop_ = true;
    const std::scoped_lock guard(lock_);
    // An interrupted socket is not used again: the next `open` makes a new one.
    reopen_ = true;
    if (socket_)
        socket_->interrupt();
}

void zevLink_receiver::close()
{
    const std::scoped_lock guard(lock_);
    socket_.reset();
}
