/*
 * Puts itself in the renderer's message path at construction, forwards to the sink it displaced,
 * and drops step reports unless verbose.
 */
#include "desktop/render/batch_messages.h"

namespace {

/// Warnings and the renderer's report of each step.
constexpr int16_t warningsShown = 1;

} // namespace

LumBatchMessages::LumBatchMessages(bool verbose) : verbose_(verbose), shown_(zev_register_messages_class(this))
{
    if (!verbose_)
        zev_set_verbosity(warningsShown);
}

LumBatchMessages::~LumBatchMessages()
{
    // Without this the renderer would keep a pointer to a destroyed object.
    zev_register_messages_class(shown_);
}

void LumBatchMessages::info(const char* text)
{
    if (verbose_)
        shown_->info(text);
}

const char* lumUnreadSceneReason(zevRT_status status)
{
    switch (status) {
    case zevRT_FILE_TOO_SHORT:
        return ": the file is too short to be a scene";
    case zevRT_FILE_TOO_NEW:
        return ": the file's version is newer than this program reads";
    // Empty rather than null, so the caller can append it to its error line through "%s" for other
    // failures too.
    default:
        return "";
    }
}
