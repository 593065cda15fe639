#pragma once

#include "Component.h"

#include <QColor>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// A button that only writes a line to the log when clicked.
class SimulatorColorButton : public platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* button MEMBER Button)
    Q_PROPERTY(QColor buttonColor MEMBER ButtonColor)

public:
    using platform::Component::Component;
    QPointer<QObject> Button;
    QColor ButtonColor;

    Q_INVOKABLE void OnButtonClick();

protected:
    void onStarted() override;
};

} // namespace pneumora
