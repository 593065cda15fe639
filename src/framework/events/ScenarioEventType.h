/*
 * Numbers the scenario events and exposes them to QML, keeping a change of scenario apart from the
 * end of its loading.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

namespace ScenarioEvents {
Q_NAMESPACE
QML_NAMED_ELEMENT(ScenarioEvents)

// Scenario changes.
enum class ScenarioEventType : quint8 {
    None = 0,
    SCENARIO_CHANGED = 1,
    SCENARIO_LOADED = 2,
};
Q_ENUM_NS(ScenarioEventType)

} // namespace ScenarioEvents

using ScenarioEventType = ScenarioEvents::ScenarioEventType;

} // namespace pneumora
