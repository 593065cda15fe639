#pragma once

// The state of one of the trainer's menu and overlay widgets: it sits on its QML item, which binds its
// look to these fields; the training manager writes the fields and listens to the clicks.

#include "Component.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// An action row of the module overlay; the selected row's confirm button is the only one that takes taps.
class mdlTrainingAction : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(TrainingAction)
    Q_PROPERTY(QString name MEMBER Name NOTIFY changed)
    Q_PROPERTY(bool complete MEMBER Complete NOTIFY changed)
    Q_PROPERTY(bool selected MEMBER Selected NOTIFY changed)
    Q_PROPERTY(bool showButtons MEMBER ShowButtons NOTIFY changed)

public:
    using platform::Component::Component;
    QString Name;
    bool Complete = false;
    bool Selected = false;
    bool ShowButtons = false;
    Q_INVOKABLE void clickConfirm() {
        if (Selected) {
            Q_EMIT confirmClicked();
        }
    }

Q_SIGNALS:
    void changed();
    void confirmClicked();
};

} // namespace pneumora
