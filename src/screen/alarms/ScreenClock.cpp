/*
 * Compares fresh clock and ventilation texts with the ones last shown, on enabling and on each
 * update, and emits changed() when one differs, so bindings are left alone while the screen would
 * look the same. The alarm list feeds the same signal: its changed() is passed on, and the icon's
 * state is read from it when asked.
 */
#include "ScreenClock.h"

#include "FrameLoop.h"
#include "Injector.h"
#include "LoopClock.h"
#include "mdlSimulatorConnector.h"

#include <cmath>

namespace pneumora {

QString ScreenClock::DurationText(double seconds) {
    // Negative time counts as zero and fractions are dropped: 3725.9 becomes 3725, which is 1
    // hour, 62 % 60 = 2 minutes and 5 seconds, "01:02:05".
    const auto whole = static_cast<long long>(std::floor(std::max(0.0, seconds)));
    return QStringLiteral("%1:%2:%3")
        .arg(whole / 3600, 2, 10, QLatin1Char('0'))
        .arg((whole / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

void ScreenClock::setAlarms(mdlAlarmManager* alarms) {
    if (alarms_ == alarms) {
        return;
    }
    if (alarms_) {
        // Otherwise the former list would go on triggering this clock's changed().
        disconnect(alarms_, nullptr, this, nullptr);
    }
    alarms_ = alarms;
    if (alarms_) {
        connect(alarms_, &mdlAlarmManager::changed, this, &ScreenClock::changed);
    }
    Q_EMIT changed();
}

bool ScreenClock::inactiveAlarmsStored() const {
    return alarms_ && alarms_->inactiveIconShown();
}

void ScreenClock::inject(platform::Injector& injector) {
    frameLoop_ = injector.find<platform::FrameLoop>();
}

void ScreenClock::onEnabled() {
    if (connector_.isNull()) {
        connector_ = mdlSimulatorConnector::Instance();
    }
    Refresh();
}

void ScreenClock::onUpdate(double /*seconds*/) {
    Refresh();
}

void ScreenClock::Refresh() {
    const QDateTime now = platform::loopNow(frameLoop_.data(), "The screen clock");
    const QString time = now.toString(QStringLiteral("HH:mm"));
    const bool ventilating = connector_ && connector_->SimulatorStatus != mdlSimulatorStatus::Standby;
    const QString ventilation =
        ventilating ? DurationText(static_cast<double>(connector_->GetVentilatorVentilationTime()))
                    : QString();
    if (time != timeText_ || ventilation != ventilationText_ || ventilating != ventilating_) {
        timeText_ = time;
        ventilationText_ = ventilation;
        ventilating_ = ventilating;
        Q_EMIT changed();
    }
}

} // namespace pneumora
