#pragma once

#include "CircleButtonManualPresenter.h"
#include "Component.h"
#include "ReactiveInterfaces.h"

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

class DIResolver;

// The manual view: its content holds a store-bound circle button; `resolveId` names the presenter it
// takes (the chooser's "flow", "pressure", ...).
class CircleButtonManualView : public platform::Component,
                               public ICircleButtonManualView,
                               public IHasOwnDIScope {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* content MEMBER content)
    Q_PROPERTY(QString resolveId MEMBER resolveId)

public:
    using platform::Component::Component;
    QQuickItem* content = nullptr;
    QString resolveId;

    void Resolve(DIResolver& resolver) override;
    void Show() override;
    void Hide() override;
};

} // namespace pneumora
