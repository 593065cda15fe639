#pragma once

#include "Component.h"
#include "ModelPropertyType.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// A label of one parameter of the patient model, for developers: shows the library's current value with
// two decimals at every physics step, and sets a new one typed into its field.
class mdlDebugValue : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(DebugValue)
    Q_PROPERTY(int property READ property WRITE setProperty)
    Q_PROPERTY(QString variableName MEMBER variableName)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString valueText READ valueText NOTIFY valueTextChanged)

public:
    using platform::Component::Component;

    mdlModelPropertyType str_modToDebug = static_cast<mdlModelPropertyType>(0);
    QString variableName;
    QString varName;

    // Sets the parameter to the number in `newValue` (nothing for a text that is not one) and has the
    // facade republish the property.
    Q_INVOKABLE void AdjustValue(const QString& newValue);
    Q_INVOKABLE void Rename();

    const QString& title() const { return varName; }
    const QString& valueText() const { return valueText_; }

Q_SIGNALS:
    void titleChanged();
    void valueTextChanged();

protected:
    void onStarted() override;
    void onFixedUpdate(double seconds) override;

private:
    int property() const { return static_cast<int>(str_modToDebug); }
    void setProperty(int value) { str_modToDebug = static_cast<mdlModelPropertyType>(value); }
    QString chosenName() const;

    QString valueText_;
};

} // namespace pneumora
