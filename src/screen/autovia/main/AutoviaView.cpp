/*
 * Backs the closed-loop main screen: it holds the state that QML draws and changes it on orders
 * from a presenter. Injection builds the presenter, creation links it to the view and the tab
 * strip, and enable, disable, update and page-button events are passed on to it. Most setters
 * store the new state and signal QML only when something differs. Panel layout changes take
 * another path: they wait in a single delayed routine, so a newer request replaces one still
 * waiting.
 */
#include "AutoviaView.h"

#include "AlarmID.h"
#include "AutoviaModel.h"
#include "AutoviaSensors.h"
#include "AutoviaViewTab.h"
#include "IAlarmColorSource.h"
#include "Injector.h"
#include "MainStore.h"
#include "PanelTypes.h"
#include "SceneObject.h"
#include "VentCurveID.h"
#include "mdlLoopType.h"
#include "mdlPanelContainer.h"
#include "mdlUILayoutManager.h"

namespace pneumora {

namespace {

constexpr int closedLoopLayout = 2;
// Both layout changes, into the closed-loop layout and back, wait this long before they touch the
// panels.
constexpr double layoutDelaySeconds = 0.2;

// Only writes the two type properties. The panel itself is built by a later CreateGraphicsPanel or
// CreateCurvePanel call, so the choice has to come first.
void choose(mdlPanelContainer* slot, mdlPanelType type, mdlGraphicsPanelType graphics) {
    slot->setProperty("panelType", static_cast<int>(type));
    slot->setProperty("graphicsPanelType", static_cast<int>(graphics));
}

// A null slot is skipped, so callers can loop over the slot lists without checking each entry.
void buildCurves(mdlPanelContainer* slot, VentCurveID first, VentCurveID second) {
    if (slot != nullptr) {
        slot->CreateCurvePanel(static_cast<int>(first), static_cast<int>(second));
    }
}

// Falls back to the normal colour both when no alarm source is registered and when the source has
// no colour for this output.
QColor alarmColour(mdl_outNum_full_set output, const QColor& normal) {
    const IAlarmColorSource* alarms = IAlarmColorSource::Find();
    return alarms != nullptr && alarms->HasAlarmColor(output) ? alarms->GetAlarmTextColor(output) : normal;
}

} // namespace

AutoviaView::AutoviaView(QObject* parent)
    : platform::Component(parent) {}

AutoviaView::~AutoviaView() {
    // Drops the presenter while the other members still exist, among them the tab presenter it was
    // built from.
    presenter_.reset();
}

// Without the model or the store no presenter is made and the screen stays passive; this is why
// the other methods test presenter_ before using it.
void AutoviaView::inject(platform::Injector& injector) {
    if (!injector.canProvide<AutoviaModel>() || !injector.canProvide<MainStore>()) {
        return;
    }
    // Has to exist before the main presenter, whose constructor receives *tabPresenter_.
    tabPresenter_ = std::make_shared<TabSelectorPresenter<AutoviaViewTab>>(
        std::make_shared<TabSelectorModel<AutoviaViewTab>>());
    presenter_ =
        std::make_unique<AutoviaPresenter>(injector.get<AutoviaModel>(), *tabPresenter_,
                                           injector.get<IAutoviaSensors>(), injector.get<MainStore>());
}

void AutoviaView::onCreated() {
    if (presenter_ == nullptr) {
        return;
    }
    presenter_->View = this;
    if (tabSelector_ != nullptr) {
        // The link goes both ways: the selector gets the presenter to report to, and the presenter
        // gets the selector to drive.
        tabSelector_->SetPresenter(tabPresenter_);
        tabPresenter_->SetView(tabSelector_);
    }
}

void AutoviaView::onEnabled() {
    if (presenter_ != nullptr) {
        presenter_->OnEnable();
    }
}

void AutoviaView::onDisabled() {
    if (presenter_ != nullptr) {
        presenter_->OnDisable();
    }
}

void AutoviaView::onUpdate(double) {
    if (presenter_ != nullptr) {
        presenter_->Update();
    }
}

void AutoviaView::NextViewButtonPressed() {
    if (presenter_ != nullptr) {
        presenter_->NextViewButtonPressed();
    }
}

void AutoviaView::PrevViewButtonPressed() {
    if (presenter_ != nullptr) {
        presenter_->PrevViewButtonPressed();
    }
}

// Common path of the six show, hide, enable and disable methods. Each passes a new value for its
// own flag and the current values of the other two, so one call changes one overlay and emits at
// most one signal.
void AutoviaView::SetOverlays(bool controls, bool ventilation, bool content) {
    if (controls == controlsOverlay_ && ventilation == ventilationOverlay_ && content == viewsContent_) {
        return;
    }
    controlsOverlay_ = controls;
    ventilationOverlay_ = ventilation;
    viewsContent_ = content;
    // Emitted after all three flags are stored, because the three properties share this signal and
    // are read again together.
    Q_EMIT overlaysChanged();
}

void AutoviaView::ShowControlsOverlay() {
    SetOverlays(true, ventilationOverlay_, viewsContent_);
}

void AutoviaView::ShowControlsVentilationOverlay() {
    SetOverlays(controlsOverlay_, true, viewsContent_);
}

void AutoviaView::HideControlsOverlay() {
    SetOverlays(false, ventilationOverlay_, viewsContent_);
}

void AutoviaView::HideVentilationOverlay() {
    SetOverlays(controlsOverlay_, false, viewsContent_);
}

void AutoviaView::EnableViewsContent() {
    SetOverlays(controlsOverlay_, ventilationOverlay_, true);
}

void AutoviaView::DisableViewsContent() {
    SetOverlays(controlsOverlay_, ventilationOverlay_, false);
}

// Copies the flags into a variant list that QML can index, in the same order as the array.
QVariantList AutoviaView::corners() const {
    QVariantList list;
    for (bool corner : corners_) {
        list.append(corner);
    }
    return list;
}

void AutoviaView::UpdateBlueCornersVisibility(const std::array<bool, 6>& corners) {
    if (corners != corners_) {
        corners_ = corners;
        Q_EMIT buttonGraphicsChanged();
    }
}

void AutoviaView::UpdateAutoButtonBlackFillsVisibility(bool top, bool bottom) {
    if (top != topFill_ || bottom != bottomFill_) {
        topFill_ = top;
        bottomFill_ = bottom;
        Q_EMIT buttonGraphicsChanged();
    }
}

// The index counts from 0 and the text from 1, so tabIndex 1 gives "2/3". The signal goes out even
// when the index is unchanged.
void AutoviaView::UpdateCountText(int tabIndex) {
    pageIndex_ = tabIndex;
    countText_ = QStringLiteral("%1/3").arg(tabIndex + 1);
    Q_EMIT countTextChanged();
}

// The action is taken by value so that the coroutine keeps its own copy while it is suspended; a
// reference could outlive the caller's lambda.
platform::Routine AutoviaView::AfterLayoutDelay(std::function<void()> action) {
    co_await platform::waitSeconds(layoutDelaySeconds);
    action();
}

void AutoviaView::PrepareLayoutForAutoviaExternalCall(bool isLobrelEnabled) {
    // Stopping the waiting routine first lets the last request win: entering and leaving the mode
    // within 0.2 s runs only the later change.
    pendingLayout_.stop();
    pendingLayout_ =
        startRoutine(AfterLayoutDelay([this, isLobrelEnabled] { ApplyAutoviaLayout(isLobrelEnabled); }));
}

// The user's layout is kept only when the closed-loop layout is entered, so a standby and a new start in
// the closed-loop mode (each a running report) do not overwrite it with the closed-loop layout itself.
void AutoviaView::ApplyAutoviaLayout(bool isLobrelEnabled) {
    if (layoutManager_ != nullptr) {
        // With layout 4 active, the first run stores 4 and activates 2. A second run finds the
        // flag set and leaves 4 stored, so leaving the mode still returns to 4.
        if (!inClosedLoopLayout_) {
            previousActiveLayout_ = layoutManager_->activeLayout();
        }
        inClosedLoopLayout_ = true;
        layoutManager_->SetActiveLayout(closedLoopLayout);
    }
    if (mainPanelContainer_ != nullptr) {
        // The types, curves, loop and size are set before the curve panel is built at the end of
        // this block.
        choose(mainPanelContainer_, mdlPanelType::Waveforms, mdlGraphicsPanelType::Monitoring);
        mainPanelContainer_->setProperty("curve", static_cast<int>(VentCurveID::Paw));
        mainPanelContainer_->setProperty("curve2", static_cast<int>(VentCurveID::Flow));
        mainPanelContainer_->setProperty("loopType", static_cast<int>(mdlLoopType::PesVolume));
        mainPanelContainer_->setProperty("panelSize", static_cast<int>(mdlPanelSize::Square));
        buildCurves(mainPanelContainer_, VentCurveID::Paw, VentCurveID::Flow);
    }
    for (mdlPanelContainer* slot : pCO2Containers_) {
        buildCurves(slot, VentCurveID::PCO2, VentCurveID::None);
    }
    for (mdlPanelContainer* slot : plethysContainers_) {
        buildCurves(slot, VentCurveID::Plethys, VentCurveID::None);
    }
    // When false, the Lobrel slot is left as it is; nothing is hidden here.
    if (isLobrelEnabled) {
        ShowLobrelVentStatus();
    }
}

void AutoviaView::PrepareLayoutForNonAutoviaExternalCall() {
    pendingLayout_.stop();
    pendingLayout_ = startRoutine(AfterLayoutDelay([this] {
        // Cleared even when no layout can be restored, so that the next entry stores the user's
        // layout afresh.
        inClosedLoopLayout_ = false;
        // A negative value means that no layout was ever stored, as when a non-closed-loop mode is
        // reported first; the active layout then stays.
        if (layoutManager_ != nullptr && previousActiveLayout_ >= 0) {
            layoutManager_->SetActiveLayout(previousActiveLayout_);
        }
    }));
}

void AutoviaView::UpdateParameters(const Readings& readings) {
    // The colours are worked out on every call, because an alarm can start or end while the
    // readings stay the same. They are part of the comparison below for that reason.
    const QColor spO2Colour = alarmColour(mdl_outNum_full_set::MDL_O_SPO2, normalTextColor_);
    const QColor petCO2Colour = alarmColour(mdl_outNum_full_set::MDL_O_ETCO2, normalTextColor_);
    if (readings.spO2 == readings_.spO2 && readings.etCO2 == readings_.etCO2 &&
        readings.spO2Active == readings_.spO2Active && readings.co2Active == readings_.co2Active &&
        spO2Colour == spO2Color_ && petCO2Colour == petCO2Color_) {
        return;
    }
    readings_ = readings;
    spO2Color_ = spO2Colour;
    petCO2Color_ = petCO2Colour;
    // One signal covers texts, active flags and colours, so QML never sees a new value with an old
    // colour.
    Q_EMIT readingsChanged();
}

bool AutoviaView::petCO2InKPa() {
    return AutoviaModel::IsPetCO2KPa();
}

void AutoviaView::ShowLineRenderers() {
    if (!lineRenderers_) {
        lineRenderers_ = true;
        Q_EMIT lineRenderersChanged();
    }
}

void AutoviaView::HideLineRenderers() {
    if (lineRenderers_) {
        lineRenderers_ = false;
        Q_EMIT lineRenderersChanged();
    }
}

void AutoviaView::ShowLobrelVentStatus() {
    if (lobrelPanelContainer_ != nullptr) {
        choose(lobrelPanelContainer_, mdlPanelType::Graphics, mdlGraphicsPanelType::Lobrel);
        lobrelPanelContainer_->CreateGraphicsPanel();
    }
}

// Acts only while the slot still holds the Lobrel graphic. If another panel has been put there in
// the meantime, it is kept.
void AutoviaView::HideLobrelVentStatus() {
    if (lobrelPanelContainer_ != nullptr &&
        lobrelPanelContainer_->PanelType == static_cast<int>(mdlPanelType::Graphics) &&
        lobrelPanelContainer_->GraphicsPanelType == static_cast<int>(mdlGraphicsPanelType::Lobrel)) {
        choose(lobrelPanelContainer_, mdlPanelType::Graphics, mdlGraphicsPanelType::VentStatus);
        lobrelPanelContainer_->CreateGraphicsPanel();
    }
}

// Each slot runs its disable and enable steps again under the new sensor state.
void AutoviaView::RefreshGraphPanelContainers() {
    // The braces hold copies of both lists, so the loops are not disturbed if a member list
    // changes while slots are switched off and on.
    for (const auto& slots : {pCO2Containers_, plethysContainers_}) {
        for (mdlPanelContainer* slot : slots) {
            // A slot without a scene object is passed over, as is a null slot.
            QObject* object = slot != nullptr ? slot->sceneObject() : nullptr;
            if (object != nullptr) {
                platform::SceneObject::setActive(object, false);
                platform::SceneObject::setActive(object, true);
            }
        }
    }
}

} // namespace pneumora
