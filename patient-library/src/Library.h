// The one patient behind the C interface, with its scenarios, closed loop and weaning trial.
#pragma once

#include "ClosedLoop.h"
#include "OutputIndex.h"
#include "Patient.h"
#include "ScenarioLibrary.h"
#include "WeaningTrial.h"

#include <array>

namespace patient {

struct Library {
    Patient patient;
    ScenarioLibrary scenarios;
    ClosedLoop loop;
    WeaningTrial trial;
    std::array<float, modelOutputCount> lastOutputs{};
    int overridesScenario = 0; // the scenario whose reload keeps the initial-value overrides

    Library();
    // Reads what the closed loop needs from the patient's last breath.
    PatientReading reading();
    void startScenario(int number);
};

Library& library();

} // namespace patient
