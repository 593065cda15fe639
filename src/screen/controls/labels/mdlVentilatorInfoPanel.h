/*
 * Declares a component that takes a name and two text items from QML and reads them once, at
 * creation.
 */
#pragma once

#include "Component.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// The device model's name on the information panel.
class mdlVentilatorInfoPanel : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(VentilatorInfoPanel)
    Q_PROPERTY(QString model MEMBER Model)
    Q_PROPERTY(QQuickItem* modelText MEMBER ModelText)
    Q_PROPERTY(QQuickItem* modelRichText MEMBER ModelRichText)

public:
    using platform::Component::Component;
    // Read in onCreated alone, so a later assignment does not reach the texts.
    QString Model;
    QQuickItem* ModelText = nullptr;
    QQuickItem* ModelRichText = nullptr;

protected:
    void onCreated() override;
};

} // namespace pneumora
