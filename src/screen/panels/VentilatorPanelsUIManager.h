#pragma once

#include "ButtonsActionRegister.h"
#include "Component.h"
#include "VentilatorPanelsPresenter.h"

#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <map>

namespace platform {
class NavigationView;
}

namespace pneumora {

// An alarm opener of the toolbar and the alarms tab it opens.
class OverlayButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* button MEMBER Button)
    Q_PROPERTY(int tabIndex MEMBER TabIndex)

public:
    using QObject::QObject;

    QPointer<QObject> Button;
    int TabIndex = 0;
};

// The scene view of the overlay panels: knows the panel objects, shows and hides them at once, and wires
// the toolbar's openers to the presenter. Panels are registered at composition and stay hidden, their
// components disabled, until a route shows them.
class VentilatorPanelsUIManager : public platform::Component,
                                  public IReactiveViewOf<VentilatorPanelsPresenter>,
                                  public IVentilatorPanelsView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* modeSelectorView MEMBER _modeSelectorView)
    Q_PROPERTY(QObject* modeControlsView MEMBER _modeControlsView)
    Q_PROPERTY(QObject* controlsView MEMBER _controlsView)
    Q_PROPERTY(QObject* alarmsView MEMBER _alarmsView)
    Q_PROPERTY(QObject* autoviaWizardView MEMBER _autoviaWizardView)
    Q_PROPERTY(QObject* autoviaControlsView MEMBER _autoviaControlsView)
    Q_PROPERTY(QObject* autoviaAlarmsView MEMBER _autoviaAlarmsView)
    Q_PROPERTY(QObject* modesButton MEMBER _modesButton)
    Q_PROPERTY(QObject* controlsButton MEMBER _controlsButton)
    Q_PROPERTY(QObject* targetButton MEMBER _targetButton)
    Q_PROPERTY(QObject* currentModeButton MEMBER _currentModeButton)
    Q_PROPERTY(QQuickItem* targetButtonText MEMBER _targetButtonText)
    Q_PROPERTY(QQmlListProperty<pneumora::OverlayButton> alarmButtons READ alarmButtonsProperty)
    Q_PROPERTY(QString shownPanel READ shownPanel NOTIFY shownPanelChanged)

public:
    using platform::Component::Component;

    QString ResolveID() const override { return {}; }
    void SetPresenter(std::shared_ptr<VentilatorPanelsPresenter> presenter) override {
        Presenter = std::move(presenter);
    }

    void ShowPanel(OverlayPanel panel) override;
    void HidePanel(OverlayPanel panel) override;
    void HideAllPanels() override;
    void UpdateTargetButton(bool isVisible) override;

    // The name of the store-driven panel shown, empty on the main screen.
    QString shownPanel() const;

    std::shared_ptr<VentilatorPanelsPresenter> Presenter;

Q_SIGNALS:
    void shownPanelChanged();

protected:
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    QQmlListProperty<OverlayButton> alarmButtonsProperty() { return {this, &_alarmButtons}; }
    void ShowObject(QObject* panelObject, bool shown);
    QObject* PanelObject(OverlayPanel panel) const;

    QPointer<QObject> _modeSelectorView, _modeControlsView, _controlsView, _alarmsView;
    QPointer<QObject> _autoviaWizardView, _autoviaControlsView, _autoviaAlarmsView;
    QPointer<QObject> _modesButton, _controlsButton, _targetButton, _currentModeButton;
    QPointer<QQuickItem> _targetButtonText;
    QList<OverlayButton*> _alarmButtons;
    QPointer<QObject> _targetNavigationButton;
    std::map<OverlayPanel, QPointer<QObject>> _panels;
    std::map<const QObject*, QPointer<platform::NavigationView>> _panelAnimatedViews;
    ButtonsActionRegister _buttonsActionRegister;
};

} // namespace pneumora
