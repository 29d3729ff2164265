/*
 * Splits renderer calls between a realtime network session and a wrapped local renderer. Changes
 * to the environment, settings, resolution, cameras and object visibility go to the session first,
 * as a direct call or as a packet that advances its frame id, and then to the wrapped renderer,
 * whose result is usually the one returned. Reads such as the frame, the frame rate and the pause
 * state come from one side alone. The choice hangs on active(), asked afresh in each call, so
 * behaviour switches as soon as the session's state does.
 */
#include "network/rtnetwork_api/network_api.h"

#include "core/scene/scene.h"
#include "network/rtnetwork_api/network.h"

#include <QFileInfo>
#include <QPointer>

// The session may be null, since active() tests it, but the wrapped renderer may not: start() and
// stop() use it unconditionally.
zevRT_network_api::zevRT_network_api(RTNetwork* session, zevRT_api* wrapped)
    : zevRT_api_base(wrapped), session_(session)
{
}

bool zevRT_network_api::active() const
{
    return session_ && session_->active();
}

zevRT_status zevRT_network_api::init(const zevRT_init_params& params, LumRenderPaths*)
{
    if (active())
        session_->setSceneFile(QFileInfo(QString::fromStdString(params.scene_file)).fileName());
    return zevRT_OK;
}

bool zevRT_network_api::start()
{
    if (active())
        session_->start();
    // The local renderer rests while the slaves render.
    wrapped_->set_paused(true, true);
    return true;
}

void zevRT_network_api::stop()
{
    if (active())
        session_->stop();
    wrapped_->stop();
}

void zevRT_network_api::set_paused(bool pause, bool)
{
    if (active())
        session_->setPaused(pause);
}

bool zevRT_network_api::is_paused()
{
    return active() ? session_->paused() : wrapped_->is_paused();
}

zevRT_display_frame zevRT_network_api::new_frame(bool consume)
{
    // The session hands out its last complete frame without using it up, so `consume` matters only
    // to the wrapped renderer.
    return active() ? session_->frame() : wrapped_->new_frame(consume);
}

zevRT_float_frame zevRT_network_api::new_frame_buffer(bool consume)
{
    return active() ? zevRT_float_frame{} : wrapped_->new_frame_buffer(consume);
}

float zevRT_network_api::frame_rate()
{
    return active() ? session_->averageFps() : wrapped_->frame_rate();
}

bool zevRT_network_api::render_image(const zevRT_output_settings& settings)
{
    zevScene* scene = active() ? wrapped_->scene() : nullptr;
    // An inactive session also leaves the scene null, so this one test covers both cases that
    // render without a listener.
    if (!scene)
        return wrapped_->render_image(settings);
    // While the render window asks whether to stop, the render waits for the answer, and so do the slaves: they would
    // render a view that nobody sees meanwhile. The session may end during the render, and this object with it.
    const QPointer<RTNetwork> session = session_;
    // Read before the render so that the end of a hold restores the earlier state: a session
    // already paused gets true || true, then false || true, and stays paused; a running one gets
    // true, then false.
    const bool was_paused = session_->paused();
    const int listener = scene->hold.listen([session, was_paused](bool held) {
        // Runs on the session's own thread, possibly queued, which is why active() is asked inside
        // the call and not when the hold changes.
        if (RTNetwork* master = session)
            QMetaObject::invokeMethod(master, [session, held, was_paused] {
                if (session && session->active())
                    session->setPaused(held || was_paused);
            });
    });
    const bool rendered = wrapped_->render_image(settings);
    // From here on only locals are used, because this object may be gone once the render returns.
    scene->hold.stop_listening(listener);
    return rendered;
}

bool zevRT_network_api::set_environment_image(const std::string& path, bool reload)
{
    if (active()) {
        auto* packet = new RTStatePacket(RTStatePacket::EnvironmentImage);
        (*packet)["filename"] = QString::fromStdString(path);
        (*packet)["force_reload"] = reload;
        session_->sendWithFrameId(packet);
    }
    return wrapped_->set_environment_image(path, reload);
}

void zevRT_network_api::set_environment_transform(const zevMatrix& matrix, bool interactive)
{
    if (active()) {
        // The matrix travels as its raw memory, so both ends must agree on its size and layout; a
        // change of size stops the build here.
        static_assert(sizeof(zevMatrix) == 128);
        auto* packet = new RTStatePacket(RTStatePacket::EnvironmentTransform);
        (*packet)["T"] = QByteArray(reinterpret_cast<const char*>(&matrix), sizeof matrix);
        (*packet)["fast"] = interactive;
        session_->sendWithFrameId(packet);
    }
    wrapped_->set_environment_transform(matrix, interactive);
}

void zevRT_network_api::reload_environment()
{
    if (active())
        session_->sendWithFrameId(new RTStatePacket(RTStatePacket::ReloadEnvironment));
    wrapped_->reload_environment();
}

void zevRT_network_api::refresh_environment()
{
    if (active())
        session_->sendWithFrameId(new RTStatePacket(RTStatePacket::RefreshEnvironment));
    wrapped_->refresh_environment();
}

bool zevRT_network_api::set_settings(const zevRT_settings& settings, zevRT_settings_mask mask, zevRT_settings_kind kind)
{
    if (active())
        session_->sendSettings(settings, int(mask), int(kind));
    return wrapped_->set_settings(settings, mask, kind);
}

void zevRT_network_api::set_resolution(int width, int height)
{
    if (active())
        session_->setResolution(width, height);
    wrapped_->set_resolution(width, height);
}

bool zevRT_network_api::get_camera(const std::string& name, LumCameraRecord& record)
{
    // set_camera() files its record under "active", so that name is answered from the session's
    // last camera without asking the wrapped renderer.
    if (active() && cameras.contains(QString::fromStdString(name))) {
        record = session_->lastCamera();
        return true;
    }
    return wrapped_->get_camera(name, record);
}

bool zevRT_network_api::set_camera(const LumCameraRecord& record)
{
    // Stored before the test, so a camera set while the session is inactive is known by name once
    // it becomes active.
    cameras.insert(QStringLiteral("active"), record);
    if (!active()) {
        wrapped_->set_camera(record);
        return false;
    }
    // False means only that the camera did not go out at once; the wrapped renderer gets it either
    // way.
    const bool sent = session_->setCamera(record);
    wrapped_->set_camera(record);
    return sent;
}

void zevRT_network_api::set_named_camera(const std::string& name, const LumCameraRecord& record, bool store_environment)
{
    wrapped_->set_named_camera(name, record, store_environment);
}

bool zevRT_network_api::use_camera(const std::string& name)
{
    if (active())
        session_->useCamera(QString::fromStdString(name));
    return wrapped_->use_camera(name);
}

bool zevRT_network_api::store_camera(const std::string& name)
{
    return wrapped_->store_camera(name);
}

bool zevRT_network_api::remove_camera(const std::string& name)
{
    return wrapped_->remove_camera(name);
}

zevCamera* zevRT_network_api::active_camera()
{
    return wrapped_->active_camera();
}

bool zevRT_network_api::set_camera_own_environment(const std::string& name, bool own)
{
    return wrapped_->set_camera_own_environment(name, own);
}

// Shared by the four object calls, which differ only in packet type. It returns before allocating
// when inactive, and sendWithFrameId() takes the packet, so nothing is left to free.
void zevRT_network_api::sendObjectPacket(int type, int object_id)
{
    if (!active())
        return;
    auto* packet = new RTStatePacket(type);
    (*packet)["obj_id"] = object_id;
    session_->sendWithFrameId(packet);
}

bool zevRT_network_api::hide_object(int object_id)
{
    sendObjectPacket(RTStatePacket::HideObject, object_id);
    return wrapped_->hide_object(object_id);
}

bool zevRT_network_api::show_object(int object_id)
{
    sendObjectPacket(RTStatePacket::ShowObject, object_id);
    return wrapped_->show_object(object_id);
}

bool zevRT_network_api::delete_object(int object_id)
{
    sendObjectPacket(RTStatePacket::DeleteObject, object_id);
    return wrapped_->delete_object(object_id);
}

bool zevRT_network_api::undelete_object(int object_id)
{
    sendObjectPacket(RTStatePacket::UndeleteObject, object_id);
    return wrapped_->undelete_object(object_id);
}

// Returns false with the output left untouched, so callers must check the result before reading
// it.
bool zevRT_network_api::object_center(int, zevVector&)
{
    return false;
}

bool zevRT_network_api::object_bounds(int, zevBox&)
{
    return false;
}
