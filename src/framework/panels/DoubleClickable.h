#pragma once

#include "Event.h"

#include <QtGlobal>
#include <functional>

namespace pneumora {

// The click handler of a button: reports each click, and a double click on every release that comes
// within clickInterval of the one before. Three quick releases are therefore two double clicks.
class DoubleClickable {
public:
    explicit DoubleClickable(std::function<void()> clickHandler = {});

    qint64 clickInterval = 300;
    qint64 lastClickTime = 0;

    platform::Event<> clicked;
    platform::Event<> doubleClicked;

    // A release over the element: the click.
    void ProcessClick() { clicked.raise(); }
    // Every release the handler processes, at now milliseconds since 1970-01-01 UTC.
    void ProcessUpEvent(qint64 now);
};

} // namespace pneumora
