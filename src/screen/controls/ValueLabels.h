#pragma once

#include "AlarmID.h"
#include "Component.h"
#include "DefinitionDataWatch.h"
#include "Event.h"
#include "ModelOutput.h"
#include "ModelOutputMessage.h"
#include "SimulatorEventType.h"
#include "VentModeID.h"
#include "VentilatorParameterType.h"
#include "mdlLanguageManager.h"
#include "mdlSimulatorConnector.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// The texts a label writes to: a plain and a rich one; each is optional and both are written.
class LabelTargets {
public:
    QQuickItem* TargetText = nullptr;
    QQuickItem* TargetRichText = nullptr;

    void SetText(const QString& text) const;
    void SetColor(const QColor& color) const;
    // The rich text's colour wins when both exist.
    QColor Color() const;
};

// The text of an output value: "---" for the values the simulation marks invalid.
QString FormatOutputValue(float value, mdl_outNum_full_set output, int decimals, bool co2InKilopascal);

// A label of one per-breath output of the patient model, in the alarm list's colour while an alarm of
// that output is active. Standby ends alarms without stop events, so a standby refreshes it too.
class mdlModelOutputLabelUpdater : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ModelOutputLabel)
    Q_PROPERTY(QString modelOutputType READ outputName WRITE setOutputName NOTIFY outputChanged)
    Q_PROPERTY(int decimals MEMBER Decimals)
    Q_PROPERTY(QQuickItem* targetText MEMBER TargetText)
    Q_PROPERTY(QQuickItem* targetRichText MEMBER TargetRichText)

public:
    using platform::Component::Component;

    mdl_outNum_full_set ModelOutputType = mdl_outNum_full_set::MDL_O_FULLSET_NUM;
    int Decimals = 0;
    QQuickItem* TargetText = nullptr;
    QQuickItem* TargetRichText = nullptr;
    platform::Event<float> OnFloatChangeEvent;

    void OnModelOutputChange(const mdlModelOutputMessage& message);
    void OnAlarmStatusChange(AlarmID alarm, mdlAlarmEventType change);
    void OnSimulatorEvent(mdlSimulatorEventType event);
    void ShowValue(float value);

    QString outputName() const;
    void setOutputName(const QString& name);

Q_SIGNALS:
    void outputChanged();
    void floatChanged(float value);

protected:
    void onEnabled() override;
    void onUpdate(double seconds) override;
    void onDisabled() override;

private:
    LabelTargets Targets() const { return {TargetText, TargetRichText}; }
    void ShowCurrent();

    mdl_outNum_full_set lastModelOutputType = mdl_outNum_full_set::MDL_O_FULLSET_NUM;
    QColor originalTextColor;
    bool _listening = false;
    bool _refreshNextFrame = false;
    QPointer<mdlSimulatorConnector> _connector;
};

// A label of one setting's value, in the alarm list's colour while an alarm of that limit is active.
class mdlVentilatorParameterLabelUpdater : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(VentilatorParameterLabel)
    Q_PROPERTY(QString ventilatorParameterType READ parameterName WRITE setParameterName)
    Q_PROPERTY(QQuickItem* targetText MEMBER TargetText)
    Q_PROPERTY(QQuickItem* targetRichText MEMBER TargetRichText)

public:
    using platform::Component::Component;

    mdlVentilatorParameterType VentilatorParameterType = mdlVentilatorParameterType::Invalid;
    QQuickItem* TargetText = nullptr;
    QQuickItem* TargetRichText = nullptr;

    virtual void UpdateLabel();
    void OnVentilatorParameterChange(mdlVentilatorParameterType type);
    void OnVentilatorModeChange(VentModeID mode);
    void OnAlarmStatusChange(AlarmID alarm, mdlAlarmEventType change);
    void OnSimulatorEvent(mdlSimulatorEventType event);

    QString parameterName() const;
    void setParameterName(const QString& name);

protected:
    void inject(platform::Injector& injector) override { _definitionData.Inject(injector); }
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate(double seconds) override;
    LabelTargets Targets() const { return {TargetText, TargetRichText}; }
    // Lets the nearest row around the text place its neighbours for the new width at once.
    void RelayoutRow() const;
    mdlSimulatorConnector* Connector() const { return _connector; }

private:
    QColor originalTextColor;
    bool _refreshNextFrame = false;
    DefinitionDataWatch _definitionData;
    QPointer<mdlSimulatorConnector> _connector;
};

// An alarm-limit label: at the setting's extreme the alarm is off, and the label says so in the
// screen's language, so a new language rewrites it at once.
class mdlVentilatorLimitLabelUpdater : public mdlVentilatorParameterLabelUpdater, public ITranslatedLabel {
    Q_OBJECT
    QML_NAMED_ELEMENT(VentilatorLimitLabel)
    Q_PROPERTY(QString limitToDisplay READ limitName WRITE setLimitName)
    Q_PROPERTY(int inhibitText MEMBER InhibitText)

public:
    using mdlVentilatorParameterLabelUpdater::mdlVentilatorParameterLabelUpdater;

    enum class Limit { Min = 0, Max = 1 };
    Limit LimitToDisplay = Limit::Min;
    int InhibitText = 0; // language id

    void UpdateLabel() override;
    void RefreshText() override { UpdateLabel(); }
    QString limitName() const {
        return LimitToDisplay == Limit::Min ? QStringLiteral("Min") : QStringLiteral("Max");
    }
    void setLimitName(const QString& name) {
        LimitToDisplay = name == QLatin1String("Max") ? Limit::Max : Limit::Min;
    }
};

// Colours a label in the low-priority alarm colour while apnea backup ventilation runs.
class mdlModeUpdateTypeLabelUpdater : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ModeUpdateTypeLabel)
    Q_PROPERTY(QQuickItem* targetText MEMBER TargetText)
    Q_PROPERTY(QQuickItem* targetRichText MEMBER TargetRichText)

public:
    using platform::Component::Component;

    QQuickItem* TargetText = nullptr;
    QQuickItem* TargetRichText = nullptr;

    void OnSimulatorEvent(mdlSimulatorEventType event);
    void OnVentilatorModeChange(VentModeID mode);

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    LabelTargets Targets() const { return {TargetText, TargetRichText}; }
    QColor originalColor;
    QPointer<mdlSimulatorConnector> _connector;
};

// A label of the ventilation or standby time.
class mdlTimeUpdater : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(TimeLabel)
    Q_PROPERTY(QQuickItem* text MEMBER Text)
    Q_PROPERTY(QString timeToDisplay READ timeName WRITE setTimeName)
    Q_PROPERTY(QString timeFormat MEMBER TimeFormat)

public:
    using platform::Component::Component;

    enum class Time { Standby = 0, Ventilation = 1 };
    QQuickItem* Text = nullptr;
    Time TimeToDisplay = Time::Ventilation;
    QString TimeFormat = QStringLiteral("hh':'mm':'ss");

    // Seconds as a time span in the format (hh, h, mm, m, ss, s; quoted parts are literal).
    static QString FormatSpan(double seconds, const QString& format);

    QString timeName() const {
        return TimeToDisplay == Time::Standby ? QStringLiteral("Standby") : QStringLiteral("Ventilation");
    }
    void setTimeName(const QString& name) {
        TimeToDisplay = name == QLatin1String("Standby") ? Time::Standby : Time::Ventilation;
    }

protected:
    void onUpdate(double seconds) override;

private:
    QString _last;
};

// A label of one data-bus value (slot 1 of the graph channel is the airway pressure).
class mdlDataBusLabelUpdater : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(DataBusLabel)
    Q_PROPERTY(QQuickItem* targetText MEMBER TargetText)
    Q_PROPERTY(int channelGraph MEMBER channelGraph)
    Q_PROPERTY(int dataSlot MEMBER slot)

public:
    using platform::Component::Component;

    QQuickItem* TargetText = nullptr;
    int channelGraph = 2;
    int slot = 1;

protected:
    void onUpdate(double seconds) override;
};

// A label of one translated text of the ventilator screen; a new language refreshes it.
class mdlTranslatedLabelUpdater : public platform::Component, public ITranslatedLabel {
    Q_OBJECT
    QML_NAMED_ELEMENT(TranslatedLabel)
    Q_PROPERTY(int languageID MEMBER LanguageID)
    // The same id by its name ("ID_PtCapPEEP"); an unknown name sets no id.
    Q_PROPERTY(QString languageName READ languageName WRITE setLanguageName)
    Q_PROPERTY(QQuickItem* targetText MEMBER TargetText)
    Q_PROPERTY(QQuickItem* targetRichText MEMBER TargetRichText)

public:
    using platform::Component::Component;

    int LanguageID = 0;
    QQuickItem* TargetText = nullptr;
    QQuickItem* TargetRichText = nullptr;
    platform::Event<const QString&> OnTextChangeEvent;

    void Refresh();
    void RefreshText() override { Refresh(); }
    QString languageName() const;
    void setLanguageName(const QString& name);

Q_SIGNALS:
    void textChanged(const QString& text);

protected:
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate(double seconds) override;

private:
    int _shownId = -1;
    QPointer<mdlSimulatorConnector> _connector;
};

} // namespace pneumora
