#pragma once

#include "Component.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// Base of the presenter-driven views: the object holding the view's visible content (`rootObject`, a
// child of the view's object) is active exactly while the view is enabled. Derived views override the
// hooks, call the base first, then wire their widgets to the presenter when enabled and unwire them when
// disabled.
class ReactiveView : public platform::Component {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QObject* rootObject READ rootObject WRITE setRootObject NOTIFY rootObjectChanged)

public:
    explicit ReactiveView(QObject* parent = nullptr);

    QObject* rootObject() const { return _rootObject; }
    void setRootObject(QObject* rootObject);

Q_SIGNALS:
    void rootObjectChanged();

protected:
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    void showRoot(bool shown);

    QPointer<QObject> _rootObject;
};

} // namespace pneumora
