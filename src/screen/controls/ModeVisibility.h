#pragma once

#include "Component.h"
#include "VentModeID.h"
#include "VentilatorParameterType.h"
#include "VentilatorSettingKinds.h"
#include "mdlSimulatorConnector.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace pneumora {

class mdlCircleButton;

// The circle buttons that one mode shows, with the PSync layout.
class mdlModeCircleButtonSelection : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ModeCircleButtonSelection)
    Q_PROPERTY(QString ventModeID MEMBER ventModeName)
    Q_PROPERTY(QStringList ventilatorParameterType MEMBER parameters)
    Q_PROPERTY(bool usePSync MEMBER UsePSync)
    Q_PROPERTY(QStringList pSyncOnParameterTypeList MEMBER pSyncOn)
    Q_PROPERTY(QStringList pSyncOffParameterTypeList MEMBER pSyncOff)

public:
    using QObject::QObject;
    QString ventModeName;
    QStringList parameters;
    bool UsePSync = false;
    QStringList pSyncOn;
    QStringList pSyncOff;
};

// Shows the circle buttons of a panel that belong to the running mode and hides the others. Hiding
// and showing run the buttons' disable and enable steps at once, so a shown button reads its values.
class mdlCircleButtonModeSelector : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(CircleButtonModeSelector)
    Q_PROPERTY(QQmlListProperty<QObject> circleButtons READ circleButtonsList)
    Q_PROPERTY(QQmlListProperty<QObject> modeSelections READ modeSelectionsList)

public:
    using platform::Component::Component;

    QList<QObject*> CircleButtons; // mdlCircleButton components
    QQmlListProperty<QObject> circleButtonsList() { return {this, &CircleButtons}; }
    QList<QObject*> ModeSelectios; // mdlModeCircleButtonSelection entries
    QQmlListProperty<QObject> modeSelectionsList() { return {this, &ModeSelectios}; }

    Q_INVOKABLE void UpdateButtonSelection(const QString& mode);
    void UpdateButtonSelection(VentModeID mode);
    Q_INVOKABLE void SetPSync(bool enable);
    void OnVentilatorModeChange(VentModeID mode);
    // Whether a button of that setting shows under the entry.
    bool Shows(const mdlModeCircleButtonSelection& entry, mdlVentilatorParameterType type) const;

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    bool _PSync = true;
    QPointer<mdlSimulatorConnector> _connector;
};

// Which set of monitored-value labels belongs to a mode.
class mdlModeObjects : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ModeObjects)
    Q_PROPERTY(QStringList modes MEMBER modes)
    Q_PROPERTY(QQmlListProperty<QObject> objects READ objectsList)

public:
    using QObject::QObject;
    QStringList modes;
    QList<QObject*> objects;
    QQmlListProperty<QObject> objectsList() { return {this, &objects}; }
};

// Shows the label set of the running mode, or the fallback set for a mode without one.
class mdlModeMonitoringLabelsManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ModeMonitoringLabelsManager)
    Q_PROPERTY(QQmlListProperty<QObject> modeObjectsList READ modeObjectsListList)
    Q_PROPERTY(QQmlListProperty<QObject> fallbackModeObjects READ fallbackModeObjectsList)

public:
    using platform::Component::Component;

    QList<QObject*> modeObjectsList; // mdlModeObjects entries
    QQmlListProperty<QObject> modeObjectsListList() { return {this, &modeObjectsList}; }
    QList<QObject*> fallbackModeObjects;
    QQmlListProperty<QObject> fallbackModeObjectsList() { return {this, &fallbackModeObjects}; }

    void OnVentilatorModeChange(VentModeID mode);

protected:
    void onStarted() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    QPointer<mdlSimulatorConnector> _connector;
};

// One calculated-value note of a panel, shown through its text's grandparent.
class mdlControlsInfoItem : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ControlsInfoItem)
    Q_PROPERTY(QString infoType MEMBER infoType)
    Q_PROPERTY(QObject* targetText MEMBER TargetText)

public:
    using QObject::QObject;
    QString infoType = QStringLiteral("NONE");
    QObject* TargetText = nullptr;
};

// The notes a mode shows, each under a timing philosophy.
class mdlControlsInfoMode : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ControlsInfoMode)
    Q_PROPERTY(QString ventModeID MEMBER ventModeName)
    Q_PROPERTY(QStringList supportedInfoType MEMBER supportedInfoType)
    Q_PROPERTY(QStringList supportedPhilosofies MEMBER SupportedPhilosofies)

public:
    using QObject::QObject;
    QString ventModeName = QStringLiteral("KRL");
    QStringList supportedInfoType;
    QStringList SupportedPhilosofies;
};

// Shows the calculated-value notes that the mode and the timing philosophy call for.
class mdlAdditionalControlsInfo : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(AdditionalControlsInfo)
    Q_PROPERTY(QQmlListProperty<QObject> controlInfoList READ controlInfoListList)
    Q_PROPERTY(QQmlListProperty<QObject> controlModeList READ controlModeListList)
    Q_PROPERTY(bool realPanel MEMBER RealPanel)

public:
    using platform::Component::Component;

    QList<QObject*> ControlInfoList;
    QQmlListProperty<QObject> controlInfoListList() { return {this, &ControlInfoList}; }
    QList<QObject*> ControlModeList;
    QQmlListProperty<QObject> controlModeListList() { return {this, &ControlModeList}; }
    bool RealPanel = true;

    void SetVisibility(VentModeID mode);
    bool ModeHasControl(VentModeID mode, const QString& info, TimingPhilosophy philosophy) const;
    static bool Supported(const mdlControlsInfoMode& entry, const QString& info, TimingPhilosophy philosophy);

protected:
    void onEnabled() override;
};

} // namespace pneumora
