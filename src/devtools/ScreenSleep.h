#pragma once

#include <QObject>

namespace pneumora {

// Keeps the desktop's screen saver away while held, through the session bus's screen-saver inhibit.
// Best effort: without a session bus, or without a screen saver on it, nothing happens and nothing is
// said. Released when destroyed.
class ScreenSleep : public QObject {
    Q_OBJECT

public:
    explicit ScreenSleep(QObject* parent = nullptr);
    ~ScreenSleep() override;

    // True: the screen never sleeps; false: the system's own sleep setting applies again.
    void setNeverSleep(bool never);
    bool neverSleeps() const { return never_; }

private:
    void inhibit();
    void release();

    bool never_ = false;
    bool pending_ = false; // an inhibit asked for, its cookie not yet back
    uint cookie_ = 0;
};

} // namespace pneumora
