#pragma once

#include "Component.h"

#include <QList>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// Target-zone sliders of one group: a green bar while all of them are in their zones, with the time in
// range. A slider tells its state through its `inTargetZone` property.
class mdlPercentSliderGroup : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(PercentSliderGroup)
    Q_PROPERTY(QQmlListProperty<QObject> percentSliders READ slidersProperty)
    Q_PROPERTY(QQuickItem* greenBar MEMBER GreenBar)
    Q_PROPERTY(QQuickItem* timerText MEMBER TimerText)
    Q_PROPERTY(QQuickItem* timerTextRoot MEMBER TimerTextRoot)

public:
    using platform::Component::Component;
    QList<QObject*> PercentSliders;
    QQuickItem* GreenBar = nullptr;
    QQuickItem* TimerText = nullptr;
    QQuickItem* TimerTextRoot = nullptr;
    QQmlListProperty<QObject> slidersProperty() { return {this, &PercentSliders}; }

    // Simulated seconds in range as "hh:mm".
    static QString TimerTextFor(float seconds);

protected:
    void onStarted() override;
    void onUpdate(double seconds) override;

private:
    float timer_ = 0.0F;
    int hours_ = 0;
    int minutes_ = 0;
};

} // namespace pneumora
