/*
 * Drives three sensor-related controls: objects shown by sensor state, a two-picture check button,
 * and a check box. The reader looks up the sensor status once at start, and later updates go
 * through its two Update methods. The check box routes presses and calls from code through
 * SetCheckboxValue, which stores the value, redraws and then signals.
 */
#include "SensorCheckControls.h"

#include "ButtonWidget.h"
#include "RunScenes.h"
#include "SceneManager.h"
#include "SceneObject.h"
#include "mdlSensorStatus.h"

namespace pneumora {

namespace {

void showAll(const QList<QQuickItem*>& objects, bool shown) {
    for (QQuickItem* object : objects) {
        if (object != nullptr) {
            platform::SceneObject::setActive(object, shown);
        }
    }
}

} // namespace

void mdlSensorStatusReader::onStarted() {
    if (platform::SceneManager* scenes = RunScenes::Current()) {
        // Inactive objects are searched too, so a status on a hidden object is found.
        m_status = scenes->find<mdlSensorStatus>(platform::Inactive::Include);
    }
    if (InitOnStart) {
        UpdateCOO2();
        UpdateSPO2();
    }
}

void mdlSensorStatusReader::UpdateSPO2() {
    // Without a status object the sensor counts as off, and its objects are hidden.
    const bool on = m_status != nullptr && m_status->spO2Sensor() == mdlSensorStatus::OnOff::On;
    showAll(m_spO2Objects, on);
    showAll(m_pulseObjects, on);
}

void mdlSensorStatusReader::UpdateCOO2() {
    showAll(m_co2Objects, m_status != nullptr && m_status->co2Sensor() == mdlSensorStatus::OnOff::On);
}

void mdlToggleCheckmarkButton::onStarted() {
    if (IsActive && toggleButton != nullptr) {
        ShowStatus();
    }
}

void mdlToggleCheckmarkButton::SwapStatus() {
    if (!IsActive || toggleButton == nullptr) {
        return;
    }
    ToggleStatus = ToggleStatus == Status::Active ? Status::NotActive : Status::Active;
    ShowStatus();
    Q_EMIT toggleStatusChanged();
}

// Uses toggleButton unchecked, so callers must test it for null first, as both do.
void mdlToggleCheckmarkButton::ShowStatus() {
    toggleButton->setProperty("source", ToggleStatus == Status::Active ? checkActive : checkNotActive);
}

void mdlCheckBox::SetCheckboxValue(bool value, bool raiseEvents) {
    Value = value;
    RefreshStyle();
    Q_EMIT valueShown();
    // Code that only mirrors a value passes false, so valueShown still updates bindings but
    // OnValueChange stays quiet.
    if (raiseEvents) {
        Q_EMIT OnValueChange(value);
    }
}

// A press always sets the opposite of the value shown when the style was last refreshed.
void mdlCheckBox::RefreshStyle() {
    if (CheckBoxButton != nullptr) {
        // Each refresh subscribes again, so without this, handlers would pile up and one press
        // would run several. It drops the button's other listeners as well.
        CheckBoxButton->removeAllListeners();
        const bool next = !Value;
        CheckBoxButton->onClick.subscribe([this, next] { SetCheckboxValue(next, true); }, this);
    }
    if (CheckBoxImage != nullptr) {
        CheckBoxImage->setProperty("color", Value ? SelectedColor : QColor(Qt::white));
    }
    if (Required && Outline != nullptr) {
        Outline->setProperty("color", Value ? RequiredCheckedOutline : RequiredUncheckedOutline);
    }
}

} // namespace pneumora
