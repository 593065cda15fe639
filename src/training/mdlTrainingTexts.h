#pragma once

// The state of one of the trainer's menu and overlay widgets: it sits on its QML item, which binds its
// look to these fields; the training manager writes the fields and listens to the clicks.

#include "Component.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// The texts of the content view, the module overlay, the instructions and the clinical case; their
// containers and buttons are the views' own.
class mdlTrainingTexts : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(TrainingTexts)
    Q_PROPERTY(QString title MEMBER Title NOTIFY changed)
    Q_PROPERTY(QString description MEMBER Description NOTIFY changed)
    Q_PROPERTY(QStringList lines MEMBER Lines NOTIFY changed)
    Q_PROPERTY(bool startShown MEMBER StartShown NOTIFY changed)
    Q_PROPERTY(QStringList pictures MEMBER Pictures NOTIFY changed)

public:
    using platform::Component::Component;
    QString Title;
    QString Description;
    QStringList Lines;
    QStringList Pictures;
    bool StartShown = true;
    void set(const QString& title, const QString& description, const QStringList& lines = {});
    void showStart(bool shown);

Q_SIGNALS:
    void changed();
};

} // namespace pneumora
