#pragma once

#include "Component.h"
#include "LineupData.h"

#include <QtQml/qqmlregistration.h>

namespace pneumora {

namespace PointTypes {
Q_NAMESPACE
QML_NAMED_ELEMENT(PointType)
enum class Type {
    Level0 = static_cast<int>(mdlPointType::Level0),
    Level1 = static_cast<int>(mdlPointType::Level1),
    Level2 = static_cast<int>(mdlPointType::Level2),
    Level3 = static_cast<int>(mdlPointType::Level3),
    CameraExploreMode_Pos = static_cast<int>(mdlPointType::CameraExploreMode_Pos),
    CameraExploreMode_LookAt = static_cast<int>(mdlPointType::CameraExploreMode_LookAt),
    Ventilator = static_cast<int>(mdlPointType::Ventilator),
};
Q_ENUM_NS(Type)
} // namespace PointTypes

// A marker inside a device model: its node is a tooltip anchor or a point of the explore camera.
class mdlSpawnPoint : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(SpawnPoint)
    Q_PROPERTY(pneumora::PointTypes::Type pointType READ pointType WRITE setPointType)

public:
    using platform::Component::Component;

    mdlPointType PointType = mdlPointType::Level0;

    PointTypes::Type pointType() const { return static_cast<PointTypes::Type>(PointType); }
    void setPointType(PointTypes::Type type) { PointType = static_cast<mdlPointType>(type); }
};

} // namespace pneumora
