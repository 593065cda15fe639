#pragma once

#include "Component.h"
#include "ModelOutput.h"
#include "SimulatorAlertLimits.h"
#include "SimulatorEventType.h"
#include "mdlCircleButton.h"
#include "mdlSimulatorConnector.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

struct mdlModelOutputMessage;

// Where the bar of an alarm-limit control greys out and where it marks the live value, in pixels of a bar
// `pixelHeight` high: the grey parts lie outside the limits, the line sits 0 at the top for a value at the
// range's maximum. Without a live value there is no line.
struct AlarmBarGeometry {
    double grayTop = 0.0;
    double grayBottom = 0.0;
    double blueTop = 0.0;
    bool lineShown = false;
    double lineOffset = 0.0; // from the top, 0 .. pixelHeight - lineHeight
};
AlarmBarGeometry AlarmBar(const mdlSimulatorAlertLimits& limits, double pixelHeight, double lineHeight,
                          const float* liveValue);

// One alarm-limit control: the upper and the lower limit of one monitored value, edited one at a time and
// sent together. The upper limit never comes closer to the lower than one resolution, nor the other way;
// a limit at the end of its range switches that alarm off and shows the inhibit look. While a limit is
// edited its value goes to the connector as the edited value (the curve's limit line follows it); on apply
// both limits are written, unless the owner sends them itself (`usePanelValues`): the limits then wait,
// held, until the owner sends or drops them.
class mdlAlertButton : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(AlertButton)
    // The screen's connector; without one, the connector of the loaded scenes.
    Q_PROPERTY(pneumora::mdlSimulatorConnector* connector READ connector WRITE setConnector)
    Q_PROPERTY(QString minParameter READ minParameter WRITE setMinParameter)
    Q_PROPERTY(QString maxParameter READ maxParameter WRITE setMaxParameter)
    Q_PROPERTY(QString modelOutput READ modelOutput WRITE setModelOutput)
    Q_PROPERTY(bool updateCurrentValue MEMBER UpdateCurrentValue)
    Q_PROPERTY(bool usePanelValues MEMBER UsePanelValues)
    Q_PROPERTY(bool useAlarmInhibit MEMBER UseAlarmInhibit)
    Q_PROPERTY(double pixelHeight MEMBER PixelHeight)
    Q_PROPERTY(double lineHeight MEMBER LineHeight)
    Q_PROPERTY(int currentValueDecimals MEMBER CurrentValueDecimals)
    // The two circle buttons that edit the limits; they are set to take their values from here.
    Q_PROPERTY(pneumora::mdlCircleButton* limitTopButton READ limitTopButton WRITE setLimitTopButton)
    Q_PROPERTY(pneumora::mdlCircleButton* limitBottomButton READ limitBottomButton WRITE setLimitBottomButton)
    // The look; `changed` follows every change.
    Q_PROPERTY(bool hasLower READ hasLower NOTIFY changed)
    Q_PROPERTY(double upperLimit READ upperLimit NOTIFY changed)
    Q_PROPERTY(double lowerLimit READ lowerLimit NOTIFY changed)
    Q_PROPERTY(QString upperText READ upperText NOTIFY changed)
    Q_PROPERTY(QString lowerText READ lowerText NOTIFY changed)
    Q_PROPERTY(bool upperOff READ upperOff NOTIFY changed)
    Q_PROPERTY(bool lowerOff READ lowerOff NOTIFY changed)
    Q_PROPERTY(bool ghosted READ ghosted NOTIFY changed)
    Q_PROPERTY(double grayTop READ grayTop NOTIFY changed)
    Q_PROPERTY(double grayBottom READ grayBottom NOTIFY changed)
    Q_PROPERTY(double blueTop READ blueTop NOTIFY changed)
    Q_PROPERTY(bool lineShown READ lineShown NOTIFY changed)
    Q_PROPERTY(double lineOffset READ lineOffset NOTIFY changed)
    Q_PROPERTY(QString lineText READ lineText NOTIFY changed)

public:
    mdlSimulatorConnector* connector() const { return connector_.data(); }
    void setConnector(mdlSimulatorConnector* connector) { connector_ = connector; }
    explicit mdlAlertButton(QObject* parent = nullptr);
    ~mdlAlertButton() override;

    mdlVentilatorParameterType MinVentilatorParameterType = mdlVentilatorParameterType::Invalid;
    mdlVentilatorParameterType MaxVentilatorParameterType = mdlVentilatorParameterType::Invalid;
    mdl_outNum_full_set ModelOutputType = mdl_outNum_full_set::MDL_O_FULLSET_NUM;
    bool UpdateCurrentValue = true;
    bool UsePanelValues = false;
    bool UseAlarmInhibit = true;
    double PixelHeight = 160.0;
    double LineHeight = 4.0;
    int CurrentValueDecimals = 0;

    // The ranges a limit button gets when it is activated.
    struct ButtonRange {
        float minimum = 0.0F;
        float maximum = 0.0F;
        float value = 0.0F;
    };
    ButtonRange OnSetDefaultValuesTopButton() const;
    ButtonRange OnSetDefaultValuesBottomButton() const;
    void OnTopButtonValueChanged(float value);
    void OnBottomButtonValueChanged(float value);
    void OnApplyTopButton(float value);
    void OnApplyBottomButton(float value);
    Q_INVOKABLE void ApplyAlertLimits();
    // Sends the limits only when one was applied while they waited for the owner.
    void ApplyHeldAlertLimits();
    // Forgets what waited: the next showing reads the limits in force.
    void DiscardHeldAlertLimits();
    bool HasHeldAlertLimits() const { return _held; }
    Q_INVOKABLE void ApplySetDefaultValuesTopButton(double value);
    Q_INVOKABLE void ToggleState(bool enabled);

    mdlCircleButton* limitTopButton() const { return LimitTopButton.data(); }
    mdlCircleButton* limitBottomButton() const { return LimitBottomButton.data(); }
    void setLimitTopButton(mdlCircleButton* button) { LimitTopButton = button; }
    void setLimitBottomButton(mdlCircleButton* button) { LimitBottomButton = button; }

    const mdlSimulatorAlertLimits& Limits() const { return _alertLimits; }
    QString minParameter() const;
    QString maxParameter() const;
    QString modelOutput() const;
    void setMinParameter(const QString& name);
    void setMaxParameter(const QString& name);
    void setModelOutput(const QString& name);

    bool hasLower() const { return MinVentilatorParameterType != mdlVentilatorParameterType::Invalid; }
    double upperLimit() const { return _alertLimits.MaxLimit; }
    double lowerLimit() const { return _alertLimits.MinLimit; }
    QString upperText() const;
    QString lowerText() const;
    bool upperOff() const;
    bool lowerOff() const;
    bool ghosted() const { return _ghosted; }
    double grayTop() const { return bar_.grayTop; }
    double grayBottom() const { return bar_.grayBottom; }
    double blueTop() const { return bar_.blueTop; }
    bool lineShown() const { return bar_.lineShown; }
    double lineOffset() const { return bar_.lineOffset; }
    QString lineText() const { return lineText_; }

Q_SIGNALS:
    void changed();

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    void OnModelOutput(const mdlModelOutputMessage& message);
    void OnTopDefaults() { GiveRange(LimitTopButton, OnSetDefaultValuesTopButton()); }
    void OnBottomDefaults() { GiveRange(LimitBottomButton, OnSetDefaultValuesBottomButton()); }
    void GiveRange(mdlCircleButton* button, const ButtonRange& range) const;
    void ListenToButtons(bool listen);
    void OnSimulatorEvent(mdlSimulatorEventType event);
    void ReadLimits();
    void UpdateBars();
    QString LimitText(float value) const;

    mdlSimulatorAlertLimits _alertLimits;
    bool _held = false; // a limit applied that waits for the owner
    bool _ghosted = false;
    QPointer<mdlCircleButton> LimitTopButton;
    QPointer<mdlCircleButton> LimitBottomButton;
    AlarmBarGeometry bar_;
    QString lineText_;
    QPointer<mdlSimulatorConnector> connector_;
};

} // namespace pneumora
