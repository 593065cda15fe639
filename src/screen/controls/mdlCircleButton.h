#pragma once

#include "CircleButtonEventMode.h"
#include "CircleButtonEvents.h"
#include "Component.h"
#include "DefinitionDataWatch.h"
#include "EventManager.h"
#include "UIEventType.h"
#include "VentModeID.h"
#include "VentilatorParameterType.h"
#include "mdlButtonManager.h"
#include "mdlSimulatorConnector.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

namespace platform {
class Input;
}

namespace pneumora {

// The round control that shows one ventilator setting (value, unit, label, range and limits) and
// through which the trainee changes it. A tap activates it: the hot-button editor opens its slider for
// this button; a second tap, or the knob's confirm, applies the value; the knob's cancel puts back the
// value held at activation. At most one button is active at a time.
//
// In `VentilatorParameter` mode the values come from the connector and applying sends them there; in
// `Custom` mode the owner fills range and value when the button asks for its defaults, and applying
// only raises the apply events.
//
// The component sits on its main button (a ButtonWidget) and draws through the scene objects it is
// given: value, unit, label, minimum and maximum texts (items with `text` and `color`), the fill ring
// (`fillAmount`, `visible`), the needle and four markers (items with a TriView and a `scale3d`), and a
// background image whose `sprite` it sets to one of the editor's eight.
class mdlCircleButton : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(CircleButtonComponent)
    Q_PROPERTY(
        QString ventilatorParameterType READ parameterName WRITE setParameterName NOTIFY definitionChanged)
    Q_PROPERTY(int uiVariant MEMBER UIVariant NOTIFY definitionChanged)
    Q_PROPERTY(bool sendMessageCurrentValue MEMBER SendMessageCurrentValue)
    // Where the fill ring starts and how much of the circle it spans, as fractions; the QML sets them from
    // the style, which draws the track on the same numbers.
    Q_PROPERTY(float ringStart MEMBER ringStart)
    Q_PROPERTY(float ringSpan MEMBER ringSpan)
    Q_PROPERTY(
        QString circleButtonEventMode READ eventModeName WRITE setEventModeName NOTIFY definitionChanged)
    // Scene objects; each is optional.
    Q_PROPERTY(QQuickItem* value MEMBER Value)
    Q_PROPERTY(QQuickItem* valueRichText MEMBER ValueRichText)
    Q_PROPERTY(QQuickItem* unit MEMBER Unit)
    Q_PROPERTY(QQuickItem* label MEMBER Label)
    Q_PROPERTY(QQuickItem* labelIcon MEMBER LabelIcon)
    Q_PROPERTY(QQuickItem* min MEMBER Min)
    Q_PROPERTY(QQuickItem* max MEMBER Max)
    Q_PROPERTY(QQuickItem* minRichText MEMBER MinRichText)
    Q_PROPERTY(QQuickItem* maxRichText MEMBER MaxRichText)
    Q_PROPERTY(QQuickItem* backgroundImage MEMBER BackgroundImage)
    Q_PROPERTY(QQuickItem* borderFillImage MEMBER BorderFillImage)
    Q_PROPERTY(QQuickItem* triView MEMBER TriViewObject)
    Q_PROPERTY(QQuickItem* triViewImage MEMBER TriViewImage)
    Q_PROPERTY(QQuickItem* minLimit MEMBER MinLimit)
    Q_PROPERTY(QQuickItem* maxLimit MEMBER MaxLimit)
    Q_PROPERTY(QQuickItem* minReconfirm MEMBER MinReconfirm)
    Q_PROPERTY(QQuickItem* maxReconfirm MEMBER MaxReconfirm)
    Q_PROPERTY(QQuickItem* minLimitImage MEMBER MinLimitImage)
    Q_PROPERTY(QQuickItem* maxLimitImage MEMBER MaxLimitImage)
    Q_PROPERTY(QQuickItem* minReconfirmImage MEMBER MinReconfirmImage)
    Q_PROPERTY(QQuickItem* maxReconfirmImage MEMBER MaxReconfirmImage)
    Q_PROPERTY(mdlButtonManager* buttonManager READ buttonManager WRITE setButtonManager)
    // Binds OnVentilatorModeChange to the connector's mode-change event, and to the arrival of the
    // definition data, while the button is enabled: for buttons that stay on screen meanwhile.
    Q_PROPERTY(bool readOnModeChange MEMBER ReadOnModeChange)
    // Sprites of the main button.
    Q_PROPERTY(bool mainButtonSelectedSpriteSwap MEMBER MainButtonSelectedSpriteSwap)
    Q_PROPERTY(QVariant mainButtonSelectedSprite MEMBER MainButtonSelectedSprite)
    Q_PROPERTY(QVariant mainButtonActivatedSprite MEMBER MainButtonActivatedSprite)
    Q_PROPERTY(bool disablePressedSpriteWhenActive MEMBER DisablePressedSpriteWhenActive)
    Q_PROPERTY(QVariant mainButtonPressedSprite MEMBER MainButtonPressedSprite)
    // Look.
    Q_PROPERTY(QColor textColor MEMBER TextColor)
    Q_PROPERTY(QColor ghostedTextColor MEMBER GhostedTextColor)
    Q_PROPERTY(bool isLimitsVariant MEMBER IsLimitsVariant)
    Q_PROPERTY(bool isTabVariant MEMBER IsTabVariant)
    Q_PROPERTY(bool isStandbyVariant MEMBER IsStandbyVariant)
    Q_PROPERTY(QColor triViewColor MEMBER TriViewColor)
    Q_PROPERTY(QColor triViewActivatedColor MEMBER TriViewActivatedColor)
    Q_PROPERTY(QVector3D triViewActivatedScale MEMBER TriViewActivatedScale)
    Q_PROPERTY(bool triUpdateToCurrent MEMBER TriUpdateToCurrent)
    Q_PROPERTY(QColor markerActivatedColor MEMBER MarkerActivatedColor)
    Q_PROPERTY(QVector3D markerActivatedScale MEMBER MarkerActivatedScale)
    Q_PROPERTY(bool useMinLimit MEMBER UseMinLimit)
    Q_PROPERTY(bool useMaxLimit MEMBER UseMaxLimit)
    Q_PROPERTY(bool useMinReconfirmValue MEMBER UseMinReconfirmValue)
    Q_PROPERTY(bool useMaxReconfirmValue MEMBER UseMaxReconfirmValue)
    Q_PROPERTY(float minReconfirmValue MEMBER MinReconfirmValue)
    Q_PROPERTY(float maxReconfirmValue MEMBER MaxReconfirmValue)
    // State, for bindings.
    Q_PROPERTY(bool isActive READ isActive NOTIFY stateChanged)
    Q_PROPERTY(bool ghosted READ isGhosted NOTIFY stateChanged)
    Q_PROPERTY(float currentValue READ currentValue NOTIFY stateChanged)
    Q_PROPERTY(float minValue READ minValue NOTIFY stateChanged)
    Q_PROPERTY(float maxValue READ maxValue NOTIFY stateChanged)
    Q_PROPERTY(float fraction READ fraction NOTIFY stateChanged)

public:
    using Type = mdlVentilatorParameterType;

    explicit mdlCircleButton(QObject* parent = nullptr);
    ~mdlCircleButton() override;

    // Set in the scene.
    Type VentilatorParameterType = Type::Invalid;
    int UIVariant = 0;
    bool SendMessageCurrentValue = false;
    pneumora::CircleButtonEventMode CircleButtonEventMode =
        pneumora::CircleButtonEventMode::VentilatorParameter;
    // The scene objects belong to the button's own tree, so they live as long as it does.
    QQuickItem *Value = nullptr, *ValueRichText = nullptr, *Unit = nullptr, *Label = nullptr,
               *LabelIcon = nullptr;
    QQuickItem *Min = nullptr, *Max = nullptr, *MinRichText = nullptr, *MaxRichText = nullptr;
    QQuickItem *BackgroundImage = nullptr, *BorderFillImage = nullptr;
    QQuickItem *TriViewObject = nullptr, *TriViewImage = nullptr;
    QQuickItem *MinLimit = nullptr, *MaxLimit = nullptr, *MinReconfirm = nullptr, *MaxReconfirm = nullptr;
    QQuickItem *MinLimitImage = nullptr, *MaxLimitImage = nullptr, *MinReconfirmImage = nullptr,
               *MaxReconfirmImage = nullptr;
    QPointer<mdlButtonManager> ButtonManager;
    bool ReadOnModeChange = false;
    bool MainButtonSelectedSpriteSwap = false;
    QVariant MainButtonSelectedSprite, MainButtonActivatedSprite;
    bool DisablePressedSpriteWhenActive = false;
    QVariant MainButtonPressedSprite;
    QColor TextColor{0, 0, 0};
    QColor GhostedTextColor{193, 195, 194};
    bool IsLimitsVariant = false;
    bool IsTabVariant = false;
    bool IsStandbyVariant = false;
    QColor TriViewColor{0, 0, 0};
    QColor TriViewActivatedColor{0, 0, 0};
    QVector3D TriViewActivatedScale{1.0F, 1.0F, 1.0F};
    bool TriUpdateToCurrent = false;
    QColor MarkerActivatedColor{255, 153, 0};
    QVector3D MarkerActivatedScale{1.0F, 1.2F, 1.0F};
    bool UseMinLimit = false;
    bool UseMaxLimit = false;
    bool UseMinReconfirmValue = false;
    bool UseMaxReconfirmValue = false;
    float MinReconfirmValue = 0.0F;
    float ringStart = 0.17F;
    float ringSpan = 0.66F;
    float MaxReconfirmValue = 0.0F;

    // State.
    float MinValue = 0.0F;
    float MaxValue = 0.0F;
    float CurrentValue = 0.0F;
    int Decimals = 0;
    float Resolution = 1.0F;
    float MinLimitValue = 0.0F;
    float MaxLimitValue = 0.0F;
    float LastValue = 0.0F;
    bool HasTargetMode = false;
    VentModeID TargetVentModeID = VentModeID::VOID;
    bool IsActive = false;

    // Events.
    CircleButtonApplyValuesEvent OnValuesChanged;
    CircleButtonApplyValuesEvent OnApplyValues;
    CircleButtonApplyValuesButtonEvent OnApplyValuesEvent;
    CircleButtonSetDefaultValuesEvent OnSetDefaultValues;
    CircleButtonSetDefaultValuesParameterEvent OnSetDefaultValuesParameter;
    CircleButtonSetDefaultValuesEvent OnHotButtonViewWillAppear;

    // Bound to the main button's click: an active button applies, an inactive one activates.
    Q_INVOKABLE void OnMainButtonClick();
    Q_INVOKABLE void ActivateButton();
    Q_INVOKABLE void DeactivateButton();
    // Applies the value held at activation and deactivates.
    Q_INVOKABLE void RestoreValue();
    Q_INVOKABLE void ApplyValue(float value);
    void ApplyValueWithoutNotify(float value);
    // The editor's value moved.
    void UpdateValue(float value);
    float GetResolution(float value) const;
    void GetInitialValues();
    void RefreshValue();
    void OnVentilatorParameterChange(Type type);
    void OnVentilatorModeChange(VentModeID mode);
    Q_INVOKABLE void EnableButton();
    Q_INVOKABLE void DisableButton();
    Q_INVOKABLE void UpdateUI();
    static float Scale(float oldMin, float oldMax, float newMin, float newMax, float oldValue);

    // The owner of a `Custom` button fills these from its set-default handlers.
    Q_INVOKABLE void setRange(float minimum, float maximum, float current, int decimals, float resolution);
    void SetTargetMode(VentModeID mode) {
        HasTargetMode = true;
        TargetVentModeID = mode;
    }

    // Shared with the trigger-type choices: the triggers warning shows once until the Controls window
    // opens again.
    static bool TriggerTypeWarningShown();
    static void SetTriggerTypeWarningShown(bool shown);

    QString parameterName() const;
    void setParameterName(const QString& name);
    QString eventModeName() const;
    void setEventModeName(const QString& name);
    bool isActive() const { return IsActive; }
    bool isGhosted() const { return _ghosted; }
    float currentValue() const { return CurrentValue; }
    float minValue() const { return MinValue; }
    float maxValue() const { return MaxValue; }
    float fraction() const;
    mdlButtonManager* buttonManager() const { return ButtonManager; }
    void setButtonManager(mdlButtonManager* manager) { ButtonManager = manager; }

Q_SIGNALS:
    void definitionChanged();
    void stateChanged();
    // The scene's side of the events above, raised before the run-time listeners.
    void valuesChanged(float value);
    void valueApplied(float value);
    void setDefaultValuesRequested();

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;
    void onLateUpdate(double seconds) override;

private:
    void SetUp();
    void ReadResolutionAndDecimals(float value);
    void SendValue(float value);
    void RaiseValuesChanged(float value);
    void RaiseSetDefaultValues();
    void ShowActiveLook(float fraction);
    void ShowInactiveLook(float fraction);
    void PlaceMarker(QQuickItem* marker, QQuickItem* image, bool shown, float value);
    void SetMainButtonSprites();
    void ShowTriggersWarning();
    QVariant BackgroundSprite() const;
    float FractionOf(float value) const;
    mdlSimulatorConnector* Connector() const;

    bool _reconfirmMin = false;
    bool _reconfirmMax = false;
    bool _ghosted = false;
    bool _setUp = false;
    bool _subscribed = false;
    bool _modeSubscribed = false;
    DefinitionDataWatch _definitionData;
    QPointer<mdlSimulatorConnector> _connector;
    EventManager<UIEventType>* _UIEventManager = nullptr;
    platform::Input* _input = nullptr;
};

} // namespace pneumora
