#pragma once

#include "Component.h"
#include "mdlAKRLController.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

class AutoviaModel;
class IAutoviaSensors;
class mdlSimulatorConnector;
struct mdlModelOutputMessage;

// Start and Stop of a weaning trial by hand. Usable only while the closed loop runs, the CO2 sensor is on
// and at least 75 % of the breaths are spontaneous; the QML swallows taps on the disabled look.
class ManualSBTButtons : public platform::Component {
    Q_OBJECT
    QML_ELEMENT
    // 0 disabled, 1 a trial runs (Start shown active), 2 none runs (Stop shown active).
    Q_PROPERTY(int display READ display NOTIFY displayChanged)

public:
    using platform::Component::Component;
    ~ManualSBTButtons() override;

    Q_INVOKABLE void StartSBTButtonPressed();
    Q_INVOKABLE void StopSBTButtonPressed();
    void UpdateButtons();
    int display() const { return display_; }
    static constexpr float spontaneousShareNeeded = 75.0F;

Q_SIGNALS:
    void displayChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate(double seconds) override;

private:
    void OnModelOutputChange(const mdlModelOutputMessage& message);

    AutoviaModel* autovia_ = nullptr;
    IAutoviaSensors* sensors_ = nullptr;
    QPointer<mdlSimulatorConnector> connector_;
    SBT_State lastState_ = SBT_State::idle;
    int display_ = 0;
};

} // namespace pneumora
