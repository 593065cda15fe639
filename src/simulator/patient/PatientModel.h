#pragma once

#include "BreathPhase.h"
#include "Component.h"
#include "EventManager.h"
#include "ModelPropertyType.h"
#include "PatientBody.h"
#include "PatientEventType.h"
#include "PatientSeams.h"
#include "SimulatorSeams.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QString>
#include <functional>
#include <memory>

namespace pneumora {

class mdlISimulationModel;

// The patient-model parameters as the patient panel names them: the model-property types.
using mdlPatientModelParameter = mdlModelPropertyType;

// A patient-model parameter and its new value.
struct mdlModelParamaterMessage {
    mdlPatientModelParameter PatientModelParameter = mdlPatientModelParameter::unknown;
    float Value = 0.0F;
};
using mdlModelParamaterChangeEvent = platform::Event<const mdlModelParamaterMessage&>;

// An output of the library with its index, for inspection.
struct mdlPatientOutputCopy {
    int variable = 0;
    float value = 0.0F;
};

// The simulated patient's body as the ventilator sees it: gender, height in cm and inches within the
// adult limits, and the ideal body weight that follows from them, with the activity, apnea and breath
// phase that the breath engine sets. Every change of gender or height goes to the patient library (in
// standby as its initial value too), gives a new IBW and is written into the ventilator settings; a new
// IBW resets the settings that depend on it.
class mdlPatientModel : public platform::Component, public IPatientModel {
    Q_OBJECT
    QML_NAMED_ELEMENT(PatientModel)
    Q_PROPERTY(QString modelConfigFilename MEMBER ModelConfigFilename)
    Q_PROPERTY(bool debugOn MEMBER DebugOn)
    Q_PROPERTY(int gender READ genderNumber NOTIFY patientChanged)
    Q_PROPERTY(float heightCm READ heightCm NOTIFY patientChanged)
    Q_PROPERTY(float heightInch READ heightInch NOTIFY patientChanged)
    Q_PROPERTY(bool heightInInch READ heightInInch NOTIFY patientChanged)
    Q_PROPERTY(float ibw READ idealBodyWeight NOTIFY patientChanged)
    Q_PROPERTY(bool isActive READ isPatientActive NOTIFY patientChanged)
    Q_PROPERTY(QQmlComponent* bloodGasRowTemplate MEMBER bloodGasRowTemplate)
    Q_PROPERTY(QQuickItem* bloodGasContent MEMBER go_contentObject)

public:
    explicit mdlPatientModel(QObject* parent = nullptr);

    void setModel(mdlISimulationModel* model) { model_ = model; }
    void setSettings(IPatientSettings* settings) { settings_ = settings; }
    void setPreferences(IVentilatorPreferences* preferences) { preferences_ = preferences; }
    void setBreathOutputs(IBreathOutputs* outputs) { outputs_ = outputs; }

    QString ModelConfigFilename = QStringLiteral("id_list_new.csv");
    bool IsActive = false;
    bool IsSpont = false;
    bool IsApneic = false;
    mdlState Status = mdlState::Expiration;
    bool DebugOn = false;
    float r_mech = 0.0F;
    float Compliance = 0.0F;

    mdlGender Gender = mdlGender::Male;
    float Height_cm = 174.0F;
    float Height_inch = 69.0F;
    mdlHeightUnit HeightUnit = mdlHeightUnit::Cm;
    float IBW = 0.0F;

    // Operations of the settings facade, the settings model and the patient panel.
    void SetGender(mdlGender gender);
    void SetHeight(mdlVentilatorParameterType heightParameterType, float value);
    Q_INVOKABLE void IncHeight(float delta);
    // The scenario's patient, taken without sending it to the library; returns the IBW.
    float SetHeightAndGenderFromScenario(float height_cm, mdlGender gender);
    Q_INVOKABLE void UpdateIBWParameter();
    // Writes height, gender and IBW into the ventilator settings as they stand.
    void WriteSettings() { UpdateVentilatorParamaters(); }
    float CalculateCustomIBW(mdlVentilatorParameterType heightParameterType, float customHeight,
                             mdlGender customGender) const;
    void SetHeightUnit(int unit);
    // The patient's own breathing cycle in ms, 0 without one.
    int pollSpontaneuosRate();

    // Adds a row with the current PaO2 and PaCO2 at the top of the older blood-gas table.
    Q_INVOKABLE void OnAnalyze();
    QPointer<QQmlComponent> bloodGasRowTemplate;
    QPointer<QQuickItem> go_contentObject;
    int counter = 0;

    // Listeners of parameter changes; the event is made by the first listener and nothing raises it yet.
    mdlModelParamaterChangeEvent::SubscriptionId
    AddParameterListener(std::function<void(const mdlModelParamaterMessage&)> listener, const QObject* owner);
    void RemoveParameterListener(mdlModelParamaterChangeEvent::SubscriptionId id);
    mdlModelParamaterChangeEvent* OnParameterChangeEventChange() const { return parameterChange_.get(); }

    // Inspection copies of the library's outputs, filled each fixed step while DebugOn.
    const QList<mdlPatientOutputCopy>& modelOut() const { return modelOut_; }
    const QList<mdlPatientOutputCopy>& spontOut() const { return spontOut_; }
    const QList<mdlPatientOutputCopy>& apneaOut() const { return apneaOut_; }

    // IPatientModel
    float idealBodyWeight() const override { return IBW; }
    void setGender(int gender) override;
    void setHeight(mdlVentilatorParameterType type, float value) override { SetHeight(type, value); }
    void setHeightUnitInch(bool inch) override { SetHeightUnit(inch ? 1 : 0); }
    bool isPatientActive() const override { return IsActive; }
    float customIdealBodyWeight(mdlVentilatorParameterType heightType, float height,
                                int gender) const override;

    int genderNumber() const { return static_cast<int>(Gender); }
    float heightCm() const { return Height_cm; }
    float heightInch() const { return Height_inch; }
    bool heightInInch() const { return HeightUnit == mdlHeightUnit::Inch; }

Q_SIGNALS:
    void patientChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onStarted() override;
    void onDisabled() override;
    void onFixedUpdate(double seconds) override;

private:
    void OnActivitySwitched();
    void UpdateHeight(float value, bool unitIsCm);
    void PushToLibrary(QByteArray& name, float value);
    void ApplyBody(); // new IBW, settings written, IBW change propagated
    void UpdateVentilatorParamaters();
    void CopyOutputs();
    bool InStandby() const;

    mdlISimulationModel* model_ = nullptr;
    IPatientSettings* settings_ = nullptr;
    IVentilatorPreferences* preferences_ = nullptr;
    IBreathOutputs* outputs_ = nullptr;
    EventManager<PatientEventType>* patientEventManager = nullptr;
    platform::FrameLoop* loop_ = nullptr;
    float prevIBW = 0.0F;
    QByteArray heightName_ = QByteArrayLiteral("height");
    QByteArray genderName_ = QByteArrayLiteral("gender");
    std::unique_ptr<mdlModelParamaterChangeEvent> parameterChange_;
    QList<mdlPatientOutputCopy> modelOut_;
    QList<mdlPatientOutputCopy> spontOut_;
    QList<mdlPatientOutputCopy> apneaOut_;
};

} // namespace pneumora
