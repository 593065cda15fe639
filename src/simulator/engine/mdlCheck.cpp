/*
 * Holds the table of transition checks, keyed by the names graph files use. makeCheck looks a name
 * up and builds a ConditionCheck around a small condition; Invoke evaluates it for the running
 * node and clears the node's _isRunning when it fires. The conditions read the controller,
 * settings and patient through the node's context, which must therefore be set before a check is
 * invoked. The two hold-end conditions also write: they switch the hold setting off when its time
 * runs out.
 */
#include "mdlCheck.h"

#include "BreathMachinePorts.h"
#include "mdlVentilatorNode.h"

#include <functional>
#include <map>

namespace pneumora {

namespace {

IBreathPhaseController& controllerOf(const mdlVentilatorNode& node) {
    return *node.context().controller;
}

IBreathMachineSettings& settingsOf(const mdlVentilatorNode& node) {
    return *node.context().settings;
}

// Changes the type only, without scaling, so that integer timers compare with the node's phase
// times as floats.
float ms(int value) {
    return static_cast<float>(value);
}

// A check whose condition is one expression over the node.
class ConditionCheck : public mdlCheck {
public:
    using Condition = std::function<bool(const ConditionCheck&, mdlVentilatorNode&)>;
    // The condition receives the check itself as its first argument, so it reads that instance's
    // Deactivate at each evaluation and not a value copied when the table was built.
    ConditionCheck(QString kind, Condition condition, bool logsBeforeFiring)
        : kind_(std::move(kind))
        , condition_(std::move(condition))
        , logs_(logsBeforeFiring) {}

    QString kindName() const override { return kind_; }

protected:
    bool fires(mdlVentilatorNode& node) override {
        if (!condition_(*this, node)) {
            return false;
        }
        if (logs_) {
            // Logging happens only on a firing check, and before Invoke clears _isRunning.
            LogCriteria(node);
        }
        return true;
    }

private:
    QString kind_;
    Condition condition_;
    bool logs_;
};

// The bound is inclusive: with a phase time of 1000, an elapsed time of 1000 already passes, and a
// phase time of 0 passes at once.
bool phaseTimePassed(const mdlVentilatorNode& node) {
    return node.PhaseCurrentTime_ms >= node.PhaseTime_ms;
}

bool triggerExpiration(const mdlVentilatorNode& node) {
    const auto& controller = controllerOf(node);
    const auto& settings = settingsOf(node);
    if (settings.GetVentilatorParameterCurrentValue(mdlVentilatorParameterType::Insp_Trigger_type) == 0.0f) {
        // The factor turns mL/s into L/min: a sample of 100 becomes 6 and fires with a flow
        // trigger of 5, while a sample of 50 becomes 3 and does not.
        const float flowLitresPerMinute = controller.m_smp_flow() * 0.06f;
        return flowLitresPerMinute >
               settings.GetVentilatorParameterCurrentValue(mdlVentilatorParameterType::Flow_trigger);
    }
    // The setting is in hundredths of the controller's pressure unit: 200 gives a threshold of 2.
    // With an expiratory pressure of 5, an airway pressure of 2.5 fires (2.5 below) and 3.5 does
    // not (1.5 below).
    const float threshold =
        settings.GetVentilatorParameterCurrentValue(mdlVentilatorParameterType::P_trigger) * 0.01f;
    // A setting of zero or less turns the pressure trigger off; without this guard, 0 would fire
    // on the slightest dip.
    return threshold > 0.0f && controller.FControl_Pressure_Exp() - controller.m_smp_paw() > threshold;
}

bool expirationHoldMayStart(const mdlVentilatorNode& node) {
    const auto& controller = controllerOf(node);
    if (!settingsOf(node).ExpirationHoldOn()) {
        return false;
    }
    // An active patient in SPONT must first finish the current breath. In other modes, or with an
    // inactive patient, only the breath timer below delays the hold.
    const bool spontaneous = node.context().patient->IsActive() &&
                             controller.FControl_Enum_VentilationlMode() == VentModeID::SPONT;
    if (spontaneous && !spontaneousBreathEnded(node)) {
        return false;
    }
    return ms(controller.FTimer_Actual_Breath()) >= controller.TtrigWin();
}

using Factory = std::function<std::shared_ptr<mdlCheck>()>;

std::shared_ptr<mdlCheck> condition(const QString& kind, ConditionCheck::Condition test, bool logs = false) {
    return std::make_shared<ConditionCheck>(kind, std::move(test), logs);
}

const std::map<QString, Factory>& factories() {
    using Node = mdlVentilatorNode;
    using Self = ConditionCheck;
    // Built once, on first use, and constant afterwards. The map orders the kinds by name, which
    // is also the order checkKinds returns.
    static const std::map<QString, Factory> table = [] {
        std::map<QString, Factory> kinds;
        auto add = [&kinds](const char* kind, ConditionCheck::Condition test, bool logs = false) {
            const QString name = QString::fromLatin1(kind);
            // The factory captures copies because it outlives this call's arguments. emplace keeps
            // the first entry if a name is added twice.
            kinds.emplace(name, [name, test, logs] { return condition(name, test, logs); });
        };
        add("mdlCheck_PhaseTimePassed", [](const Self&, Node& node) { return phaseTimePassed(node); });
        add(
            "mdlCheck_BreathTimePassed",
            [](const Self&, Node& node) {
                return ms(controllerOf(node).FTimer_Actual_Breath()) >= controllerOf(node).TtrigWin();
            },
            true);
        add("mdlCheck_Tinsp_Passed", [](const Self&, Node& node) {
            return node.PhaseCurrentTime_ms >= ms(controllerOf(node).FControl_Time_Insp());
        });
        add("mdlCheck_PatientTInspPassed", [](const Self&, Node& node) {
            // Fires earlier than the full inspiration time by the minimum: with 1000 ms and a
            // minimum of 300 ms it fires from 700 ms. A minimum at or above the inspiration time
            // makes it fire from the start.
            const auto& controller = controllerOf(node);
            return node.PhaseCurrentTime_ms >=
                   ms(controller.FControl_Time_Insp()) - ms(controller.TinspMin_ms());
        });
        add("mdlCheck_TInspMinPassed", [](const Self&, Node& node) {
            return node.PhaseCurrentTime_ms >= ms(controllerOf(node).TinspMin_ms());
        });
        add("mdlCheck_TInspMaxPassed", [](const Self&, Node& node) {
            return node.PhaseCurrentTime_ms >= ms(controllerOf(node).TinspMax_ms());
        });
        add("mdlCheck_TExpMinPassed", [](const Self&, Node& node) {
            return node.PhaseCurrentTime_ms >= ms(controllerOf(node).TexpMin_ms());
        });
        add("mdlCheck_TExpMaxPassed", [](const Self&, Node& node) {
            return node.PhaseCurrentTime_ms >= ms(controllerOf(node).TexpMax_ms());
        });
        // Compares the nominal phase time, not the elapsed one.
        add("mdlCheck_Tpause_Passed", [](const Self&, Node& node) {
            return node.PhaseTime_ms <= ms(controllerOf(node).FControl_Time_Insp());
        });
        add(
            "mdlCheck_SpontTrigger",
            [](const Self& self, Node& node) {
                return !self.Deactivate && node.context().patient->IsActive() && spontaneousBreathEnded(node);
            },
            true);
        add("mdlCheck_Trigger_Exp",
            [](const Self& self, Node& node) { return !self.Deactivate && triggerExpiration(node); });
        // Leaves the hold setting on, because mdlCheck_InspHoldEnd takes a cleared setting as a
        // reason to end the hold.
        add("mdlCheck_InspHoldSet", [](const Self&, Node& node) {
            return settingsOf(node).InspiratorHoldOn() && phaseTimePassed(node);
        });
        add("mdlCheck_InspHoldEnd", [](const Self&, Node& node) {
            auto& settings = settingsOf(node);
            // A hold switched off elsewhere ends at once, without waiting for the phase time.
            if (!settings.InspiratorHoldOn()) {
                return true;
            }
            if (!phaseTimePassed(node)) {
                return false;
            }
            // Clearing the request on timeout keeps mdlCheck_InspHoldSet from starting another
            // hold from the same request.
            settings.SetInspiratorHoldOn(false);
            return true;
        });
        add(
            "mdlCheck_ExpHoldSet",
            [](const Self& self, Node& node) { return !self.Deactivate && expirationHoldMayStart(node); },
            true);
        add("mdlCheck_ExpHoldEnd", [](const Self&, Node& node) {
            auto& settings = settingsOf(node);
            if (!settings.ExpirationHoldOn()) {
                return true;
            }
            if (!phaseTimePassed(node)) {
                return false;
            }
            // As with the inspiratory hold, the request is used up here, so expirationHoldMayStart
            // answers false until it is set again.
            settings.SetExpirationHoldOn(false);
            return true;
        });
        // Either reason is enough: the maneuver being on ends the phase early, otherwise it runs
        // to its nominal time.
        add("mdlCheck_SpirexStart",
            [](const Self&, Node& node) { return settingsOf(node).SpirexOn() || phaseTimePassed(node); });
        add("mdlCheck_SpirexAbort", [](const Self&, Node& node) { return !settingsOf(node).SpirexOn(); });
        // These names stay known, so makeCheck returns a check for them and a graph that uses one
        // is not refused for an unknown kind; the transition behind it is simply not taken.
        for (const char* never : {"mdlCheck_ETS_ActivePatient", "mdlCheck_ETS_Insp",
                                  "mdlCheck_ManualKeyPressed", "mdlCheck_PawPmax", "mdlCheck_QaxQexpTrigger",
                                  "mdlCheck_TexpPassedAndManBreath", "mdlCheck_VlmaxVmax"}) {
            add(never, [](const Self&, Node&) { return false; });
        }
        return kinds;
    }();
    return table;
}

} // namespace

// Not a pure query: besides clearing _isRunning, a firing hold-end check changes the settings. A
// false answer leaves _isRunning untouched.
bool mdlCheck::Invoke(mdlVentilatorNode& activeNode) {
    if (!fires(activeNode)) {
        return false;
    }
    activeNode._isRunning = false;
    return true;
}

// Each call builds a new instance with Deactivate off. Nodes given the same instance share that
// flag, so switching it affects them all.
std::shared_ptr<mdlCheck> makeCheck(const QString& kind) {
    const auto found = factories().find(kind);
    return found == factories().end() ? nullptr : found->second();
}

std::vector<QString> checkKinds() {
    std::vector<QString> kinds;
    for (const auto& [kind, factory] : factories()) {
        kinds.push_back(kind);
    }
    return kinds;
}

bool spontaneousBreathEnded(const mdlVentilatorNode& node) {
    const auto& controller = controllerOf(node);
    // A cycle time of 0 must be ruled out, or the last comparison would pass immediately. The 300
    // ms bound is exclusive: with a cycle of 4000 and its timer at 4000, a phase timer of 300
    // gives false and 301 gives true.
    return controller.ApneaFlag() == 0.0f && controller.FControl_Time_CycleSpn() > 0 &&
           controller.FTimer_Phase() > 300 &&
           controller.FTimer_CycleSpn() >= controller.FControl_Time_CycleSpn();
}

} // namespace pneumora
