#pragma once

#include "engine_api/commands/command.h"
#include "engine_api/session/synchronisation.h"

/// The commands that wait for the executor. Any thread may add to it while holding any lock.
class zevRT_command_queue {
public:
    /// `signal` is notified of every edit.
    explicit zevRT_command_queue(zevRT_signal& signal) : signal_(signal) {}

    /// An edit of the user's, which wakes a resting view.
    void push(zevRT_command command);

    /// From work that runs beside the view. These come last in a run, and wake nothing.
    void push_from_module(zevRT_command command);

    bool has_edits() const;
    bool is_empty() const;

    /// Whether an edit has come since the last `take_all`; one that was put back does not count.
    bool has_news() const { return has_news_; }

    std::vector<zevRT_command> take_all();

    /// The commands go before all that have come meanwhile.
    void put_back(std::vector<zevRT_command> commands);

private:
    zevRT_signal& signal_;
    mutable std::mutex mutex_;
    std::vector<zevRT_command> edits_;
    std::vector<zevRT_command> from_modules_;
    std::atomic<bool> has_news_ = false;
};
