#pragma once

#include <QObject>
#include <functional>

namespace pneumora {

// Carries one button click to a C++ callback. It lives as a child of the button, so it goes with it;
// deleting it removes the callback. A callback that throws is logged here: exceptions must not unwind
// through Qt's event loop.
class ClickRelay : public QObject {
    Q_OBJECT

public:
    // Connects to the button's `clicked()` signal; false when the button has none.
    static ClickRelay* connectTo(QObject* button, std::function<void()> action);

public Q_SLOTS:
    void relay();

private:
    ClickRelay(QObject* button, std::function<void()> action);

    std::function<void()> _action;
};

} // namespace pneumora
