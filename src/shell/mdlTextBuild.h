#pragma once

#include "Component.h"
#include "EventManager.h"
#include "VentilatorEventType.h"

#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

namespace pneumora {

// A label that shows "Build: " and the version number of the loaded ventilator-definition data. The
// data arrives after the label has started, so the label fills when the data is announced loaded
// (and at start, when it is loaded already). The label is the component's object: its "text" is set.
class mdlTextBuild : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(TextBuild)

public:
    using platform::Component::Component;

    // Reads the version number of the loaded data: none while nothing is loaded. The owner of the
    // ventilator data sets it.
    using VersionNumberReader = std::function<std::optional<int>()>;
    static void SetVersionNumberReader(VersionNumberReader reader);

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onStarted() override;
    void onDisabled() override;

private:
    void OnVentilatorDataLoaded();
    void Fill();

    EventManager<VentilatorEventType>* m_VentilatorEvents = nullptr;
};

} // namespace pneumora
