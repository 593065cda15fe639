#pragma once

#include <QObject>

class QVariantAnimation;

namespace pneumora {

// Keeps QML Timers on the frame loop's clock. When only pause-like animations run (every QML Timer is
// one), Qt's animation timer stops its driver and waits on a real-time timer instead, so a Timer would
// fire in real seconds however the frame loop is stepped. An endless idle animation keeps the driver,
// and with it the frame loop's time, in charge. (The frame loop is the better home for this.)
class TimerClock : public QObject {
    Q_OBJECT

public:
    explicit TimerClock(QObject* parent = nullptr);

private:
    QVariantAnimation* idle_;
};

} // namespace pneumora
