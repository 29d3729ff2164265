#pragma once

#include "core/scene/platform/messages.h"

/// Shows nothing; the base of sinks that want only some kinds of message.
class zevMessages_log_only : public zevMessages {
public:
    void info(const char*) override {}
    void warning(const char*) override {}
    void error(const char*) override {}
    void note(const char*) override {}
    void vnote(const char*) override {}
    void critical(const char*) override {}
    void fatal(const char*) override {}
    void important(const char*) override {}
    void mode(const char*) override {}
    void progress(float) override {}
};

/// Prints to standard output for a person, problems in colour.
class zevMessages_terminal final : public zevMessages_log_only {
public:
    void info(const char* text) override;
    void warning(const char* text) override;
    void error(const char* text) override;
    void note(const char* text) override { info(text); }
    void vnote(const char* text) override;
    void critical(const char* text) override { error(text); }
    void fatal(const char* text) override { error(text); }
    void important(const char* text) override { info(text); }
};

/// Prints to standard output for a controlling program: flushed lines that begin with "w: ", "e: ", "m: " or "p: ".
class zevMessages_machine final : public zevMessages_log_only {
public:
    void warning(const char* text) override;
    void error(const char* text) override;
    void critical(const char* text) override { error(text); }
    void fatal(const char* text) override { error(text); }
    void mode(const char* text) override;
    void progress(float fraction) override;
};
