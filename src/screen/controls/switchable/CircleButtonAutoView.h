/*
 * Gives QML the element that shows the automatic state of a circle button. The scene fills in the
 * item pointers as properties, and the rest is driven from C++ through the view interface: show or
 * hide, switch between comet and blocked display, and turn the comet by a matrix with flags for
 * stopped and increasing.
 */
#pragma once

#include "CircleButtonAutoPresenter.h"
#include "Component.h"
#include "ReactiveInterfaces.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

class DIResolver;

// The automatic view: a comet that turns while the controller moves the setting.
class CircleButtonAutoView : public platform::Component, public ICircleButtonAutoView, public IHasOwnDIScope {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* content MEMBER content)
    Q_PROPERTY(QQuickItem* cometTransform MEMBER cometTransform)
    Q_PROPERTY(QQuickItem* cometIncreasing MEMBER cometIncreasing)
    Q_PROPERTY(QQuickItem* cometDecreasing MEMBER cometDecreasing)
    Q_PROPERTY(QQuickItem* blockedTransform MEMBER blockedTransform)

public:
    using platform::Component::Component;
    // Null until the scene assigns the matching property.
    QQuickItem *content = nullptr, *cometTransform = nullptr, *cometIncreasing = nullptr,
               *cometDecreasing = nullptr, *blockedTransform = nullptr;

    void Resolve(DIResolver& resolver) override;
    void Show() override;
    void Hide() override;
    void UpdateCometTransform(const QMatrix4x4& modelMatrix, bool stopped, bool increasing) override;
    void ShowBlockedUI() override;
    void ShowCometUI() override;

protected:
    void onUpdate(double seconds) override;

private:
    // Not owned here: the automatic presenter belongs to the group that SwitchableCircleButtonView
    // composes.
    CircleButtonAutoPresenter* presenter_ = nullptr;
};

} // namespace pneumora
