#pragma once

#include "Component.h"
#include "EventManager.h"
#include "HardwareInputEventType.h"
#include "NavigationView.h"
#include "SimulatorEventType.h"
#include "SliderWidget.h"
#include "mdlSimulatorConnector.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

class mdlCircleButton;

// The one value editor of the ventilator screen. An activated circle button opens its slider view,
// which shows the button's minimum, current value and maximum; the slider, the knob and the mouse wheel
// move the value in steps of the setting's resolution, snapped half to even, kept within the range and
// stopped at the setting's soft thresholds. Each change reaches the circle button only; applying the
// button sends it on. A knob cancel, a simulation start or standby undo the edit. The editor also holds
// the background sprites of the four circle-button variants.
class mdlButtonManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(HotButtonEditor)
    Q_PROPERTY(platform::SliderWidget* hotButtonSlider MEMBER HotButtonSlider)
    Q_PROPERTY(QQuickItem* hotButtonMinText MEMBER HotButtonMinText)
    Q_PROPERTY(QQuickItem* hotButtonMaxText MEMBER HotButtonMaxText)
    Q_PROPERTY(QQuickItem* hotButtonCurrentText MEMBER HotButtonCurrentText)
    Q_PROPERTY(platform::NavigationView* hotButtonView MEMBER HotButtonView)
    Q_PROPERTY(QVariant circleButtonNormal MEMBER CircleButtonNormal)
    Q_PROPERTY(QVariant circleButtonActivated MEMBER CircleButtonActivated)
    Q_PROPERTY(QVariant circleButtonLimitsNormal MEMBER CircleButtonLimitsNormal)
    Q_PROPERTY(QVariant circleButtonLimitsActivated MEMBER CircleButtonLimitsActivated)
    Q_PROPERTY(QVariant circleButtonTabNormal MEMBER CircleButtonTabNormal)
    Q_PROPERTY(QVariant circleButtonTabActivated MEMBER CircleButtonTabActivated)
    Q_PROPERTY(QVariant circleButtonStandbyNormal MEMBER CircleButtonStandbyNormal)
    Q_PROPERTY(QVariant circleButtonStandbyActivated MEMBER CircleButtonStandbyActivated)
    Q_PROPERTY(bool editing READ isEditing NOTIFY currentChanged)
    Q_PROPERTY(QString editedParameter READ editedParameter NOTIFY currentChanged)

public:
    explicit mdlButtonManager(QObject* parent = nullptr);
    ~mdlButtonManager() override;

    static constexpr float Cooldown = 0.03F;

    // The slider view's objects sit with the editor, so they live as long as it does.
    platform::SliderWidget* HotButtonSlider = nullptr;
    QQuickItem *HotButtonMinText = nullptr, *HotButtonMaxText = nullptr, *HotButtonCurrentText = nullptr;
    platform::NavigationView* HotButtonView = nullptr;
    QVariant CircleButtonNormal, CircleButtonActivated, CircleButtonLimitsNormal, CircleButtonLimitsActivated;
    QVariant CircleButtonTabNormal, CircleButtonTabActivated, CircleButtonStandbyNormal,
        CircleButtonStandbyActivated;

    QPointer<mdlCircleButton> CurrentCircleButton;
    float HotButtonValue = 0.0F;

    // The editor of the loaded scenes, or none.
    static mdlButtonManager* Find();

    void ShowHotButtonView(mdlCircleButton* circleButton);
    void HideHotButtonView();
    Q_INVOKABLE void CancelHotButtonSettings();
    void OnHotButtonValueChange(double value);
    float SnapToResolution(float value) const;
    Q_INVOKABLE void IncreaseValue();
    Q_INVOKABLE void DecreaseValue();
    void UpdateSliderWholeNumbers();
    void UpdateSliderWholeNumbers(float resolution);

    void OnKnobMinus();
    void OnKnobPlus();
    void OnKnobConfirm();
    void OnKnobCancel();
    void OnSimulatorEvent(mdlSimulatorEventType type);

    bool isEditing() const { return CurrentCircleButton != nullptr; }
    QString editedParameter() const;

Q_SIGNALS:
    void currentChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate(double seconds) override;

private:
    void Step(bool up);
    void SetText(QQuickItem* text, float value) const;
    mdlSimulatorConnector* Connector() const;

    float _timeSinceLastValueChange = Cooldown;
    bool _disableCallback = false;
    bool _reconfirmMin = false;
    bool _reconfirmMax = false;
    bool _subscribed = false;
    EventManager<HardwareInputEventType>* _hardwareInputEventManager = nullptr;
    QPointer<mdlSimulatorConnector> _connector;
};

} // namespace pneumora
