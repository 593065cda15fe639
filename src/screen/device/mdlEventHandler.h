#pragma once

#include "ConnectedComponent.h"
#include "SimulatorEventType.h"

#include <QPointer>

namespace pneumora {

class mdlSimulatorConnector;

// Turns every simulator event into one parameterless signal, for reactions bound in the scene.
class mdlEventHandler : public ConnectedComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(SimulatorEventHandler)

public:
    explicit mdlEventHandler(QObject* parent = nullptr)
        : ConnectedComponent(parent) {}

    void OnSimulatorEvent(mdlSimulatorEventType event);

Q_SIGNALS:
    void newSimulatorEvent();

protected:
    void onConnected(mdlSimulatorConnector& connector) override;
    void onDisconnected(mdlSimulatorConnector& connector) override;
};

} // namespace pneumora
