#pragma once

#include "core/scene/platform/messages.h"
#include "engine_api/records/status.h"

/// What a program without a window prints of the renderer's messages: its warnings, errors and outcomes always, and
/// its report of each step (parsing, set-up, threads, times) only when asked for with -V.
///
/// The renderer shows warnings and that report from the same verbosity, so without -V the verbosity is raised to show
/// warnings and the report is left out here. Made after the renderer's start and kept until its cleanup, which puts
/// the renderer's own sink back; messages may come from any of its threads.
class LumBatchMessages final : public zevMessages {
public:
    explicit LumBatchMessages(bool verbose);
    ~LumBatchMessages();
    LumBatchMessages(const LumBatchMessages&) = delete;
    LumBatchMessages& operator=(const LumBatchMessages&) = delete;

    void info(const char* text) override;
    void warning(const char* text) override { shown_->warning(text); }
    void error(const char* text) override { shown_->error(text); }
    void note(const char* text) override { shown_->note(text); }
    void vnote(const char* text) override { shown_->vnote(text); }
    void critical(const char* text) override { shown_->critical(text); }
    void fatal(const char* text) override { shown_->fatal(text); }
    void important(const char* text) override { shown_->important(text); }
    void mode(const char* text) override { shown_->mode(text); }
    void progress(float fraction) override { shown_->progress(fraction); }

private:
    const bool verbose_;
    /// The sink that was in use, which prints what is let through.
    zevMessages* const shown_;
};

/// Why a scene file could not be read where the reader stops before its first line and says nothing itself, as ": "
/// and the reason; else an empty text.
const char* lumUnreadSceneReason(zevRT_status status);
