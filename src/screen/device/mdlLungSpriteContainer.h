#pragma once

#include <QList>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// The ten lung pictures of one lung condition, from the emptiest lung (size 0) to the fullest (9).
class mdlLungSpriteContainer : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(LungSpriteContainer)
    Q_PROPERTY(QList<QUrl> lungs MEMBER lungs)

public:
    explicit mdlLungSpriteContainer(QObject* parent = nullptr)
        : QObject(parent) {}

    QList<QUrl> lungs;
};

} // namespace pneumora
