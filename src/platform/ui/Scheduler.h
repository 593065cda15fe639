#pragma once

#include <QAbstractAnimation>
#include <QPointer>
#include <functional>

namespace platform {

// One call that an element's scheduler runs later: at the next tick of the animation clock, or once a
// number of milliseconds of that clock have passed. The clock is the frame loop's animation driver, so
// tests step it instead of waiting. The call belongs to its owner: it is dropped when the owner goes. It
// is not the owner's child, so a call may delete its own owner.
class ScheduledCall : public QAbstractAnimation {
    Q_OBJECT

public:
    ScheduledCall(QObject* owner, int delayMilliseconds, std::function<void()> call);

    // Starts the wait; the first tick of the clock after this call counts.
    void begin();

    int duration() const override { return -1; }
    int delayMilliseconds() const { return m_delayMilliseconds; }
    // Stops the call if it has not run yet; safe to call at any time.
    void cancel();

protected:
    void updateCurrentTime(int currentTime) override;

private:
    void run();

    QPointer<QObject> m_owner;
    bool m_hasOwner;
    int m_delayMilliseconds;
    std::function<void()> m_call;
    bool m_armed = false;
};

namespace Scheduler {
// Runs call at the next tick of the animation clock. Returns the call, owned by owner, until it ran.
ScheduledCall* nextTick(QObject* owner, std::function<void()> call);
// Runs call once delayMilliseconds of the animation clock have passed (at the first tick when 0).
ScheduledCall* after(QObject* owner, int delayMilliseconds, std::function<void()> call);
} // namespace Scheduler

} // namespace platform
