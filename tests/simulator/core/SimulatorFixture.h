#pragma once

// A settings model, mode controller and facade wired together over the device's definition data, with
// small stand-ins for the patient, the breath engine and the preferences.

#include "SimulatorManager.h"
#include "VentilationModeController.h"
#include "VentilatorDataReader.h"
#include "VentilatorModel.h"

#include <gtest/gtest.h>
#include <vector>

namespace pneumora::testing {

inline QString definitionFile() {
    return QStringLiteral(PNEUMORA_SOURCE_DIR "/content/ventilators/z9.json");
}

struct FakePatient final : IPatientModel {
    float ibw = 70.0F;
    int gender = 0;
    std::vector<std::pair<mdlVentilatorParameterType, float>> heights;
    float idealBodyWeight() const override { return ibw; }
    void setGender(int value) override { gender = value; }
    void setHeight(mdlVentilatorParameterType type, float value) override {
        // Calls are kept in order with duplicates.
        heights.emplace_back(type, value);
    }
    void setHeightUnitInch(bool) override {}
    bool isPatientActive() const override { return false; }
    // Height and gender are ignored, so changing ibw moves both weight answers together.
    float customIdealBodyWeight(mdlVentilatorParameterType, float, int) const override { return ibw; }
};

// The counters add up over the whole test, calls made during load included; resetData does not
// clear them.
struct FakeEngine final : IBreathEngine {
    int breaths = 0;
    float controlPressure = 0.0F;
    int reloadRequests = 0;
    int apneaInvalidations = 0;
    int breathCount() const override { return breaths; }
    float inspiratoryControlPressure() const override { return controlPressure; }
    void requestReloadControls() override { ++reloadRequests; }
    void reloadControlValues() override {}
    void resetModeTimer() override {}
    void enterStandby() override {}
    void resetData() override {}
    void resetModelState() override {}
    void markApneaOutputsInvalid() override { ++apneaInvalidations; }
};

struct FakePreferences final : IVentilatorPreferences {
    SimulatorPreferences settings;
    SimulatorPreferences displaySettings() const override { return settings; }
};

class SimulatorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        model.setModeController(&modes);
        model.setPatientModel(&patient);
        model.setBreathEngine(&engine);
        model.setPreferences(&preferences);
        facade.setVentilatorModel(&model);
        facade.setPatientModel(&patient);
        facade.setBreathEngine(&engine);
        facade.setPreferences(&preferences);
        facade.Init();
    }

    // Loads the device's data with the selected mode `mode` and the patient's IBW.
    void load(VentModeID mode = VentModeID::KRL, float ibw = 70.0F) {
        // Weight and mode are in place before the data arrives, so values derived while the model
        // takes it can rest on them.
        patient.ibw = ibw;
        modes.selectedMode = mode;
        auto result = readVentilatorDataFile(definitionFile());
        ASSERT_TRUE(result.data) << result.error.toStdString();
        model.SetVentilatorData(result.data);
    }

    void set(mdlVentilatorParameterType type, float value) {
        facade.SetVentilatorParameter(mdlVentilatorParameterMessage{false, type, value});
    }
    float table(mdlVentilatorParameterType type) const {
        return model.GetVentilatorParameterCurrentValue(type);
    }

    // Members are destroyed in reverse order, so the facade and model go before the parts they
    // point to.
    FakePatient patient;
    FakeEngine engine;
    FakePreferences preferences;
    mdlVentilationModeController modes;
    mdlVentilatorModel model;
    mdlSimulatorManager facade;
};

} // namespace pneumora::testing
