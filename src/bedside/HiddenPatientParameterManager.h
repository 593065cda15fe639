#pragma once

#include "PatientParameterStepper.h"
#include "VentModeID.h"

#include <QStringList>
#include <functional>

namespace pneumora {

// A native patient parameter that an instructor changes from the keyboard alone, applied like the
// panel's sliders: after a pause, once the ventilator runs, in steps written to the event log. It can
// hold the parameter to the chosen value in some modes only and to a fixed value in every other.
class mdlHiddenPatientParameterManager : public PatientParameterStepper {
    Q_OBJECT
    QML_NAMED_ELEMENT(HiddenPatientParameterManager)
    Q_PROPERTY(QString updateParam MEMBER updateParam)
    Q_PROPERTY(bool useTargetModes MEMBER useTargetModes)
    // Mode names ("PCMV").
    Q_PROPERTY(QStringList targetModes READ targetModeNames WRITE setTargetModeNames)
    Q_PROPERTY(float nonTargetModeValue MEMBER nonTargetModeValue)

public:
    using PatientParameterStepper::PatientParameterStepper;

    QString updateParam;
    bool useTargetModes = false;
    QList<VentModeID> targetModes;
    float nonTargetModeValue = 0.0F;

    // The selected mode; the settings model's unless a test gives another.
    void SetModeProbe(std::function<VentModeID()> probe) { modeProbe_ = std::move(probe); }

    void OnIncreaseValue();
    void OnDecreaseValue();
    void OnValueChanged();
    void InitValues();
    void UpdateCurrentValueImmediate();
    void OnVentilatorModeChange(VentModeID mode);

protected:
    void onCreated() override;
    void onDestroyed() override;

    QByteArray NativeParameterName() const override { return updateParam.toLatin1(); }
    void OnKeyIncrease() override { OnIncreaseValue(); }
    void OnKeyDecrease() override { OnDecreaseValue(); }
    void ResetToNative() override { InitValues(); }
    platform::Routine Stepping(float target, std::shared_ptr<bool> completed) override;

private:
    QStringList targetModeNames() const;
    void setTargetModeNames(const QStringList& names);
    bool InTargetMode() const;
    void Change(float increment);

    std::function<VentModeID()> modeProbe_;
    ISimulator* modeSource_ = nullptr;
};

} // namespace pneumora
