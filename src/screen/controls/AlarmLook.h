#pragma once

#include "AlarmID.h"
#include "Component.h"
#include "SimulatorEventType.h"
#include "mdlSimulatorConnector.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace pneumora {

// The alarms a scene lists by name; unknown names are dropped.
std::vector<AlarmID> alarmList(const QStringList& names);

// Lights a text and an image in the alarm list's colour while one of its alarms is active. The alarm
// list may handle an alarm change after this component, so each change is looked at again in the next
// frame; standby ends alarms without stop events, so it refreshes too.
class mdlAlarmColorChanger : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(AlarmColorChanger)
    Q_PROPERTY(QQuickItem* targetText MEMBER TargetText)
    Q_PROPERTY(QQuickItem* targetImage MEMBER TargetImage)
    Q_PROPERTY(QStringList alarms READ alarmNames WRITE setAlarmNames)

public:
    using platform::Component::Component;

    QQuickItem* TargetText = nullptr;
    QQuickItem* TargetImage = nullptr;
    std::vector<AlarmID> Alarms;

    void Refresh();
    void OnAlarmStatusChangeEvent(AlarmID alarm, mdlAlarmEventType change);
    void OnSimulatorEvent(mdlSimulatorEventType event);

    QStringList alarmNames() const;
    void setAlarmNames(const QStringList& names) { Alarms = alarmList(names); }

protected:
    void onEnabled() override;
    void onUpdate(double seconds) override;
    void onDisabled() override;

private:
    QColor originalTextColor;
    QColor originalImageColor;
    bool delayedRefresh = false;
    QPointer<mdlSimulatorConnector> _connector;
};

// Shows the alarm-limit marker of the alarm's priority on an image while one of its alarms is active.
class mdlAlarmSpriteSwapper : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(AlarmSpriteSwapper)
    Q_PROPERTY(QQuickItem* targetImage MEMBER TargetImage)
    Q_PROPERTY(QStringList alarms READ alarmNames WRITE setAlarmNames)
    Q_PROPERTY(QString alarmSpriteType READ spriteTypeName WRITE setSpriteTypeName)

public:
    using platform::Component::Component;

    enum class AlarmSpriteType { None = 0, LimitTop = 1, LimitBottom = 2 };
    QQuickItem* TargetImage = nullptr;
    std::vector<AlarmID> Alarms;
    AlarmSpriteType alarmSpriteType = AlarmSpriteType::None;

    void Refresh();
    void OnAlarmStatusChangeEvent(AlarmID alarm, mdlAlarmEventType change);
    void OnSimulatorEvent(mdlSimulatorEventType event);

    QStringList alarmNames() const;
    void setAlarmNames(const QStringList& names) { Alarms = alarmList(names); }
    QString spriteTypeName() const;
    void setSpriteTypeName(const QString& name);

protected:
    void onEnabled() override;
    void onUpdate(double seconds) override;
    void onDisabled() override;

private:
    QVariant originalImageSprite;
    bool _refreshAfterStandby = false;
    QPointer<mdlSimulatorConnector> _connector;
};

} // namespace pneumora
