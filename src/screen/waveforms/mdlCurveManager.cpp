/*
 * Routes simulator events into three lists of curve buffers, built in the order of the curve
 * definitions, and signals the drawings from the late update. Definitions have to be in place
 * before the buffers are created, and rebuilding the buffers invalidates pointers handed out
 * earlier. After subscribing, sample events end in ReadSample, while breath, mode and maneuver
 * events clear buffers or leave a flag for the next sample. Sweep slots are computed from the
 * source's curve time relative to sweepOriginMs_, so the clearing methods and ReadSample depend on
 * each other.
 */
#include "mdlCurveManager.h"

#include "ContentLoader.h"
#include "CurveDefinitionsReader.h"
#include "Injector.h"
#include "mdlSimulatorConnector.h"
#include "mdlTrendCursorControl.h"

#include <algorithm>
#include <cmath>

namespace pneumora {

mdlCurveManager::mdlCurveManager(QObject* parent)
    : platform::Component(parent) {}

mdlCurveManager::~mdlCurveManager() = default;

mdlSimulatorConnector* mdlCurveManager::connector() const {
    return connectorSource_.connector();
}

// The old subscription is dropped before the source is switched, and whether there was one is
// noted first because unsubscribe resets subscribed_. A manager that is neither subscribed nor
// running only stores the connector; onEnabled subscribes later.
void mdlCurveManager::setConnector(mdlSimulatorConnector* connector) {
    if (connectorSource_.connector() == connector) {
        return;
    }
    const bool wasSubscribed = subscribed_ != nullptr;
    unsubscribe();
    connectorSource_.setConnector(connector);
    if (wasSubscribed || isRunning()) {
        subscribe();
    }
    Q_EMIT connectorChanged();
}

// Replaces all buffers, so pointers from the Get methods must be fetched again.
// OnCurvesCreatedEvent is raised before the sweeps are filled with invalid samples.
void mdlCurveManager::setCurveDefinitions(std::vector<CurveDefinition> definitions) {
    CurveDefinitions = std::move(definitions);
    CreateCurveBuffers();
    FillBufferWithTempValues();
}

void mdlCurveManager::inject(platform::Injector& injector) {
    auto* content = injector.find<platform::ContentLoader>();
    if (definitionsAddress_.isEmpty() || content == nullptr) {
        return;
    }
    // The drawings ask for their buffers as they start, so the small definitions file is read at once.
    if (const auto json = content->readJsonNow(definitionsAddress_)) {
        CurveDefinitions = readCurveDefinitions(*json, definitionsAddress_);
    }
}

void mdlCurveManager::onCreated() {
    curveTimeAxisWidth = SweepSeconds;
    CreateCurveBuffers();
    FillBufferWithTempValues();
}

void mdlCurveManager::onEnabled() {
    // The shared instance is only a fallback; a connector set earlier is kept.
    if (connectorSource_.connector() == nullptr) {
        connectorSource_.setConnector(mdlSimulatorConnector::Instance());
    }
    subscribe();
}

void mdlCurveManager::onDisabled() {
    unsubscribe();
}

// Does nothing while a subscription exists, so handlers are not registered twice. The mode change
// event may be null and is tested here and in unsubscribe; the other two are used directly and
// must exist once Init has returned.
void mdlCurveManager::subscribe() {
    mdlSimulatorConnector* connector = connectorSource_.connector();
    if (connector == nullptr || subscribed_ != nullptr) {
        return;
    }
    connector->Init();
    if (connector->OnVentilatorModeChangeEvent) {
        connector->OnVentilatorModeChangeEvent->subscribe(this, &mdlCurveManager::OnVentilatorModeChange);
    }
    connector->OnSimulatorEvent->subscribe(this, &mdlCurveManager::OnSimulatorEvent);
    connector->OnVentilatorManeuverEvent->subscribe(this, &mdlCurveManager::OnVentilatorManeuver);
    subscribed_ = connector;
}

// Works on the connector that was actually subscribed to, not on the one the source holds now. The
// QPointer turns null if that connector is destroyed, and then there is nothing left to undo.
void mdlCurveManager::unsubscribe() {
    if (subscribed_ == nullptr) {
        return;
    }
    if (subscribed_->OnVentilatorModeChangeEvent) {
        subscribed_->OnVentilatorModeChangeEvent->unsubscribe(this, &mdlCurveManager::OnVentilatorModeChange);
    }
    subscribed_->OnSimulatorEvent->unsubscribe(this, &mdlCurveManager::OnSimulatorEvent);
    subscribed_->OnVentilatorManeuverEvent->unsubscribe(this, &mdlCurveManager::OnVentilatorManeuver);
    subscribed_ = nullptr;
}

void mdlCurveManager::onLateUpdate(double) {
    if (changedThisFrame_) {
        // Reset before the signal, so a change made by a slot is kept for the following frame
        // instead of being lost.
        changedThisFrame_ = false;
        Q_EMIT samplesChanged();
    }
}

// Sweep buffers get their full number of slots, loop and maneuver buffers start with none. All
// three lists keep the order of CurveDefinitions, which GetCurveDefinition relies on. Appending to
// a deque leaves references to its elements valid, but clear() ends the life of every earlier
// buffer.
void mdlCurveManager::CreateCurveBuffers() {
    CurveBufferList.clear();
    LoopBufferList.clear();
    SpirexBufferList.clear();
    for (const CurveDefinition& definition : CurveDefinitions) {
        CurveBufferList.emplace_back(definition, mdlCurveBuffer::SweepSize);
    }
    for (const CurveDefinition& definition : CurveDefinitions) {
        LoopBufferList.emplace_back(definition, 0);
    }
    for (const CurveDefinition& definition : CurveDefinitions) {
        SpirexBufferList.emplace_back(definition, 0);
    }
    changedThisFrame_ = true;
    OnCurvesCreatedEvent.raise();
}

void mdlCurveManager::FillBufferWithTempValues() {
    for (mdlCurveBuffer& buffer : CurveBufferList) {
        std::fill(buffer.bufferValues.begin(), buffer.bufferValues.end(), InvalidSample);
        std::fill(buffer.spontLoactions.begin(), buffer.spontLoactions.end(), false);
        std::fill(buffer.spontTriggerTypes.begin(), buffer.spontTriggerTypes.end(), 0);
        std::fill(buffer.spontInspiration.begin(), buffer.spontInspiration.end(), false);
        buffer.currentSamplePosition = 0;
        // A new revision is what lets a drawing see that the content changed although the number
        // of slots did not.
        ++buffer.revision;
    }
    changedThisFrame_ = true;
}

void mdlCurveManager::clearSweeps(float originMs) {
    // Makes ReadSample discard the next sample event after the clear.
    ClearedBufferThisFrame = true;
    FillBufferWithTempValues();
    curveTime = 0.0F;
    sweepOriginMs_ = originMs;
}

void mdlCurveManager::ClearBuffers() {
    clearSweeps(0.0F);
}

void mdlCurveManager::OnSimulatorEvent(mdlSimulatorEventType event) {
    switch (event) {
    case mdlSimulatorEventType::StartSimulation:
    case mdlSimulatorEventType::ChangeScenario:
    case mdlSimulatorEventType::ClearCurves:
        // Only the sweeps are emptied here; loop and maneuver buffers keep their content until a
        // breath or maneuver starts.
        ClearBuffers();
        break;
    case mdlSimulatorEventType::StandbySimulation:
        DisableTrend();
        break;
    case mdlSimulatorEventType::BreathStart:
        // Frozen, the loops keep the breath they showed: nothing is sampled to fill a new one.
        if (!frozen()) {
            ClearLoopBuffers();
        }
        ClearSpirexBuffers();
        break;
    case mdlSimulatorEventType::SpontBreath:
        AddSpontTriggerPosition();
        break;
    case mdlSimulatorEventType::NewSample:
        ReadSample();
        break;
    default:
        break;
    }
}

void mdlCurveManager::OnVentilatorModeChange(VentModeID) {
    ClearBuffers();
    OnClearBufferEvent.raise();
}

void mdlCurveManager::OnVentilatorManeuver(mdlVentilatorManeuver maneuver, bool) {
    if (maneuver == mdlVentilatorManeuver::SpirexManeuverStarted) {
        ClearLoopBuffers();
        ClearSpirexBuffers();
    }
}

// Only sets a flag. ReadSample places the mark with the next stored sample, so that it belongs to
// a slot already written.
void mdlCurveManager::AddSpontTriggerPosition() {
    if (source_->activeMode() != VentModeID::Cannora) {
        _addSpontTrigger = true;
    }
}

// Without a cursor control, or after it has been destroyed, the curves count as running.
bool mdlCurveManager::frozen() const {
    return TrendCursorControl != nullptr && TrendCursorControl->freezeActive();
}

void mdlCurveManager::ReadSample() {
    // Tested before the running and frozen checks, so the sample after a clear is used up even if
    // it would not have been stored.
    if (ClearedBufferThisFrame) {
        ClearedBufferThisFrame = false;
        return;
    }
    if (!source_->running() || frozen()) {
        return;
    }
    if (!CurveBufferList.empty()) {
        float t = (source_->curveTimeMs() - sweepOriginMs_) / 1000.0F;
        // Wraps the time into one sweep: 25 s becomes 25 - 22 = 3 s, which gives slot floor(3 *
        // 1024 / 11) = 279. Because floor rounds down, a time before the origin also wraps
        // forward, -1 s becoming 10 s.
        t -= SweepSeconds * std::floor(t / SweepSeconds);
        t = std::clamp(t, 0.0F, SweepSeconds);
        curveTime = t;
        curveSamplePos =
            std::clamp(static_cast<int>(std::floor(t * static_cast<float>(curveSampleNum) / SweepSeconds)), 0,
                       curveSampleNum - 1);
        for (mdlCurveBuffer& buffer : CurveBufferList) {
            buffer.Sample(*source_, curveSamplePos, source_->curveValue(buffer.ventCurveID));
        }
        if (_addSpontTrigger) {
            const auto type =
                static_cast<int>(source_->setting(mdlVentilatorParameterType::Insp_Trigger_type));
            for (mdlCurveBuffer& buffer : CurveBufferList) {
                buffer.AddSpontTriggerPosition(type);
            }
            _addSpontTrigger = false;
        }
    }
    for (mdlCurveBuffer& buffer : LoopBufferList) {
        buffer.Sample(*source_, 0, source_->curveValue(buffer.ventCurveID));
    }
    for (mdlCurveBuffer& buffer : SpirexBufferList) {
        // Maneuver buffers take their own value from the source, not the curve value that sweeps
        // and loops share.
        buffer.Sample(*source_, 0, source_->spirexValue(buffer.ventCurveID));
    }
    changedThisFrame_ = true;
}

// Chooses each scale from the breath that is ending, so it has to run before the values are
// cleared. Extremes of -40 and 25 give a maximum of max(25, 40) = 40. Empty buffers are skipped
// because minmax_element would return end iterators, which must not be dereferenced.
void mdlCurveManager::ClearLoopBuffers() {
    for (mdlCurveBuffer& buffer : LoopBufferList) {
        if (buffer.bufferValues.empty()) {
            continue;
        }
        const auto [lowest, highest] =
            std::minmax_element(buffer.bufferValues.begin(), buffer.bufferValues.end());
        buffer.RecalculateActiveScale(0.0F, std::max(*highest, std::abs(*lowest)));
    }
    for (mdlCurveBuffer& buffer : LoopBufferList) {
        buffer.ClearBuffer();
    }
    changedThisFrame_ = true;
}

void mdlCurveManager::ClearSpirexBuffers() {
    for (mdlCurveBuffer& buffer : SpirexBufferList) {
        buffer.ClearBuffer();
    }
    changedThisFrame_ = true;
}

void mdlCurveManager::EnableTrend() {
    if (TrendCursorControl != nullptr) {
        TrendCursorControl->setEnabled(true);
    }
    if (TrendBlocker != nullptr) {
        TrendBlocker->setVisible(true);
    }
    // Sampling stops during a freeze, so the redraw has to be requested here.
    changedThisFrame_ = true;
    Q_EMIT frozenChanged();
}

// Unfreezing restarts the sweeps empty at the left edge. The mode time keeps running through a
// freeze, so the sweep counts from the time of this clear; otherwise the first sample would land
// where the mode time points and paint a flat line from the left edge to there.
void mdlCurveManager::DisableTrend() {
    // With no freeze in effect, a standby event must not wipe the sweeps.
    if (TrendCursorControl == nullptr || !TrendCursorControl->isEnabled()) {
        return;
    }
    TrendCursorControl->setEnabled(false);
    if (TrendBlocker != nullptr) {
        TrendBlocker->setVisible(false);
    }
    // Unfrozen at 47000 ms, a sample at 47040 ms counts as 0.04 s and lands in slot 3.
    clearSweeps(source_->curveTimeMs());
    Q_EMIT frozenChanged();
}

void mdlCurveManager::SetTrendButtonState() {
    if (TrendButton != nullptr) {
        TrendButton->setProperty("interactable", CurveCounter > 0);
    }
}

// Each call needs a matching RemoveCurveReference, since the counter has no lower bound and
// decides whether the button is interactable.
void mdlCurveManager::AddCurveReference() {
    ++CurveCounter;
    SetTrendButtonState();
    Q_EMIT curveCounterChanged();
}

void mdlCurveManager::RemoveCurveReference() {
    --CurveCounter;
    SetTrendButtonState();
    Q_EMIT curveCounterChanged();
}

namespace {

// The first match wins if a curve is defined twice, and null means it is not defined. The pointer
// is valid until the buffers are next rebuilt.
mdlCurveBuffer* firstOf(std::deque<mdlCurveBuffer>& list, VentCurveID curve) {
    const auto found = std::find_if(list.begin(), list.end(), [curve](const mdlCurveBuffer& buffer) {
        return buffer.ventCurveID == curve;
    });
    return found != list.end() ? &*found : nullptr;
}

} // namespace

mdlCurveBuffer* mdlCurveManager::GetCurveBuffer(VentCurveID curve) {
    return firstOf(CurveBufferList, curve);
}
mdlCurveBuffer* mdlCurveManager::GetLoopBuffer(VentCurveID curve) {
    return firstOf(LoopBufferList, curve);
}
mdlCurveBuffer* mdlCurveManager::GetSpirexBuffer(VentCurveID curve) {
    return firstOf(SpirexBufferList, curve);
}

mdlCurveBuffer* mdlCurveManager::GetLoopBuffer(const QString& id) {
    const auto found = std::find_if(LoopBufferList.begin(), LoopBufferList.end(),
                                    [&id](const mdlCurveBuffer& buffer) { return buffer.ID == id; });
    return found != LoopBufferList.end() ? &*found : nullptr;
}

// Pairs buffer and definition by index, bounded by both sizes. An unknown curve, or a call before
// the buffers exist, yields a default definition.
CurveDefinition mdlCurveManager::GetCurveDefinition(VentCurveID curve) const {
    for (std::size_t i = 0; i < SpirexBufferList.size() && i < CurveDefinitions.size(); ++i) {
        if (SpirexBufferList[i].ventCurveID == curve) {
            return CurveDefinitions[i];
        }
    }
    return {};
}

void mdlCurveManager::setCurveTopLeft(QPointF point) {
    curveMargins_.topLeft = {static_cast<float>(point.x()), static_cast<float>(point.y())};
}

void mdlCurveManager::setCurveBottomRight(QPointF point) {
    curveMargins_.bottomRight = {static_cast<float>(point.x()), static_cast<float>(point.y())};
}

} // namespace pneumora
