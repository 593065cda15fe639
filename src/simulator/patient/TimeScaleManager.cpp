/*
 * Keeps the chosen simulation speed, hands it to the simulator and brings the speed controls in
 * line with it. A speed choice or a pause click changes TimeScale, then updates both the simulator
 * and the widgets and emits the signal. The simulator can be absent, in which case the speed is
 * still kept and shown. The second component polls the simulator's speed on each update to enable
 * or disable its own button.
 */
#include "TimeScaleManager.h"

#include "ISimulator.h"
#include "ImageWidget.h"
#include "SceneObject.h"
#include "TextWidget.h"
#include "ToggleWidget.h"

namespace pneumora {

void mdlTimeScaleManager::setSimulatorManager(QObject* simulator) {
    simulatorObject_ = simulator;
    // The cast gives null for an object that is not an ISimulator, and HandToSimulator then skips
    // it.
    simulator_ = dynamic_cast<ISimulator*>(simulator);
    simulatorIsObject_ = true;
}

void mdlTimeScaleManager::onStarted() {
    HandToSimulator();
    UpdateUI();
}

void mdlTimeScaleManager::SetTimeScale(int timeScale) {
    TimeScale = timeScale;
    LastTimeScale = timeScale;
    UpdateUI();
    HideUI();
    HandToSimulator();
    Q_EMIT timeScaleChanged();
}

void mdlTimeScaleManager::OnPauseButtonClick() {
    // Pausing leaves LastTimeScale alone: from 4 the first click gives 0 and the second gives 4
    // again.
    TimeScale = TimeScale != 0 ? 0 : LastTimeScale;
    HandToSimulator();
    UpdateUI();
    HideUI();
    Q_EMIT timeScaleChanged();
}

void mdlTimeScaleManager::OnTimeButtonClick() {
    UpdateUI();
    ShowSpeedOptions(!_speedOptionVisible);
}

void mdlTimeScaleManager::UpdateUI() {
    const struct {
        platform::ToggleWidget* toggle;
        platform::TextWidget* label;
        int speed;
    } buttons[] = {{Time1Toggle, Time1Text, 1}, {Time2Toggle, Time2Text, 2}, {Time4Toggle, Time4Text, 4}};
    for (const auto& button : buttons) {
        // At 0, 8 or 16 no button matches, so all three can be pressed.
        const bool current = button.speed == TimeScale;
        if (button.toggle != nullptr) {
            button.toggle->setIsOnWithoutNotify(current);
            button.toggle->setInteractable(!current);
        }
        if (button.label != nullptr) {
            button.label->setColor(current ? DisabledTextColor : EnabledTextColor);
        }
    }
    if (CurrentSpeedText) {
        CurrentSpeedText->setText(QString::number(TimeScale) + QLatin1Char('x'));
    }
    if (PauseButtonImage) {
        PauseButtonImage->setSource(TimeScale != 0 ? PauseSprite : PlaySprite);
    }
}

void mdlTimeScaleManager::HideUI() {
    ShowSpeedOptions(false);
}

void mdlTimeScaleManager::ShowSpeedOptions(bool visible) {
    _speedOptionVisible = visible;
    if (SpeedOptions) {
        platform::SceneObject::setActive(SpeedOptions, visible);
    }
}

void mdlTimeScaleManager::HandToSimulator() {
    // The raw interface pointer does not notice destruction, but the QPointer beside it turns
    // null. A simulator given through setSimulator has no such guard and must outlive its use
    // here.
    const bool gone = simulatorIsObject_ && simulatorObject_.isNull();
    if (simulator_ != nullptr && !gone) {
        simulator_->SetTimeScale(TimeScale);
    }
}

void mdlSpeedUIButtonsStatus::onCreated() {
    button = sceneObject();
}

void mdlSpeedUIButtonsStatus::onUpdate(double) {
    const auto* simulator = dynamic_cast<ISimulator*>(simulatorObject_.data());
    if (button && simulator != nullptr) {
        button->setProperty("interactable", speed != simulator->GetTimeScale());
    }
}

} // namespace pneumora
