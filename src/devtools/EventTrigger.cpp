/*
 * Runs the callbacks stored for an event's type as the event passes through an object filter, and
 * adds such callbacks for pointer events.
 */
#include "EventTrigger.h"

#include <QPointerEvent>

namespace pneumora {

bool EventTrigger::eventFilter(QObject* watched, QEvent* event) {
    // By index: a callback may append entries, which take part from the next event on.
    const std::size_t count = triggers.size();
    for (std::size_t index = 0; index < count; ++index) {
        if (triggers[index]->eventID == event->type()) {
            // Entries sit behind unique_ptr, so when a callback appends and the vector grows, the
            // entry now running stays in place. Removing entries here would break the fixed count.
            triggers[index]->callback(event);
        }
    }
    return QObject::eventFilter(watched, event);
}

void mdlExtensionMethods::AddListener(EventTrigger& trigger, QEvent::Type eventType,
                                      std::function<void(QPointerEvent*)> listener) {
    auto entry = std::make_unique<EventTrigger::Entry>();
    entry->eventID = eventType;
    entry->callback.subscribe([listener = std::move(listener)](QEvent* event) {
        // An entry can be registered for any event type; this test is what makes the cast below
        // valid.
        if (event->isPointerEvent()) {
            listener(static_cast<QPointerEvent*>(event));
        }
    });
    trigger.triggers.push_back(std::move(entry));
}

} // namespace pneumora
