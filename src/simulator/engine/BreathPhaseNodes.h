#pragma once

#include "mdlTimedPhaseNode.h"

#include <functional>

namespace pneumora {

class IBreathPhaseController;

// The timed breath phases ("State_1", "State_2", "State_4", "State_10", "State_11", "State_30", "State_33"):
// on entry each takes its phase time from the controller's current control values; they differ only in that
// time, their start time and their names.
class mdlBreathPhaseNode : public mdlTimedPhaseNode {
public:
    struct Phase {
        const char* kind;
        const char* name;
        const char* description;
        std::function<float(const IBreathPhaseController&)> phaseTime;
        std::function<float(const IBreathPhaseController&)> startTime; // empty: 0
        bool recordsSpontBreath = false;
    };
    explicit mdlBreathPhaseNode(Phase phase)
        : phase_(std::move(phase)) {}

    QString kindName() const override { return QString::fromLatin1(phase_.kind); }
    void Init() override;
    void OnEnter() override;
    void OnExit() override;

private:
    Phase phase_;
};

// "Continue Expiration": the expiration that runs until its time or the patient ends it, and detects apnea.
class State_5 : public mdlTimedPhaseNode {
public:
    float _apneaCallTimer_ms = 0.0f;
    float _apneaCallInterval_ms = 1000.0f;

    QString kindName() const override { return QStringLiteral("State_5"); }
    void Init() override;
    void OnEnter() override;
    void OnExit() override;

protected:
    std::optional<mdlNodeStep> beforeSampling(double frameSeconds) override;
    mdlNodeStep abortEnding() override;

private:
    void callApneaModel();
};

// The two manual holds ("State_20" inspiratory, "State_35" expiratory): the tube system is tight, the control
// pressure held, and the phase lasts until the hold is released or its longest time has passed.
class mdlHoldPhaseNode : public mdlTimedPhaseNode {
public:
    explicit mdlHoldPhaseNode(bool inspiratory)
        : inspiratory_(inspiratory) {}

    QString kindName() const override;
    void Init() override;
    void OnEnter() override;
    void OnExit() override;

protected:
    void sample(float periodMs) override;
    bool endsOnAbort() const override { return false; }

private:
    bool inspiratory_;
};

// "Stand By": one period of phase time per frame and no samples; unused in the delivered graphs.
class StandBy : public mdlVentilatorNode {
public:
    QString kindName() const override { return QStringLiteral("StandBy"); }
    void Init() override;
    void OnEnter() override;
    mdlNodeStep OnExecute(double frameSeconds) override;
    void OnExit() override;

private:
    mdlVentilatorNode* next_ = nullptr;
    bool firstStep_ = true;
};

// "State_3", "State_6" to "State_9": placeholders that end at once without a successor.
class mdlEmptyPhaseNode : public mdlVentilatorNode {
public:
    explicit mdlEmptyPhaseNode(QString kind)
        : kind_(std::move(kind)) {}

    QString kindName() const override { return kind_; }
    void Init() override { NodeName = kind_; }
    void OnEnter() override {}
    mdlNodeStep OnExecute(double) override { return mdlNodeStep::Ended; }
    void OnExit() override {}

private:
    QString kind_;
};

// The timed phases by kind name, or none.
std::unique_ptr<mdlVentilatorNode> makeBreathPhaseNode(const QString& kind);

} // namespace pneumora
