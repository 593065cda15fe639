/*
 * Declares three QML components that connect objects assigned in a scene with a simulator
 * connector. The scene fills their object properties, while the connector arrives separately
 * through a plain C++ setter. After that, control comes in two ways: click handlers that QML can
 * invoke, and C++ calls, namely the enable and disable overrides and the handlers for a changed
 * mode or parameter. The second component also points to the first, and the third refers to
 * neither. Each keeps its own state in private members with fixed starting values.
 */
#pragma once

#include "Component.h"
#include "VentModeID.h"
#include "VentilatorParameterType.h"
#include "mdlSimulatorConnector.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// The closed-loop panels of the device screen that work on the connector alone, without the store: the
// main panel with its paged and target views and its start wizard, the patient-condition toggles with
// the automatic/manual controller buttons, and the automatic weaning-trial toggle. Every show and hide
// is immediate. No screen carries them.

class mdlAutoviaManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(AutoviaManager)
    Q_PROPERTY(QObject* mainView MEMBER MainView)
    Q_PROPERTY(QList<QObject*> viewList MEMBER ViewList)
    Q_PROPERTY(QObject* viewCountText MEMBER ViewCountText)
    Q_PROPERTY(QObject* co2View MEMBER CO2View)
    Q_PROPERTY(QObject* oxigenationView MEMBER OxigenationView)
    Q_PROPERTY(QObject* targetViewCountText MEMBER TargetViewCountText)
    Q_PROPERTY(QObject* targetButton MEMBER TargetButton)
    Q_PROPERTY(QObject* targetButtonText MEMBER TargetButtonText)
    Q_PROPERTY(QColor targetButtonEnabledColor MEMBER TargetButtonEnabledColor)
    Q_PROPERTY(QColor targetButtonDisabledColor MEMBER TargetButtonDisabledColor)
    Q_PROPERTY(QObject* targetContainerView MEMBER TargetContainerView)
    Q_PROPERTY(QObject* autoContainerView MEMBER AutoContainerView)
    Q_PROPERTY(QObject* lobrelContainerView MEMBER LobrelContainerView)
    Q_PROPERTY(QObject* sbtSettingsContainerView MEMBER SBTSettingsContainerView)
    Q_PROPERTY(QObject* moreContainerView MEMBER MoreContainerView)
    Q_PROPERTY(QObject* startAutoviaButton MEMBER StartAutoviaButton)
    Q_PROPERTY(QObject* targetButtonOverlay MEMBER TargetButtonOverlay)
    Q_PROPERTY(QObject* closeUIButton MEMBER CloseUIButton)
    Q_PROPERTY(QObject* circleButtonMinVol MEMBER CircleButtonMinVol)
    Q_PROPERTY(QObject* circleButtonPeep MEMBER CircleButtonPeep)
    Q_PROPERTY(QObject* circleButtonOxygen MEMBER CircleButtonOxygen)
    Q_PROPERTY(QObject* manualCircleButtonMinVol MEMBER ManualCircleButtonMinVol)
    Q_PROPERTY(QObject* manualCircleButtonPeep MEMBER ManualCircleButtonPeep)
    Q_PROPERTY(QObject* manualCircleButtonOxygen MEMBER ManualCircleButtonOxygen)

public:
    using platform::Component::Component;
    // There is no matching property, so QML cannot supply the connector and C++ code has to call
    // this. Ownership stays with the caller.
    void setConnector(mdlSimulatorConnector* connector) { connector_ = connector; }

    // These object pointers are raw and start as null. Unlike connector_, they do not clear
    // themselves when their object is destroyed, so the scene has to keep the objects alive for as
    // long as this component uses them, and one the scene leaves out stays null.
    QObject* MainView = nullptr;
    QList<QObject*> ViewList;
    QObject* ViewCountText = nullptr;
    QObject* CO2View = nullptr;
    QObject* OxigenationView = nullptr;
    QObject* TargetViewCountText = nullptr;
    QObject* TargetButton = nullptr;
    QObject* TargetButtonText = nullptr;
    // White and gray hold unless the scene sets its own colours. The properties have no change
    // signal, so a QML binding that reads one is not run again when the colour is replaced.
    QColor TargetButtonEnabledColor{Qt::white};
    QColor TargetButtonDisabledColor{Qt::gray};
    QObject* TargetContainerView = nullptr;
    QObject* AutoContainerView = nullptr;
    QObject* LobrelContainerView = nullptr;
    QObject* SBTSettingsContainerView = nullptr;
    QObject* MoreContainerView = nullptr;
    QObject* StartAutoviaButton = nullptr;
    QObject* TargetButtonOverlay = nullptr;
    QObject* CloseUIButton = nullptr;
    QObject* CircleButtonMinVol = nullptr;
    QObject* CircleButtonPeep = nullptr;
    QObject* CircleButtonOxygen = nullptr;
    QObject* ManualCircleButtonMinVol = nullptr;
    QObject* ManualCircleButtonPeep = nullptr;
    QObject* ManualCircleButtonOxygen = nullptr;
    // Open to C++ callers but not a property, so QML can neither read nor set it.
    bool WizardMode = false;
    int viewIndex() const { return _viewIndex; }
    int targetViewIndex() const { return _targetViewIndex; }

    // This and the three update methods below are neither invokable nor slots, so only C++ can
    // call them, unlike the click handlers that follow.
    void OnVentilatorModeChange(VentModeID mode);
    void UpdateViews();
    void SetTargetButtonState(bool value);
    void UpdateTargetViews();
    Q_INVOKABLE void OnNextViewButtonClick();
    Q_INVOKABLE void OnLastViewButtonClick();
    Q_INVOKABLE void OnNextTargetViewButtonClick();
    Q_INVOKABLE void OnLastTargetViewButtonClick();
    Q_INVOKABLE void ShowWizard();
    Q_INVOKABLE void OnExitWizardButtonClick();
    Q_INVOKABLE void OnStartAutoviaButtonClick() { StartAutovia(); }
    // The four tab handlers differ only in the container they pass. The pointer is read at the
    // click, so a container assigned late still counts, and one never assigned reaches ShowTab as
    // null.
    Q_INVOKABLE void OnAutoButtonClick() { ShowTab(AutoContainerView); }
    Q_INVOKABLE void OnLobrelButtonClick() { ShowTab(LobrelContainerView); }
    Q_INVOKABLE void OnSBTSettingsButtonClick() { ShowTab(SBTSettingsContainerView); }
    Q_INVOKABLE void OnMoreButtonClick() { ShowTab(MoreContainerView); }
    void UpdateWizardUI(bool start);
    void ExitWizard();
    void StartAutovia();

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    // Takes the container itself and not an index, so a further tab needs a property, a member and
    // a one-line handler, with no numbering to keep in step.
    void ShowTab(QObject* tab);
    void StepView(int step);

    // Turns null by itself when the connector is destroyed, so test it before use even after a
    // connector was set.
    QPointer<mdlSimulatorConnector> connector_;
    // The two positions are separate members, both 0 at construction, and can be read from outside
    // only through viewIndex() and targetViewIndex().
    int _viewIndex = 0;
    int _targetViewIndex = 0;
};

class mdlAutoviaAutomaticAdjustmentManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(AutoviaAutomaticAdjustmentManager)
    Q_PROPERTY(QObject* ardsImage MEMBER ARDSImage)
    Q_PROPERTY(QObject* chronicHypercapniaImage MEMBER ChronicHypercapniaImage)
    Q_PROPERTY(QObject* brainInjuryImage MEMBER BrainInjuryImage)
    Q_PROPERTY(QObject* disabledPeep MEMBER DisabledPeep)
    Q_PROPERTY(pneumora::mdlAutoviaManager* autoviaManager MEMBER AutoviaManager)

public:
    using platform::Component::Component;
    void setConnector(mdlSimulatorConnector* connector) { connector_ = connector; }

    QObject* ARDSImage = nullptr;
    QObject* ChronicHypercapniaImage = nullptr;
    QObject* BrainInjuryImage = nullptr;
    QObject* DisabledPeep = nullptr;
    // Not owned. The property gives the type with its namespace so that the name recorded by the
    // meta-object system matches the class's full name.
    mdlAutoviaManager* AutoviaManager = nullptr;

    void OnVentilatorParameterChange(mdlVentilatorParameterType type);
    // Each of the three handlers passes its own flag by reference, so one routine serves them all
    // and a click on one condition hands over no other flag.
    Q_INVOKABLE void OnARDSButtonClick() { Toggle(_ardsValue); }
    Q_INVOKABLE void OnChronicHypercapniaButtonClick() { Toggle(_chronicHypercapniaValue); }
    Q_INVOKABLE void OnBrainInjuryClick() { Toggle(_brainInjuryValue); }
    // Returns nothing and takes no argument, so what it reads has to be left in the object's
    // state, not handed to the caller.
    void GetPatientConditionValues();
    void UpdateCircleButtonState();
    void UpdateUI();
    void SetVentilatorParameterValues();

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    // The reference is essential: with a plain int the change would be made to a copy and the
    // member would keep its old value.
    void Toggle(int& value);

    QPointer<mdlSimulatorConnector> connector_;
    int _ardsValue = 0;
    int _chronicHypercapniaValue = 0;
    int _brainInjuryValue = 0;
};

// Holds no pointer to mdlAutoviaManager, so a scene can place it without the main panel.
class mdlAutoviaLobrelManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(AutoviaLobrelManager)
    Q_PROPERTY(QObject* automaticSBTImage MEMBER AutomaticSBTImage)
    Q_PROPERTY(QObject* startSBTButton MEMBER StartSBTButton)
    Q_PROPERTY(QObject* stopSBTButton MEMBER StopSBTButton)

public:
    using platform::Component::Component;
    void setConnector(mdlSimulatorConnector* connector) { connector_ = connector; }

    QObject* AutomaticSBTImage = nullptr;
    QObject* StartSBTButton = nullptr; // present, not used
    QObject* StopSBTButton = nullptr;  // present, not used

    void OnVentilatorParameterChange(mdlVentilatorParameterType type);
    // Unlike the other click handlers here it takes a number, so the QML call has to pass one; a
    // call without it fails with an error.
    Q_INVOKABLE void OnAutomaticSBTButtonClick(int value);
    void GetAutomaticSBTValue();
    void SetAutomaticSBTValue();
    void UpdateUI();

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    // A weak hold, as in the other two components: it neither owns the connector nor keeps it
    // alive.
    QPointer<mdlSimulatorConnector> connector_;
    int _automaticSBTValue = 0;
};

} // namespace pneumora
