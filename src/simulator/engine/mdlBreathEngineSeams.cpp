/*
 * Forwards the calls of the scene's interfaces to the breath, closed-loop, adaptive and maneuver
 * controllers. Most methods pass a single call or field through; a few adapt the data, by casting
 * enums to integers, by scaling a time or by copying results into vectors. The seams hold no state
 * besides the controller reference, so each answer reflects the controller at the moment of the
 * call.
 */
#include "mdlBreathEngineSeams.h"

#include "ClosedLoopArrays.h"
#include "mdlAKRLController.h"
#include "mdlBackBoneVentilator.h"
#include "mdlSpirexController.h"
#include "mdlXjvController.h"

#include <algorithm>

namespace pneumora {

int mdlBreathEngineSeam::breathCount() const {
    return m_controller.breathCounter;
}
float mdlBreathEngineSeam::inspiratoryControlPressure() const {
    return m_controller.GetPressure_Insp();
}
void mdlBreathEngineSeam::requestReloadControls() {
    // Only raises a flag, leaving the reload to the controller, whereas reloadControlValues loads
    // within the call.
    m_controller.ToReloadControls = true;
}
void mdlBreathEngineSeam::reloadControlValues() {
    m_controller.LoadControlValues();
}
void mdlBreathEngineSeam::resetModeTimer() {
    m_controller.VentilationModeResetTimer();
}
void mdlBreathEngineSeam::enterStandby() {
    m_controller.StartStandBy();
}
void mdlBreathEngineSeam::resetData() {
    m_controller.ResetData();
}
void mdlBreathEngineSeam::resetModelState() {
    m_controller.OnInitModel();
}
void mdlBreathEngineSeam::markApneaOutputsInvalid() {
    m_controller.Update_out_model_Apnea();
}

void mdlBreathOutputsSeam::ResetOutputs() {
    m_controller.InitOutputArray();
    // The fill comes after InitOutputArray, so the model outputs all end up as InvalidValue
    // whatever that call left in them. Swapping the two could leave other values behind.
    std::fill(m_controller.m_out_model->begin(), m_controller.m_out_model->end(),
              mdlBackBoneVentilator::InvalidValue);
    m_controller.m_smp_time = 0.0F;
}
std::shared_ptr<mdlModelOutputArray> mdlBreathOutputsSeam::ModelOutputs() {
    // Returns a shared pointer, so the array a caller holds stays alive even if the controller
    // later switches to another one.
    return m_controller.m_out_model;
}
float* mdlBreathOutputsSeam::AutoSetOutputs() {
    // This pointer and the two below lead into storage the controller owns. They carry no length,
    // and callers must neither free them nor keep them beyond the controller's life.
    return m_controller.m_out_autoSet.data();
}
float* mdlBreathOutputsSeam::SpontOutputs() {
    return m_controller.m_out_spont.data();
}
float* mdlBreathOutputsSeam::ApneaOutputs() {
    return m_controller.m_out_apnea.data();
}
void mdlBreathOutputsSeam::UpdateOutputsPerBreath() {
    m_controller.Update_out_model_Per_Breath();
}

void mdlClosedLoopSeam::start() {
    m_controller.start();
}
void mdlClosedLoopSeam::sleep() {
    m_controller.sleep();
}
bool mdlClosedLoopSeam::parametersLoaded() const {
    return m_controller.VentilatorParameterLoaded;
}
float mdlClosedLoopSeam::outputRate() const {
    // AKRL_RR and the constants in the next three getters pick the entry of the controller's
    // output that belongs to each named value.
    return m_controller.getOutput(AKRL_RR);
}
float mdlClosedLoopSeam::outputInspirationToExpiration() const {
    return m_controller.getOutput(AKRL_ITOE);
}
float mdlClosedLoopSeam::outputInspiratoryPressure() const {
    return m_controller.getOutput(AKRL_PINSP);
}
float mdlClosedLoopSeam::outputTargetVolume() const {
    return m_controller.getOutput(AKRL_VTARGET);
}
int mdlClosedLoopSeam::state() const {
    // The interface carries the state as a plain number, so the numeric values of the controller's
    // state enum matter to its callers.
    return static_cast<int>(m_controller.GetAKRLState());
}

float mdlClosedLoopSeam::rateAxisMax() const {
    return m_controller.getRateAxisMax();
}
float mdlClosedLoopSeam::volumeAxisMax() const {
    return m_controller.getVolumeAxisMax();
}
QString mdlClosedLoopSeam::rateAxisMaxText() const {
    return m_controller.getRateAxisMaxString();
}
QString mdlClosedLoopSeam::volumeAxisMaxText() const {
    return m_controller.getVolumeAxisMaxString();
}
float mdlClosedLoopSeam::targetRate() const {
    return m_controller.getTargetRate();
}
float mdlClosedLoopSeam::targetVolume() const {
    return m_controller.getTargetVolume();
}
float mdlClosedLoopSeam::actualRate() const {
    return m_controller.getActualRate();
}
float mdlClosedLoopSeam::actualVolume() const {
    return m_controller.getActualVolume();
}
void mdlClosedLoopSeam::protectionLimits(float& minRate, float& maxRate, float& minVolume,
                                         float& maxVolume) const {
    m_controller.getProtectionLimits(minRate, maxRate, minVolume, maxVolume);
}
QString mdlClosedLoopSeam::targetMinuteVolumeText() const {
    return m_controller.getTargetMinuteVolumeString();
}
void mdlClosedLoopSeam::targetMinuteVolumeCurve(std::vector<std::array<float, 2>>& points) const {
    // Old content is discarded first, so a reused vector holds only the current curve and ends up
    // empty if the plot has no points.
    points.clear();
    // The plot is walked like an iterator: next writes one pair through its two reference
    // arguments and moves on, so hasNext has to be asked before each call.
    AKRLMinVolPlot plot = m_controller.getTargetMinuteVolumePlot();
    while (plot.hasNext()) {
        std::array<float, 2> point{};
        plot.next(point[0], point[1]);
        points.push_back(point);
    }
}

void mdlAdaptivePressureSeam::start() {
    m_controller.start();
}
void mdlAdaptivePressureSeam::setActive(bool active) {
    m_controller.Active = active;
}

void mdlManeuverSeam::setKeepEndPeep(bool keep) {
    m_controller.KeepEndPeep = keep;
}
void mdlManeuverSeam::loadSettingsAndRecompute() {
    m_controller.LoadAllData();
}
float mdlManeuverSeam::maneuverTime() const {
    return m_controller.ManeuverTime;
}
float mdlManeuverSeam::waitTime() const {
    // The two waits are added and then scaled by a thousandth: 500 before and 1500 after give 2.0.
    return (m_controller.GetWaitTimeBeforeManeuver() + m_controller.GetWaitTimeAfterManeuver()) * 0.001F;
}
float mdlManeuverSeam::capturedValue(int curve) const {
    // The integer has to be the number of a VentCurveID; capturedCurve uses the same numbering.
    return m_controller.GetLatestCurveValue(static_cast<VentCurveID>(curve));
}
std::vector<float> mdlManeuverSeam::capturedCurve(int curve) const {
    return m_controller.GetCurve(static_cast<VentCurveID>(curve));
}
std::vector<float> mdlManeuverSeam::inflectionResults() const {
    // Copies the results into a new vector, so the caller's list does not change when the
    // controller computes again.
    return {m_controller.lip_uip_pdr.begin(), m_controller.lip_uip_pdr.end()};
}
float mdlManeuverSeam::peepVolume() const {
    return m_controller.vPeep;
}

} // namespace pneumora
