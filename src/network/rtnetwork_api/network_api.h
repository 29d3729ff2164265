#pragma once

#include "network/rtnetwork_api/forwarding_api.h"

#include <QMap>
#include <QObject>

class RTNetwork;

/// The renderer interface of a realtime network session. The render context swaps it in for its local renderer,
/// so every page keeps calling the same operations: what changes the picture goes to the slaves first and then to
/// the local renderer, which keeps the scene and answers every question about it, while the frames come from the
/// session. Nothing reaches the slaves while the session is not listening.
class zevRT_network_api : public QObject, public zevRT_api_base {
    Q_OBJECT

public:
    /// Neither is owned.
    zevRT_network_api(RTNetwork* session, zevRT_api* wrapped);

    /// Tells the slaves to load the scene file, by its name alone; the local renderer keeps its own session.
    zevRT_status init(const zevRT_init_params& params, LumRenderPaths* paths) override;
    bool start() override;
    void stop() override;
    void set_paused(bool pause, bool wait) override;
    bool is_paused() override;
    zevRT_display_frame new_frame(bool consume) override;
    zevRT_float_frame new_frame_buffer(bool consume) override;
    float frame_rate() override;

    /// Renders here, as the local renderer does; while that render is held, the slaves rest too.
    bool render_image(const zevRT_output_settings& settings) override;

    bool set_environment_image(const std::string& path, bool reload) override;
    void set_environment_transform(const zevMatrix& matrix, bool interactive) override;
    void reload_environment() override;
    void refresh_environment() override;

    bool set_settings(const zevRT_settings& settings, zevRT_settings_mask mask, zevRT_settings_kind kind) override;
    void set_resolution(int width, int height) override;

    bool get_camera(const std::string& name, LumCameraRecord& record) override;
    bool set_camera(const LumCameraRecord& record) override;
    void set_named_camera(const std::string& name, const LumCameraRecord& record, bool store_environment) override;
    bool use_camera(const std::string& name) override;
    bool store_camera(const std::string& name) override;
    bool remove_camera(const std::string& name) override;
    zevCamera* active_camera() override;
    bool set_camera_own_environment(const std::string& name, bool own) override;

    bool hide_object(int object_id) override;
    bool show_object(int object_id) override;
    bool delete_object(int object_id) override;
    bool undelete_object(int object_id) override;

    /// The slaves' scene may differ from the local one; neither is asked.
    bool object_center(int object_id, zevVector& center) override;
    bool object_bounds(int object_id, zevBox& bounds) override;

    /// Cameras set during the session, by name.
    QMap<QString, LumCameraRecord> cameras;

private:
    bool active() const;
    void sendObjectPacket(int type, int object_id);

    RTNetwork* session_;
};
