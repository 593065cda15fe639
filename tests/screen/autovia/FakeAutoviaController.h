/*
 * Stands in for the closed-loop controller and its sensors with public fields that a test sets and
 * the code under test reads through the two interfaces.
 */
#pragma once

#include "AutoviaSensors.h"
#include "IAutoviaController.h"

#include <map>

// A closed-loop controller whose outputs and states a test sets.
struct FakeAutoviaController : pneumora::IAutoviaController {
    std::map<int, float> outputs;
    // Running by default, so tests of the readings needn't start the controller first.
    pneumora::AKRL_State akrl = pneumora::AKRL_State::running;
    pneumora::SBT_State sbt = pneumora::SBT_State::idle;
    pneumora::SBT_Status status;
    float etCO2 = 40.0F;
    float pMax = 20.0F;

    float getOutput(int id) const override {
        // An id the test hasn't set reads as 0, and the lookup adds no entry to the map.
        const auto found = outputs.find(id);
        return found != outputs.end() ? found->second : 0.0F;
    }
    pneumora::AKRL_State GetAKRLState() const override { return akrl; }
    pneumora::SBT_State GetSBTState() const override { return sbt; }
    // Hands out the member itself, so a caller's changes stay in the fake.
    pneumora::SBT_Status& GetSBTStatus() override { return status; }
    void ManualStartSBT() override { sbt = pneumora::SBT_State::running; }
    void ManualStopSBT() override { sbt = pneumora::SBT_State::idle; }
    float getEtCO2() const override { return etCO2; }
    float getPMax() const override { return pMax; }
};

struct FakeSensors : pneumora::IAutoviaSensors {
    bool spO2 = true;
    bool co2 = true;
    bool SpO2SensorActive() const override { return spO2; }
    bool CO2SensorActive() const override { return co2; }
};
