#pragma once

#include "core/scene/platform/messages.h"

#include <QObject>
#include <QStringList>

#include <mutex>

/// Passes the render core's errors on as Qt's critical messages from `lumEngineSource`, on the GUI thread, and drops
/// its other messages. The core calls it from any thread. The first errors since `collectReasons` are also kept, so
/// that a box can say why a scene could not be read.
class VornMessages final : public QObject, public zevMessages {
public:
    ~VornMessages() override;

    /// Makes this the core's message sink, for as long as it lives.
    void install();

    /// Forgets the errors kept so far and keeps those that come from now on.
    void collectReasons();
    /// The errors kept since `collectReasons`, each without its line end. Any thread.
    QStringList reasons() const;

    void error(const char* text) override { post(text); }
    void critical(const char* text) override { post(text); }
    void fatal(const char* text) override { post(text); }

    void info(const char*) override {}
    void warning(const char*) override {}
    void note(const char*) override {}
    void vnote(const char*) override {}
    void important(const char*) override {}
    void mode(const char*) override {}
    void progress(float) override {}

private:
    void post(const char* text);

    bool installed_ = false;
    mutable std::mutex reasonsLock_;
    QStringList reasons_;
};
