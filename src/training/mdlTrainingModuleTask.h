#pragma once

// The state of one of the trainer's menu and overlay widgets: it sits on its QML item, which binds its
// look to these fields; the training manager writes the fields and listens to the clicks.

#include "Component.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// A task row of the content view.
class mdlTrainingModuleTask : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(TrainingModuleTask)
    Q_PROPERTY(QString taskNumber MEMBER TaskNumber NOTIFY changed)
    Q_PROPERTY(QString name MEMBER Name NOTIFY changed)
    Q_PROPERTY(bool completed MEMBER Completed NOTIFY changed)

public:
    using platform::Component::Component;
    QString TaskNumber;
    QString Name;
    bool Completed = false;

Q_SIGNALS:
    void changed();
};

} // namespace pneumora
