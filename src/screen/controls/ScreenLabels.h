#pragma once

#include "Component.h"
#include "VentilatorParameterType.h"
#include "mdlLanguageManager.h"
#include "mdlSimulatorConnector.h"

#include <QList>
#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// Labels that follow the patient settings and the units: they read when enabled and on every settings
// change of the connector.
class SettingsLabel : public platform::Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using platform::Component::Component;
    virtual void Refresh() = 0;

protected:
    void onEnabled() override;
    void onDisabled() override;
    mdlSimulatorConnector* Connector() const { return _connector; }
    bool LengthInInch() const;

private:
    QPointer<mdlSimulatorConnector> _connector;
};

// "Male" or "Female" by the setting `Gender`.
class mdlGenderTranslationLabelUpdater : public SettingsLabel, public ITranslatedLabel {
    Q_OBJECT
    QML_NAMED_ELEMENT(GenderLabel)
    Q_PROPERTY(QQuickItem* targetText MEMBER TargetText)

public:
    using SettingsLabel::SettingsLabel;
    QQuickItem* TargetText = nullptr;
    void Refresh() override;
    void RefreshText() override { Refresh(); }
};

// The word for the height in the length unit in use.
class mdlHeightTranslationLabelUpdater : public SettingsLabel, public ITranslatedLabel {
    Q_OBJECT
    QML_NAMED_ELEMENT(HeightLabel)
    Q_PROPERTY(QQuickItem* targetText MEMBER TargetText)

public:
    using SettingsLabel::SettingsLabel;
    QQuickItem* TargetText = nullptr;
    void Refresh() override;
    void RefreshText() override { Refresh(); }
};

// The patient's height in the length unit in use, with that setting's decimals.
class mdlHeightParameterValueLabelUpdater : public SettingsLabel {
    Q_OBJECT
    QML_NAMED_ELEMENT(HeightValueLabel)
    Q_PROPERTY(QQuickItem* targetText MEMBER TargetText)
    Q_PROPERTY(QQuickItem* targetRichText MEMBER TargetRichText)

public:
    using SettingsLabel::SettingsLabel;
    QQuickItem* TargetText = nullptr;
    QQuickItem* TargetRichText = nullptr;
    void Refresh() override;
};

// Shows the height buttons of the length unit in use.
class mdlHeightUnitManager : public SettingsLabel {
    Q_OBJECT
    QML_NAMED_ELEMENT(HeightUnitManager)
    Q_PROPERTY(QQmlListProperty<QObject> heightCmCircleButtonList READ cmProperty)
    Q_PROPERTY(QQmlListProperty<QObject> heightInchCircleButtonList READ inchProperty)

public:
    using SettingsLabel::SettingsLabel;
    QList<QObject*> HeightCmCircleButtonList, HeightInchCircleButtonList;
    QQmlListProperty<QObject> cmProperty() { return {this, &HeightCmCircleButtonList}; }
    QQmlListProperty<QObject> inchProperty() { return {this, &HeightInchCircleButtonList}; }
    void Refresh() override;
};

// The device model's name on the information panel.
class mdlVentilatorInfoPanel : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(VentilatorInfoPanel)
    Q_PROPERTY(QString model MEMBER Model)
    Q_PROPERTY(QQuickItem* modelText MEMBER ModelText)
    Q_PROPERTY(QQuickItem* modelRichText MEMBER ModelRichText)

public:
    using platform::Component::Component;
    QString Model;
    QQuickItem* ModelText = nullptr;
    QQuickItem* ModelRichText = nullptr;

protected:
    void onCreated() override;
};

// The local date and time in a format, once or every few seconds.
class DisplayCurrentDate : public platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* txt_target MEMBER txt_target)
    Q_PROPERTY(QString format MEMBER format)
    Q_PROPERTY(bool b_onUpdateLoop MEMBER b_onUpdateLoop)
    Q_PROPERTY(float f_updateEveryXSeconds MEMBER f_updateEveryXSeconds)

public:
    using platform::Component::Component;
    QQuickItem* txt_target = nullptr;
    QString format = QStringLiteral("HH:mm");
    bool b_onUpdateLoop = false;
    float f_updateEveryXSeconds = 1.0F;

    Q_INVOKABLE QString GetText() const;
    Q_INVOKABLE void SetText(const QString& text);

protected:
    void onEnabled() override;

private:
    platform::Routine Loop();
    void Show();
};

// Target-zone sliders of one group: a green bar while all of them are in their zones, with the time in
// range. A slider tells its state through its `inTargetZone` property.
class mdlPercentSliderGroup : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(PercentSliderGroup)
    Q_PROPERTY(QQmlListProperty<QObject> percentSliders READ slidersProperty)
    Q_PROPERTY(QQuickItem* greenBar MEMBER GreenBar)
    Q_PROPERTY(QQuickItem* timerText MEMBER TimerText)
    Q_PROPERTY(QQuickItem* timerTextRoot MEMBER TimerTextRoot)

public:
    using platform::Component::Component;
    QList<QObject*> PercentSliders;
    QQuickItem* GreenBar = nullptr;
    QQuickItem* TimerText = nullptr;
    QQuickItem* TimerTextRoot = nullptr;
    QQmlListProperty<QObject> slidersProperty() { return {this, &PercentSliders}; }

    // Simulated seconds in range as "hh:mm".
    static QString TimerTextFor(float seconds);

protected:
    void onStarted() override;
    void onUpdate(double seconds) override;

private:
    float _timer = 0.0F;
    int _hours = 0;
    int _minutes = 0;
};

// Sends a typed or slid value as one setting's new value.
class mdlVentilatorParameterUpdater : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(VentilatorParameterUpdater)
    Q_PROPERTY(QString ventilatorParameterType READ parameterName WRITE setParameterName)
    Q_PROPERTY(QObject* inputField MEMBER InputField)
    Q_PROPERTY(QObject* slider MEMBER Slider)

public:
    using platform::Component::Component;
    mdlVentilatorParameterType VentilatorParameterType = mdlVentilatorParameterType::Fio2;
    QPointer<QObject> InputField;
    QPointer<QObject> Slider;

    Q_INVOKABLE void UpdateParameter();
    Q_INVOKABLE void OnInputFieldChanged(const QString& text);
    Q_INVOKABLE void OnFloatValueChanged(float value);

    QString parameterName() const;
    void setParameterName(const QString& name);
};

} // namespace pneumora
