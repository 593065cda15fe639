/*
 * Polls the keyboard once a frame and publishes a knob or button event for each key that matches.
 * The checks are independent, so one frame can send several events, in the fixed order of
 * onUpdate.
 */
#include "mdlHardwareInputEventManager.h"

#include "Injector.h"
#include "Input.h"

namespace pneumora {

void mdlHardwareInputEventManager::inject(platform::Injector& injector) {
    m_Input = &injector.get<platform::Input>();
    _hardwareInputEventManager = &injector.get<EventManager<HardwareInputEventType>>();
}

void mdlHardwareInputEventManager::onUpdate(double /*seconds*/) {
    if (m_Input->keyWentDown(AlarmSilence)) {
        _hardwareInputEventManager->Publish(HardwareInputEventType::TOGGLE_ALARM_SILENCE);
    }
    if (m_Input->keyWentDown(Standby)) {
        _hardwareInputEventManager->Publish(HardwareInputEventType::REQUEST_STANDBY);
    }
    // Minus and plus don't exclude each other: with both held, each is published, minus first.
    PublishForHeld(KnobMinus, HardwareInputEventType::KNOB_MINUS);
    PublishForHeld(KnobPlus, HardwareInputEventType::KNOB_PLUS);
    PublishForHeld(KnobConfirm, HardwareInputEventType::KNOB_CONFIRM);
    if (m_Input->keyWentDown(KnobCancel)) {
        _hardwareInputEventManager->Publish(HardwareInputEventType::KNOB_CANCEL);
    }
}

// No early exit after a match, so holding A and keypad minus together sends KNOB_MINUS twice in
// that frame. An empty list sends nothing.
void mdlHardwareInputEventManager::PublishForHeld(const QList<int>& keys, HardwareInputEventType event) {
    for (const int key : keys) {
        if (m_Input->isKeyHeld(key)) {
            _hardwareInputEventManager->Publish(event);
        }
    }
}

} // namespace pneumora
