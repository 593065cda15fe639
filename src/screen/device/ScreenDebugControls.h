#pragma once

#include "AlarmID.h"
#include "Component.h"
#include "mdlDataBus.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQuickItem>

namespace pneumora {

// Test controls of the ventilator screen, in no delivered scene: alarms raised and cleared from buttons,
// a jump into adaptive backup ventilation, and a label that shows one data bus value.

// Starts or stops low minute volume, high airway pressure and high SpO2 on the facade, as the device's
// monitor would.
class AlarmCoreDebug : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(AlarmCoreDebug)

public:
    using platform::Component::Component;
    Q_INVOKABLE void StartAlarm();
    Q_INVOKABLE void StopAlarm();
    Q_INVOKABLE void OnAutomaticModeChange();
};

// Starts or stops one alarm on the connector only, so that only the screen hears it.
class AlarmDebug : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(AlarmDebug)
    Q_PROPERTY(int alarmId MEMBER m_alarm)

public:
    using platform::Component::Component;
    Q_INVOKABLE void StartAlarm();
    Q_INVOKABLE void StopAlarm();

private:
    int m_alarm = static_cast<int>(AlarmID::PAW_HIGH);
};

// Writes the data bus value of its channel and slot into its text every frame.
class mdlDataBusTest : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(DataBusTest)
    Q_PROPERTY(QQuickItem* targetText MEMBER TargetText)
    Q_PROPERTY(int channel MEMBER m_channel)
    Q_PROPERTY(int slot MEMBER property)

public:
    using platform::Component::Component;
    QQuickItem* TargetText = nullptr;
    int property = 1;

protected:
    void onUpdate(double seconds) override;

private:
    int m_channel = static_cast<int>(mdlBusChannel::Graph);
};

// A preference button whose press does nothing; it only keeps its setting kind and values.
class mdlSettingsButton : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(SettingsButton)
    Q_PROPERTY(int settingType MEMBER SettingType)
    Q_PROPERTY(int philosophy MEMBER Philosophy)
    Q_PROPERTY(int pressure MEMBER Pressure)
    Q_PROPERTY(int co2 MEMBER CO2)
    Q_PROPERTY(int length MEMBER Length)

public:
    using platform::Component::Component;
    Q_INVOKABLE void OnSetSettingClick() {}
    int SettingType = 0; // Philosophy 0, Pressure 1, CO2 2, Length 3
    int Philosophy = 0;
    int Pressure = 0;
    int CO2 = 0;
    int Length = 0;
};

// Components that only carry scene data; nothing reads them.
class mdlDuplicateLight : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(DuplicateLight)

public:
    using platform::Component::Component;
};

class TextColorSwap : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(TextColorSwap)
    Q_PROPERTY(QColor trueColor MEMBER TrueColor)
    Q_PROPERTY(QColor falseColor MEMBER FalseColor)
    Q_PROPERTY(bool parentButtonUsesInteractable MEMBER bHasParentButtonUseInteractable)

public:
    using platform::Component::Component;
    QColor TrueColor;
    QColor FalseColor;
    bool bHasParentButtonUseInteractable = false;
};

class TranslateRefHolder : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(TranslateRefHolder)
    Q_PROPERTY(int textId MEMBER id)
    Q_PROPERTY(bool enableBestFit MEMBER b_enableBestFit)

public:
    using platform::Component::Component;
    int id = 0;
    bool b_enableBestFit = true;
};

// The alarms whose start would colour a graphic, and the colours by priority.
class ColorChangeOnAlarm : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ColorChangeOnAlarm)
    Q_PROPERTY(QList<int> subscribedAlarms MEMBER mySubscribedAlarms)
    Q_PROPERTY(QObject* graphic MEMBER myMG)
    Q_PROPERTY(QList<QColor> prioritizedColors MEMBER prioritizedColors)

public:
    using platform::Component::Component;
    QList<int> mySubscribedAlarms; // alarm ids
    QPointer<QObject> myMG;
    QList<QColor> prioritizedColors;
};

// The model output a text would show.
class GetParamValueForText : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(GetParamValueForText)
    Q_PROPERTY(int output MEMBER OutPutVal)

public:
    using platform::Component::Component;
    int OutPutVal = 0; // model output index
};

class InactiveButtonWhenHotControl : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(InactiveButtonWhenHotControl)
    Q_PROPERTY(QObject* buttonToDeactivate MEMBER buttonToDeactivate)

public:
    using platform::Component::Component;
    QPointer<QObject> buttonToDeactivate;
};

} // namespace pneumora
