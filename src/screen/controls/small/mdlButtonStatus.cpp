/*
 * Switches a button's interactability and text colour when listed simulator events arrive. The
 * scene gives the events by name, and the setters turn them into enum values once, so an arriving
 * event needs only a search of both lists. Creation fills in a missing button or text, and the
 * connector is listened to only between enabling and disabling.
 */
#include "mdlButtonStatus.h"

#include "ButtonWidget.h"
#include "EnumNames.h"
#include "ItemWrites.h"

namespace pneumora {

using controls::buttonOf;
using controls::setColor;

namespace {

std::vector<mdlSimulatorEventType> eventsNamed(const QStringList& names) {
    std::vector<mdlSimulatorEventType> events;
    for (const QString& name : names) {
        // A name that matches no enum value is dropped, so three names with one unknown leave two
        // events.
        if (const auto event = enumFromName<mdlSimulatorEventType>(name.trimmed().toStdString())) {
            events.push_back(*event);
        }
    }
    return events;
}

QStringList namesOf(const std::vector<mdlSimulatorEventType>& events) {
    QStringList names;
    for (const mdlSimulatorEventType event : events) {
        names.append(QString::fromLatin1(enumName(event)));
    }
    return names;
}

bool listed(const std::vector<mdlSimulatorEventType>& events, mdlSimulatorEventType event) {
    return std::find(events.begin(), events.end(), event) != events.end();
}

} // namespace

QStringList mdlButtonStatus::enableEvents() const {
    return namesOf(EnableEventList);
}

void mdlButtonStatus::setEnableEvents(const QStringList& names) {
    EnableEventList = eventsNamed(names);
}

QStringList mdlButtonStatus::disableEvents() const {
    return namesOf(DisableEventList);
}

void mdlButtonStatus::setDisableEvents(const QStringList& names) {
    DisableEventList = eventsNamed(names);
}

void mdlButtonStatus::onCreated() {
    if (TargetButton == nullptr) {
        TargetButton = buttonOf(sceneObject());
    }
    if (TargetText == nullptr && item() != nullptr) {
        for (QQuickItem* child : item()->findChildren<QQuickItem*>()) {
            // The search covers all descendants and stops at the first match; the buttonOf check
            // passes over a button that has a text property of its own.
            if (child->metaObject()->indexOfProperty("text") >= 0 && buttonOf(child) == nullptr) {
                TargetText = child;
                break;
            }
        }
    }
}

void mdlButtonStatus::onEnabled() {
    // Kept so that onDisabled unsubscribes from the same instance.
    connector_ = mdlSimulatorConnector::Instance();
    if (connector_ != nullptr) {
        connector_->AddSimulatorEventListener(this, &mdlButtonStatus::OnSimulatorEvent);
    }
}

void mdlButtonStatus::onDisabled() {
    if (connector_ != nullptr) {
        connector_->RemoveSimulatorEventListener(this, &mdlButtonStatus::OnSimulatorEvent);
    }
}

void mdlButtonStatus::OnSimulatorEvent(mdlSimulatorEventType event) {
    if (listed(EnableEventList, event)) {
        Apply(true);
    }
    // Checked second, so an event named in both lists leaves the button disabled.
    if (listed(DisableEventList, event)) {
        Apply(false);
    }
}

void mdlButtonStatus::Apply(bool enabled) {
    if (SetInteraction) {
        if (auto* button = buttonOf(TargetButton)) {
            button->setInteractable(enabled);
        }
    }
    if (SetTextColor) {
        setColor(TargetText, enabled ? EnabledTextColor : DisabledTextColor);
    }
}

} // namespace pneumora
