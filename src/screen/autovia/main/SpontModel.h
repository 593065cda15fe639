#pragma once

#include <QPointer>

namespace pneumora {

class AutoviaModel;
class mdlSimulatorConnector;
struct mdlModelOutputMessage;

// The patient's spontaneous breathing as the simulation last published it, and the controller's lower
// and upper thresholds for it. One per scene; it stops listening when it goes.
class SpontModel {
public:
    SpontModel(mdlSimulatorConnector* connector, const AutoviaModel& autovia);
    ~SpontModel();
    SpontModel(const SpontModel&) = delete;
    SpontModel& operator=(const SpontModel&) = delete;

    float Spont() const { return spont_; }
    float SpontLowerThreshold() const;
    float SpontUpperThreshold() const;
    void Clear();
    void OnSpontChange(const mdlModelOutputMessage& message);

private:
    QPointer<mdlSimulatorConnector> connector_;
    const AutoviaModel& autovia_;
    float spont_ = 0.0F;
};

} // namespace pneumora
