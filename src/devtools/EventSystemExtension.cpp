/*
 * Raises the four hold events, each after a warning in the log that names its trigger.
 */
#include "EventSystemExtension.h"

#include <QDebug>

namespace pneumora {

namespace {
// The warning comes first, so it precedes whatever the listeners log. The event is taken by
// reference, so the shared static one is raised.
void warnAndRaise(const char* name, platform::Event<>& event) {
    qWarning().noquote() << QLatin1String(name);
    event();
}
} // namespace

void EventSystemExtension::TriggerStartInspHold() {
    warnAndRaise("TriggerStartInspHold", StartInspHold);
}
void EventSystemExtension::TriggerEndInspHold() {
    warnAndRaise("TriggerEndInspHold", EndInspHold);
}
void EventSystemExtension::TriggerStartExpHold() {
    warnAndRaise("TriggerStartExpHold", StartExpHold);
}
void EventSystemExtension::TriggerEndExpHold() {
    warnAndRaise("TriggerEndExpHold", EndExpHold);
}

} // namespace pneumora
