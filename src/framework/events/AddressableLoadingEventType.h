#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

namespace AddressableLoadingEvents {
Q_NAMESPACE
QML_NAMED_ELEMENT(AddressableLoadingEvents)

// Scene requests and the results of content loading.
enum class AddressableLoadingEventType : quint8 {
    None = 0,
    LOAD_SCENE = 1,
    SCENARIOS_LOADED = 2,
    ENVIRONMENT_LOADED = 3,
    LOAD_VENTILATOR_LANGUAGE = 4,
    VENTILATOR_LANGUAGE_LOADED = 5,
    SCENE_LOADED = 6,
};
Q_ENUM_NS(AddressableLoadingEventType)

} // namespace AddressableLoadingEvents

using AddressableLoadingEventType = AddressableLoadingEvents::AddressableLoadingEventType;

} // namespace pneumora
