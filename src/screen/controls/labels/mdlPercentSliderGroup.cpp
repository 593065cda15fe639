/*
 * Checks on every update whether all sliders are in their zones, and drives the bar, the timer and
 * its text from that one result. The time counts one unbroken stay in range.
 */
#include "mdlPercentSliderGroup.h"

#include "ItemWrites.h"
#include "mdlSimulatorConnector.h"

#include <cmath>

namespace pneumora {

using controls::setText;

// Whole minutes are split into hours and minutes, dropping seconds: 3725 s gives 62 minutes, shown
// as "01:02".
QString mdlPercentSliderGroup::TimerTextFor(float seconds) {
    int minutes = static_cast<int>(std::floor(seconds / 60.0F));
    int hours = 0;
    if (minutes >= 60) {
        hours = minutes / 60;
        minutes %= 60;
    }
    return QStringLiteral("%1:%2").arg(hours, 2, 10, QLatin1Char('0')).arg(minutes, 2, 10, QLatin1Char('0'));
}

void mdlPercentSliderGroup::onStarted() {
    if (GreenBar != nullptr) {
        GreenBar->setVisible(false);
    }
    if (TimerTextRoot != nullptr) {
        TimerTextRoot->setVisible(false);
    }
}

void mdlPercentSliderGroup::onUpdate(double seconds) {
    // An empty group counts as out of range, and so does one with a null slider.
    bool inRange = !PercentSliders.isEmpty();
    for (QObject* slider : std::as_const(PercentSliders)) {
        inRange = inRange && slider != nullptr && slider->property("inTargetZone").toBool();
    }
    if (GreenBar != nullptr) {
        GreenBar->setVisible(inRange);
    }
    if (inRange) {
        mdlSimulatorConnector* connector = mdlSimulatorConnector::Instance();
        const int speed = connector != nullptr ? connector->TimeScale : 1;
        // Scaled to simulated time: 0.5 s at a TimeScale of 10 adds 5 s.
        timer_ += static_cast<float>(seconds) * static_cast<float>(speed);
    } else {
        // A single slider leaving its zone restarts the count from zero.
        timer_ = 0.0F;
    }
    if (TimerText != nullptr && TimerTextRoot != nullptr && inRange) {
        setText(TimerText, TimerTextFor(timer_));
    }
    if (TimerTextRoot != nullptr) {
        TimerTextRoot->setVisible(inRange);
    }
}

} // namespace pneumora
