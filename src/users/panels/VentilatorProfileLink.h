#pragma once

#include "Component.h"
#include "EventManager.h"
#include "VentilatorEventType.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

class HeightUnitChangedEventMessage;
class TimingPhilosophyChangedEventMessage;
class mdlPatientModel;
class mdlSettingsManager;
class mdlSimulatorManager;
class mdlVentilatorModel;

// Puts the user's ventilator profile under the simulation of its scene: the facade, the settings model and
// the patient read their timing philosophy and units from it, and a saved change of philosophy or length
// unit reaches the settings model at once. The screens hear the change through the facade.
class VentilatorProfileLink : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(VentilatorProfileLink)
    Q_PROPERTY(QObject* settingsManager MEMBER _settingsObject)
    Q_PROPERTY(QObject* simulatorManager MEMBER _facadeObject)
    Q_PROPERTY(QObject* ventilatorModel MEMBER _modelObject)
    Q_PROPERTY(QObject* patientModel MEMBER _patientObject)

public:
    using platform::Component::Component;

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;

private:
    void OnTimingPhilosophyChanged(TimingPhilosophyChangedEventMessage& message);
    void OnHeightUnitChanged(HeightUnitChangedEventMessage& message);
    void attach(bool on);

    QPointer<QObject> _settingsObject;
    QPointer<QObject> _facadeObject;
    QPointer<QObject> _modelObject;
    QPointer<QObject> _patientObject;
    EventManager<VentilatorEventType>* _ventilatorEvents = nullptr;
};

} // namespace pneumora
