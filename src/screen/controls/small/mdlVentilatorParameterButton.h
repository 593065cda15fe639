/*
 * Exposes a parameter button to QML, with its parameter and modes as strings that map to an enum
 * and two flags. The looks come in enabled and disabled pairs, where enabled means that the target
 * value is set, not that the button can be clicked: in that state the button is in fact
 * non-interactable.
 */
#pragma once

#include "Component.h"
#include "VentilatorParameterType.h"
#include "mdlSimulatorConnector.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// A button that sets one setting to a fixed value, and looks chosen while that value is set.
class mdlVentilatorParameterButton : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(VentilatorParameterButton)
    Q_PROPERTY(QString ventilatorParameterType READ parameterName WRITE setParameterName)
    Q_PROPERTY(QString ventilatorParameterButtonMode READ modeName WRITE setModeName)
    Q_PROPERTY(float targetValue MEMBER TargetValue)
    Q_PROPERTY(QObject* targetButton MEMBER TargetButton)
    Q_PROPERTY(bool disableWhenValueSet MEMBER DisableWhenValueSet)
    Q_PROPERTY(QQuickItem* iconImage MEMBER IconImage)
    Q_PROPERTY(QString ventilatorParameterButtonIconMode READ iconModeName WRITE setIconModeName)
    Q_PROPERTY(QVariant enabledSprite MEMBER EnabledSprite)
    Q_PROPERTY(QVariant disabledSprite MEMBER DisabledSprite)
    Q_PROPERTY(QColor enabledColor MEMBER EnabledColor)
    Q_PROPERTY(QColor disabledColor MEMBER DisabledColor)
    Q_PROPERTY(QQuickItem* buttonText MEMBER ButtonText)
    Q_PROPERTY(QColor enabledTextColor MEMBER EnabledTextColor)
    Q_PROPERTY(QColor disabledTextColor MEMBER DisabledTextColor)

public:
    using platform::Component::Component;

    mdlVentilatorParameterType VentilatorParameterType = mdlVentilatorParameterType::Invalid;
    // When true, a click writes nothing to the connector, which leaves the action to whoever else
    // listens to the button.
    bool CustomEventMode = false;
    // Compared exactly with the connector's value, so it must be a value the connector can give
    // back unchanged.
    float TargetValue = 0.0F;
    QPointer<QObject> TargetButton;
    // When false, SetButtonState does not look at the current value at all.
    bool DisableWhenValueSet = false;
    QQuickItem* IconImage = nullptr;
    // Chooses which pair ShowIcon uses: the colours go to the icon's color property, the sprites
    // to its sprite property.
    bool SwapColor = false;
    QVariant EnabledSprite, DisabledSprite;
    QColor EnabledColor{255, 255, 255};
    QColor DisabledColor{128, 128, 128};
    QQuickItem* ButtonText = nullptr;
    QColor EnabledTextColor{255, 255, 255};
    QColor DisabledTextColor{50, 50, 50};

    Q_INVOKABLE void OnButtonClick();
    // Call again after changing the target or the looks at run time, since those properties are
    // stored without a refresh.
    void SetButtonState();
    void OnVentilatorParameterChange(mdlVentilatorParameterType type);

    QString parameterName() const;
    void setParameterName(const QString& name);
    QString modeName() const {
        return CustomEventMode ? QStringLiteral("CustomEvent") : QStringLiteral("Normal");
    }
    // Any name other than CustomEvent, even a misspelt one, selects the normal mode.
    void setModeName(const QString& name) { CustomEventMode = name == QLatin1String("CustomEvent"); }
    QString iconModeName() const {
        return SwapColor ? QStringLiteral("SwapColor") : QStringLiteral("SwapSprite");
    }
    void setIconModeName(const QString& name) { SwapColor = name == QLatin1String("SwapColor"); }

protected:
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    void ShowIcon(bool enabledLook);
    // Kept so that onDisabled can cut this one connection; otherwise each new enable would add
    // another and a click would run the handler several times.
    QMetaObject::Connection click_;
    QPointer<mdlSimulatorConnector> connector_;
};

} // namespace pneumora
