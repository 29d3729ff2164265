#include "desktop/app/render_session/core_messages.h"

#include "desktop/app/log/log_context.h"

namespace {

/// A box shows the first few; the rest are in the log.
constexpr qsizetype mostReasons = 4;

} // namespace

VornMessages::~VornMessages()
{
    if (installed_)
        zev_register_messages_class(nullptr);
}

void VornMessages::install()
{
    zev_register_messages_class(this);
    installed_ = true;
}

void VornMessages::collectReasons()
{
    const std::scoped_lock guard(reasonsLock_);
    reasons_.clear();
}

QStringList VornMessages::reasons() const
{
    const std::scoped_lock guard(reasonsLock_);
    return reasons_;
}

void VornMessages::post(const char* text)
{
    {
        const std::scoped_lock guard(reasonsLock_);
        const QString reason = QString::fromUtf8(text).trimmed();
        if (reasons_.size() < mostReasons && !reason.isEmpty() && !reasons_.contains(reason))
            reasons_.append(reason);
    }
    // Queued also on the GUI thread, because the core holds its message lock.
    QMetaObject::invokeMethod(
        this,
        [message = QByteArray(text)] {
            QMessageLogger(lumEngineSource, 0, nullptr).critical("%s", message.constData());
        },
        Qt::QueuedConnection);
}
