/*
 * Checks the order in which the input bus calls its subscribers, and that a subscriber may be
 * deleted or unsubscribed while a message is being handed out. BusListener passes each text on to
 * a function given by the test, and these functions write to one shared list that records the
 * calls in order.
 */
#include "desktop/app/input_context.h"

#include <gtest/gtest.h>

class BusListener : public QObject {
    Q_OBJECT

public:
    explicit BusListener(std::function<void(const QString&)> hear) : hear_(std::move(hear)) {}

public slots:
    void onText(LumInput::Action, const QString& text) { hear_(text); }

private:
    std::function<void(const QString&)> hear_;
};

TEST(InputBus, CallsNewestFirstAndSurvivesChangesDuringDispatch)
{
    LumInputContext bus;
    QStringList heard;
    BusListener oldest([&](const QString& text) { heard << "oldest " + text; });
    auto doomed = std::make_unique<BusListener>([&](const QString&) { heard << "doomed"; });
    BusListener newest([&](const QString& text) {
        // The newest listener runs first, so both changes happen while older entries are still
        // waiting. The deleted listener is skipped at once, but the unsubscription counts from the
        // next dispatch on: "a" still reaches the oldest twice, "b" not at all.
        heard << "newest " + text;
        doomed.reset();
        bus.unsubscribe(LumInput::ShowDoneControl, &oldest, "onText");
    });
    bus.subscribe(LumInput::ShowDoneControl, &oldest, "onText");
    bus.subscribe(LumInput::ShowDoneControl, &oldest, "onText");
    bus.subscribe(LumInput::ShowDoneControl, doomed.get(), "onText");
    bus.subscribe(LumInput::ShowDoneControl, &newest, "noSuchSlot");
    bus.subscribe(LumInput::ShowDoneControl, &newest, "onText");

    bus.dispatch(LumInput::ShowDoneControl, QString("a"));
    bus.dispatch(LumInput::ShowDoneControl, QString("b"));
    EXPECT_EQ(heard, QStringList({"newest a", "oldest a", "oldest a", "newest b"}));
}

#include "input_context_test.moc"
