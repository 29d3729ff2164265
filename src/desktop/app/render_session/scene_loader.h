#pragma once

#include "engine_api/records/status.h"

#include <QThread>

#include <optional>
#include <string>

class LumColorManagement;
class zevRT_api;

/// Reads a scene file, prepares it and starts the realtime view, away from the GUI thread. It touches nothing but the
/// renderer.
class LumZsnLoaderThread : public QThread {
public:
    struct Job {
        zevRT_api* api = nullptr;
        std::string file;
        bool floatDisplay = false;

        /// Replaces the session's own number.
        std::optional<int> threadCount;

        /// For the windows of the scene's final renders.
        const LumColorManagement* colors = nullptr;
    };

    /// The last job must have finished.
    void load(Job job);

    /// Valid once the thread has finished.
    zevRT_status result() const { return result_; }
    /// The animation time that the scene was saved at, in seconds; 0 for a scene that was not read. Valid once the
    /// thread has finished.
    float storedTime() const { return storedTime_; }

private:
    void run() override { result_ = loadAndStart(*job_.api); }
    zevRT_status loadAndStart(zevRT_api& api);
    void configureView(zevRT_api& api) const;

    Job job_;
    zevRT_status result_ = zevRT_CANNOT_START;
    float storedTime_ = 0;
};
