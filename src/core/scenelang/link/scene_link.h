/*
 * Maps the scene interface onto the packets of the link. Begin calls in general push a Block and
 * the matching end calls pop it, so the two must pair up. A silent Block mutes what is nested in
 * it, which lets the same end call serve both the begin and the modify form of an element. Calls
 * that have no packet, such as those for rendering and progress, do nothing or give a fixed
 * answer. connect() has to succeed before packets can reach a receiver.
 */
#pragma once

#include "core/scene/platform/socket.h"
#include "core/scenelang/link/link_protocol.h"
#include "core/scenelang/matrix_keeper.h"

#include <memory>
#include <optional>
#include <set>
#include <vector>

/// Sends a scene to another process, one packet for each call that the receiver understands. Of a block for which
/// there is no packet, nothing at all is sent. Without a socket packets are dropped.
class zevScene_link final : public scenelang::MatrixKeeper {
    using enum zevLink_packet;

public:
    bool connect(const char* host, int port, int tries) override;
    bool disconnect() override;
    bool link_version(int* major, int* minor, int* patch) override;
    // True before any connection. It turns false, for example, when a packet finds no socket or a
    // write fails, and only a successful connect() makes it true again.
    bool good() const override { return good_; }

    zevGroup* finish() override { return nullptr; }
    bool render() override { return true; }
    void reset(bool) override {}
    void set_api_flags(uint32_t, int) override {}
    // Drops the blocks without sending their end packets.
    void abandon_open_blocks() override { blocks_.clear(); }

    void motion(const zevMatrix&, float) override {}
    bool begin_matrix(const char* name) override;
    void end_matrix() override;

    bool begin_group(const char* name, bool placed) override { return open(placed ? BeginGroup : DefineGroup, name); }
    void end_group() override { close_element(EndGroup); }
    bool begin_frame(int) override { return true; }
    void end_frame() override {}

    bool begin_options() override { return open(BeginOptions); }
    void end_options() override { close(EndOptions); }
    bool begin_image() override { return open(BeginImage); }
    void end_image() override { close(EndImage); }
    bool begin_output(const char*, const char*, const char*) override { return open_silently(); }
    void end_output() override { leave(); }
    bool begin_camera(const char* name) override { return open(BeginCamera, name); }
    // Sends the same packet as begin_camera(), so the receiver cannot tell the two apart.
    bool modify_camera(const char* name) override { return open(BeginCamera, name); }
    void end_camera() override { close_element(EndCamera); }

    bool begin_object(const char* name, bool) override { return open(BeginObject, name); }
    // end_object() closes this block too. As the block is silent, its packets are dropped and only
    // the stack and the matrix are restored.
    bool modify_object(const char*) override { return open_silently(); }
    void end_object() override { close_element(EndObject); }
    uint32_t set_object_flags(uint32_t mask, bool on) override;
    // Nothing is looked up: the name itself serves as the handle.
    zevObject_handle find_object(const char* name) override { return name; }
    bool instance(const char*) override { return true; }

    bool begin_light(const char* name, bool) override { return open(BeginLight, name); }
    bool modify_light(const char*) override { return open_silently(); }
    void end_light() override { close_element(EndLight); }
    void global_photons(int) override {}
    void caustic_photons(int) override {}
    void volume_photons(int) override {}

    // Opens the one silent block of the geometry. begin_geometry() then pushes no second one, so
    // that end_geometry() has a single block to leave.
    bool define_geometry(const char*, const char*) override { return defining_geometry_ = open_silently(); }
    bool begin_geometry(const char* type) override { return defining_geometry_ || open(BeginGeometry, type); }
    void end_geometry() override;
    bool begin_accel(const char*) override { return open_silently(); }
    void end_accel() override { leave(); }
    bool begin_light_accel(const char*) override;
    void end_light_accel() override { leave(); }
    bool begin_animation(const char*, const char*) override { return open_silently(); }
    zevAnimation* end_animation() override;

    bool begin_material(const char* name, bool placed) override;
    bool modify_material(const char*) override { return open_silently(); }
    void end_material() override { close(EndMaterial); }
    bool use_material(const char* name, bool) override;
    void set_shader(zevShader_type slot, zevShader_handle shader) override;

    bool begin_shader(const char* name, const char* type) override;
    void end_shader(bool) override { close(EndShader); }
    zevShader_handle current_shader() override { return current_shader_; }
    void push_shader() override;
    void pop_shader() override;
    bool sub_shader(const char* name, zevShader_handle shader) override;

    bool begin_load(const char* module) override { return open(BeginLoad, module); }
    void end_load() override { close(EndLoad); }

    void id(uint32_t id) override;
    void flags(uint32_t flags) override;
    void attribute(const char*, const char*) override {}
    void progress(const char*, float) override {}
    void icon(std::span<const uint8_t>) override {}

    zevType parameter_type(const char*) override { return zevSTRING; }
    bool begin_array(const char* name) override { return open(BeginArray, name); }
    // Elements travel without a name, and an array given as an element is sent whole, never in
    // chunks.
    void array_append(zevType type, const void* value) override { send_value(ArrayElement, "", type, value); }
    void end_array() override { close(EndArray); }
    zevType array_type() override { return zevSTRING; }

private:
    class Packet;

    struct Block {
        // Set if nothing inside the block is sent; blocks opened within it are silent as well.
        bool silent;
        // The matrix in force before the block, put back by leave().
        zevMatrix outer_matrix;
    };

    // The result is true even after a failed write, which shows in good() instead.
    bool set_parameter(const char* name, zevType type, const void* value) override;
    bool shake_hands();

    // A null name makes the packet's body an empty string.
    bool open(zevLink_packet kind, const char* name = nullptr);
    bool open_silently();
    void leave();
    void close(zevLink_packet kind);
    void close_element(zevLink_packet kind);

    bool deliver(Packet& packet);
    bool send(Packet packet);
    void send_text(zevLink_packet kind, const char* text = nullptr);
    void send_value(zevLink_packet kind, const char* name, zevType type, const void* value);
    void send_array(zevLink_packet kind, const char* name, zevType type, const zevArray<const char>& array);
    void send_parameter(Packet packet, const char* name, zevType type, std::string_view value);

    // Null while there is no connection.
    std::unique_ptr<zevSocket> socket_;
    // Empty until a handshake succeeds; disconnect() leaves it as it is.
    std::optional<uint32_t> peer_version_;
    uint32_t handshake_id_ = 0;
    bool good_ = true;

    std::vector<Block> blocks_;
    bool defining_geometry_ = false;
    // Set by begin_matrix(); end_matrix() decides by it where the finished matrix goes.
    std::string matrix_name_;
    // Kept for set_object_flags() to return; no packet carries them.
    uint32_t object_flags_ = 0;

    /// A shader's handle is the name of its type.
    std::set<std::string> shader_types_;
    // Null or a pointer into shader_types_, as are the saved ones.
    zevShader_handle current_shader_ = nullptr;
    std::vector<zevShader_handle> saved_shaders_;
};
