#pragma once

#include "Component.h"

#include <QtQml/qqmlregistration.h>

namespace platform {
class NavigationChannel;
}

namespace pneumora {

// Sends the ventilator screen's not-available messages as named navigation events; the views that show
// them listen for the names.
class mdlUserMessageManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(UserMessageManager)

public:
    explicit mdlUserMessageManager(QObject* parent = nullptr);

    Q_INVOKABLE void ShowNotAvailableMessage();
    Q_INVOKABLE void ShowModeNotAvailableActivePatientMessage();
    Q_INVOKABLE void ShowModeNotAvailablePassivePatientMessage();
    Q_INVOKABLE void ShowModeNotAvailableForSelectedScenario();

protected:
    void inject(platform::Injector& injector) override;

private:
    void send(const QString& name);

    platform::NavigationChannel* navigation_ = nullptr;
};

} // namespace pneumora
