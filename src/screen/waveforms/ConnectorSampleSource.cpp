/*
 * Forwards each waveform read to the connector, or returns a fixed value while there is none, so
 * callers need no null check of their own.
 */
#include "ConnectorSampleSource.h"

#include "mdlSimulatorConnector.h"

namespace pneumora {

void ConnectorSampleSource::setConnector(mdlSimulatorConnector* connector) {
    connector_ = connector;
}

bool ConnectorSampleSource::running() const {
    return connector_ != nullptr && connector_->SimulatorStatus == mdlSimulatorStatus::Running;
}

int ConnectorSampleSource::ventilatorStatus() const {
    // Without a connector the status reads -1.
    return connector_ != nullptr ? static_cast<int>(connector_->GetVentilatorStatus()) : -1;
}

float ConnectorSampleSource::curveTimeMs() const {
    // A result of 0 does not tell a missing connector from a real zero; running() is false
    // whenever the connector is missing.
    return connector_ != nullptr ? connector_->GetCurveTime() : 0.0F;
}

float ConnectorSampleSource::curveValue(VentCurveID curve) const {
    return connector_ != nullptr ? connector_->GetCurveValue(curve) : 0.0F;
}

float ConnectorSampleSource::spirexValue(VentCurveID curve) const {
    return connector_ != nullptr ? connector_->GetSpirexValue(curve) : 0.0F;
}

float ConnectorSampleSource::setting(mdlVentilatorParameterType type) const {
    return connector_ != nullptr ? connector_->GetVentilatorParameterValue(type) : 0.0F;
}

VentModeID ConnectorSampleSource::activeMode() const {
    // KRL is also what a missing connector yields, so it does not prove that this mode is active.
    return connector_ != nullptr ? connector_->ActiveVentMode : VentModeID::KRL;
}

} // namespace pneumora
