/*
 * Declares three QML components that get their screen items from QML and act as C++ controllers
 * for them. QML assigns the items through MEMBER properties and calls the Q_INVOKABLE click
 * handlers; the remaining methods can be reached from C++ alone. Each class keeps its own guarded
 * pointer to the connector and overrides the enable and disable hooks of the base component. The
 * second class also holds a link to the first, which QML has to assign. Settings are mirrored as
 * private integers that start at 0.
 */
#pragma once

#include "Component.h"
#include "VentModeID.h"
#include "VentilatorParameterType.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// A forward declaration is enough because this header names the connector just as the target of
// QPointer members. Code that calls into it needs the full class.
class mdlSimulatorConnector;

// The closed-loop panels of the classic screens, which work on the connector without the state store:
// the main panel with its paged and target views and the start set-up. No scene of ours carries them;
// the store-driven closed-loop screens replaced them.
class mdlAutoviaManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ClassicAutoviaManager)
    Q_PROPERTY(QQuickItem* mainView MEMBER MainView)
    Q_PROPERTY(QList<QQuickItem*> viewList MEMBER ViewList)
    Q_PROPERTY(QQuickItem* viewCountText MEMBER ViewCountText)
    Q_PROPERTY(QQuickItem* co2View MEMBER CO2View)
    Q_PROPERTY(QQuickItem* oxigenationView MEMBER OxigenationView)
    Q_PROPERTY(QQuickItem* targetViewCountText MEMBER TargetViewCountText)
    Q_PROPERTY(QQuickItem* targetButton MEMBER TargetButton)
    Q_PROPERTY(QQuickItem* targetButtonText MEMBER TargetButtonText)
    Q_PROPERTY(QColor targetButtonEnabledColor MEMBER TargetButtonEnabledColor)
    Q_PROPERTY(QColor targetButtonDisabledColor MEMBER TargetButtonDisabledColor)
    Q_PROPERTY(QQuickItem* targetContainerView MEMBER TargetContainerView)
    Q_PROPERTY(QQuickItem* autoContainerView MEMBER AutoContainerView)
    Q_PROPERTY(QQuickItem* lobrelContainerView MEMBER LobrelContainerView)
    Q_PROPERTY(QQuickItem* sbtSettingsContainerView MEMBER SBTSettingsContainerView)
    Q_PROPERTY(QQuickItem* moreContainerView MEMBER MoreContainerView)
    Q_PROPERTY(QQuickItem* startAutoviaButton MEMBER StartAutoviaButton)
    Q_PROPERTY(QQuickItem* targetButtonOverlay MEMBER TargetButtonOverlay)
    Q_PROPERTY(QQuickItem* closeUIButton MEMBER CloseUIButton)
    Q_PROPERTY(QList<QQuickItem*> automaticButtons MEMBER AutomaticButtons)
    Q_PROPERTY(QList<QQuickItem*> manualButtons MEMBER ManualButtons)

public:
    using platform::Component::Component;

    // QML writes straight into this field: no setter runs and no change signal exists, so code
    // that depends on the item must read it when needed. QPointer becomes null when the item is
    // destroyed, hence a null test before use.
    QPointer<QQuickItem> MainView;
    // Unlike the QPointer members, a list of raw pointers is not cleared when an item dies, so the
    // items must live as long as the list is used. The list does not own them.
    QList<QQuickItem*> ViewList;
    QPointer<QQuickItem> ViewCountText;
    QPointer<QQuickItem> CO2View;
    QPointer<QQuickItem> OxigenationView;
    QPointer<QQuickItem> TargetViewCountText;
    QPointer<QQuickItem> TargetButton;
    QPointer<QQuickItem> TargetButtonText;
    // These two defaults hold until QML assigns its own colours.
    QColor TargetButtonEnabledColor = Qt::white;
    QColor TargetButtonDisabledColor = Qt::gray;
    QPointer<QQuickItem> TargetContainerView;
    QPointer<QQuickItem> AutoContainerView;
    QPointer<QQuickItem> LobrelContainerView;
    QPointer<QQuickItem> SBTSettingsContainerView;
    QPointer<QQuickItem> MoreContainerView;
    QPointer<QQuickItem> StartAutoviaButton;
    QPointer<QQuickItem> TargetButtonOverlay;
    QPointer<QQuickItem> CloseUIButton;
    // %MinVol, PEEP and Oxygen: the automatic controller buttons' and the manual setting buttons' holders.
    QList<QQuickItem*> AutomaticButtons;
    // Holds raw pointers with the same lifetime rule as the other lists. Nothing in the type ties
    // its length or order to AutomaticButtons, so code that pairs the two by index depends on QML
    // filling both alike.
    QList<QQuickItem*> ManualButtons;
    // Public for other C++ classes but not a property, so QML can neither read it nor bind to it.
    bool WizardMode = false;

    // Neither a slot nor invokable, so it runs only when C++ code calls it or connects it.
    void OnVentilatorModeChange(VentModeID mode);
    void UpdateViews();
    void SetTargetButtonState(bool value);
    void UpdateTargetViews();
    // QML finds the invokable handlers by name at run time, so renaming one here still compiles
    // while the QML call fails when it is made.
    Q_INVOKABLE void OnNextViewButtonClick();
    Q_INVOKABLE void OnLastViewButtonClick();
    Q_INVOKABLE void OnNextTargetViewButtonClick();
    Q_INVOKABLE void OnLastTargetViewButtonClick();
    Q_INVOKABLE void ShowWizard();
    Q_INVOKABLE void OnExitWizardButtonClick();
    Q_INVOKABLE void OnStartAutoviaButtonClick();
    Q_INVOKABLE void OnAutoButtonClick();
    Q_INVOKABLE void OnLobrelButtonClick();
    Q_INVOKABLE void OnSBTSettingsButtonClick();
    Q_INVOKABLE void OnMoreButtonClick();
    void UpdateWizardUI(bool start);
    void ExitWizard();
    void StartAutovia();
    // Gives C++ code read access to the index while writing stays inside this class. The target
    // index has no such accessor.
    int ViewIndex() const { return _viewIndex; }

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    // Takes the item itself, not an index, so the caller chooses among the container pointers,
    // each of which may be null.
    void ShowTab(QQuickItem* shownTab);

    // Guarded because the connector is a separate object that may be destroyed before this
    // component; the pointer then reads as null.
    QPointer<mdlSimulatorConnector> connector_;
    int _viewIndex = 0;
    int _targetViewIndex = 0;
};

// The classic set-up's condition toggles and the switch between each controller's automatic and manual
// button, both following the settings through the connector's change event.
class mdlAutoviaAutomaticAdjustmentManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ClassicAutoviaAutomaticAdjustment)
    Q_PROPERTY(QQuickItem* ardsImage MEMBER ARDSImage)
    Q_PROPERTY(QQuickItem* chronicHypercapniaImage MEMBER ChronicHypercapniaImage)
    Q_PROPERTY(QQuickItem* brainInjuryImage MEMBER BrainInjuryImage)
    Q_PROPERTY(QQuickItem* disabledPeep MEMBER DisabledPeep)
    Q_PROPERTY(pneumora::mdlAutoviaManager* autoviaManager MEMBER AutoviaManager)

public:
    using platform::Component::Component;

    QPointer<QQuickItem> ARDSImage;
    QPointer<QQuickItem> ChronicHypercapniaImage;
    QPointer<QQuickItem> BrainInjuryImage;
    QPointer<QQuickItem> DisabledPeep;
    // Another QML object, not owned here. It is null until QML assigns it and again after that
    // object is destroyed.
    QPointer<mdlAutoviaManager> AutoviaManager;

    // The argument names which parameter changed but carries no value, so the new setting has to
    // be read separately.
    void OnVentilatorParameterChange(mdlVentilatorParameterType type);
    Q_INVOKABLE void OnARDSButtonClick();
    Q_INVOKABLE void OnChronicHypercapniaButtonClick();
    Q_INVOKABLE void OnBrainInjuryClick();
    void GetPatientConditionValues();
    void UpdateCircleButtonState();
    void UpdateUI();
    void SetVentilatorParameterValues();

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    QPointer<mdlSimulatorConnector> connector_;
    // Local copies of three settings, kept as int and not exposed to QML. Until they are first
    // written they read 0, whatever the real setting is.
    int _ardsValue = 0;
    int _chronicHypercapniaValue = 0;
    int _brainInjuryValue = 0;
};

// The classic Lobrel tab's automatic weaning-trial toggle.
class mdlAutoviaLobrelManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ClassicAutoviaLobrel)
    Q_PROPERTY(QQuickItem* automaticSBTImage MEMBER AutomaticSBTImage)
    Q_PROPERTY(QQuickItem* startSBTButton MEMBER StartSBTButton)
    Q_PROPERTY(QQuickItem* stopSBTButton MEMBER StopSBTButton)

public:
    using platform::Component::Component;

    QPointer<QQuickItem> AutomaticSBTImage;
    QPointer<QQuickItem> StartSBTButton; // held by the template, never used
    QPointer<QQuickItem> StopSBTButton;

    void OnVentilatorParameterChange(mdlVentilatorParameterType type);
    // The value comes from the QML caller, in contrast to the condition handlers above, which take
    // no argument.
    Q_INVOKABLE void OnAutomaticSBTButtonClick(int value);
    void GetAutomaticSBTValue();
    void SetAutomaticSBTValue();
    void UpdateUI();

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    QPointer<mdlSimulatorConnector> connector_;
    // Starts at 0 and has no property or accessor, so QML cannot see it directly.
    int _automaticSBTValue = 0;
};

} // namespace pneumora
