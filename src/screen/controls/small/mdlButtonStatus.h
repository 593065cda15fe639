/*
 * Declares the component that links one button and its text to two lists of simulator events, one
 * enabling and one disabling.
 */
#pragma once

#include "Component.h"
#include "SimulatorEventType.h"
#include "mdlSimulatorConnector.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace pneumora {

// Makes a button interactable or not as simulator events come.
class mdlButtonStatus : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonStatus)
    Q_PROPERTY(QStringList enableEventList READ enableEvents WRITE setEnableEvents)
    Q_PROPERTY(QStringList disableEventList READ disableEvents WRITE setDisableEvents)
    Q_PROPERTY(QObject* targetButton MEMBER TargetButton)
    Q_PROPERTY(QQuickItem* targetText MEMBER TargetText)
    Q_PROPERTY(bool setInteraction MEMBER SetInteraction)
    Q_PROPERTY(bool setTextColor MEMBER SetTextColor)
    Q_PROPERTY(QColor enabledTextColor MEMBER EnabledTextColor)
    Q_PROPERTY(QColor disabledTextColor MEMBER DisabledTextColor)

public:
    using platform::Component::Component;

    // An event found in neither list changes nothing.
    std::vector<mdlSimulatorEventType> EnableEventList, DisableEventList;
    // Resolved to a button on each use; when left null, creation tries the scene object.
    QPointer<QObject> TargetButton;
    // A plain pointer, so the item must live as long as events can arrive.
    QQuickItem* TargetText = nullptr;
    bool SetInteraction = true;
    // Independent of SetInteraction: with that off and this on, events only recolour the text.
    bool SetTextColor = true;
    QColor EnabledTextColor{255, 255, 255};
    QColor DisabledTextColor{128, 128, 128};

    void OnSimulatorEvent(mdlSimulatorEventType event);

    // Rebuilt from the stored enum values, so unmatched names do not come back.
    QStringList enableEvents() const;
    void setEnableEvents(const QStringList& names);
    QStringList disableEvents() const;
    void setDisableEvents(const QStringList& names);

protected:
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    void Apply(bool enabled);
    // Becomes null by itself if the connector is destroyed first, which onDisabled checks before
    // unsubscribing.
    QPointer<mdlSimulatorConnector> connector_;
};

} // namespace pneumora
