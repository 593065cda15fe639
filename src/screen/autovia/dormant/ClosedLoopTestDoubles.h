#pragma once

#include "ClosedLoopModelFaces.h"
#include "Component.h"

#include <QList>
#include <QStringView>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace pneumora {

// Scene components that stand in for the closed-loop models with values set in the scene.

class OxygenationGraphModelComponent : public platform::Component, public IOxygenationGraphModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float oxygen MEMBER oxygen_)
    Q_PROPERTY(float peepLowLimit MEMBER peepLowLimit_)
    Q_PROPERTY(float peepHighLimit MEMBER peepHighLimit_)
    Q_PROPERTY(float oxygenLowLimit MEMBER oxygenLowLimit_)
    Q_PROPERTY(float targetShift MEMBER targetShift_)

public:
    using platform::Component::Component;
    float Oxygen() const override { return oxygen_; }
    float PeepLowLimit() const override { return peepLowLimit_; }
    float PeepHighLimit() const override { return peepHighLimit_; }
    float OxygenLowLimit() const override { return oxygenLowLimit_; }
    float TargetShift() const override { return targetShift_; }

private:
    float oxygen_ = 0;
    float peepLowLimit_ = 0;
    float peepHighLimit_ = 0;
    float oxygenLowLimit_ = 0;
    float targetShift_ = 0;
};

class CO2EliminationGraphModelComponent : public platform::Component, public ICO2EliminationGraphModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float pPeakLowLimit MEMBER pPeakLowLimit_)
    Q_PROPERTY(float pPeakHighLimit MEMBER pPeakHighLimit_)
    Q_PROPERTY(float targetShift MEMBER targetShift_)
    Q_PROPERTY(float pAlarm MEMBER pAlarm_)

public:
    using platform::Component::Component;
    float PPeakLowLimit() const override { return pPeakLowLimit_; }
    float PPeakHighLimit() const override { return pPeakHighLimit_; }
    float TargetShift() const override { return targetShift_; }
    float PAlarm() const override { return pAlarm_; }

private:
    float pPeakLowLimit_ = 0;
    float pPeakHighLimit_ = 0;
    float targetShift_ = 0;
    float pAlarm_ = 0;
};

class AutoviaModelComponent : public platform::Component, public IAutoviaReadings {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int autoviaState MEMBER autoviaState_)
    Q_PROPERTY(QList<float> outputs MEMBER outputs_)
    Q_PROPERTY(float spO2 MEMBER spO2_)
    Q_PROPERTY(float petCO2 MEMBER petCO2_)
    Q_PROPERTY(float peep MEMBER peep_)
    Q_PROPERTY(float pPeak MEMBER pPeak_)

public:
    using platform::Component::Component;
    int AutoviaState() const override { return autoviaState_; }
    // The controller's output at that position of its array; 0 past the values set.
    float getOutput(int output) const override { return outputs_.value(output); }
    float SpO2() const override { return spO2_; }
    float PetCO2() const override { return petCO2_; }
    float Peep() const override { return peep_; }
    float PPeak() const override { return pPeak_; }

private:
    int autoviaState_ = 0;
    QList<float> outputs_;
    float spO2_ = 0;
    float petCO2_ = 0;
    float peep_ = 0;
    float pPeak_ = 0;
};

class SpontModelComponent : public platform::Component, public ISpontModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float spont MEMBER spont_)
    Q_PROPERTY(float spontLowerThreshold MEMBER spontLowerThreshold_)
    Q_PROPERTY(float spontUpperThreshold MEMBER spontUpperThreshold_)

public:
    using platform::Component::Component;
    float Spont() const override { return spont_; }
    float SpontLowerThreshold() const override { return spontLowerThreshold_; }
    float SpontUpperThreshold() const override { return spontUpperThreshold_; }

private:
    float spont_ = 0;
    float spontLowerThreshold_ = 0;
    float spontUpperThreshold_ = 0;
};

// The four models the closed-loop screens read: the built ones, or, in a scene whose name asks for test
// doubles, the first stand-in of each kind in the scene. A kind the scene lacks stays empty.
class ClosedLoopGraphModels {
public:
    struct Built {
        const OxygenationGraphModel& oxygenation;
        const CO2EliminationGraphModel& co2Elimination;
        const AutoviaModel& autovia;
        const SpontModel& spont;
    };

    static bool UsesTestDoubles(QStringView sceneName) { return sceneName.contains(u"injectMocks"); }
    static ClosedLoopGraphModels FromBuilt(const Built& built);
    // Logs "<kind> not found in the scene." for each kind the scene lacks.
    static ClosedLoopGraphModels FromScene(QObject* sceneRoot);

    const IOxygenationGraphModel* Oxygenation() const { return oxygenation_; }
    const ICO2EliminationGraphModel* CO2Elimination() const { return co2Elimination_; }
    const IAutoviaReadings* Autovia() const { return autovia_; }
    const ISpontModel* Spont() const { return spont_; }

private:
    const IOxygenationGraphModel* oxygenation_ = nullptr;
    const ICO2EliminationGraphModel* co2Elimination_ = nullptr;
    const IAutoviaReadings* autovia_ = nullptr;
    const ISpontModel* spont_ = nullptr;
    // The faces of built models; shared so that a copy keeps them.
    std::shared_ptr<const void> owned_;
};

} // namespace pneumora
