/*
 * Gives the waveforms a CurveSampleSource backed by a connector that can be exchanged or absent at
 * any time.
 */
#pragma once

#include "CurveSampleSource.h"
#include "mdlSimulatorConnector.h"

#include <QPointer>

namespace pneumora {

// The waveforms' reads of the simulation, through the screens' connector.
class ConnectorSampleSource final : public CurveSampleSource {
public:
    // Null detaches the source; ownership stays with the caller.
    void setConnector(mdlSimulatorConnector* connector);
    mdlSimulatorConnector* connector() const { return connector_; }

    bool running() const override;
    int ventilatorStatus() const override;
    float curveTimeMs() const override;
    float curveValue(VentCurveID curve) const override;
    float spirexValue(VentCurveID curve) const override;
    float setting(mdlVentilatorParameterType type) const override;
    VentModeID activeMode() const override;

private:
    // QPointer turns null by itself when the connector is destroyed, so the reads fall back
    // instead of using a dangling pointer.
    QPointer<mdlSimulatorConnector> connector_;
};

} // namespace pneumora
