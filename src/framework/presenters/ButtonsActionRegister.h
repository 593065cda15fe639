#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>

namespace pneumora {

// Remembers the click callback last given to each button, so that a view's disable step removes exactly
// the callback its enable step added (a freshly built callback would match nothing). A button is any
// object with a `clicked()` signal. Adding twice without removing leaves both callbacks on the button;
// the register then removes only the second.
class ButtonsActionRegister {
public:
    ButtonsActionRegister() = default;
    ButtonsActionRegister(const ButtonsActionRegister&) = delete;
    ButtonsActionRegister& operator=(const ButtonsActionRegister&) = delete;

    void AddActionFor(QObject* button, std::function<void()> action);
    void RemoveActionFor(QObject* button);

private:
    std::map<const QObject*, QPointer<QObject>> _actionsMap; // button -> the relay of its last callback
};

} // namespace pneumora
