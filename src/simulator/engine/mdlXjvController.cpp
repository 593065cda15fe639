/*
 * Steers an inspiratory pressure, counted above PEEP, towards a set tidal volume. After start,
 * each update stores one breath in two five-slot rings, derives the median ratio and the mean
 * volume from them, and once the rings are full moves P_control by a bounded step. Readers fetch
 * the result through getControl_Pinsp, which gives a marker value while the controller sleeps.
 */
#include "mdlXjvController.h"

#include <algorithm>

namespace pneumora {

namespace {
constexpr float InvalidValue = -1000000.0F;
constexpr float StartPressure = 15.0F;
constexpr float LargestStep = 2.0F;
constexpr float LowestPressure = 5.0F;
constexpr float StepShare = 0.2F;
} // namespace

void mdlXjvController::start() {
    iStackIndx = 0;
    // Minus one marks a fresh start: the first update only sets the count to 0 and caps the
    // pressure, and its measured values are not stored.
    nBreathCounter = -1;
    volTidalSum = 0.0F;
    fracVPStack.fill(0.0F);
    volTidalStack.fill(0.0F);
    P_control = StartPressure;
    Active = true;
}

void mdlXjvController::sleep() {
    Active = false;
}

float mdlXjvController::getControl_Pinsp() {
    return Active ? P_control : InvalidValue;
}

void mdlXjvController::update(int /*T_set*/, float Vt_set, float Pee_set, float Pmax_set, float VP_mess,
                              float Vti_mess, float /*Vte_mess*/) {
    Vt_target = Vt_set;
    P_limit = false;
    if (nBreathCounter < 0) {
        iStackIndx = 0;
        nBreathCounter = 0;
        P_control = capAtLimit(P_control, Pee_set, Pmax_set);
        return;
    }
    storeBreath(VP_mess, Vti_mess);
    fracVPFilter = medianRatio();
    volTidalFilter = volTidalSum / static_cast<float>(nBreathCounter);
    if (nBreathCounter < StackSize) {
        P_control = capAtLimit(P_control, Pee_set, Pmax_set);
        return;
    }
    // A volume 50 too low at a ratio of 20 gives 50 * 0.2 / 20 = 0.5; one 400 too low gives 4,
    // which is cut to 2.
    const float error = Vt_target - volTidalFilter;
    // With no ratio yet and no volume error the step is 0/0; the pressure then stays.
    const float step =
        error == 0.0F ? 0.0F : std::clamp(error * StepShare / fracVPFilter, -LargestStep, LargestStep);
    P_control = std::max(capAtLimit(P_control + step, Pee_set, Pmax_set), LowestPressure);
}

float mdlXjvController::limitatePressure(float P, float Plimit) {
    if (P > Plimit) {
        P_limit = true;
        return Plimit;
    }
    return P;
}

void mdlXjvController::storeBreath(float VP_mess, float Vti_mess) {
    const int slot = iStackIndx;
    // The slot's old volume must leave the running sum before it is overwritten; the unused slots
    // hold 0.
    volTidalSum -= volTidalStack[slot];
    fracVPStack[slot] = VP_mess;
    volTidalStack[slot] = Vti_mess;
    volTidalSum += Vti_mess;
    iStackIndx = (slot + 1) % StackSize;
    if (nBreathCounter <= StackSize - 1) {
        ++nBreathCounter;
    }
}

// The median of all five slots, the empty ones counting as 0, at the position of the breaths taken.
float mdlXjvController::medianRatio() const {
    // Sorting a copy keeps the ring in order of arrival. With ratios 18, 25, 20, 22 and 19, middle
    // is 2 and the result is 20.
    auto sorted = fracVPStack;
    std::sort(sorted.begin(), sorted.end());
    const int middle = (nBreathCounter - 1) / 2;
    if (nBreathCounter % 2 == 1) {
        return sorted[middle];
    }
    return (sorted[middle] + sorted[middle + 1]) * 0.5F;
}

float mdlXjvController::capAtLimit(float pressure, float Pee_set, float Pmax_set) {
    // The limit includes PEEP but the pressure does not: limit 35 and PEEP 8 leave at most 27.
    if (pressure > Pmax_set - Pee_set) {
        P_limit = true;
        return Pmax_set - Pee_set;
    }
    return pressure;
}

} // namespace pneumora
