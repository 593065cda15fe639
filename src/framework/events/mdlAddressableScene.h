#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

namespace AddressableScenes {
Q_NAMESPACE
QML_NAMED_ELEMENT(AddressableScene)

// The content scenes that the application moves between; a scene is requested and announced by value.
enum class mdlAddressableScene : qint8 {
    None = -1,
    OnBoarding = 0,
    Showroom = 1,
    Simulator = 2,
    Trainer = 3,
};
Q_ENUM_NS(mdlAddressableScene)
} // namespace AddressableScenes

using mdlAddressableScene = AddressableScenes::mdlAddressableScene;

} // namespace pneumora
