/*
 * Connects the patient panel to the patient, scenario and ventilator models. Button clicks arrive
 * as events on the UI bus and list choices through the panel manager; a handler changes a model
 * first and then writes what the model holds back to the panel, so the display follows the model
 * and not the click. Components subscribe when enabled and unsubscribe when disabled. The patient
 * and the panel manager are held in guarded pointers that the lookup helpers fill, and the
 * ventilator's running state is polled at each update to cover controls.
 */
#include "PatientSettingsControllers.h"

#include "Injector.h"
#include "Input.h"
#include "NumberFormat.h"
#include "PatientModel.h"
#include "PatientPanel.h"
#include "PatientPanelManager.h"
#include "PneumoraButton.h"
#include "PneumoraButtonGroup.h"
#include "PopupEventMessage.h"
#include "RunScenes.h"
#include "ScenarioManager.h"
#include "SceneManager.h"
#include "UIElement.h"
#include "UIEvent.h"
#include "VentilatorModel.h"

#include <QMetaObject>
#include <optional>
#include <utility>

namespace pneumora {

namespace {

// Takes the caller's pointer by reference and fills it, so a patient set from the scene is kept
// and a search runs only while the pointer is null. A QPointer turns null when its object is
// destroyed, so the next call searches again. The result is null when there is no current scene or
// it has no patient.
mdlPatientModel* scenePatient(QPointer<mdlPatientModel>& patient) {
    if (patient.isNull()) {
        if (platform::SceneManager* scenes = RunScenes::Current()) {
            patient = scenes->find<mdlPatientModel>();
        }
    }
    return patient.data();
}

// Works like `scenePatient`: the caller's member is filled on first use and looked up again once
// the old manager is gone.
PatientPanelManager* scenePanel(QPointer<PatientPanelManager>& manager) {
    if (manager.isNull()) {
        manager = PatientPanelManager::Find();
    }
    return manager.data();
}

// Without a ventilator model the answer is false, so the blockers stay hidden and the controls
// open.
bool ventilatorRunning() {
    const mdlVentilatorModel* settings = mdlVentilatorModel::Instance();
    return settings != nullptr && settings->IsRunning();
}

// Gender buttons: female 0, male 1.
int genderButton(const mdlPatientModel& patient) {
    return patient.Gender == mdlGender::Male ? 1 : 0;
}

QString heightText(const mdlPatientModel& patient, const QString& format) {
    // Picks the stored value for the patient's own unit, so no conversion takes place here.
    return FormatNumber(patient.HeightUnit == mdlHeightUnit::Inch ? patient.Height_inch : patient.Height_cm,
                        format);
}

} // namespace

// The kind of popup travels inside the message; whatever listens for `OPEN_POPUP_PANEL` on this
// bus has to read it from there.
void OpenPopup(EventManager<UIEventType>& bus, PopupType type) {
    auto message = PopupEventMessage::GetPooled(type);
    bus.Publish(UIEventType::OPEN_POPUP_PANEL, message);
}

// --- condition ---------------------------------------------------------------------------------------

QString mdlUIPatientConditionSetting::ScenarioNamePart(const QString& entry) {
    // For example, "2: Mild :x" has its colons at 1 and 8, so six characters from position 2 are
    // taken and trimmed to "Mild". An entry without a colon is used whole.
    const qsizetype first = entry.indexOf(QLatin1Char(':'));
    if (first < 0) {
        return entry.trimmed();
    }
    const qsizetype second = entry.indexOf(QLatin1Char(':'), first + 1);
    // A length of -1 makes `mid` take the rest of the entry, which covers an entry with a single
    // colon.
    return entry.mid(first + 1, second < 0 ? -1 : second - first - 1).trimmed();
}

void mdlUIPatientConditionSetting::inject(platform::Injector& injector) {
    _scenarioEvents = &injector.get<EventManager<ScenarioEventType>>();
    _uiEvents = &injector.get<EventManager<UIEventType>>();
    // The input is optional and checked before use in `onUpdate`; the two buses are used without a
    // check, so they have to be there.
    _input = injector.find<platform::Input>();
}

void mdlUIPatientConditionSetting::onEnabled() {
    _scenarioEvents->Subscribe(ScenarioEventType::SCENARIO_LOADED, this,
                               &mdlUIPatientConditionSetting::OnScenarioLoaded);
    if (PatientPanelManager* panel = scenePanel(patientPanelManager)) {
        panel->OnConditionDropdownValueChanged.subscribe(
            this, &mdlUIPatientConditionSetting::OnDropdownValueChanged);
        // The blocker starts hidden whatever the ventilator does; `onUpdate` covers the list if
        // ventilation is running.
        panel->SetConditionBlockerVisibility(false);
        panel->SetConditionBlockerText(BlockerMessage);
        if (PatientPanel* element = panel->Panel()) {
            _blocker = element->Blocker(PatientPanel::ConditionItem);
        }
        if (!_blocker.isNull()) {
            // The unique connection keeps a repeated enable from adding a second handler, which
            // would show the message twice for one tap.
            connect(_blocker, &platform::UIElement::clicked, this,
                    &mdlUIPatientConditionSetting::OnBlockerClicked, Qt::UniqueConnection);
        }
    }
    scenePatient(patientModel);
    // The scenarios may have been loaded before this component was.
    if (mdlScenarioManager* scenarios = mdlScenarioManager::Instance();
        scenarios != nullptr && !scenarios->scenarioNames().isEmpty()) {
        // The load event has already passed in this case, so the handler is called directly to
        // fill the list.
        OnScenarioLoaded();
    }
}

void mdlUIPatientConditionSetting::onDisabled() {
    _scenarioEvents->Unsubscribe(ScenarioEventType::SCENARIO_LOADED, this,
                                 &mdlUIPatientConditionSetting::OnScenarioLoaded);
    // Uses the stored pointer rather than `scenePanel`, since only a manager that is already known
    // can hold this subscription.
    if (patientPanelManager != nullptr) {
        patientPanelManager->OnConditionDropdownValueChanged.unsubscribe(
            this, &mdlUIPatientConditionSetting::OnDropdownValueChanged);
    }
    if (!_blocker.isNull()) {
        disconnect(_blocker, &platform::UIElement::clicked, this,
                   &mdlUIPatientConditionSetting::OnBlockerClicked);
    }
}

void mdlUIPatientConditionSetting::OnScenarioLoaded() {
    // Cleared before the null check, so without a scenario manager the names end up empty. In that
    // case the panel is not touched and no signal is sent.
    _scenarioNames.clear();
    const mdlScenarioManager* scenarios = mdlScenarioManager::Instance();
    if (scenarios == nullptr) {
        return;
    }
    for (const QString& entry : scenarios->scenarioNames()) {
        if (!entry.isEmpty()) {
            _scenarioNames.append(ScenarioNamePart(entry));
        }
    }
    // The scenario that runs, not the first one: a load of further scenarios keeps the one applied.
    const int current = scenarios->CurrentScenario;
    // `CurrentScenario` counts from 1 and the list from 0: with five names, 3 shows index 2, while
    // 0 or 6 falls back to index 0.
    const int shown = current >= 1 && current <= _scenarioNames.size() ? current - 1 : 0;
    if (PatientPanelManager* panel = scenePanel(patientPanelManager)) {
        panel->SetConditionDropdownChoices(_scenarioNames, shown);
        // The notice is visible only when the scenarios supply a text for it.
        panel->SetConditionNoticeVisibility(!scenarios->conditionNotice().isEmpty());
    }
    Q_EMIT scenarioNamesChanged();
}

void mdlUIPatientConditionSetting::OnDropdownValueChanged(int index) {
    if (index == 1 || index == 2) {
        OpenPopup(*_uiEvents, PopupType::ARDS_SCENARIO_INFO);
    }
    // A condition is the lungs' state: the patient chosen (gender and height) stays as chosen, whatever
    // patient the scenario itself describes.
    mdlPatientModel* patient = scenePatient(patientModel);
    // The values are copied before the scenario is applied, because the patient object itself may
    // be overwritten by it. Height is kept in centimetres whatever unit is displayed.
    const std::optional<std::pair<mdlGender, float>> chosen =
        patient != nullptr ? std::optional(std::pair(patient->Gender, patient->Height_cm)) : std::nullopt;
    if (mdlScenarioManager* scenarios = mdlScenarioManager::Instance()) {
        scenarios->OnScenarioChange(index);
    }
    // The setters run only if the scenario changed something. Exact comparison of the heights
    // works because one is a plain copy of the other's earlier value.
    if (patient != nullptr && chosen &&
        (patient->Gender != chosen->first || patient->Height_cm != chosen->second)) {
        patient->SetGender(chosen->first);
        patient->SetHeight(mdlVentilatorParameterType::Height_cm, chosen->second);
    }
    // Comes last so that the panel shows the restored patient and not the one the scenario
    // described.
    EnforcePatientSettings();
}

// Copies gender, height and weight from the patient to the panel; nothing is written to the model.
// It does nothing unless both are found.
void mdlUIPatientConditionSetting::EnforcePatientSettings() {
    mdlPatientModel* patient = scenePatient(patientModel);
    PatientPanelManager* panel = scenePanel(patientPanelManager);
    if (patient == nullptr || panel == nullptr) {
        return;
    }
    panel->SetGenderValue(genderButton(*patient));
    panel->SetHeightText(heightText(*patient, str_heightValueFormat));
    panel->SetWeightText(FormatNumber(patient->IBW, str_weightValueFormat));
}

// Unlike a choice from the list, a reload does not put the earlier gender and height back; the
// panel shows what the patient holds afterwards.
void mdlUIPatientConditionSetting::ReloadCurrentScenario() {
    if (mdlScenarioManager* scenarios = mdlScenarioManager::Instance()) {
        scenarios->OnScenarioReload();
    }
    EnforcePatientSettings();
}

void mdlUIPatientConditionSetting::onUpdate(double) {
    if (PatientPanelManager* panel = scenePanel(patientPanelManager)) {
        const bool running = ventilatorRunning();
        // The panel is written to only when the state differs, so a steady ventilator state causes
        // no repeated calls.
        if (panel->BlockerVisible(PatientPanel::ConditionItem) != running) {
            panel->SetConditionBlockerVisibility(running);
        }
    }
    // This check has to follow the blocker update, which is needed even when no shortcut is set
    // up.
    if (_input == nullptr || key_action == 0) {
        return;
    }
    // Either base key will do. A code of 0 counts as unassigned, so with both at 0 the shortcut is
    // off.
    const bool baseHeld = (key_base != 0 && _input->isKeyHeld(key_base)) ||
                          (key_baseAlt != 0 && _input->isKeyHeld(key_baseAlt));
    // The action key counts only in the update in which it goes down, so holding it reloads the
    // scenario once.
    if (baseHeld && _input->keyWentDown(key_action)) {
        if (PlaySoundOnKeyPressed) {
            ClickPlayer::PlayOn(clickPlayer, sceneObject());
        }
        ReloadCurrentScenario();
    }
}

void mdlUIPatientConditionSetting::OnBlockerClicked() {
    if (!notAvailableMessage.isNull()) {
        // `ShowMessage` is found by name at run time, so the object needs no particular class.
        // With no object set, the tap has no effect.
        QMetaObject::invokeMethod(notAvailableMessage.data(), "ShowMessage", Q_ARG(QString, BlockerMessage));
    }
}

// --- gender, height and weight -----------------------------------------------------------------------

void mdlUIPatientGenderHeightWeightSetting::inject(platform::Injector& injector) {
    _uiEvents = &injector.get<EventManager<UIEventType>>();
}

void mdlUIPatientGenderHeightWeightSetting::onEnabled() {
    // The handlers below read the two members without searching, so the lookups must be done here;
    // their results are stored in the members.
    scenePatient(patientModel);
    scenePanel(patientPanelManager);
    _uiEvents->Subscribe(UIEventType::OPEN_PATIENT_PANEL, this,
                         &mdlUIPatientGenderHeightWeightSetting::SetInitialValues);
    _uiEvents->Subscribe(UIEventType::CLICK_PATIENT_FEMALE_BUTTON, this,
                         &mdlUIPatientGenderHeightWeightSetting::SetPatientGenderFemale);
    _uiEvents->Subscribe(UIEventType::CLICK_PATIENT_MALE_BUTTON, this,
                         &mdlUIPatientGenderHeightWeightSetting::SetPatientGenderMale);
    _uiEvents->Subscribe(UIEventType::CLICK_PATIENT_HEIGHT_MINUS_BUTTON, this,
                         &mdlUIPatientGenderHeightWeightSetting::DecreasePatientHeight);
    _uiEvents->Subscribe(UIEventType::CLICK_PATIENT_HEIGHT_PLUS_BUTTON, this,
                         &mdlUIPatientGenderHeightWeightSetting::IncreasePatientHeight);
}

void mdlUIPatientGenderHeightWeightSetting::onDisabled() {
    // Each subscription made in `onEnabled` has its counterpart here; an event added there needs
    // one here too.
    _uiEvents->Unsubscribe(UIEventType::OPEN_PATIENT_PANEL, this,
                           &mdlUIPatientGenderHeightWeightSetting::SetInitialValues);
    _uiEvents->Unsubscribe(UIEventType::CLICK_PATIENT_FEMALE_BUTTON, this,
                           &mdlUIPatientGenderHeightWeightSetting::SetPatientGenderFemale);
    _uiEvents->Unsubscribe(UIEventType::CLICK_PATIENT_MALE_BUTTON, this,
                           &mdlUIPatientGenderHeightWeightSetting::SetPatientGenderMale);
    _uiEvents->Unsubscribe(UIEventType::CLICK_PATIENT_HEIGHT_MINUS_BUTTON, this,
                           &mdlUIPatientGenderHeightWeightSetting::DecreasePatientHeight);
    _uiEvents->Unsubscribe(UIEventType::CLICK_PATIENT_HEIGHT_PLUS_BUTTON, this,
                           &mdlUIPatientGenderHeightWeightSetting::IncreasePatientHeight);
}

void mdlUIPatientGenderHeightWeightSetting::ShowGender() {
    if (patientModel != nullptr && patientPanelManager != nullptr) {
        patientPanelManager->SetGenderValue(genderButton(*patientModel));
    }
}

void mdlUIPatientGenderHeightWeightSetting::ShowHeight() {
    if (patientModel != nullptr && patientPanelManager != nullptr) {
        patientPanelManager->SetHeightText(heightText(*patientModel, str_heightValueFormat));
    }
}

void mdlUIPatientGenderHeightWeightSetting::ShowWeight() {
    if (patientModel != nullptr && patientPanelManager != nullptr) {
        patientPanelManager->SetWeightText(FormatNumber(patientModel->IBW, str_weightValueFormat));
    }
}

// Runs when the panel opens. Within this class only this method sets the unit labels, so a changed
// height unit reaches them at the next opening.
void mdlUIPatientGenderHeightWeightSetting::SetInitialValues() {
    if (patientModel == nullptr || patientPanelManager == nullptr) {
        return;
    }
    ShowGender();
    ShowHeight();
    const bool inch = patientModel->HeightUnit == mdlHeightUnit::Inch;
    // Exactly one of the two labels is shown, as both calls depend on the same flag.
    patientPanelManager->SetHeightUnitCmLabelVisibility(!inch);
    patientPanelManager->SetHeightUnitInchLabelVisibility(inch);
    ShowWeight();
}

void mdlUIPatientGenderHeightWeightSetting::SetPatientGenderFemale() {
    if (patientModel != nullptr) {
        patientModel->SetGender(mdlGender::Female);
    }
    // The button is set from the model rather than from the click. The weight is refreshed too
    // because the ideal body weight depends on gender.
    ShowGender();
    ShowWeight();
}

void mdlUIPatientGenderHeightWeightSetting::SetPatientGenderMale() {
    if (patientModel != nullptr) {
        patientModel->SetGender(mdlGender::Male);
    }
    ShowGender();
    ShowWeight();
}

void mdlUIPatientGenderHeightWeightSetting::DecreasePatientHeight() {
    if (patientModel != nullptr) {
        // The step is signed, and the text is then read back from the model, so the panel shows
        // the height the model ended up with.
        patientModel->IncHeight(-1.0F);
    }
    ShowHeight();
    ShowWeight();
}

void mdlUIPatientGenderHeightWeightSetting::IncreasePatientHeight() {
    if (patientModel != nullptr) {
        patientModel->IncHeight(1.0F);
    }
    ShowHeight();
    ShowWeight();
}

// --- type --------------------------------------------------------------------------------------------

void mdlUIPatientTypeSetting::inject(platform::Injector& injector) {
    _uiEvents = &injector.get<EventManager<UIEventType>>();
}

void mdlUIPatientTypeSetting::onEnabled() {
    // Only adults are simulated: the other two types look unavailable (and still say so when tapped).
    PatientPanelManager* manager = scenePanel(patientPanelManager);
    PatientPanel* panel = manager != nullptr ? manager->Panel() : nullptr;
    if (PneumoraButtonGroup* types =
            panel != nullptr ? panel->ButtonGroup(PatientPanel::TypeItem) : nullptr) {
        const QList<PneumoraButton*> buttons = types->Buttons();
        // Starts at 1 to leave the first button, the adult one, as it is. A group with one button
        // or none passes through unchanged.
        for (qsizetype index = 1; index < buttons.size(); ++index) {
            buttons.at(index)->setValue(PneumoraButton::VisualState::Disabled);
        }
    }
    _uiEvents->Subscribe(UIEventType::CLICK_PATIENT_TYPE_ADULT_BUTTON, this,
                         &mdlUIPatientTypeSetting::SetAdultPatientType);
    _uiEvents->Subscribe(UIEventType::CLICK_PATIENT_TYPE_PEDIATRIC_BUTTON, this,
                         &mdlUIPatientTypeSetting::SetPediatricPatientType);
    _uiEvents->Subscribe(UIEventType::CLICK_PATIENT_TYPE_NEONATAL_BUTTON, this,
                         &mdlUIPatientTypeSetting::SetNeonatalPatientType);
}

void mdlUIPatientTypeSetting::onDisabled() {
    _uiEvents->Unsubscribe(UIEventType::CLICK_PATIENT_TYPE_ADULT_BUTTON, this,
                           &mdlUIPatientTypeSetting::SetAdultPatientType);
    _uiEvents->Unsubscribe(UIEventType::CLICK_PATIENT_TYPE_PEDIATRIC_BUTTON, this,
                           &mdlUIPatientTypeSetting::SetPediatricPatientType);
    _uiEvents->Unsubscribe(UIEventType::CLICK_PATIENT_TYPE_NEONATAL_BUTTON, this,
                           &mdlUIPatientTypeSetting::SetNeonatalPatientType);
}

// Only a popup is opened; no patient data changes, so the simulation goes on with an adult.
void mdlUIPatientTypeSetting::SetPediatricPatientType() {
    OpenPopup(*_uiEvents, PopupType::FEATURE_NOT_AVAILABLE);
}

void mdlUIPatientTypeSetting::SetNeonatalPatientType() {
    OpenPopup(*_uiEvents, PopupType::FEATURE_NOT_AVAILABLE);
}

// --- blocker, bottom button, slider extension --------------------------------------------------------

void mdlBlockerPatient::onStarted() {
    if (blocker != nullptr) {
        blocker->setVisible(false);
    }
}

void mdlBlockerPatient::onUpdate(double) {
    if (blocker != nullptr) {
        // Set at every update without a comparison, since giving an item the visibility it already
        // has changes nothing.
        blocker->setVisible(ventilatorRunning());
    }
}

void mdlPatientPanelBottomButton::onCreated() {
    // Fills the member once at creation; `SetButtonStatus` does not search again and skips the
    // weight when no patient was found.
    scenePatient(patientModel);
}

void mdlPatientPanelBottomButton::SetButtonStatus(bool IsActive) {
    // The weight is pushed whether the button is being shown or hidden, and also when no button is
    // set.
    if (patientModel != nullptr) {
        patientModel->UpdateIBWParameter();
    }
    if (btnSTart != nullptr) {
        btnSTart->setVisible(IsActive);
    }
}

void mdlSliderExtension::InvokeAll(const QList<QObject*>& events) {
    for (QObject* event : events) {
        // Null entries are skipped so that a gap in the list does not keep the later objects from
        // being called.
        if (event != nullptr) {
            QMetaObject::invokeMethod(event, "Invoke");
        }
    }
}

} // namespace pneumora
