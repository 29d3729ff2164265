#pragma once

#include "engine_api/api.h"

#include <string>

/// A renderer session with the modules beside this program, as the application starts one.
class BenchSession {
public:
    BenchSession(const std::string& folder, int threads, bool batch_mode = false);

    /// Reads the scene and builds it for rendering; throws when either fails.
    void open(const std::string& scene);
    double read_seconds = 0;
    double build_seconds = 0;

    /// Restarts the view behind the queued commands, and waits until it has rendered that many passes.
    void refine(int passes);

    /// From now until the first frame after the edit, which `edit` queues, is published.
    double seconds_to_next_frame(const std::function<void()>& edit);

    /// Of the scene's material of that name; throws when there is none.
    int material_id(const std::string& name) const;

    zevRT_api& operator*() const { return *api; }
    zevRT_api* operator->() const { return api.get(); }

    LumRenderPaths paths;
    std::unique_ptr<zevRT_api> api = zevRT_api_create();
};

/// The folder of this program, where the modules and the other programs lie.
std::string bench_program_folder();
