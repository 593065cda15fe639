#pragma once

// The state of one of the trainer's menu and overlay widgets: it sits on its QML item, which binds its
// look to these fields; the training manager writes the fields and listens to the clicks.

#include "Component.h"

#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// A video preview: on a module tile and, once more, in the video selector.
class mdlTrainingModuleVideoPreview : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(TrainingModuleVideoPreview)
    Q_PROPERTY(QString title MEMBER Title NOTIFY changed)
    Q_PROPERTY(bool showTitle MEMBER ShowTitle NOTIFY changed)
    Q_PROPERTY(bool complete MEMBER Complete NOTIFY changed)
    Q_PROPERTY(QUrl picture MEMBER Picture NOTIFY changed)

public:
    using platform::Component::Component;
    QString Title;
    bool ShowTitle = true;
    bool Complete = false;
    QUrl Picture;
    void set(bool complete);
    Q_INVOKABLE void clickPlay() { Q_EMIT playClicked(); }

Q_SIGNALS:
    void changed();
    void playClicked();
};

} // namespace pneumora
