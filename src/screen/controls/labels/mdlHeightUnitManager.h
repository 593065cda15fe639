/*
 * Declares a settings follower holding one button list per length unit, both filled from QML and
 * switched together by Refresh.
 */
#pragma once

#include "SettingsLabel.h"

#include <QList>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// Shows the height buttons of the length unit in use.
class mdlHeightUnitManager : public SettingsLabel {
    Q_OBJECT
    QML_NAMED_ELEMENT(HeightUnitManager)
    Q_PROPERTY(QQmlListProperty<QObject> heightCmCircleButtonList READ cmProperty)
    Q_PROPERTY(QQmlListProperty<QObject> heightInchCircleButtonList READ inchProperty)

public:
    using SettingsLabel::SettingsLabel;
    QList<QObject*> HeightCmCircleButtonList, HeightInchCircleButtonList;
    // The list property works directly on the member list, so QML appends land there; appending
    // does not call Refresh, so later additions wait for the next settings change.
    QQmlListProperty<QObject> cmProperty() { return {this, &HeightCmCircleButtonList}; }
    QQmlListProperty<QObject> inchProperty() { return {this, &HeightInchCircleButtonList}; }
    void Refresh() override;
};

} // namespace pneumora
