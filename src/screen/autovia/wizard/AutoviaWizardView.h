/*
 * Declares the set-up panel as a go-between for QML and the wizard presenter. QML hands in the
 * scene objects through the MEMBER and list properties; the presenter calls the overrides of
 * IAutoviaWizardView; the results are kept in plain fields that QML reads back. A single signal,
 * lookChanged, covers all the read-only look properties, so a method that alters one of them must
 * emit it.
 */
#pragma once

#include "AutoviaWizardPresenter.h"
#include "ButtonsActionRegister.h"
#include "PanelViews.h"
#include "ToggleWidget.h"
#include "VentilatorParameterType.h"

#include <QList>
#include <QPointer>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

class mdlSimulatorConnector;

// The closed-loop set-up panel in the scene. Its look binds to what the presenter decided (the Back
// button's text, whether the Lobrel tab and the weaning settings are usable, which footer shows); the
// view itself sets the toggles without their change events and the circle buttons' limits.
class AutoviaWizardView : public PresenterView<AutoviaWizardPresenter>, public IAutoviaWizardView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString resolveId MEMBER _resolveId)
    Q_PROPERTY(QObject* modesOverlay MEMBER _modesOverlay)
    Q_PROPERTY(QObject* lobrelButton MEMBER _lobrelButton)
    Q_PROPERTY(QObject* wizardContainerBottom MEMBER _wizardContainerBottom)
    Q_PROPERTY(QObject* targetOverlayButton MEMBER _targetOverlayButton)
    Q_PROPERTY(QObject* closeButton MEMBER _closeButton)
    Q_PROPERTY(QObject* backButton MEMBER _backButton)
    Q_PROPERTY(QObject* continueButton MEMBER _continueButton)
    Q_PROPERTY(platform::ToggleWidget* ardsToggle MEMBER _ardsToggle)
    Q_PROPERTY(platform::ToggleWidget* brainInjuryToggle MEMBER _brainInjuryToggle)
    Q_PROPERTY(platform::ToggleWidget* hypercapniaToggle MEMBER _hypercapniaToggle)
    Q_PROPERTY(platform::ToggleWidget* automaticSBTToggle MEMBER _automaticSbtToggle)
    Q_PROPERTY(QQmlListProperty<QObject> spO2TargetShiftButtons READ spO2TargetShiftButtonsProperty)
    Q_PROPERTY(QObject* psupportMaxButton MEMBER _psupportMaxButton)
    Q_PROPERTY(QObject* psupportMinButton MEMBER _psupportMinButton)
    Q_PROPERTY(QQmlListProperty<QObject> automaticSBTButtons READ automaticSbtButtonsProperty)
    // What the look binds to.
    Q_PROPERTY(QString backTextId READ backTextId NOTIFY lookChanged)
    Q_PROPERTY(bool lobrelTabEnabled READ lobrelTabEnabled NOTIFY lookChanged)
    Q_PROPERTY(bool automaticSbtEnabled READ automaticSbtEnabled NOTIFY lookChanged)
    Q_PROPERTY(bool isWizard READ isWizard NOTIFY lookChanged)
    Q_PROPERTY(int selectedTab READ selectedTab NOTIFY lookChanged)

public:
    using PresenterView::PresenterView;

    // These overrides are the presenter's way in. Those that change a look field emit lookChanged;
    // those that only set toggles or button limits don't.
    void UpdateBackButtonText(LanguageID languageID) override;
    void ToggleLobrelTab(bool enabled) override;
    void ShowWizardsContainer(bool isWizard) override;
    void UpdateConditionToggles(bool isArdsOn, bool isCopdOn, bool isBrainInjuryOn) override;
    void UpdateTargetShiftMaxLimit(float maxLimit) override;
    void UpdatePsupportMaxMinLimit(float minLimit) override;
    void UpdatePsupportMinMaxLimit(float maxLimit) override;
    void UpdateAutomaticSBTToggle(bool isOn) override;
    // Enables or disables the weaning settings; the switch itself is set by
    // UpdateAutomaticSBTToggle().
    void ToggleAutomaticSBT(bool enabled) override;

    QString backTextId() const { return _backTextId; }
    bool lobrelTabEnabled() const { return _lobrelTabEnabled; }
    bool automaticSbtEnabled() const { return _automaticSbtEnabled; }
    bool isWizard() const { return _isWizard; }
    // Not cached: it asks the presenter, and gives 0 while there is none.
    int selectedTab() const { return Presenter ? Presenter->SelectedTabIndex() : 0; }

Q_SIGNALS:
    void lookChanged();

protected:
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate(double seconds) override;

private:
    // QML fills the list in place through this property, so the view sees the buttons without a
    // setter.
    QQmlListProperty<QObject> spO2TargetShiftButtonsProperty() { return {this, &_spO2TargetShiftButtons}; }
    QQmlListProperty<QObject> automaticSbtButtonsProperty() { return {this, &_automaticSbtButtons}; }
    void OnArdsToggled(bool isOn);
    void OnBrainInjuryToggled(bool isOn);
    void OnHypercapniaToggled(bool isOn);
    void OnAutomaticSbtToggled(bool isOn);
    // Receives only the type of the changed parameter and needs the connector to look up its
    // value.
    void OnVentilatorParameterChange(mdlVentilatorParameterType type);

    // Not owned; a destroyed object leaves a null pointer, which the code checks before use.
    QPointer<QObject> _modesOverlay, _lobrelButton, _wizardContainerBottom, _targetOverlayButton;
    QPointer<QObject> _closeButton, _backButton, _continueButton;
    QPointer<platform::ToggleWidget> _ardsToggle, _brainInjuryToggle, _hypercapniaToggle, _automaticSbtToggle;
    // Raw pointers, unlike the single buttons: an entry doesn't turn null when its object is
    // destroyed, so the listed objects must live as long as the view uses them.
    QList<QObject*> _spO2TargetShiftButtons;
    QPointer<QObject> _psupportMaxButton, _psupportMinButton;
    QList<QObject*> _automaticSbtButtons;
    // Set only between onEnabled() and onDisabled(), and kept so that unsubscribing reaches the
    // same connector that was subscribed to.
    QPointer<mdlSimulatorConnector> _connector;
    ButtonsActionRegister _buttons;
    // These starting values are what QML shows before the presenter's first calls: a Cancel text,
    // the tab and weaning settings off, and the wizard form.
    QString _backTextId = QStringLiteral("ID_BtnCancel");
    bool _lobrelTabEnabled = false;
    bool _automaticSbtEnabled = false;
    bool _isWizard = true;
    // The tab last announced to QML, which may lag behind selectedTab() until the next update; -1
    // means none yet.
    int _shownTab = -1;
};

} // namespace pneumora
