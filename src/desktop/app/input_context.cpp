/*
 * Keeps a list of subscribers for each action and calls their slots by name, straight from the
 * caller, so that a dispatch returns only when the last slot has run.
 */
#include "desktop/app/input_context.h"

void LumInputContext::subscribe(Action action, QObject* receiver, const char* slot)
{
    QList<Subscriber>& subscribers = subscribers_[action];
    // Subscribers whose receiver has been destroyed are dropped here, at the next subscription to
    // the same action.
    subscribers.removeIf([](const Subscriber& subscriber) { return !subscriber.receiver; });
    subscribers.prepend({receiver, slot});
}

void LumInputContext::unsubscribe(Action action, QObject* receiver, const char* slot)
{
    subscribers_[action].removeIf(
        [&](const Subscriber& subscriber) { return subscriber.receiver == receiver && subscriber.slot == slot; });
}

void LumInputContext::invoke(Action action, QGenericArgument argument)
{
    // A copy, so that slots may subscribe and unsubscribe.
    const QList<Subscriber> subscribers = subscribers_.value(action);
    for (const auto& [receiver, slot] : subscribers)
        if (receiver)
            QMetaObject::invokeMethod(receiver, slot, Qt::DirectConnection, Q_ARG(LumInput::Action, action), argument);
}
