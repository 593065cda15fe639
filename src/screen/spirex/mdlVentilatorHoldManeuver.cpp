/*
 * Runs one inspiratory or expiratory hold as a small state machine driven by button clicks,
 * connector events and view changes. A click sends the command and sets the pending flag;
 * HoldManeuverStarted turns pending into started, onUpdate() then polls the progress, and
 * HoldManeuverExecuted clears both flags. Aborting only asks the connector to stop, so the flags
 * stay set until that last event arrives or the component is enabled or disabled. The connector
 * and navigation subscriptions live from onEnabled() to onDisabled().
 */
#include "mdlVentilatorHoldManeuver.h"

#include "Feature.h"
#include "Injector.h"
#include "NavigationChannel.h"
#include "NavigationView.h"
#include "NotAvailableMessage.h"
#include "NumberText.h"
#include "SimulatorStatus.h"
#include "mdlSimulatorConnector.h"

#include <QMetaObject>
#include <cmath>

namespace pneumora {

mdlVentilatorHoldManeuver::mdlVentilatorHoldManeuver(QObject* parent)
    : Component(parent) {}

mdlVentilatorHoldManeuver::~mdlVentilatorHoldManeuver() = default;

void mdlVentilatorHoldManeuver::inject(platform::Injector& injector) {
    navigation_ = injector.canProvide<platform::NavigationChannel>()
                      ? &injector.get<platform::NavigationChannel>()
                      : nullptr;
}

void mdlVentilatorHoldManeuver::onEnabled() {
    // The cast gives null both for an unset property and for an object of another type; either way
    // the shared instance is used.
    connector_ = qobject_cast<mdlSimulatorConnector*>(sceneConnector_);
    if (connector_ == nullptr) {
        connector_ = mdlSimulatorConnector::Instance();
    }
    if (connector_ != nullptr) {
        connector_->Init();
        connector_->OnVentilatorManeuverEvent->subscribe(this,
                                                         &mdlVentilatorHoldManeuver::OnVentilatorManeuver);
        connector_->OnSimulatorEvent->subscribe(this, &mdlVentilatorHoldManeuver::OnSimulatorEvent);
    }
    hideProgress();
    maneuverStarted = false;
    maneuverPendingStart = false;
    maneuverCancelled = false;
    // Buttons start locked; StartSimulation unlocks them, as do a finished hold and an abort
    // outside Standby.
    buttonsInteractable_ = false;
    inspirationActive_ = false;
    expirationActive_ = false;
    if (navigation_ != nullptr) {
        viewListener_ = navigation_->viewChanged.subscribe(
            [this](platform::NavigationView* view, bool shown) { OnViewMessage(view, shown); }, this);
    }
    Q_EMIT changed();
}

void mdlVentilatorHoldManeuver::onDisabled() {
    // connector_ is a QPointer, so it reads null if the connector was destroyed first, and the
    // unsubscribing is skipped.
    if (connector_ != nullptr) {
        connector_->OnVentilatorManeuverEvent->unsubscribe(this,
                                                           &mdlVentilatorHoldManeuver::OnVentilatorManeuver);
        connector_->OnSimulatorEvent->unsubscribe(this, &mdlVentilatorHoldManeuver::OnSimulatorEvent);
    }
    hideProgress();
    maneuverStarted = false;
    maneuverPendingStart = false;
    maneuverCancelled = false;
    // Zero in viewListener_ means no subscription; resetting it keeps a repeated disable from
    // unsubscribing twice.
    if (navigation_ != nullptr && viewListener_ != 0) {
        navigation_->viewChanged.unsubscribe(viewListener_);
        viewListener_ = 0;
    }
    Q_EMIT changed();
}

bool mdlVentilatorHoldManeuver::featureEnabled() const {
    // Without a connector the feature counts as enabled, so a click then sets the pending state
    // but sends no command.
    return connector_ == nullptr || connector_->IsFeatureEnabled(mdlFeature::Maneuver);
}

void mdlVentilatorHoldManeuver::showNotAvailable() {
    showNotAvailableMessage(UserMessageManager);
}

void mdlVentilatorHoldManeuver::OnInspirationButtonClick() {
    request(mdlVentilatorManeuver::HoldBeginInspiration);
}

void mdlVentilatorHoldManeuver::OnExpirationButtonClick() {
    request(mdlVentilatorManeuver::HoldBeginExpiration);
}

void mdlVentilatorHoldManeuver::request(mdlVentilatorManeuver maneuver) {
    if (!featureEnabled()) {
        showNotAvailable();
        return;
    }
    // Locks both buttons so that a second hold can't be requested from them while this one is
    // under way.
    buttonsInteractable_ = false;
    // Remembered because the started event doesn't say which hold began; OnVentilatorManeuver()
    // reads it to choose the mark. It is set before the command goes out, so it is right even if
    // the event comes back during the call.
    lastVentilatorManeuver = maneuver;
    if (connector_ != nullptr) {
        connector_->SetVentilatorManeuver(maneuver, false);
    }
    maneuverPendingStart = true;
    maneuverCancelled = false;
    Q_EMIT changed();
}

// Unlike CancelManeuver(), this leaves maneuverCancelled unset, so a HoldManeuverExecuted that
// follows still requests the freeze and closes the tools.
void mdlVentilatorHoldManeuver::OnAbortManeuverClick() {
    if (!featureEnabled()) {
        showNotAvailable();
        return;
    }
    abort();
}

void mdlVentilatorHoldManeuver::CancelManeuver() {
    // The flag makes cancelling take effect once per hold; request() and HoldManeuverExecuted
    // clear it.
    if (maneuverCancelled) {
        return;
    }
    maneuverCancelled = true;
    abort();
}

void mdlVentilatorHoldManeuver::abort() {
    // HoldAbort is sent only for a hold that is pending or started, so closing a view with no hold
    // under way sends no command.
    if ((maneuverPendingStart || maneuverStarted) && connector_ != nullptr) {
        connector_->SetVentilatorManeuver(mdlVentilatorManeuver::HoldAbort, false);
    }
    // In Standby the buttons must stay locked, so the display is reset here only in the other
    // states.
    if (connector_ != nullptr && connector_->SimulatorStatus != mdlSimulatorStatus::Standby) {
        buttonsInteractable_ = true;
        hideProgress();
        inspirationActive_ = false;
        expirationActive_ = false;
    }
    Q_EMIT changed();
}

void mdlVentilatorHoldManeuver::OnVentilatorManeuver(mdlVentilatorManeuver maneuver, bool data) {
    Q_UNUSED(data)
    if (maneuver == mdlVentilatorManeuver::HoldManeuverStarted) {
        buttonsInteractable_ = false;
        maneuverStarted = true;
        maneuverPendingStart = false;
        fillShown_ = true;
        if (lastVentilatorManeuver == mdlVentilatorManeuver::HoldBeginExpiration) {
            expirationActive_ = true;
            inspirationActive_ = false;
        } else if (lastVentilatorManeuver == mdlVentilatorManeuver::HoldBeginInspiration) {
            inspirationActive_ = true;
            expirationActive_ = false;
        }
        Q_EMIT changed();
    } else if (maneuver == mdlVentilatorManeuver::HoldManeuverExecuted) {
        buttonsInteractable_ = true;
        hideProgress();
        inspirationActive_ = false;
        expirationActive_ = false;
        // Cleared before the views are hidden below: if hiding one leads back to abort() through
        // OnViewMessage(), no HoldAbort is sent for a hold that has already ended.
        maneuverStarted = false;
        maneuverPendingStart = false;
        // A cancelled hold resets the buttons and marks but leaves the curves running and the
        // views open.
        if (!maneuverCancelled) {
            if (!CurveManager.isNull()) {
                QMetaObject::invokeMethod(CurveManager.data(), "EnableTrend");
            }
            Q_EMIT freezeRequested();
            if (navigation_ != nullptr) {
                navigation_->send(QStringLiteral("HideTools"));
            }
            for (const QVariant& entry : HoldManeuverDisplayViews) {
                platform::NavigationView* view = platform::NavigationView::of(entry.value<QObject*>());
                if (view != nullptr && view->isShown()) {
                    view->hide(true);
                }
            }
        }
        maneuverCancelled = false;
        Q_EMIT changed();
    }
}

void mdlVentilatorHoldManeuver::onUpdate(double seconds) {
    Q_UNUSED(seconds)
    if (!maneuverStarted || connector_ == nullptr) {
        return;
    }
    // Progress is a fraction of the maximum time: 0.5 of 150 gives an elapsed value of 75, shown
    // as 01:15 by the timer text. In the other mode the same 0.5 goes to fill_ unchanged.
    const double progress = connector_->GetVentilatorManeuverProgress();
    const double maximum = connector_->GetVentilatorManeuverMaxTime();
    const double elapsed = progress * maximum;
    if (UseTimerText) {
        // Rounding down lets the timer move on only when a whole second has passed; 59.9 still
        // shows 00:59.
        const int whole = static_cast<int>(std::floor(elapsed));
        timerText_ = QStringLiteral("%1:%2")
                         .arg(whole / 60, 2, 10, QLatin1Char('0'))
                         .arg(whole % 60, 2, 10, QLatin1Char('0'));
    } else {
        currentText_ = fixedPointText(elapsed, 0, NumberCulture::Current);
        maxText_ = fixedPointText(maximum, 0, NumberCulture::Current);
        fill_ = progress;
    }
    Q_EMIT progressChanged();
}

// Hides the fill only; the last texts and fill value remain, and the caller must emit changed().
void mdlVentilatorHoldManeuver::hideProgress() {
    fillShown_ = false;
}

bool mdlVentilatorHoldManeuver::isDisplayView(platform::NavigationView* view) const {
    for (const QVariant& entry : HoldManeuverDisplayViews) {
        if (platform::NavigationView::of(entry.value<QObject*>()) == view) {
            return true;
        }
    }
    return false;
}

void mdlVentilatorHoldManeuver::OnViewMessage(platform::NavigationView* view, bool shown) {
    if (shown) {
        // Any view that opens cancels the hold, not just a display view. The flag check matches
        // CancelManeuver(), so several views opening in a row abort once.
        if (!maneuverCancelled) {
            maneuverCancelled = true;
            abort();
        }
    } else if (isDisplayView(view)) {
        // Closing a display view aborts without marking the hold as cancelled; other views closing
        // have no effect.
        abort();
    }
}

void mdlVentilatorHoldManeuver::OnSimulatorEvent(mdlSimulatorEventType event) {
    if (event == mdlSimulatorEventType::StartSimulation) {
        buttonsInteractable_ = true;
        Q_EMIT changed();
    } else if (event == mdlSimulatorEventType::StandbySimulation) {
        // Standby takes away the buttons, progress and marks at once, without waiting for the
        // hold's own end event.
        buttonsInteractable_ = false;
        hideProgress();
        inspirationActive_ = false;
        expirationActive_ = false;
        Q_EMIT changed();
    }
}

} // namespace pneumora
