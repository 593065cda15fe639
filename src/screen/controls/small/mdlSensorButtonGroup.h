/*
 * Adds to mdlButtonGroup the items and looks that depend on the SpO2 sensor, set from QML, and
 * overrides the enable and per-frame steps to use them.
 */
#pragma once

#include "mdlButtonGroup.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// A button group of the monitoring choices, one of which depends on the SpO2 sensor being on.
class mdlSensorButtonGroup : public mdlButtonGroup {
    Q_OBJECT
    QML_NAMED_ELEMENT(SensorButtonGroup)
    Q_PROPERTY(QObject* spO2Button MEMBER SpO2Button)
    Q_PROPERTY(QQuickItem* spO2ButtonText MEMBER SpO2ButtonText)
    Q_PROPERTY(QObject* spO2SensorToggle MEMBER SpO2SensorToggle)
    Q_PROPERTY(QVariant disabledSprite MEMBER DisabledSprite)
    Q_PROPERTY(QVariant altDisabledSprite MEMBER AltDisabledSprite)
    Q_PROPERTY(QColor altDisabledTextColor MEMBER AltDisabledTextColor)

public:
    using mdlButtonGroup::mdlButtonGroup;

    QPointer<QObject> SpO2Button;
    QQuickItem* SpO2ButtonText = nullptr;
    QPointer<QObject> SpO2SensorToggle;
    // The first goes to the button's disabledSprite property while the sensor is on, the second
    // while it is off.
    QVariant DisabledSprite, AltDisabledSprite;
    QColor AltDisabledTextColor{0, 0, 0};

protected:
    void onEnabled() override;
    void onUpdate(double seconds) override;

private:
    // Also false when SpO2SensorToggle is unset or is not a ToggleWidget.
    bool SensorOn() const;
};

} // namespace pneumora
