#pragma once

#include "core/scene/platform/messages.h"

#include <mutex>
#include <string>
#include <vector>

/// Keeps the core's services up and records its messages for as long as it lives. Any thread may report to it.
class MessageRecorder final : public zevMessages {
public:
    enum class Kind { Info, Warning, Error, Note, Verbose, Critical, Fatal, Important, Mode };

    MessageRecorder();
    ~MessageRecorder();

    std::vector<std::string> texts(Kind kind) const;
    std::vector<std::string> warnings() const { return texts(Kind::Warning); }
    std::vector<std::string> errors() const { return texts(Kind::Error); }

    /// Warnings, errors, critical and fatal messages in the order of their arrival.
    std::vector<std::string> problems() const;

    /// Whether a message of any kind holds the text.
    bool saw(std::string_view text) const;

    void clear();

    void info(const char* text) override { record(Kind::Info, text); }
    void warning(const char* text) override { record(Kind::Warning, text); }
    void error(const char* text) override { record(Kind::Error, text); }
    void note(const char* text) override { record(Kind::Note, text); }
    void vnote(const char* text) override { record(Kind::Verbose, text); }
    void critical(const char* text) override { record(Kind::Critical, text); }
    void fatal(const char* text) override { record(Kind::Fatal, text); }
    void important(const char* text) override { record(Kind::Important, text); }
    void mode(const char* text) override { record(Kind::Mode, text); }
    void progress(float) override {}

private:
    void record(Kind kind, const char* text);
    std::vector<std::string> select(std::initializer_list<Kind> kinds) const;

    mutable std::mutex mutex_;
    std::vector<std::pair<Kind, std::string>> messages_;
};
