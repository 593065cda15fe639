/*
 * Gives scene items their alarm appearance: one component tints a text and an image, the other
 * swaps an image's sprite. Both remember the item's original look when enabled, listen to the
 * simulator connector, and pass what they hear to Refresh. Refresh asks the current
 * IAlarmColorSource whether the listed alarms are lit, then writes either the alarm look or the
 * remembered original. Flags set by event handlers make onUpdate run Refresh once more in a later
 * frame. Disabling ends the listening and puts the remembered look back.
 */
#include "AlarmLook.h"

#include "EnumNames.h"
#include "IAlarmColorSource.h"
#include "mdlSimulatorConnector.h"

namespace pneumora {

namespace {

QStringList namesOf(const std::vector<AlarmID>& alarms) {
    QStringList names;
    for (const AlarmID alarm : alarms) {
        names.append(QString::fromLatin1(enumName(alarm)));
    }
    return names;
}

// The object's own text, or its own image, when the scene names none.
QQuickItem* orOwn(QQuickItem* target, QObject* object, const char* property) {
    // A target named by the scene is taken as it is; only the fallback is tested for the property.
    if (target != nullptr) {
        return target;
    }
    auto* item = qobject_cast<QQuickItem*>(object);
    // The property test keeps the component from adopting an item of the wrong kind. On an item
    // without "text", for example, the text target stays null and the later colour writes skip it.
    return item != nullptr && item->metaObject()->indexOfProperty(property) >= 0 ? item : nullptr;
}

} // namespace

std::vector<AlarmID> alarmList(const QStringList& names) {
    std::vector<AlarmID> alarms;
    for (const QString& name : names) {
        // Order and duplicates are kept, and spaces around a name do not matter. The result can be
        // shorter than the input.
        if (const auto alarm = enumFromName<AlarmID>(name.trimmed().toStdString())) {
            alarms.push_back(*alarm);
        }
    }
    return alarms;
}

// Colour changer.

QStringList mdlAlarmColorChanger::alarmNames() const {
    // Built from the stored ids, so a name that alarmList dropped does not read back.
    return namesOf(Alarms);
}

void mdlAlarmColorChanger::onEnabled() {
    // The fallback must be settled before the colours are read below. It is stored in the member,
    // so the next enabling finds the target already set.
    TargetText = orOwn(TargetText, sceneObject(), "text");
    TargetImage = orOwn(TargetImage, sceneObject(), "source");
    // An invalid colour stands for "no target, or no usable colour property". Refresh and
    // onDisabled test for it and then leave that item alone.
    originalTextColor = TargetText != nullptr ? TargetText->property("color").value<QColor>() : QColor();
    originalImageColor = TargetImage != nullptr ? TargetImage->property("color").value<QColor>() : QColor();
    _connector = mdlSimulatorConnector::Instance();
    if (_connector != nullptr) {
        _connector->Init();
        _connector->OnAlarmStatusChangeEvent->subscribe(this,
                                                        &mdlAlarmColorChanger::OnAlarmStatusChangeEvent);
        _connector->AddSimulatorEventListener(this, &mdlAlarmColorChanger::OnSimulatorEvent);
    }
    Refresh();
}

void mdlAlarmColorChanger::onDisabled() {
    // The QPointer reads as null once the connector is destroyed, and there is then nothing left
    // to unsubscribe from.
    if (_connector != nullptr && _connector->OnAlarmStatusChangeEvent) {
        _connector->OnAlarmStatusChangeEvent->unsubscribe(this,
                                                          &mdlAlarmColorChanger::OnAlarmStatusChangeEvent);
        _connector->RemoveSimulatorEventListener(this, &mdlAlarmColorChanger::OnSimulatorEvent);
    }
    // Drops a repeat that is still pending, so it does not carry over into the next enabling.
    delayedRefresh = false;
    if (TargetText != nullptr && originalTextColor.isValid()) {
        TargetText->setProperty("color", originalTextColor);
    }
    if (TargetImage != nullptr && originalImageColor.isValid()) {
        TargetImage->setProperty("color", originalImageColor);
    }
}

void mdlAlarmColorChanger::onUpdate(double /*seconds*/) {
    if (delayedRefresh) {
        // One flag covers all events since the last frame, so several alarm changes cost a single
        // repeat.
        delayedRefresh = false;
        Refresh();
    }
}

void mdlAlarmColorChanger::OnAlarmStatusChangeEvent(AlarmID /*alarm*/, mdlAlarmEventType /*change*/) {
    Refresh();
    delayedRefresh = true;
}

void mdlAlarmColorChanger::OnSimulatorEvent(mdlSimulatorEventType event) {
    if (event == mdlSimulatorEventType::StandbySimulation) {
        Refresh();
        delayedRefresh = true;
    }
}

void mdlAlarmColorChanger::Refresh() {
    const IAlarmColorSource* alarms = IAlarmColorSource::Find();
    // Without an alarm list this is false, and the conditional on the next line then never
    // dereferences the null pointer.
    const bool lit = alarms != nullptr && alarms->HasAlarmColor(Alarms);
    const QColor color = lit ? alarms->GetAlarmTextColor(Alarms) : QColor();
    if (TargetText != nullptr && originalTextColor.isValid()) {
        // The original is written on unlit refreshes too. A colour that other code sets while this
        // component is enabled therefore lasts only until the next refresh.
        TargetText->setProperty("color", lit ? color : originalTextColor);
    }
    if (TargetImage != nullptr && originalImageColor.isValid()) {
        TargetImage->setProperty("color", lit ? color : originalImageColor);
    }
}

// Sprite swapper.

QStringList mdlAlarmSpriteSwapper::alarmNames() const {
    return namesOf(Alarms);
}

QString mdlAlarmSpriteSwapper::spriteTypeName() const {
    switch (alarmSpriteType) {
    case AlarmSpriteType::LimitTop:
        return QStringLiteral("LimitTop");
    case AlarmSpriteType::LimitBottom:
        return QStringLiteral("LimitBottom");
    case AlarmSpriteType::None:
        // None shares the return after the switch, so a value outside the enumerators would read
        // as "None" as well.
        break;
    }
    return QStringLiteral("None");
}

void mdlAlarmSpriteSwapper::setSpriteTypeName(const QString& name) {
    // The match is exact and case-sensitive, without the trimming that alarm names get: "limittop"
    // gives None, and Refresh then keeps the original sprite.
    alarmSpriteType = name == QLatin1String("LimitTop")      ? AlarmSpriteType::LimitTop
                      : name == QLatin1String("LimitBottom") ? AlarmSpriteType::LimitBottom
                                                             : AlarmSpriteType::None;
}

void mdlAlarmSpriteSwapper::onEnabled() {
    TargetImage = orOwn(TargetImage, sceneObject(), "sprite");
    // Kept as a QVariant, so the sprite can be restored without knowing its type.
    originalImageSprite = TargetImage != nullptr ? TargetImage->property("sprite") : QVariant();
    _connector = mdlSimulatorConnector::Instance();
    if (_connector != nullptr) {
        _connector->Init();
        _connector->OnAlarmStatusChangeEvent->subscribe(this,
                                                        &mdlAlarmSpriteSwapper::OnAlarmStatusChangeEvent);
        _connector->AddSimulatorEventListener(this, &mdlAlarmSpriteSwapper::OnSimulatorEvent);
    }
    Refresh();
}

void mdlAlarmSpriteSwapper::onDisabled() {
    if (_connector != nullptr && _connector->OnAlarmStatusChangeEvent) {
        _connector->OnAlarmStatusChangeEvent->unsubscribe(this,
                                                          &mdlAlarmSpriteSwapper::OnAlarmStatusChangeEvent);
        _connector->RemoveSimulatorEventListener(this, &mdlAlarmSpriteSwapper::OnSimulatorEvent);
    }
    if (TargetImage != nullptr) {
        TargetImage->setProperty("sprite", originalImageSprite);
    }
}

void mdlAlarmSpriteSwapper::OnAlarmStatusChangeEvent(AlarmID /*alarm*/, mdlAlarmEventType /*change*/) {
    Refresh();
}

// Standby ends alarms without stop events; the alarm list may hear of it after this component.
void mdlAlarmSpriteSwapper::OnSimulatorEvent(mdlSimulatorEventType event) {
    if (event == mdlSimulatorEventType::StandbySimulation) {
        Refresh();
        _refreshAfterStandby = true;
    }
}

void mdlAlarmSpriteSwapper::onUpdate(double /*seconds*/) {
    if (_refreshAfterStandby) {
        _refreshAfterStandby = false;
        Refresh();
    }
}

void mdlAlarmSpriteSwapper::Refresh() {
    if (TargetImage == nullptr) {
        return;
    }
    const IAlarmColorSource* alarms = IAlarmColorSource::Find();
    const bool lit = alarms != nullptr && alarms->HasAlarmColor(Alarms);
    // Stays invalid unless an alarm is lit and a limit side is chosen. With type None and a lit
    // alarm, lit is true but marker is invalid, so the last line writes the original sprite. A
    // source that returns an invalid marker ends the same way.
    QVariant marker;
    if (lit && alarmSpriteType == AlarmSpriteType::LimitTop) {
        marker = alarms->GetAlarmLimitTopSprite(Alarms);
    } else if (lit && alarmSpriteType == AlarmSpriteType::LimitBottom) {
        marker = alarms->GetAlarmLimitBottomSprite(Alarms);
    }
    TargetImage->setProperty("sprite", lit && marker.isValid() ? marker : originalImageSprite);
}

} // namespace pneumora
