/*
 * Holds the patient's height, gender and ideal body weight and keeps the library, the ventilator
 * settings and the user interface in step with them. A change made by the user updates the fields,
 * is pushed to the library and then goes through `ApplyBody`, which recalculates the weight,
 * writes the settings and emits `patientChanged`. A scenario's body takes the same path without
 * the push. The class also adds blood gas rows to a list, forwards parameter listeners and copies
 * the output arrays for debugging.
 */
#include "PatientModel.h"

#include "BloodGasTable.h"
#include "FloatMath.h"
#include "FrameLoop.h"
#include "Injector.h"
#include "LoopClock.h"
#include "ModelOutput.h"
#include "RunScenes.h"
#include "SceneManager.h"
#include "SimulationModel.h"
#include "mdlDataBus.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>

namespace pneumora {

mdlPatientModel::mdlPatientModel(QObject* parent)
    : platform::Component(parent)
    , model_(&mdlSimulationModel::Instance()) {
    // The weight fits the starting height and gender before any setter has run; nothing is written
    // or announced yet.
    IBW = PatientBody::calculateIBW(Height_cm, Gender);
}

void mdlPatientModel::inject(platform::Injector& injector) {
    // `onEnabled` and `onDisabled` use this pointer without a test, so injection has to come
    // before enabling.
    patientEventManager = &injector.get<EventManager<PatientEventType>>();
    loop_ = injector.find<platform::FrameLoop>();
}

void mdlPatientModel::onEnabled() {
    patientEventManager->Subscribe(PatientEventType::ACTIVITY_SWITCHED, this,
                                   &mdlPatientModel::OnActivitySwitched);
}

void mdlPatientModel::onStarted() {
    if (preferences_ != nullptr) {
        SetHeightUnit(preferences_->displaySettings().lengthInInch ? 1 : 0);
    }
}

void mdlPatientModel::onDisabled() {
    patientEventManager->Unsubscribe(PatientEventType::ACTIVITY_SWITCHED, this,
                                     &mdlPatientModel::OnActivitySwitched);
}

void mdlPatientModel::OnActivitySwitched() {
    // The event brings no state along, so each one flips the flag and two in a row cancel out.
    IsActive = !IsActive;
    Q_EMIT patientChanged();
}

void mdlPatientModel::SetGender(mdlGender gender) {
    Gender = gender;
    PushToLibrary(genderName_, static_cast<float>(Gender));
    ApplyBody();
}

void mdlPatientModel::setGender(int gender) {
    // Any number other than 1 counts as male.
    SetGender(gender == 1 ? mdlGender::Female : mdlGender::Male);
}

void mdlPatientModel::SetHeight(mdlVentilatorParameterType heightParameterType, float value) {
    // Any type other than `Height_cm` is read as inches. Both units are updated, and the library
    // is given centimetres in either case: 70 in is pushed as 178.
    UpdateHeight(value, heightParameterType == mdlVentilatorParameterType::Height_cm);
    PushToLibrary(heightName_, Height_cm);
    ApplyBody();
}

void mdlPatientModel::IncHeight(float delta) {
    const bool inCm = HeightUnit == mdlHeightUnit::Cm;
    // The step counts in the unit in use, so in inches a step of 1 from 70 gives 71 in and 180 cm.
    // Stepping the rounded centimetres instead would let the inches drift off whole numbers.
    UpdateHeight((inCm ? Height_cm : Height_inch) + delta, inCm);
    PushToLibrary(heightName_, Height_cm);
    PushToLibrary(genderName_, static_cast<float>(Gender));
    ApplyBody();
}

// Unlike the setters, this pushes neither height nor gender to the library; the caller gets the
// resulting weight back.
float mdlPatientModel::SetHeightAndGenderFromScenario(float height_cm, mdlGender gender) {
    UpdateHeight(height_cm, true);
    Gender = gender;
    ApplyBody();
    return IBW;
}

void mdlPatientModel::UpdateIBWParameter() {
    // Leaves `prevIBW` alone and does not ask the settings to adapt, so a weight changed here
    // still counts as a change at the next `ApplyBody`.
    IBW = PatientBody::calculateIBW(Height_cm, Gender);
    UpdateVentilatorParamaters();
}

float mdlPatientModel::CalculateCustomIBW(mdlVentilatorParameterType heightParameterType, float customHeight,
                                          mdlGender customGender) const {
    // Works on the given values only and leaves the patient unchanged. Inches are rounded to whole
    // centimetres as in `FromInch`, but the height is not clamped to the limits.
    const float cm = heightParameterType == mdlVentilatorParameterType::Height_inch
                         ? PatientBody::InchToWholeCm(customHeight)
                         : customHeight;
    return PatientBody::calculateIBW(cm, customGender);
}

float mdlPatientModel::customIdealBodyWeight(mdlVentilatorParameterType heightType, float height,
                                             int gender) const {
    return CalculateCustomIBW(heightType, height, gender == 1 ? mdlGender::Female : mdlGender::Male);
}

void mdlPatientModel::SetHeightUnit(int unit) {
    // Only the unit for stepping changes; both heights are already held, so nothing is converted.
    HeightUnit = unit != 0 ? mdlHeightUnit::Inch : mdlHeightUnit::Cm;
    Q_EMIT patientChanged();
}

int mdlPatientModel::pollSpontaneuosRate() {
    const float rate = model_->A_Spont_Rate_If_Patient_Is_Spont();
    // The model's value is divided into 60000, as a breath interval in milliseconds would be: 4000
    // gives 15 per minute. Zero, negative and tiny values give 0, which also avoids a division by
    // zero. A value that is not a number passes the comparison, hence the second test.
    return rate < 0.01F || !std::isfinite(rate) ? 0 : FloatMath::ToInt(60000.0F / rate);
}

void mdlPatientModel::UpdateHeight(float value, bool unitIsCm) {
    const PatientBody::Height height = unitIsCm ? PatientBody::FromCm(value) : PatientBody::FromInch(value);
    Height_cm = height.cm;
    Height_inch = height.inch;
}

void mdlPatientModel::PushToLibrary(QByteArray& name, float value) {
    // In standby the value becomes the parameter's initial value as well. The value read back is
    // dropped, so the fields here keep what was asked for.
    model_->ModifyParameter(name, value, InStandby());
}

void mdlPatientModel::ApplyBody() {
    IBW = PatientBody::calculateIBW(Height_cm, Gender);
    // The settings receive the new height, gender and weight before they are asked to adapt to the
    // weight.
    UpdateVentilatorParamaters();
    // Comparing exactly is enough, as the same height and gender give the same weight. `prevIBW`
    // is stored before the call, so a call that came back here with the same weight would not
    // repeat the update.
    if (IBW != prevIBW) {
        prevIBW = IBW;
        if (settings_ != nullptr) {
            settings_->UpdateParametersOnIBWChange();
        }
    }
}

void mdlPatientModel::UpdateVentilatorParamaters() {
    if (settings_ != nullptr) {
        settings_->WritePatientSettings(Height_cm, Height_inch, Gender, IBW);
    }
    // Emitted with or without a settings model, and also when the weight stayed the same.
    Q_EMIT patientChanged();
}

// Without a settings model nothing has started ventilating.
bool mdlPatientModel::InStandby() const {
    return settings_ == nullptr || settings_->IsOnStandby();
}

void mdlPatientModel::OnAnalyze() {
    platform::SceneManager* scenes = RunScenes::Current();
    if (scenes == nullptr || !bloodGasRowTemplate || !go_contentObject) {
        return;
    }
    auto* row = qobject_cast<QQuickItem*>(scenes->instantiate(*bloodGasRowTemplate, go_contentObject));
    if (row == nullptr) {
        return;
    }
    const auto children = go_contentObject->childItems();
    // The new row is already among the children. It is moved in front of the first one, so the
    // newest analysis leads the list; when it is the only child there is nothing to move it
    // before.
    if (!children.isEmpty() && children.first() != row) {
        row->stackBefore(children.first());
    }
    // The running number gives each row an object name of its own.
    row->setObjectName(row->objectName() + QStringLiteral(" -- ") + QString::number(counter++));

    // The data bus's patient channel is the breath controller's output array.
    const auto output = [](mdl_outNum_full_set index) {
        return mdlDataBus::Get(static_cast<int>(mdlBusChannel::Patient), static_cast<int>(index));
    };
    // The bus values are taken as mmHg and scaled only when the display asks for kPa: 100 mmHg is
    // shown as 13.3 kPa. Without preferences the unit is mmHg.
    const bool kPa = preferences_ != nullptr && preferences_->displaySettings().co2InKilopascal;
    const float scale = kPa ? 0.13332239F : 1.0F;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const auto text = [&locale](float value) {
        // Rounded half to even before formatting, so the formatter's own rounding does not decide
        // a tie.
        return locale.toString(FloatMath::RoundHalfToEven(value, 1), 'f', 1);
    };
    // Read once, so date and time belong to the same moment even around midnight.
    const QDateTime now = platform::loopNow(loop_, "The patient model");
    // Only direct children are searched; a row without such a component stays in the list
    // unfilled.
    if (auto* cells = row->findChild<mdlBloodGasAnalysis_Row*>(QString(), Qt::FindDirectChildrenOnly)) {
        cells->Fill(now.toString(QStringLiteral("yyyy-MM-dd")), now.toString(QStringLiteral("HH:mm:ss")),
                    text(output(mdl_outNum_full_set::MDL_O_PAO2) * scale),
                    text(output(mdl_outNum_full_set::MDL_O_PACO2) * scale),
                    kPa ? QStringLiteral("kPa") : QStringLiteral("mmHg"));
    }
}

mdlModelParamaterChangeEvent::SubscriptionId
mdlPatientModel::AddParameterListener(std::function<void(const mdlModelParamaterMessage&)> listener,
                                      const QObject* owner) {
    // The event is made by the first listener, which is why removing a listener has to test for
    // it.
    if (!parameterChange_) {
        parameterChange_ = std::make_unique<mdlModelParamaterChangeEvent>();
    }
    return parameterChange_->subscribe(std::move(listener), owner);
}

void mdlPatientModel::RemoveParameterListener(mdlModelParamaterChangeEvent::SubscriptionId id) {
    if (parameterChange_) {
        parameterChange_->unsubscribe(id);
    }
}

void mdlPatientModel::onFixedUpdate(double) {
    // With debugging off the copies are not refreshed and keep their last values.
    if (DebugOn) {
        CopyOutputs();
    }
}

void mdlPatientModel::CopyOutputs() {
    const auto copy = [](QList<mdlPatientOutputCopy>& target, const float* source, int count) {
        // The entries with their indices are made on the first call; later calls overwrite the
        // values only. A null source leaves the values as they were, which is 0 if nothing has
        // been copied yet.
        if (target.isEmpty()) {
            for (int i = 0; i < count; ++i) {
                target.append({i, 0.0F});
            }
        }
        for (int i = 0; source != nullptr && i < count; ++i) {
            target[i].value = source[i];
        }
    };
    // Holding the shared pointer keeps the array alive while it is read.
    const auto outputs = outputs_ != nullptr ? outputs_->ModelOutputs() : nullptr;
    // The counts have to match the lengths of the source arrays, since the copy cannot check a
    // plain pointer.
    copy(modelOut_, outputs ? outputs->data() : nullptr, 98);
    copy(spontOut_, outputs_ != nullptr ? outputs_->SpontOutputs() : nullptr, 10);
    copy(apneaOut_, outputs_ != nullptr ? outputs_->ApneaOutputs() : nullptr, 9);
}

} // namespace pneumora
