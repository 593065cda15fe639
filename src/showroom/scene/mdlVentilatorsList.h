#pragma once

#include "LineupData.h"
#include "mdlSingleton.h"

#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// The showroom's device descriptors in line-up order, for the whole run: the line-up index is the common
// index of these descriptors, of the spawned models and of the camera's close-view points.
class mdlVentilatorsList : public mdlSingleton<mdlVentilatorsList> {
    Q_OBJECT
    QML_NAMED_ELEMENT(VentilatorsList)

public:
    using mdlSingleton<mdlVentilatorsList>::mdlSingleton;

    QList<QPointer<mdlVentilatorInfos>> devices;

    // The first index whose descriptor has the id, else -1.
    int GetVentilatorIndex(int ventilatorId) const;
    mdlVentilatorInfos* Device(int index) const;

protected:
    void onCreated() override;
};

} // namespace pneumora
