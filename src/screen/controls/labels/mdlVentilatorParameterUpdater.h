/*
 * Declares a component that QML configures with a setting name and one or two input objects.
 * UpdateParameter reads whichever inputs are assigned, while the two On methods take a value
 * directly from the caller.
 */
#pragma once

#include "Component.h"
#include "VentilatorParameterType.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// Sends a typed or slid value as one setting's new value.
class mdlVentilatorParameterUpdater : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(VentilatorParameterUpdater)
    Q_PROPERTY(QString ventilatorParameterType READ parameterName WRITE setParameterName)
    Q_PROPERTY(QObject* inputField MEMBER InputField)
    Q_PROPERTY(QObject* slider MEMBER Slider)

public:
    using platform::Component::Component;
    mdlVentilatorParameterType VentilatorParameterType = mdlVentilatorParameterType::Fio2;
    // QPointer turns null when the object is destroyed, which the null tests in UpdateParameter
    // rely on.
    QPointer<QObject> InputField;
    QPointer<QObject> Slider;

    Q_INVOKABLE void UpdateParameter();
    Q_INVOKABLE void OnInputFieldChanged(const QString& text);
    Q_INVOKABLE void OnFloatValueChanged(float value);

    QString parameterName() const;
    void setParameterName(const QString& name);
};

} // namespace pneumora
