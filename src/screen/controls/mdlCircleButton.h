#pragma once

#include "CircleButtonEventMode.h"
#include "CircleButtonEvents.h"
#include "Component.h"
#include "DefinitionDataWatch.h"
#include "EventManager.h"
#include "TriView.h"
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
// The component sits on its main button (a ButtonWidget) and holds what the button shows as notifying
// properties: the value and range texts, the face's sprite (one of the editor's eight), the fill ring,
// the needle and the four markers, and whether it is active or ghosted. The QML binds to them; the
// component writes into no item. The scene-object fields (`value`, `unit`, `label`, ...) only say which
// items those are, for the owners that attach their own components to them.
class mdlCircleButton : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(CircleButtonComponent)
    Q_PROPERTY(
        QString ventilatorParameterType READ parameterName WRITE setParameterName NOTIFY definitionChanged)
    Q_PROPERTY(int uiVariant MEMBER UIVariant NOTIFY definitionChanged)
    Q_PROPERTY(bool sendMessageCurrentValue MEMBER SendMessageCurrentValue)
    // Where the fill ring starts and how much of the circle it spans, as fractions; the QML sets them from
    // the style, which draws the track on the same numbers.
    Q_PROPERTY(float ringStart MEMBER ringStart NOTIFY lookChanged)
    Q_PROPERTY(float ringSpan MEMBER ringSpan NOTIFY lookChanged)
    Q_PROPERTY(
        QString circleButtonEventMode READ eventModeName WRITE setEventModeName NOTIFY definitionChanged)
    // Scene objects; each is optional, and none is drawn through.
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
    Q_PROPERTY(QColor textColor MEMBER TextColor NOTIFY lookChanged)
    Q_PROPERTY(QColor ghostedTextColor MEMBER GhostedTextColor NOTIFY lookChanged)
    Q_PROPERTY(bool isLimitsVariant MEMBER IsLimitsVariant)
    Q_PROPERTY(bool isTabVariant MEMBER IsTabVariant)
    Q_PROPERTY(bool isStandbyVariant MEMBER IsStandbyVariant)
    Q_PROPERTY(QColor triViewColor MEMBER TriViewColor NOTIFY lookChanged)
    Q_PROPERTY(QColor triViewActivatedColor MEMBER TriViewActivatedColor NOTIFY lookChanged)
    Q_PROPERTY(QVector3D triViewActivatedScale MEMBER TriViewActivatedScale NOTIFY lookChanged)
    Q_PROPERTY(bool triUpdateToCurrent MEMBER TriUpdateToCurrent)
    Q_PROPERTY(QColor markerActivatedColor MEMBER MarkerActivatedColor NOTIFY lookChanged)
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
    // What is drawn, as UpdateUI last worked it out. Angles are the items' rotations in degrees.
    Q_PROPERTY(QString valueText READ valueText NOTIFY lookChanged)
    Q_PROPERTY(QString minText READ minText NOTIFY lookChanged)
    Q_PROPERTY(QString maxText READ maxText NOTIFY lookChanged)
    Q_PROPERTY(bool rangeShown READ rangeShown NOTIFY lookChanged)
    Q_PROPERTY(QColor valueColor READ valueColor NOTIFY lookChanged)
    Q_PROPERTY(QVariant faceSprite READ faceSprite NOTIFY lookChanged)
    Q_PROPERTY(QVariant pressedSprite READ pressedSprite NOTIFY stateChanged)
    Q_PROPERTY(QVariant selectedSprite READ selectedSprite NOTIFY stateChanged)
    Q_PROPERTY(bool ringShown READ ringShown NOTIFY lookChanged)
    Q_PROPERTY(float fillAmount READ fillAmount NOTIFY lookChanged)
    Q_PROPERTY(float needleAngle READ needleAngle NOTIFY lookChanged)
    Q_PROPERTY(QVector3D needleScale READ needleScale NOTIFY lookChanged)
    Q_PROPERTY(QColor needleColor READ needleColor NOTIFY lookChanged)
    Q_PROPERTY(float minLimitAngle READ minLimitAngle NOTIFY lookChanged)
    Q_PROPERTY(QVector3D minLimitScale READ minLimitScale NOTIFY lookChanged)
    Q_PROPERTY(float maxLimitAngle READ maxLimitAngle NOTIFY lookChanged)
    Q_PROPERTY(QVector3D maxLimitScale READ maxLimitScale NOTIFY lookChanged)
    Q_PROPERTY(float minReconfirmAngle READ minReconfirmAngle NOTIFY lookChanged)
    Q_PROPERTY(QVector3D minReconfirmScale READ minReconfirmScale NOTIFY lookChanged)
    Q_PROPERTY(float maxReconfirmAngle READ maxReconfirmAngle NOTIFY lookChanged)
    Q_PROPERTY(QVector3D maxReconfirmScale READ maxReconfirmScale NOTIFY lookChanged)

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
    QString valueText() const { return look_.value; }
    QString minText() const { return look_.minimum; }
    QString maxText() const { return look_.maximum; }
    bool rangeShown() const { return look_.rangeShown; }
    QColor valueColor() const { return _ghosted ? GhostedTextColor : TextColor; }
    QVariant faceSprite() const { return look_.faceSprite; }
    QVariant pressedSprite() const;
    QVariant selectedSprite() const;
    bool ringShown() const { return look_.ringShown; }
    float fillAmount() const { return look_.fillAmount; }
    float needleAngle() const { return look_.needle.angle; }
    QVector3D needleScale() const {
        return look_.needleActivated ? TriViewActivatedScale : QVector3D(1, 1, 1);
    }
    QColor needleColor() const { return look_.needleActivated ? TriViewActivatedColor : TriViewColor; }
    float minLimitAngle() const { return look_.minLimit.angle; }
    QVector3D minLimitScale() const { return MarkerScale(look_.minLimit); }
    float maxLimitAngle() const { return look_.maxLimit.angle; }
    QVector3D maxLimitScale() const { return MarkerScale(look_.maxLimit); }
    float minReconfirmAngle() const { return look_.minReconfirm.angle; }
    QVector3D minReconfirmScale() const { return MarkerScale(look_.minReconfirm); }
    float maxReconfirmAngle() const { return look_.maxReconfirm.angle; }
    QVector3D maxReconfirmScale() const { return MarkerScale(look_.maxReconfirm); }
    mdlButtonManager* buttonManager() const { return ButtonManager; }
    void setButtonManager(mdlButtonManager* manager) { ButtonManager = manager; }

Q_SIGNALS:
    void definitionChanged();
    void stateChanged();
    void lookChanged();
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
    // A needle or marker: its rotation, and for a marker whether it shows.
    struct Hand {
        float angle = 0.0F;
        bool shown = false;
    };
    struct Look {
        QString value, minimum, maximum;
        bool rangeShown = false;
        QVariant faceSprite;
        bool ringShown = false;
        float fillAmount = 0.0F;
        Hand needle;
        // Scaled and coloured as the edited needle; only buttons whose needle follows the edit.
        bool needleActivated = false;
        Hand minLimit, maxLimit, minReconfirm, maxReconfirm;
    };

    void SetUp();
    void ReadResolutionAndDecimals(float value);
    void SendValue(float value);
    void RaiseValuesChanged(float value);
    void RaiseSetDefaultValues();
    void ShowActiveLook(float fraction);
    void ShowInactiveLook(float fraction);
    Hand MarkerAt(bool shown, float value) const;
    float AngleAt(float fraction) const;
    QVector3D MarkerScale(const Hand& marker) const {
        return marker.shown ? MarkerActivatedScale : QVector3D();
    }
    void ShowTriggersWarning();
    QVariant BackgroundSprite() const;
    float FractionOf(float value) const;
    mdlSimulatorConnector* Connector() const;

    Look look_;
    // The dial's turning rule, shared by the needle and the markers.
    TriView dial_;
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
