/*
 * Runs the menu that changes what a slot shows and keeps the registered slots in step with the
 * ventilation mode and the sensors. A slot makes itself current and opens the menu; the menu's
 * picks come back through the Show methods, which write the choice into that slot, signal it and
 * have it build its panel. Mode changes and the simulation start arrive from the simulator
 * connector between onEnabled and onDisabled, and go to all registered slots rather than the
 * current one. The request flags carry the state of a curve choice from one pick to the next.
 */
#include "mdlPanelManager.h"

#include "NavigationChannel.h"
#include "mdlPanelContainer.h"
#include "mdlSimulatorConnector.h"
#include "mdlUILayoutManager.h"

#include <algorithm>

namespace pneumora {

namespace {

bool isAdaptive(VentModeID mode) {
    return mode == VentModeID::KRL || mode == VentModeID::AKRL;
}

} // namespace

mdlPanelManager::mdlPanelManager(QObject* parent)
    : platform::Component(parent) {}

QObject* mdlPanelManager::currentPanelObject() const {
    return CurrentPanelContainer;
}

QObject* mdlPanelManager::layoutManager() const {
    return UiLayoutManager;
}

// An object of another type casts to null; UpdateBoxes then still works out the highlight but
// passes it to no one.
void mdlPanelManager::setLayoutManager(QObject* manager) {
    UiLayoutManager = qobject_cast<mdlUILayoutManager*>(manager);
}

void mdlPanelManager::onEnabled() {
    mdlSimulatorConnector* connector = connector_ != nullptr ? connector_ : mdlSimulatorConnector::Instance();
    if (connector == nullptr) {
        return;
    }
    connector->Init();
    connector->OnVentilatorModeChangeEvent->subscribe(this, &mdlPanelManager::OnVentilatorModeChange);
    connector->OnSimulatorEvent->subscribe(this, &mdlPanelManager::OnSimulatorEvent);
    // Kept so that onDisabled unsubscribes from the connector that was really subscribed to,
    // whatever connector_ holds by then.
    subscribed_ = connector;
}

void mdlPanelManager::onDisabled() {
    if (subscribed_ != nullptr) {
        subscribed_->OnVentilatorModeChangeEvent->unsubscribe(this, &mdlPanelManager::OnVentilatorModeChange);
        subscribed_->OnSimulatorEvent->unsubscribe(this, &mdlPanelManager::OnSimulatorEvent);
        subscribed_ = nullptr;
    }
}

void mdlPanelManager::send(const QString& name) const {
    if (sender_) {
        sender_(name);
    } else if (platform::NavigationChannel* channel = platform::NavigationChannel::current()) {
        channel->send(name);
    }
}

// The subscribed connector comes first, then the one that was set. With neither, the answer is
// KRL, so the mode counts as adaptive.
VentModeID mdlPanelManager::activeMode() const {
    const mdlSimulatorConnector* connector = subscribed_ != nullptr ? subscribed_.data() : connector_;
    return connector != nullptr ? connector->ActiveVentMode : VentModeID::KRL;
}

bool mdlPanelManager::activeModeIsAdaptive() const {
    return isAdaptive(activeMode());
}

void mdlPanelManager::registerContainer(mdlPanelContainer* container) {
    // A slot listed twice would be handled twice on a mode change or sensor switch.
    if (std::find(containers_.begin(), containers_.end(), container) == containers_.end()) {
        containers_.push_back(container);
    }
}

void mdlPanelManager::unregisterContainer(mdlPanelContainer* container) {
    std::erase(containers_, container);
    // The menu methods return early on a null slot, so clearing it here keeps later picks from
    // reaching a slot that has left.
    if (CurrentPanelContainer == container) {
        CurrentPanelContainer = nullptr;
    }
}

void mdlPanelManager::OnSimulatorEvent(mdlSimulatorEventType event) {
    if (event == mdlSimulatorEventType::StartSimulation) {
        OnVentilatorModeChange(activeMode());
    }
}

// Swaps KRLGraph and VentStatus in the graphics slots to fit the mode; other graphics stay.
// Repeating a mode rebuilds nothing, since each graphic already fits after the first pass.
void mdlPanelManager::OnVentilatorModeChange(VentModeID mode) {
    if (!ManageKRLGraphButton) {
        return;
    }
    const bool adaptive = isAdaptive(mode);
    for (mdlPanelContainer* container : containers_) {
        // A slot passed over here is matched to the mode by its own SetupInitialPanel when it is
        // enabled.
        if (!container->isActiveAndEnabled() ||
            container->PanelType != static_cast<int>(mdlPanelType::Graphics)) {
            continue;
        }
        const auto graphics = static_cast<mdlGraphicsPanelType>(container->GraphicsPanelType);
        if (!adaptive && graphics == mdlGraphicsPanelType::KRLGraph) {
            container->GraphicsPanelType = static_cast<int>(mdlGraphicsPanelType::VentStatus);
            container->CreateGraphicsPanel();
        } else if (adaptive && graphics == mdlGraphicsPanelType::VentStatus) {
            container->GraphicsPanelType = static_cast<int>(mdlGraphicsPanelType::KRLGraph);
            container->CreateGraphicsPanel();
        }
    }
}

void mdlPanelManager::RefreshPanelTypes() {
    OnVentilatorModeChange(activeMode());
}

void mdlPanelManager::SetCurrentContainer(mdlPanelContainer* container) {
    CurrentPanelContainer = container;
}

// Moves the highlight to suit the kind being looked at in the menu. The slot's own PanelType stays
// unchanged until a pick is made.
void mdlPanelManager::SetTargetPanelType(int type) {
    TargetPanelType = type;
    UpdateBoxes();
    Q_EMIT menuChanged();
}

void mdlPanelManager::ShowPanelMenu() {
    mdlPanelContainer* slot = CurrentPanelContainer;
    if (slot == nullptr) {
        return;
    }
    // When the graph is not managed by mode, its button is offered in every mode.
    krlButton_ = !ManageKRLGraphButton || activeModeIsAdaptive();
    kindButtons_ = slot->PanelSize != static_cast<int>(mdlPanelSize::Wide);
    TargetPanelType = slot->PanelType;
    // The list that is open follows the pending request: entries for the first curve while
    // RequestCurve1 is set, otherwise those for the second.
    firstEntries_ = RequestCurve1;
    secondEntries_ = !RequestCurve1;
    UpdateBoxes();
    // Signalled before the show event is sent, so the menu's values are already up to date when it
    // is asked to appear.
    Q_EMIT menuChanged();
    switch (static_cast<mdlPanelType>(slot->PanelType)) {
    case mdlPanelType::Trends:
        send(QStringLiteral("ShowPanelTrendsMenu"));
        break;
    case mdlPanelType::Loops:
        send(QStringLiteral("ShowPanelLoopsMenu"));
        break;
    case mdlPanelType::Graphics:
        send(QStringLiteral("ShowPanelGraphicsMenu"));
        break;
    case mdlPanelType::Waveforms:
        send(QStringLiteral("ShowPanelWaveformsMenu"));
        break;
    }
}

// While the two curves of a square slot are chosen, the upper and then the lower half of its box is
// highlighted; otherwise the whole box.
void mdlPanelManager::UpdateBoxes() {
    mdlPanelContainer* slot = CurrentPanelContainer;
    if (slot == nullptr) {
        return;
    }
    highlightIndex_ = slot->PanelIndex;
    // For a square slot with PanelIndex 2 and waveforms as target, RequestCurve1 set gives box 2
    // and half 0, and cleared gives half 1. Any other size or kind gives -1.
    highlightSubIndex_ = slot->PanelSize == static_cast<int>(mdlPanelSize::Square) &&
                                 TargetPanelType == static_cast<int>(mdlPanelType::Waveforms)
                             ? (RequestCurve1 ? 0 : 1)
                             : -1;
    if (UiLayoutManager != nullptr) {
        UiLayoutManager->HighlightBox(highlightIndex_, highlightSubIndex_);
    }
}

// Takes one pick and builds the panel once no request is left open. With both curves requested,
// picking 0 fills Curve1Type and moves the menu to the second list; picking 3 then fills
// Curve2Type and builds 0 with 3. After a tap on one curve just that request is open, so a single
// pick builds, using the other curve as the slot had it.
void mdlPanelManager::ShowCurvePanel(int curve) {
    mdlPanelContainer* slot = CurrentPanelContainer;
    if (curve == -1 || slot == nullptr) {
        return;
    }
    if (RequestCurve1) {
        Curve1Type = curve;
        RequestCurve1 = false;
    } else {
        Curve2Type = curve;
        RequestCurve2 = false;
    }
    UpdateBoxes();
    if (!RequestCurve1 && !RequestCurve2) {
        // The choice is stored in the slot before building, so a later SetupInitialPanel brings
        // back the same curves.
        slot->PanelType = static_cast<int>(mdlPanelType::Waveforms);
        slot->VentCurveID = Curve1Type;
        slot->VentCurve2ID = Curve2Type;
        Q_EMIT slot->choiceChanged();
        slot->CreateCurvePanel(Curve1Type, Curve2Type);
        Q_EMIT menuChanged();
        send(QStringLiteral("CurvesSelected"));
        return;
    }
    // Reached when the first curve has been picked and the second is still wanted.
    firstEntries_ = false;
    secondEntries_ = true;
    UpdateBoxes();
    Q_EMIT menuChanged();
}

void mdlPanelManager::ShowPanelWaveformsUpperMenu() {
    mdlPanelContainer* slot = CurrentPanelContainer;
    firstEntries_ = true;
    Q_EMIT menuChanged();
    send(QStringLiteral("ShowPanelWaveformsUpperMenu"));
    if (slot == nullptr) {
        return;
    }
    // Only missing curves are filled in; chosen ones stay. The name after the arrow is the slot's
    // int field, while VentCurveID::Paw is the enum.
    if (slot->VentCurveID == NoCurve) {
        slot->VentCurveID = static_cast<int>(VentCurveID::Paw);
    }
    if (slot->VentCurve2ID == NoCurve) {
        slot->VentCurve2ID = static_cast<int>(VentCurveID::Flow);
    }
    Q_EMIT slot->choiceChanged();
    slot->CreateCurvePanel(slot->VentCurveID, slot->VentCurve2ID);
    send(QStringLiteral("CurvesSelected"));
}

void mdlPanelManager::ShowGraphicsPanel(int type) {
    mdlPanelContainer* slot = CurrentPanelContainer;
    if (slot == nullptr) {
        return;
    }
    const mdlSimulatorConnector* connector = subscribed_ != nullptr ? subscribed_.data() : connector_;
    // While the Lobrel parameter is exactly 1, a request for VentStatus is stored and built as
    // Lobrel. The mode swap looks for KRLGraph and VentStatus, so it then leaves this slot alone.
    if (type == static_cast<int>(mdlGraphicsPanelType::VentStatus) && connector != nullptr &&
        connector->GetVentilatorParameterValue(mdlVentilatorParameterType::Lobrel) == 1.0F) {
        type = static_cast<int>(mdlGraphicsPanelType::Lobrel);
    }
    slot->PanelType = static_cast<int>(mdlPanelType::Graphics);
    slot->GraphicsPanelType = type;
    Q_EMIT slot->choiceChanged();
    slot->CreateGraphicsPanel();
}

void mdlPanelManager::ShowLoopPanel(int type) {
    mdlPanelContainer* slot = CurrentPanelContainer;
    if (slot == nullptr) {
        return;
    }
    slot->PanelType = static_cast<int>(mdlPanelType::Loops);
    slot->LoopType = type;
    Q_EMIT slot->choiceChanged();
    slot->CreateLoopsPanel();
}

// Index 0 is the first curve. The result is what the slot has built, which differs from its choice
// while a fallback curve stands in for a sensor that is off.
int mdlPanelManager::GetCurrentVentCurveID(int index) const {
    const mdlPanelContainer* slot = CurrentPanelContainer;
    if (slot == nullptr || slot->PanelType != static_cast<int>(mdlPanelType::Waveforms)) {
        return NoCurve;
    }
    return slot->shownCurve(index);
}

namespace {

bool dependsOn(mdlPanelManager::Sensor sensor, int curve) {
    if (sensor == mdlPanelManager::Sensor::CO2) {
        return curve == static_cast<int>(VentCurveID::PCO2) || curve == static_cast<int>(VentCurveID::FCO2);
    }
    return curve == static_cast<int>(VentCurveID::Plethys);
}

// What a slot whose curve is gone shows: pressure in the first slot, flow in the second, else nothing.
int fallbackCurve(int panelIndex) {
    switch (panelIndex) {
    case 0:
        return static_cast<int>(VentCurveID::Paw);
    case 1:
        return static_cast<int>(VentCurveID::Flow);
    default:
        return -1;
    }
}

} // namespace

// Handles a sensor going on or off for the active slots that depend on it. Example: the slot with
// PanelIndex 1 and PCO2 as first curve shows Flow alone when CO2 goes off, and its chosen curves
// again when CO2 comes back.
void mdlPanelManager::RebuildSlotsForSensor(Sensor sensor, bool on) {
    for (mdlPanelContainer* container : containers_) {
        if (!container->isActiveAndEnabled()) {
            continue;
        }
        const auto type = static_cast<mdlPanelType>(container->PanelType);
        if (type == mdlPanelType::Waveforms && dependsOn(sensor, container->VentCurveID)) {
            if (on) {
                container->SetupInitialPanel();
            } else {
                // Builds the fallback without touching VentCurveID, because the switch back on
                // finds the slot by that field and rebuilds from it.
                container->CreateCurvePanel(fallbackCurve(container->PanelIndex), NoCurve);
            }
        } else if (type == mdlPanelType::Loops && sensor == Sensor::CO2 && !on &&
                   (container->LoopType == static_cast<int>(mdlLoopType::VolumePCO2) ||
                    container->LoopType == static_cast<int>(mdlLoopType::VolumeFCO2))) {
            // Unlike the curves, the loop choice itself is replaced, so it has to be signalled as
            // a changed choice before the build.
            container->LoopType = static_cast<int>(mdlLoopType::None);
            Q_EMIT container->choiceChanged();
            container->CreateLoopsPanel();
        }
    }
}

// curveIndex counts from 1 and the slot's curves from 0, so 1 asks for curve 0 of the slot. An
// entry is blocked when that position already shows its curve; the same curve in the other
// position does not block it. Without a current waveform slot the comparison is with NoCurve, so
// real curves stay selectable.
bool mdlPanelManager::curveEntryInteractable(int curveIndex, int curve) const {
    return GetCurrentVentCurveID(curveIndex - 1) != curve;
}

} // namespace pneumora
