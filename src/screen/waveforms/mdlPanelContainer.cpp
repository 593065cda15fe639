/*
 * Turns a slot's stored choice into a built panel and passes taps on the slot to the panel
 * manager. SetupInitialPanel reads the choice, and the Create methods end in build, which records
 * what is shown and signals it. Choice and built values are kept apart, so a replacement curve can
 * be shown without losing the choice. For a tap, the manager's request state is settled first and
 * its menu is then opened on this slot.
 */
#include "mdlPanelContainer.h"

#include "VentModeID.h"
#include "mdlPanelManager.h"

namespace pneumora {

mdlPanelContainer::mdlPanelContainer(QObject* parent)
    : platform::Component(parent) {}

QObject* mdlPanelContainer::panelManager() const {
    return PanelManager;
}

void mdlPanelContainer::setPanelManager(QObject* manager) {
    PanelManager = qobject_cast<mdlPanelManager*>(manager);
}

void mdlPanelContainer::onEnabled() {
    if (PanelManager != nullptr) {
        PanelManager->registerContainer(this);
    }
    SetupInitialPanel();
}

void mdlPanelContainer::onDisabled() {
    DestroyPanel();
    if (PanelManager != nullptr) {
        // Unregistering also clears the manager's current slot if it is this one, so the menu does
        // not go on changing a disabled slot.
        PanelManager->unregisterContainer(this);
    }
}

// The closed-loop graph belongs to the adaptive modes and the ventilation status to all others.
void mdlPanelContainer::SetupInitialPanel() {
    switch (static_cast<mdlPanelType>(PanelType)) {
    case mdlPanelType::Loops:
        CreateLoopsPanel();
        break;
    case mdlPanelType::Waveforms:
        // Inside this class the plain name VentCurveID is the slot's int field, which hides the
        // enum of the same name.
        CreateCurvePanel(VentCurveID, VentCurve2ID);
        break;
    case mdlPanelType::Graphics: {
        // Without a manager the mode counts as not adaptive, so a chosen KRLGraph becomes
        // VentStatus.
        const bool adaptive = PanelManager != nullptr && PanelManager->activeModeIsAdaptive();
        if (!adaptive && GraphicsPanelType == static_cast<int>(mdlGraphicsPanelType::KRLGraph)) {
            GraphicsPanelType = static_cast<int>(mdlGraphicsPanelType::VentStatus);
        } else if (adaptive && GraphicsPanelType == static_cast<int>(mdlGraphicsPanelType::VentStatus)) {
            GraphicsPanelType = static_cast<int>(mdlGraphicsPanelType::KRLGraph);
        }
        CreateGraphicsPanel();
        break;
    }
    case mdlPanelType::Trends:
        break;
    }
}

void mdlPanelContainer::build(int type, int curve1, int curve2, int loop, int graphics) {
    builtType_ = type;
    builtCurve_ = curve1;
    builtCurve2_ = curve2;
    builtLoopType_ = loop;
    builtGraphics_ = graphics;
    ++builds_;
    // Emitted after all the fields are set, so a listener reads one matching set. A rebuild with
    // unchanged values is signalled too and raises builds_.
    Q_EMIT built();
}

void mdlPanelContainer::CreateGraphicsPanel() {
    build(static_cast<int>(mdlPanelType::Graphics), -1, NoCurve, -1, GraphicsPanelType);
}

void mdlPanelContainer::CreateLoopsPanel() {
    build(static_cast<int>(mdlPanelType::Loops), -1, NoCurve, LoopType, -1);
}

void mdlPanelContainer::CreateCurvePanel(int curve1, int curve2) {
    build(static_cast<int>(mdlPanelType::Waveforms), curve1, curve2, -1, -1);
}

void mdlPanelContainer::DestroyPanel() {
    // With nothing built there is no signal and no count, so a second call has no effect.
    if (builtType_ != -1) {
        build(-1, -1, NoCurve, -1, -1);
    }
}

int mdlPanelContainer::shownCurveCount() const {
    if (builtType_ != static_cast<int>(mdlPanelType::Waveforms)) {
        return 0;
    }
    return builtCurve2_ == NoCurve ? 1 : 2;
}

// Answers from the built panel, not the choice, so a curve put in by the sensor switching is the
// one returned.
int mdlPanelContainer::shownCurve(int index) const {
    if (index < 0 || index >= shownCurveCount()) {
        return NoCurve;
    }
    return index == 0 ? builtCurve_ : builtCurve2_;
}

void mdlPanelContainer::SelectPanelContainer() {
    if (PanelManager == nullptr) {
        return;
    }
    if (PanelType != static_cast<int>(mdlPanelType::Waveforms)) {
        PanelManager->RequestCurve1 = true;
        // A square slot takes two picks, the first curve and then the second; other sizes take
        // one, and the second stays NoCurve.
        PanelManager->RequestCurve2 = PanelSize == static_cast<int>(mdlPanelSize::Square);
        PanelManager->Curve1Type = NoCurve;
        PanelManager->Curve2Type = NoCurve;
    }
    // ShowPanelMenu works on the current container and reads RequestCurve1, so both must be set
    // before it is called.
    PanelManager->SetCurrentContainer(this);
    PanelManager->ShowPanelMenu();
}

// A tap on a curve asks for that curve only and keeps the other. On a slot of one curve the second
// stays none, so the slot does not pick up a curve left over from another slot's choice.
void mdlPanelContainer::OnCurveClick(int index) {
    if (!Clickable || PanelManager == nullptr) {
        return;
    }
    if (index == 1) {
        PanelManager->RequestCurve1 = false;
        PanelManager->RequestCurve2 = true;
        PanelManager->Curve2Type = NoCurve;
        if (shownCurveCount() > 0) {
            PanelManager->Curve1Type = shownCurve(0);
        }
    } else {
        PanelManager->RequestCurve1 = true;
        PanelManager->RequestCurve2 = false;
        PanelManager->Curve1Type = NoCurve;
        // With curves 0 and 3 shown, a tap on the first leaves Curve2Type at 3, and a single pick
        // then completes the pair.
        PanelManager->Curve2Type = shownCurveCount() == 2 ? shownCurve(1) : NoCurve;
    }
    PanelManager->SetCurrentContainer(this);
    PanelManager->ShowPanelMenu();
}

} // namespace pneumora
