#pragma once

#include "ConnectedComponent.h"
#include "VentModeID.h"

#include <QPointer>
#include <QString>

namespace pneumora {

class mdlSimulatorConnector;

// The name of the active ventilation mode for the screen's top container, following every mode change;
// it can also put the mode chosen on the screen back to the active one.
class mdlSimulatorUIVentModeManager : public ConnectedComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(SimulatorUIVentModeManager)
    Q_PROPERTY(QString modeName READ modeName NOTIFY modeNameChanged)

public:
    explicit mdlSimulatorUIVentModeManager(QObject* parent = nullptr)
        : ConnectedComponent(parent) {}

    void OnVentilatorModeChange(VentModeID mode);
    Q_INVOKABLE void ResetSelecteUIVentilatorMode();
    QString modeName() const { return TopContanoerModeName; }

Q_SIGNALS:
    void modeNameChanged();

protected:
    void onConnected(mdlSimulatorConnector& connector) override;
    void onDisconnected(mdlSimulatorConnector& connector) override;

private:
    QString TopContanoerModeName;
};

} // namespace pneumora
