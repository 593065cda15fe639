#pragma once

#include "Component.h"

#include <QtQml/qqmlregistration.h>

namespace pneumora {

// Removes, when started, the persistent object that the alarm manager's find-or-create step left
// behind in an earlier scene, so the scene's own alarm manager is the one in use.
class mdlFix : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(Fix)

public:
    using platform::Component::Component;

    static inline const QString kLeftoverName = QStringLiteral("mdlAlarmManager (Singleton)");

protected:
    void onStarted() override;
};

} // namespace pneumora
