/*
 * Control runs in a circle: a toolbar press is deferred, then dispatched to the store, and an
 * accepted route comes back from the router through OnRouteChanged, which swaps the panel on the
 * view. _currentPanel is the one record of what is shown, and hiding, showing and the view's panel
 * name rely on it. SetClosedLoopParts has to precede Compose, which builds the wizard presenter
 * from those parts. Without a view the record still changes, but nothing is drawn.
 */
#include "VentilatorPanelsPresenter.h"

#include "AutoviaControlsView.h"
#include "AutoviaWizardView.h"
#include "ControlsPresenters.h"
#include "DIResolver.h"
#include "MainStore.h"
#include "ModeSelectorPresenter.h"
#include "PanelViews.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace pneumora {

namespace {

// The next turn of the main thread's event loop.
void nextTurn(std::function<void()> step) {
    // A queued call waits for the event loop even when made on the main thread, so the step does
    // not run inside its caller. The application object must exist by then.
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(step), Qt::QueuedConnection);
}

} // namespace

VentilatorPanelsPresenter::VentilatorPanelsPresenter(VentilatorRouter& ventilatorRouter,
                                                     mdlModeInfo autoviaModeInfo, MainStore& store,
                                                     ModeSelectorModel& modeSelectorModel,
                                                     IAlarmsPanelComposer* alarmsComposer, Deferrer deferrer)
    : _ventilatorRouter(ventilatorRouter)
    , _autoviaModeInfo(std::move(autoviaModeInfo))
    , _store(store)
    , _modeSelectorModel(modeSelectorModel)
    , _alarmsComposer(alarmsComposer)
    , _deferrer(deferrer ? std::move(deferrer) : Deferrer(&nextTurn)) {}

VentilatorPanelsPresenter::~VentilatorPanelsPresenter() {
    *_alive = false;
    // Another listener may have taken the place since Compose; only this presenter's own
    // registration is withdrawn.
    if (_ventilatorRouter.Listener == this) {
        _ventilatorRouter.Listener = nullptr;
    }
}

// Only stores the parts. Compose hands them to the wizard presenter, so a call after it does not
// reach the one already built. The library is not owned here.
void VentilatorPanelsPresenter::SetClosedLoopParts(IAutoviaLibraryLink* library,
                                                   AutoviaWizardPresenter::Groups groups) {
    _corvaneLibraryPresenter = library;
    _autoButtonGroups = groups;
}

void VentilatorPanelsPresenter::Compose(DIResolver& resolver, const QString&) {
    _modeSelectorPresenter =
        resolver.AddPresenter<ModeSelectorPresenter, ModeSelectorUIManager, IModeSelectorView>(
            std::make_shared<ModeSelectorPresenter>(_store), QString());
    _modeControlsPresenter =
        resolver.AddPresenter<ModeControlsPresenter, ModeControlsView, IModeControlsView>(
            std::make_shared<ModeControlsPresenter>(_store, _modeSelectorModel), QString());
    _controlsPresenter = resolver.AddPresenter<ControlsPresenter, ControlsView, IControlsView>(
        std::make_shared<ControlsPresenter>(_store, _modeSelectorModel), QString());
    // Without the library there is no wizard presenter and AutoviaWizard() returns null; a wizard
    // route then still shows the panel but sets no flag.
    if (_corvaneLibraryPresenter != nullptr) {
        _autoviaWizardPresenter =
            resolver.AddPresenter<AutoviaWizardPresenter, AutoviaWizardView, IAutoviaWizardView>(
                std::make_shared<AutoviaWizardPresenter>(*_corvaneLibraryPresenter, _autoButtonGroups,
                                                         _autoviaModeInfo, _store),
                QString());
    }
    _autoviaControlsPresenter =
        resolver.AddPresenter<AutoviaControlsPresenter, AutoviaControlsView, IAutoviaControlsView>(
            std::make_shared<AutoviaControlsPresenter>(_store), QString());
    // The same composer is asked twice, and the id separates the results: empty for the ordinary
    // alarms panel, "autovia" for the closed-loop one.
    if (_alarmsComposer != nullptr) {
        _alarmsPresenter = _alarmsComposer->ComposeAlarmsPresenter(resolver, _store, QString());
        _autoviaAlarmsPresenter =
            _alarmsComposer->ComposeAlarmsPresenter(resolver, _store, QStringLiteral("autovia"));
    }
    // Set last, so that a route change finds the presenters in place.
    _ventilatorRouter.Listener = this;
}

// The old route is not needed, since the panel to hide is taken from _currentPanel. The casts
// below rely on Type() matching the route's class.
void VentilatorPanelsPresenter::OnRouteChanged(const IRoute*, const IRoute& newRoute) {
    switch (newRoute.Type()) {
    case VentilatorRouteType::ModeSelector:
        ShowPanel(OverlayPanel::Modes);
        break;
    case VentilatorRouteType::ModeControls:
        ShowPanel(OverlayPanel::Virtual);
        break;
    case VentilatorRouteType::Controls:
        ShowPanel(OverlayPanel::Real);
        break;
    case VentilatorRouteType::AutoviaControls:
        // The wizard flag is set before ShowPanel, so the panel does not appear with the flag of
        // its previous use.
        if (_autoviaControlsPresenter) {
            _autoviaControlsPresenter->IsForWizardProperty =
                static_cast<const AutoviaControlsRoute&>(newRoute).IsWizard;
        }
        ShowPanel(OverlayPanel::AutoviaControls);
        break;
    case VentilatorRouteType::Alarms:
        ShowAlarms(static_cast<const AlarmsRoute&>(newRoute));
        break;
    case VentilatorRouteType::AutoviaWizard:
        if (_autoviaWizardPresenter) {
            _autoviaWizardPresenter->IsForWizardProperty =
                static_cast<const AutoviaWizardRoute&>(newRoute).IsWizard;
        }
        ShowPanel(OverlayPanel::AutoviaWizard);
        break;
    case VentilatorRouteType::MainScreen:
        // Hiding reads _currentPanel, so the reset has to follow it.
        HideCurrentPanel();
        _currentPanel.reset();
        if (View != nullptr) {
            // Arriving at the main screen is when the target button is matched to the mode: shown
            // with AKRL active, hidden with another.
            View->UpdateTargetButton(_store.State()->ActiveVentMode == VentModeID::AKRL);
        }
        break;
    }
}

void VentilatorPanelsPresenter::ShowAlarms(const AlarmsRoute& route) {
    // The route's closed-loop flag picks both the presenter and the panel. AlarmsRoute(true, true,
    // 0) prepares the "autovia" presenter with tab 0 and shows AutoviaAlarms.
    const auto& presenter = route.IsAutovia ? _autoviaAlarmsPresenter : _alarmsPresenter;
    if (presenter) {
        presenter->SetIsAutovia(route.IsAutovia);
        presenter->SetIsWizard(route.IsWizard);
        presenter->SetSelectedIndex(route.TabIndex);
    }
    ShowPanel(route.IsAutovia ? OverlayPanel::AutoviaAlarms : OverlayPanel::Alarms);
}

// The old panel is hidden before the record changes. Going from Modes to Virtual gives
// HidePanel(Modes), then ShowPanel(Virtual); showing the current panel again hides and reshows it.
void VentilatorPanelsPresenter::ShowPanel(OverlayPanel panel) {
    HideCurrentPanel();
    _currentPanel = panel;
    ShowCurrentPanel();
}

// Clears the panel only; the router's current route and the target button stay as they are.
void VentilatorPanelsPresenter::ShowMainScreen() {
    HideCurrentPanel();
    _currentPanel.reset();
}

// Leaves _currentPanel set, so ShowCurrentPanel can bring the same panel back.
// NoOverlayPanelIsShown stays false meanwhile.
void VentilatorPanelsPresenter::HideCurrentPanel() {
    if (View != nullptr && _currentPanel) {
        View->HidePanel(*_currentPanel);
    }
}

void VentilatorPanelsPresenter::ShowCurrentPanel() {
    if (View != nullptr && _currentPanel) {
        View->ShowPanel(*_currentPanel);
    }
}

// The steps capture this, so the flag is tested before one runs. It is held weakly: a step waiting
// in the queue does not keep it alive, and a missing or false flag drops the step.
void VentilatorPanelsPresenter::Later(std::function<void()> step) {
    _deferrer([alive = std::weak_ptr<bool>(_alive), step = std::move(step)] {
        if (const auto flag = alive.lock(); flag && *flag) {
            step();
        }
    });
}

void VentilatorPanelsPresenter::ModesButtonPressed() {
    Later([this] { _store.Dispatch(StateActionType::NavigateToModeSelector); });
}

void VentilatorPanelsPresenter::ControlsButtonPressed() {
    Later([this] { _store.Dispatch(StateActionType::NavigateToControls); });
}

void VentilatorPanelsPresenter::TargetButtonPressed() {
    Later([this] { _store.Dispatch(StateActionType::NavigateToTarget); });
}

void VentilatorPanelsPresenter::AlarmButtonPressed(int buttonTabIndex) {
    // The index is captured by value because the step runs after this call has returned.
    Later([this, buttonTabIndex] { _store.Dispatch(StateActionType::NavigateToAlarms, buttonTabIndex); });
}

// The target button starts hidden; a later arrival at the main screen with AKRL active shows it.
void VentilatorPanelsPresenter::Created() {
    if (View != nullptr) {
        View->UpdateTargetButton(false);
    }
}

} // namespace pneumora
