#pragma once

#include <QDateTime>
#include <stdexcept>

namespace platform {

class FrameLoop;

// A component that reads the time without the loop it was handed: a programming error, since the system
// clock would not follow stepped, paused or sped-up time.
class MissingFrameLoop : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The wall clock of the loop a component was handed (`FrameLoop::now`), the only clock the application
// reads. Throws MissingFrameLoop, naming `who`, when there is no loop: the hooks' guard logs it in the
// running application and a test that forgot to hand the loop in fails on it, where a silent fall back to
// the system clock would hide both.
QDateTime loopNow(const FrameLoop* loop, const char* who);

} // namespace platform
