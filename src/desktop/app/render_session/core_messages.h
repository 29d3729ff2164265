#pragma once

#include "core/scene/platform/messages.h"

#include <QObject>

/// Passes the render core's errors on as Qt's critical messages, on the GUI thread, and drops its other messages. The
/// core calls it from any thread.
class VornMessages final : public QObject, public zevMessages {
public:
    ~VornMessages() override;

    /// Makes this the core's message sink, for as long as it lives.
    void install();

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
};
