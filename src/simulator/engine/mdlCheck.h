#pragma once

#include "VentModeID.h"

#include <QString>
#include <memory>
#include <vector>

namespace pneumora {

class mdlVentilatorNode;

// A transition check: one question about the running phase. A check that answers true clears the node's
// `_isRunning`, which ends the node's evaluation of its list and its sampling. Checks keep no state; graph
// files name them by kind, and one instance may serve many nodes.
class mdlCheck {
public:
    virtual ~mdlCheck() = default;

    // Honoured only by the expiratory-hold, spontaneous-trigger and expiratory-trigger checks.
    bool Deactivate = false;

    bool Invoke(mdlVentilatorNode& activeNode);
    virtual void LogCriteria(mdlVentilatorNode& activeNode) { (void)activeNode; }
    virtual QString kindName() const = 0;

protected:
    virtual bool fires(mdlVentilatorNode& activeNode) = 0;
};

// The check of a kind named as in graph files, or none for an unknown name.
std::shared_ptr<mdlCheck> makeCheck(const QString& kind);
std::vector<QString> checkKinds();

// The end of a spontaneous breath as the controller reports it: the patient is not apneic, the spontaneous
// cycle is known, the phase has lasted over 300 ms and the spontaneous cycle has run out.
bool spontaneousBreathEnded(const mdlVentilatorNode& node);

} // namespace pneumora
