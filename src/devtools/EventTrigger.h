#pragma once

#include "Event.h"

#include <QEvent>
#include <QObject>
#include <memory>
#include <vector>

class QPointerEvent;

namespace pneumora {

// Entries of pointer-event kinds with their callbacks, run for the events of the object it filters (install
// it with installEventFilter). The events pass on; nothing is consumed.
class EventTrigger : public QObject {
    Q_OBJECT

public:
    struct Entry {
        QEvent::Type eventID = QEvent::None;
        platform::Event<QEvent*> callback;
    };

    using QObject::QObject;
    std::vector<std::unique_ptr<Entry>> triggers;

    bool eventFilter(QObject* watched, QEvent* event) override;
};

namespace mdlExtensionMethods {
// Appends an entry for the pointer-event kind whose callback hands the event on as a pointer event.
void AddListener(EventTrigger& trigger, QEvent::Type eventType, std::function<void(QPointerEvent*)> listener);
} // namespace mdlExtensionMethods

} // namespace pneumora
