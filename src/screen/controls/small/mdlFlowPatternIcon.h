#pragma once

#include "Component.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// The flow-pattern icon of the flow-pattern button: one sprite per pattern 0 to 3.
class mdlFlowPatternIcon : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(FlowPatternIcon)
    Q_PROPERTY(QQuickItem* myImage MEMBER myImage)
    Q_PROPERTY(QVariantList mySprites MEMBER mySprites)

public:
    using platform::Component::Component;
    QQuickItem* myImage = nullptr;
    QVariantList mySprites;

    Q_INVOKABLE void OnValueChanged(float value);
};

} // namespace pneumora
