#pragma once

#include "engine_api/session/state.h"

#include <optional>

/// One run of the executor, as its commands see it.
struct zevRT_run {
    /// What commands leave to be done once, after all of them.
    enum Mark : uint32_t {
        Changed = 0x1,  ///< the refinement restarts
        Modified = 0x2, ///< the scene needs saving
        StalePhotons = 0x4,
        CameraChanged = 0x8,
        CameraSwitched = 0x10,
        RefreshEnvironment = 0x20,
        EnvironmentImageChanged = 0x40,
        RebuildIllumination = 0x80,
        ObjectsChanged = 0x100,
        ObjectMoved = 0x200,
        LightsChanged = 0x400,
        DisplayChanged = 0x800,
    };

    explicit zevRT_run(zevRT_state& state, zevRay& ray) : state(state), scene(state.scene), ray(ray) {}

    bool tell_environment(zevShader_info request, void* data = nullptr) const
    {
        return state.tell_environment(&ray, request, data);
    }

    template <class Value>
    bool tell_environment_value(zevShader_info request, const Value& value) const
    {
        return state.tell_environment_value(&ray, request, value);
    }

    ZEV_FLAG_ACCESS

    zevRT_state& state;
    zevScene& scene;
    zevRay& ray;
    std::unique_lock<zevRT_session_lock> session_lock{state.session_lock};
    std::unique_lock<std::mutex> scene_lock{state.scene_lock};
    uint32_t flags = 0;

    // Of these costly changes only the last counts.
    std::optional<float> environment_gamma;
    std::optional<float> time;
    std::optional<std::string> backplate;

    /// The objects that this run's commands moved, hid or showed, so that the set-up need not go over the others.
    std::vector<zevObject*> edited_objects;
    /// Notes an object that a command moved, hid or showed, and nothing else of it.
    void note_edited(zevObject& object) { edited_objects.push_back(&object); }

    /// For the next run.
    std::vector<zevRT_command> kept;
    std::vector<zevRT_command::Done> finished;
};

/// Carries out the command and sets the run's marks. An unknown kind does nothing.
void zevRT_apply_command(zevRT_run& run, zevRT_command& command);

/// Whether a command of that kind marks the scene modified once it is applied.
bool zevRT_marks_modified(zevRT_command::Kind kind);

/// Brings the scene to the state that the marks ask for.
void zevRT_update_scene(zevRT_run& run);
