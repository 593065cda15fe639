#pragma once

#include "ClickPlayer.h"
#include "Component.h"
#include "EventManager.h"
#include "KeyCode.h"
#include "PatientModel.h"
#include "PatientPanelManager.h"
#include "PopupType.h"
#include "ScenarioEventType.h"
#include "UIEventType.h"

#include <QPointer>
#include <QStringList>

namespace platform {
class Input;
class UIElement;
} // namespace platform

namespace pneumora {

class mdlScenarioManager;

// Opens a popup of one kind over the scene.
void OpenPopup(EventManager<UIEventType>& bus, PopupType type);

// The condition list: filled with the scenario names at every load of the scenarios, showing the
// scenario that runs; a choice applies that scenario (the second and third, the ARDS ones, first explain
// themselves) and shows the patient it brings. The list is blocked while the ventilator runs. Holding
// a base key and pressing the action key restarts the current scenario.
class mdlUIPatientConditionSetting : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(PatientConditionSetting)
    Q_PROPERTY(pneumora::mdlPatientModel* patientModel MEMBER patientModel)
    Q_PROPERTY(pneumora::PatientPanelManager* patientPanelManager MEMBER patientPanelManager)
    Q_PROPERTY(QString blockerMessage MEMBER BlockerMessage)
    Q_PROPERTY(QString heightValueFormat MEMBER str_heightValueFormat)
    Q_PROPERTY(QString weightValueFormat MEMBER str_weightValueFormat)
    Q_PROPERTY(int keyBase MEMBER key_base)
    Q_PROPERTY(int keyBaseAlt MEMBER key_baseAlt)
    Q_PROPERTY(int keyAction MEMBER key_action)
    Q_PROPERTY(bool playSoundOnKeyPressed MEMBER PlaySoundOnKeyPressed)
    Q_PROPERTY(pneumora::ClickPlayer* clickPlayer MEMBER clickPlayer)
    // Where a tap on the blocked list says why it is blocked: an object with ShowMessage(term), the
    // scene's not-available message.
    Q_PROPERTY(QObject* notAvailableMessage MEMBER notAvailableMessage)
    Q_PROPERTY(QStringList scenarioNames READ scenarioNames NOTIFY scenarioNamesChanged)

public:
    using platform::Component::Component;

    QPointer<mdlPatientModel> patientModel;
    QPointer<PatientPanelManager> patientPanelManager;
    QString BlockerMessage = QStringLiteral("Can only be changed in standby mode.");
    QString str_heightValueFormat;
    QString str_weightValueFormat;
    int key_base = 0;
    int key_baseAlt = 0;
    int key_action = 0;
    bool PlaySoundOnKeyPressed = false;
    QPointer<ClickPlayer> clickPlayer;
    QPointer<QObject> notAvailableMessage;

    QStringList scenarioNames() const { return _scenarioNames; }
    void ReloadCurrentScenario();
    void EnforcePatientSettings();
    void OnScenarioLoaded();
    void OnDropdownValueChanged(int index);

    // The name part of a library scenario entry: the text between its first and second ":", trimmed.
    static QString ScenarioNamePart(const QString& entry);

Q_SIGNALS:
    void scenarioNamesChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate(double seconds) override;

private:
    // While ventilating the list is covered but still names the condition; a tap on it gives the reason.
    void OnBlockerClicked();

    EventManager<ScenarioEventType>* _scenarioEvents = nullptr;
    EventManager<UIEventType>* _uiEvents = nullptr;
    platform::Input* _input = nullptr;
    QStringList _scenarioNames;
    QPointer<platform::UIElement> _blocker;
};

// Gender and height of the patient, with the ideal body weight that follows, shown each time the panel
// opens and after every change.
class mdlUIPatientGenderHeightWeightSetting : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(PatientGenderHeightWeightSetting)
    Q_PROPERTY(pneumora::mdlPatientModel* patientModel MEMBER patientModel)
    Q_PROPERTY(pneumora::PatientPanelManager* patientPanelManager MEMBER patientPanelManager)
    Q_PROPERTY(QString heightValueFormat MEMBER str_heightValueFormat)
    Q_PROPERTY(QString weightValueFormat MEMBER str_weightValueFormat)

public:
    using platform::Component::Component;

    QPointer<mdlPatientModel> patientModel;
    QPointer<PatientPanelManager> patientPanelManager;
    QString str_heightValueFormat;
    QString str_weightValueFormat;

    void SetInitialValues();
    void SetPatientGenderFemale();
    void SetPatientGenderMale();
    void DecreasePatientHeight();
    void IncreasePatientHeight();

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;

private:
    void ShowGender();
    void ShowHeight();
    void ShowWeight();

    EventManager<UIEventType>* _uiEvents = nullptr;
};

// The type buttons: only adults are simulated, so pediatric and neonatal explain that they are not
// available.
class mdlUIPatientTypeSetting : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(PatientTypeSetting)
    Q_PROPERTY(pneumora::PatientPanelManager* patientPanelManager MEMBER patientPanelManager)

public:
    using platform::Component::Component;

    QPointer<PatientPanelManager> patientPanelManager;

    void SetAdultPatientType() {}
    void SetPediatricPatientType();
    void SetNeonatalPatientType();

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;

private:
    EventManager<UIEventType>* _uiEvents = nullptr;
};

// An object that covers controls exactly while the ventilator runs; hidden when the component starts.
class mdlBlockerPatient : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(BlockerPatient)
    Q_PROPERTY(QQuickItem* blocker MEMBER blocker)

public:
    using platform::Component::Component;
    QPointer<QQuickItem> blocker;

protected:
    void onStarted() override;
    void onUpdate(double seconds) override;
};

// Marks a blocker's text in the scene; it has no behaviour of its own.
class mdlBlockerTextChanger : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(BlockerTextChanger)

public:
    using platform::Component::Component;
};

// A start button of a widget screen: pushes the patient's ideal body weight to the ventilator, then
// shows or hides the button.
class mdlPatientPanelBottomButton : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(PatientPanelBottomButton)
    Q_PROPERTY(pneumora::mdlPatientModel* patientModel MEMBER patientModel)
    Q_PROPERTY(QQuickItem* startButton MEMBER btnSTart)

public:
    using platform::Component::Component;

    QPointer<mdlPatientModel> patientModel;
    QPointer<QQuickItem> btnSTart;

    Q_INVOKABLE void SetButtonStatus(bool IsActive);

protected:
    void onCreated() override;
};

// Calls a slider's press and release lists: objects with an invokable Invoke(), in order.
class mdlSliderExtension : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(SliderExtension)
    Q_PROPERTY(QList<QObject*> onDown MEMBER onDown)
    Q_PROPERTY(QList<QObject*> onUp MEMBER onUp)

public:
    using platform::Component::Component;

    QList<QObject*> onDown;
    QList<QObject*> onUp;

    Q_INVOKABLE void OnPointerDown() { InvokeAll(onDown); }
    Q_INVOKABLE void OnPointerUp() { InvokeAll(onUp); }

private:
    static void InvokeAll(const QList<QObject*>& events);
};

} // namespace pneumora
