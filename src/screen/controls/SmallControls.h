/*
 * Declares the small QML components that sit beside the screen's buttons and toggles: groups with
 * one selection, colours and sprites that follow a state, a turning outline, and buttons tied to a
 * ventilator setting. They derive from platform::Component and do their work in its created,
 * started, enabled, disabled and update hooks. QML fills their properties, mostly straight into
 * public fields, while enum settings go through string getters and setters. The controls tied to
 * the simulator hold a guarded pointer to its connector. Widgets and items are referred to, not
 * owned.
 */
#pragma once

#include "Component.h"
#include "SimulatorEventType.h"
#include "VentilatorParameterType.h"
#include "mdlSimulatorConnector.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QStringList>
#include <QVariant>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>
#include <map>
#include <optional>
#include <vector>

namespace platform {
// Forward declarations are enough here because the header deals in pointers; code that casts to or
// calls the widgets has to include their headers.
class ButtonWidget;
class ToggleWidget;
} // namespace platform

namespace pneumora {

// Radio-style buttons: the selected one cannot be pressed, the others can.
class mdlButtonGroup : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonGroup)
    Q_PROPERTY(QQmlListProperty<QObject> buttons READ buttonsProperty)
    Q_PROPERTY(QObject* selectedButton READ selectedButton NOTIFY selectionChanged)
    Q_PROPERTY(bool selectFirstButtonOnEnable MEMBER SelectFirstButtonOnEnable)

public:
    using platform::Component::Component;

    // Plain, unguarded pointers, in the type the QML list property needs; ButtonList() gives the
    // same group as typed widgets.
    QList<QObject*> Buttons;
    // A guarded pointer, so it reads as null once the widget is destroyed. Writing this field
    // directly emits nothing; selectionChanged() has to be emitted for QML to see a new selection.
    QPointer<platform::ButtonWidget> SelectedButton;
    bool SelectFirstButtonOnEnable = true;

    // Invokable so that QML handlers can call it by name, and virtual so that a derived group can
    // change what a click does. The argument is a plain QObject, so the widget type has to be
    // established inside.
    Q_INVOKABLE virtual void OnButtonClick(QObject* button);
    // Gives QML direct access to Buttons: an entry declared in QML is appended to the list without
    // a call into this class, so no code here is told about it.
    QQmlListProperty<QObject> buttonsProperty() { return {this, &Buttons}; }
    // Defined outside the header because turning a ButtonWidget pointer into a QObject pointer
    // needs the complete class, which is just forward declared here.
    QObject* selectedButton() const;

Q_SIGNALS:
    // The notify signal of selectedButton; without it, QML bindings on that property would keep
    // the old value.
    void selectionChanged();

protected:
    void onStarted() override;
    void onEnabled() override;
    void onUpdate(double seconds) override;
    // Every button interactable but the selection; the selection is then the one applied.
    void ApplySelection();
    // Returns a new vector of raw pointers, meant for use within a call; keeping it would lose the
    // guard that QPointer gives against destroyed widgets.
    std::vector<platform::ButtonWidget*> ButtonList() const;

    // The selection as last applied, kept apart from the public SelectedButton, which other code
    // can write at a time of its own choosing.
    QPointer<platform::ButtonWidget> m_SelectedButton;
};

// A button group of the monitoring choices, one of which depends on the SpO2 sensor being on.
class mdlSensorButtonGroup : public mdlButtonGroup {
    Q_OBJECT
    QML_NAMED_ELEMENT(SensorButtonGroup)
    Q_PROPERTY(QObject* spO2Button MEMBER SpO2Button)
    Q_PROPERTY(QQuickItem* spO2ButtonText MEMBER SpO2ButtonText)
    Q_PROPERTY(QObject* spO2SensorToggle MEMBER SpO2SensorToggle)
    Q_PROPERTY(QVariant disabledSprite MEMBER DisabledSprite)
    Q_PROPERTY(QVariant altDisabledSprite MEMBER AltDisabledSprite)
    Q_PROPERTY(QColor altDisabledTextColor MEMBER AltDisabledTextColor)

public:
    using mdlButtonGroup::mdlButtonGroup;

    QPointer<QObject> SpO2Button;
    // Unlike the guarded pointers around it, this one does not turn null when its item is
    // destroyed, so the item has to outlive its use here.
    QQuickItem* SpO2ButtonText = nullptr;
    QPointer<QObject> SpO2SensorToggle;
    // QVariant lets QML supply a sprite in whatever form it has; a sprite left unset stays an
    // invalid variant.
    QVariant DisabledSprite, AltDisabledSprite;
    QColor AltDisabledTextColor{0, 0, 0};

protected:
    // The base group implements these two hooks as well, so its own enable and update work runs
    // only if these overrides call it.
    void onEnabled() override;
    void onUpdate(double seconds) override;

private:
    bool SensorOn() const;
};

// Makes a button interactable or not as simulator events come.
class mdlButtonStatus : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonStatus)
    Q_PROPERTY(QStringList enableEventList READ enableEvents WRITE setEnableEvents)
    Q_PROPERTY(QStringList disableEventList READ disableEvents WRITE setDisableEvents)
    Q_PROPERTY(QObject* targetButton MEMBER TargetButton)
    Q_PROPERTY(QQuickItem* targetText MEMBER TargetText)
    Q_PROPERTY(bool setInteraction MEMBER SetInteraction)
    Q_PROPERTY(bool setTextColor MEMBER SetTextColor)
    Q_PROPERTY(QColor enabledTextColor MEMBER EnabledTextColor)
    Q_PROPERTY(QColor disabledTextColor MEMBER DisabledTextColor)

public:
    using platform::Component::Component;

    // Kept as enum values so that an incoming event can be compared directly; QML reads and writes
    // the same lists as names through the accessors below.
    std::vector<mdlSimulatorEventType> EnableEventList, DisableEventList;
    QPointer<QObject> TargetButton;
    QQuickItem* TargetText = nullptr;
    // Both switches start as true, so QML needs to mention them just to turn the button or the
    // text colour part off.
    bool SetInteraction = true;
    bool SetTextColor = true;
    QColor EnabledTextColor{255, 255, 255};
    QColor DisabledTextColor{128, 128, 128};

    void OnSimulatorEvent(mdlSimulatorEventType event);

    QStringList enableEvents() const;
    // Replaces names with enum values on the way in, which is why the property has a setter
    // instead of being bound to the field with MEMBER.
    void setEnableEvents(const QStringList& names);
    QStringList disableEvents() const;
    void setDisableEvents(const QStringList& names);

protected:
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    void Apply(bool enabled);
    // Not owned. It becomes null if the connector is destroyed first, so it has to be tested
    // before anything is undone on it in onDisabled() or later.
    QPointer<mdlSimulatorConnector> _connector;
};

// Text colours that follow a button's interactable state and the pointer over it.
class mdlButtonTextColorChanger : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonTextColorChanger)
    Q_PROPERTY(QObject* button MEMBER Button)
    Q_PROPERTY(bool useHighlightState MEMBER UseHighlightState)
    Q_PROPERTY(QQmlListProperty<QObject> texts READ textsProperty)
    Q_PROPERTY(QQmlListProperty<QObject> richTexts READ richTextsProperty)
    Q_PROPERTY(QColor interactableColor MEMBER InteractableColor)
    Q_PROPERTY(QColor nonInteractableColor MEMBER NonInteractableColor)
    Q_PROPERTY(QColor highlightedColor MEMBER HighlightedColor)
    Q_PROPERTY(QColor nonHighlightedColor MEMBER NonHighlightedColor)

public:
    using platform::Component::Component;

    QPointer<QObject> Button;
    bool UseHighlightState = false;
    // Two lists, because QML declares plain and rich text items separately; neither owns its
    // entries or notices their destruction.
    QList<QObject*> Texts, RichTexts;
    // There are two colour pairs, one for the interactable state and one for the pointer, and both
    // default to white for the active side and black for the other.
    QColor InteractableColor{255, 255, 255};
    QColor NonInteractableColor{0, 0, 0};
    QColor HighlightedColor{255, 255, 255};
    QColor NonHighlightedColor{0, 0, 0};

    QQmlListProperty<QObject> textsProperty() { return {this, &Texts}; }
    QQmlListProperty<QObject> richTextsProperty() { return {this, &RichTexts}; }
    // A normal C++ method, neither invokable nor a slot, so QML cannot call it; pointer events
    // come in from C++, for which this class has eventFilter().
    void OnPointerEnter();
    void OnPointerExit();

protected:
    void onCreated() override;
    void onStarted() override;
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate(double seconds) override;
    // Qt calls this for objects on which the component was installed as a filter. Returning true
    // would swallow the event, and the watched button would then miss its own hover handling.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Interactable() const;
    void SetColor(const QColor& color);
    // The remembered state starts as true, before a button has been looked at, so the first
    // colouring must not rely on it as a reading of the button.
    bool m_Interactable = true;
};

// The turning outline of a circle button that the closed loop sets or that is blocked.
class mdlCircleButtonOutlineControler : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(CircleButtonOutline)
    Q_PROPERTY(QString circleButtonOutlineMode READ outlineModeName WRITE setOutlineModeName)
    Q_PROPERTY(QString circleButtonRotationMode READ rotationModeName WRITE setRotationModeName)
    Q_PROPERTY(QQuickItem* outlineAutomated MEMBER OutlineAutomated)
    Q_PROPERTY(QQuickItem* outlineBlocked MEMBER OutlineBlocked)
    Q_PROPERTY(float slowRotationSpeed MEMBER SlowRotationSpeed)
    Q_PROPERTY(float fastRotationSpeed MEMBER FastRotationSpeed)

public:
    using platform::Component::Component;

    // Neither enum is registered with Qt's meta-object system, so QML chooses modes through the
    // string properties. The explicit values keep their numbers if the entries are reordered.
    enum class OutlineMode { Automated = 0, Blocked = 1 };
    enum class RotationMode {
        None = 0,
        FastForward = 1,
        SlowForward = 2,
        FastBackwards = 3,
        SlowBackwards = 4
    };
    OutlineMode CircleButtonOutlineMode = OutlineMode::Automated;
    RotationMode CircleButtonRotationMode = RotationMode::SlowForward;
    QQuickItem* OutlineAutomated = nullptr;
    QQuickItem* OutlineBlocked = nullptr;
    // By default the fast speed is twice the slow one; both can be replaced from QML.
    float SlowRotationSpeed = 10.0F;
    float FastRotationSpeed = 20.0F;

    Q_INVOKABLE void UpdateCircleButtonMode();
    // The automated outline's angles (x, y, z in degrees) after a frame.
    QVector3D NextAngles(const QVector3D& angles, float seconds) const;

    QString outlineModeName() const;
    void setOutlineModeName(const QString& name);
    QString rotationModeName() const;
    void setRotationModeName(const QString& name);

protected:
    void onEnabled() override;
    void onUpdate(double seconds) override;

private:
    // Starts at zero on the three axes. It is kept here because an item's own rotation property
    // holds a single angle and could not give x and y back.
    QVector3D _angles;
};

// The flow-pattern icon of the flow-pattern button: one sprite per pattern 0 to 3.
class mdlFlowPatternIcon : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(FlowPatternIcon)
    Q_PROPERTY(QQuickItem* myImage MEMBER myImage)
    Q_PROPERTY(QVariantList mySprites MEMBER mySprites)

public:
    using platform::Component::Component;
    QQuickItem* myImage = nullptr;
    // The pattern number is the position in this list, so the order of the sprites in QML matters.
    QVariantList mySprites;

    // The pattern comes in as a float, while a list position is an integer, so it has to be
    // converted before it can pick a sprite.
    Q_INVOKABLE void OnValueChanged(float value);
};

// The checkmark sprites of a toggle for its selection states.
class mdlToggleCheckmark : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ToggleCheckmark)
    Q_PROPERTY(QVariant normalCheckmarkSprite MEMBER NormalCheckmarkSprite)
    Q_PROPERTY(QVariant highlightedCheckmarkSprite MEMBER HighlightedCheckmarkSprite)
    Q_PROPERTY(QVariant pressedCheckmarkSprite MEMBER PressedCheckmarkSprite)
    Q_PROPERTY(QVariant selectedCheckmarkSprite MEMBER SelectedCheckmarkSprite)
    Q_PROPERTY(QVariant disabledCheckmarkSprite MEMBER DisabledCheckmarkSprite)

public:
    using platform::Component::Component;
    // One sprite for each value of mdlToggle::SelectionState, in the same order. The class only
    // carries data, with no hooks or methods of its own.
    QVariant NormalCheckmarkSprite, HighlightedCheckmarkSprite, PressedCheckmarkSprite,
        SelectedCheckmarkSprite, DisabledCheckmarkSprite;
};

// A toggle whose checkmark image takes the sprite of its selection state.
class mdlToggle : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(CheckmarkToggle)
    Q_PROPERTY(QQuickItem* targetGraphic MEMBER targetGraphic)

public:
    using platform::Component::Component;

    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };
    QQuickItem* targetGraphic = nullptr;
    // Has no QML property, so C++ code fills it. Look states up with find(): operator[] would
    // insert an empty sprite for a missing state.
    std::map<SelectionState, QVariant> checkmarkSprites;

    void DoStateTransition(SelectionState state, bool instant);

protected:
    void onEnabled() override;
    void onUpdate(double seconds) override;

private:
    SelectionState CurrentState() const;
    // Empty until a state has been shown. An empty optional differs from every state, so even a
    // toggle that starts as Normal counts as changed the first time.
    std::optional<SelectionState> _shown;
};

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

    // Stays Invalid until QML names a setting through setParameterName().
    mdlVentilatorParameterType VentilatorParameterType = mdlVentilatorParameterType::Invalid;
    // Stores the two-way choice that QML sees as the mode names "Normal" and "CustomEvent".
    bool CustomEventMode = false;
    float TargetValue = 0.0F;
    QPointer<QObject> TargetButton;
    bool DisableWhenValueSet = false;
    QQuickItem* IconImage = nullptr;
    // Chooses which pair below applies to the icon: the colours when true, the sprites when false.
    bool SwapColor = false;
    QVariant EnabledSprite, DisabledSprite;
    QColor EnabledColor{255, 255, 255};
    QColor DisabledColor{128, 128, 128};
    QQuickItem* ButtonText = nullptr;
    QColor EnabledTextColor{255, 255, 255};
    // Darker than the icon's disabled grey: 50 against 128 in each channel.
    QColor DisabledTextColor{50, 50, 50};

    Q_INVOKABLE void OnButtonClick();
    void SetButtonState();
    void OnVentilatorParameterChange(mdlVentilatorParameterType type);

    QString parameterName() const;
    void setParameterName(const QString& name);
    QString modeName() const {
        return CustomEventMode ? QStringLiteral("CustomEvent") : QStringLiteral("Normal");
    }
    // Just the exact text "CustomEvent" turns the mode on. Another spelling or case, such as
    // "customevent", silently gives Normal, and the getter then reports "Normal".
    void setModeName(const QString& name) { CustomEventMode = name == QLatin1String("CustomEvent"); }
    QString iconModeName() const {
        return SwapColor ? QStringLiteral("SwapColor") : QStringLiteral("SwapSprite");
    }
    // Works like setModeName(): text other than exactly "SwapColor" falls back to swapping sprites
    // without a message.
    void setIconModeName(const QString& name) { SwapColor = name == QLatin1String("SwapColor"); }

protected:
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    void ShowIcon(bool enabledLook);
    // The handle of the click connection. A connection made to a lambda cannot be named by a
    // method pointer later, so the handle is what allows it to be removed.
    QMetaObject::Connection _click;
    QPointer<mdlSimulatorConnector> _connector;
};

// A button that only writes a line to the log when clicked.
class SimulatorColorButton : public platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* button MEMBER Button)
    Q_PROPERTY(QColor buttonColor MEMBER ButtonColor)

public:
    using platform::Component::Component;
    QPointer<QObject> Button;
    // Invalid until set, since a default QColor holds no colour; isValid() tells the two cases
    // apart.
    QColor ButtonColor;

    Q_INVOKABLE void OnButtonClick();

protected:
    void onStarted() override;
};

// The marker where the ventilator's 3D model is placed is the shell's `mdlVentilatorPosition`
// (PositionMarkers.h): one class, in one library.

} // namespace pneumora
