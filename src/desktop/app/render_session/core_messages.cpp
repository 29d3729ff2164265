#include "desktop/app/render_session/core_messages.h"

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

void VornMessages::post(const char* text)
{
    // Queued also on the GUI thread, because the core holds its message lock.
    QMetaObject::invokeMethod(
        this, [message = QByteArray(text)] { qCritical("%s", message.constData()); }, Qt::QueuedConnection);
}
