/*
 * Follows the controller's breathing-trial state frame by frame and turns it into a status, texts
 * and marker colour for QML. Step() compares the controller's state with the one kept in
 * sbtState_; on a change it resets the display through the Update methods, then does the work of
 * the current state. Setters only mark changed_, and Publish() at the end sends one signal for all
 * of it. Between breaths the main timer runs on frame time, and each breath start sets it back to
 * the controller's own figure.
 */
#include "mdlLobrelVentStatus.h"

#include "AutoviaModel.h"
#include "DurationText.h"
#include "IAutoviaController.h"
#include "Injector.h"
#include "LanguageID.h"
#include "mdlSimulatorConnector.h"

#include <cmath>

namespace pneumora {

namespace {

// 0 at the full colour, 1 at the half colour, back again: a ping-pong over [0, 1].
double pingPong(double value) {
    // Wraps to [0, 2), then folds the upper half back: 0.5 stays 0.5, 1.5 becomes 0.5, and 2.0
    // starts again at 0. Expects a value of zero or more, which the growing pulse timer gives.
    const double wrapped = std::fmod(value, 2.0);
    return wrapped <= 1.0 ? wrapped : 2.0 - wrapped;
}

QColor mix(const QColor& from, const QColor& to, double amount) {
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * amount),
                            static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * amount),
                            static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * amount));
}

} // namespace

void mdlLobrelVentStatus::inject(platform::Injector& injector) {
    // A controller already given through SetController is kept.
    if (controller_ == nullptr && injector.canProvide<AutoviaModel>()) {
        controller_ = injector.get<AutoviaModel>().Controller();
    }
}

void mdlLobrelVentStatus::onEnabled() {
    connector_ = mdlSimulatorConnector::Instance();
    // Fallback when injection gave none. The cast yields null if the connector's controller lacks
    // this interface, and Step() then does nothing.
    if (controller_ == nullptr && connector_ != nullptr) {
        controller_ = dynamic_cast<IAutoviaController*>(connector_->GetAKRLController());
    }
    UpdateStatusObjects();
    // Must come before UpdateMainTimerCountdown(), because it zeroes the timer that the countdown
    // then fills from the controller.
    UpdateMainTimerObject();
    UpdateMainTimerCountdown();
    UpdateGreenMarkers();
    if (connector_ != nullptr) {
        connector_->AddSimulatorEventListener(this, &mdlLobrelVentStatus::OnSimulatorEvent);
    }
    Publish();
}

void mdlLobrelVentStatus::onDisabled() {
    if (connector_ != nullptr) {
        connector_->RemoveSimulatorEventListener(this, &mdlLobrelVentStatus::OnSimulatorEvent);
    }
}

void mdlLobrelVentStatus::onUpdate(double seconds) {
    // Without a connector the time scale is 0, so the main timer stands still while the rest of
    // the step goes on.
    Step(seconds, connector_ != nullptr ? connector_->TimeScale : 0);
}

void mdlLobrelVentStatus::OnSimulatorEvent(mdlSimulatorEventType type) {
    if (type == mdlSimulatorEventType::BreathStart) {
        // Only the number is set here; its text follows in the next Step().
        UpdateMainTimerCountdown();
    }
}

void mdlLobrelVentStatus::UpdateStatusObjects() {
    const int status = sbtState_ == SBT_State::starting  ? StartingIn
                       : sbtState_ == SBT_State::running ? Running
                                                         : VerifyingConditions;
    // Collected with |= so that a later unchanged value can't wipe out an earlier change in the
    // same frame.
    changed_ |= status != status_;
    status_ = status;
}

void mdlLobrelVentStatus::UpdateMainTimerObject() {
    const bool shown = sbtState_ != SBT_State::idle;
    changed_ |= shown != mainTimerShown_;
    mainTimerShown_ = shown;
    mainTimer_ = 0.0;
}

void mdlLobrelVentStatus::UpdateMainTimerCountdown() {
    if (controller_ == nullptr) {
        return;
    }
    const SBT_Status& status = controller_->GetSBTStatus();
    // Each phase has its own elapsed time, so the timer jumps to another base when the phase
    // changes.
    mainTimer_ = sbtState_ == SBT_State::idle       ? status.conditionsMetSince
                 : sbtState_ == SBT_State::starting ? status.evaluatingSince
                                                    : status.runningSince;
}

void mdlLobrelVentStatus::UpdateGreenMarkers() {
    const bool shown = sbtState_ != SBT_State::idle;
    changed_ |= shown != markersShown_;
    markersShown_ = shown;
    // Restarting at 0 makes each run begin at the full colour.
    pulseTimer_ = 0.0;
}

void mdlLobrelVentStatus::PulseGreenMarkers(double seconds) {
    // The timer counts whole pulses, and the doubling below spans there and back. With a rate of 8
    // s, 4 s gives 0.5, doubled to 1, the half colour; 8 s gives 2, the full colour again. It uses
    // real seconds, so simulation speed doesn't alter the pulse.
    pulseTimer_ += seconds / PulseRateSeconds;
    const QColor colour = mix(GreenMarkersFullColor, GreenMarkersHalfColor, pingPong(2.0 * pulseTimer_));
    changed_ |= colour != markerColor_;
    markerColor_ = colour;
}

bool mdlLobrelVentStatus::AutomaticSBT() const {
    return connector_ != nullptr &&
           connector_->GetVentilatorParameterValue(mdlVentilatorParameterType::Automatic_SBT) > 0.0F;
}

QString mdlLobrelVentStatus::Unit(int languageId) const {
    return connector_ != nullptr ? connector_->GetTranslatedText(languageId) : QString();
}

void mdlLobrelVentStatus::Step(double seconds, int timeScale) {
    if (controller_ == nullptr) {
        return;
    }
    const SBT_State state = controller_->GetSBTState();
    const SBT_Status& status = controller_->GetSBTStatus();
    if (state != sbtState_) {
        // Stored first, since the four updates below read sbtState_, not the local state.
        sbtState_ = state;
        UpdateStatusObjects();
        UpdateMainTimerObject();
        UpdateMainTimerCountdown();
        UpdateGreenMarkers();
    }
    if (state == SBT_State::starting) {
        // Rounds up so that a started minute still counts: 61 s shows 2 minutes, 60 s shows 1.
        const int minutes = static_cast<int>(std::ceil(status.startingIn / 60.0F));
        const QString text =
            FormatMinutesDuration(minutes, Unit(static_cast<int>(LanguageID::ID_PtUnitMinutes)),
                                  Unit(static_cast<int>(LanguageID::ID_PtUnitHour)));
        changed_ |= text != startingIn_;
        startingIn_ = text;
    } else if (state == SBT_State::running) {
        PulseGreenMarkers(seconds);
    } else if (state == SBT_State::idle && !AutomaticSBT()) {
        // Weaning trials are off: conditions met for a while mean that none will start.
        const bool met = status.conditionsMetSince > 0.0F;
        const int shownStatus = met ? WillNotStart : VerifyingConditions;
        // Overrides what UpdateStatusObjects() and its companions chose for idle, before anything
        // is published. With conditionsMetSince at 12, status becomes 3 with timer and markers
        // shown; at 0 it is back to verifying with both hidden.
        changed_ |= shownStatus != status_ || met != mainTimerShown_ || met != markersShown_;
        status_ = shownStatus;
        mainTimerShown_ = met;
        markersShown_ = met;
    }
    // Above double speed the timer stands between breaths and jumps at each breath start.
    if (timeScale <= 2) {
        // A 0.02 s frame at double speed adds 0.04 s.
        mainTimer_ += seconds * timeScale;
    }
    const QString timer = FormatClockDuration(mainTimer_);
    // Compares the text, not the number, so the timer causes a signal only when the visible digits
    // change.
    changed_ |= timer != mainTimerText_;
    mainTimerText_ = timer;
    Publish();
}

void mdlLobrelVentStatus::Publish() {
    // The flag is cleared before the signal goes out, so a slot that leads back here doesn't emit
    // again for the same change.
    if (std::exchange(changed_, false)) {
        Q_EMIT statusChanged();
    }
}

} // namespace pneumora
