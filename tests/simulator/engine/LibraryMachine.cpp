/*
 * Runs the delivered graphs against the real controller and records the outcome breath by breath.
 * RecordingPhases passes each call to its base class first and then notes the result; both kinds
 * of sample end in record(), which reads the data bus and updates the breath opened by the last
 * BeginInspiration. LibraryMachine builds the graph once, then Start and RunSimulatedSeconds drive
 * it, with time measured by the recorded sample count.
 */
#include "LibraryMachine.h"

#include "NamedModeEvents.h"
#include "State_Spirex.h"
#include "mdlDataBus.h"

#include <algorithm>

namespace pneumora::testing {

void RecordingPhases::BeginInspiration(mdlTriggerType trigger, float pressure) {
    mdlBackBonePhaseController::BeginInspiration(trigger, pressure);
    breaths.emplace_back();
    journal.push_back("breath at sample " + std::to_string(totalSamples));
}

void RecordingPhases::BeginExpiration() {
    mdlBackBonePhaseController::BeginExpiration();
    // Only the first expiration of a breath sets the length, as -1 marks it unset. 67 samples
    // before it stand for 1340 ms at 20 ms each.
    if (!breaths.empty() && breaths.back().inspirationSamples < 0) {
        breaths.back().inspirationSamples = breaths.back().samples;
    }
}

std::int16_t RecordingPhases::CallModel_Apnea(float seconds) {
    const auto flag = mdlBackBonePhaseController::CallModel_Apnea(seconds);
    journal.push_back("apnea call at sample " + std::to_string(totalSamples) + ": " + std::to_string(flag));
    return flag;
}

void RecordingPhases::CallModel_EndApnea(float seconds) {
    mdlBackBonePhaseController::CallModel_EndApnea(seconds);
    journal.push_back("apnea end at sample " + std::to_string(totalSamples));
}

void RecordingPhases::SetActiveNode(const mdlVentilatorNode* node) {
    mdlBackBonePhaseController::SetActiveNode(node);
    if (node != nullptr && journalNodes) {
        journal.push_back("enter " + node->NodeName.toStdString() + " at sample " +
                          std::to_string(totalSamples));
    }
}

void RecordingPhases::CallRCModel(float phaseCurrentTimeMs) {
    mdlBackBonePhaseController::CallRCModel(phaseCurrentTimeMs);
    record();
}

void RecordingPhases::CallHoldModel(bool inspiratory, float phaseCurrentTimeMs) {
    mdlBackBonePhaseController::CallHoldModel(inspiratory, phaseCurrentTimeMs);
    if (!breaths.empty()) {
        breaths.back().held = true;
    }
    record();
}

// Must follow the base class call, or it would read the bus as the previous sample left it.
void RecordingPhases::record() {
    ++totalSamples;
    const auto& graph = *mdlDataBus::Get(static_cast<int>(mdlBusChannel::Graph));
    if (keepSamples) {
        samples.push_back({graph[1], graph[2], graph[3]});
    }
    // Samples before the first breath count in totalSamples and in samples but belong to no
    // breath.
    if (breaths.empty()) {
        return;
    }
    auto& breath = breaths.back();
    ++breath.samples;
    breath.peakPressure = std::max(breath.peakPressure, graph[1]);
    breath.endPressure = graph[1];
    breath.peakVolume = std::max(breath.peakVolume, graph[3]);
}

LibraryMachine::LibraryMachine() {
    environment.StartPatient();
    mdlBreathGraphLoader loader(context);
    // The kind is registered before load, which needs it to build such nodes. The factory captures
    // this, so the machine must not move.
    loader.addNodeKind(QStringLiteral("State_Spirex"),
                       [this] { return std::make_unique<State_Spirex>(environment.controller, maneuver); });
    root = loader.load(deliveredGraphs(), QStringLiteral("graphs/breath-modes.json")).root;
}

void LibraryMachine::SelectMode(VentModeID mode) {
    // The environment changes first, so whoever handles the event finds the new mode already set.
    environment.SelectMode(mode);
    mdlEventSystemExtension::TriggerChangeMode(mode);
}

void LibraryMachine::Start(VentModeID mode, double frameSeconds) {
    environment.controller.ResetData();
    root->OnStartSimulation(frameSeconds);
    SelectMode(mode);
}

void LibraryMachine::RunSimulatedSeconds(double seconds, double frameSeconds) {
    // 10 seconds add 500 samples to the present count. The count is checked between frames, so a
    // frame that yields several samples can overshoot the target.
    const auto samples = phases.totalSamples + static_cast<long long>(seconds / 0.02);
    while (phases.totalSamples < samples) {
        root->Advance(frameSeconds);
    }
}

} // namespace pneumora::testing
