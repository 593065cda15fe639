#pragma once

#include "Component.h"
#include "EventManager.h"
#include "UIEventType.h"

#include <QList>

namespace pneumora {

// Scene data for a button action's trigger: publishes its UI events in order, so that one tap can
// close one panel and open another where both share a place on screen.
class UIEventSequence : public platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<int> events MEMBER events)

public:
    using platform::Component::Component;

    QList<int> events;

    Q_INVOKABLE void Invoke();

protected:
    void inject(platform::Injector& injector) override;

private:
    EventManager<UIEventType>* _uiEvents = nullptr;
};

} // namespace pneumora
