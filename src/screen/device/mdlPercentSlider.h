#pragma once

#include "ConnectedComponent.h"
#include "ModelOutput.h"
#include "ModelOutputMessage.h"
#include "PercentSliderRange.h"
#include "VentModeID.h"
#include "VentilatorParameterType.h"

#include <QPointer>
#include <QQuickItem>
#include <QString>

namespace pneumora {

class mdlSimulatorConnector;

// A marker that moves along a vertical bar with a model output, against a target range whose bounds are
// two settings. It tells whether the value is in range (with 1 % hysteresis) and counts the simulated
// time spent in range, shown as "hh:mm", which starts again after 120 s out of range.
//
// Sits on the marker item; positions are in pixels up from the bar's bottom edge, and the marker's centre
// is placed there.
class mdlPercentSlider : public ConnectedComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(PercentSlider)
    Q_PROPERTY(QString minParameter READ minParameter WRITE setMinParameter)
    Q_PROPERTY(QString maxParameter READ maxParameter WRITE setMaxParameter)
    Q_PROPERTY(QString modelOutput READ modelOutput WRITE setModelOutput)
    Q_PROPERTY(bool reversed MEMBER bReversed)
    Q_PROPERTY(double minPosition MEMBER fLBMinPosition)
    Q_PROPERTY(double maxPosition MEMBER fLBMaxPosition)
    Q_PROPERTY(double minY MEMBER MinY)
    Q_PROPERTY(double maxY MEMBER MaxY)
    Q_PROPERTY(double testValue MEMBER TestValue)
    Q_PROPERTY(bool useTestValue MEMBER UseTestValue)
    Q_PROPERTY(bool withinRange READ withinRange NOTIFY sliderChanged)
    Q_PROPERTY(bool markerShown READ markerShown NOTIFY sliderChanged)
    Q_PROPERTY(QString minText READ minText NOTIFY sliderChanged)
    Q_PROPERTY(QString maxText READ maxText NOTIFY sliderChanged)
    Q_PROPERTY(QString timeText READ timeText NOTIFY sliderChanged)
    Q_PROPERTY(bool timeShown MEMBER m_timeShown NOTIFY sliderChanged)

public:
    explicit mdlPercentSlider(QObject* parent = nullptr);

    void UpdateParameters();
    void UpdateSlider(float value);
    void SetLightBluePercent(float value);
    void ActivateLightBlueTimer(bool active);
    void OnModelOutputChange(const mdlModelOutputMessage& message);
    void OnVentilatorModeChange(VentModeID mode);
    void OnVentilatorParameterChange(mdlVentilatorParameterType type);
    // One frame of simulated time at the connector's speed.
    void Step(double frameSeconds, int speed);

    QString minParameter() const;
    void setMinParameter(const QString& name);
    QString maxParameter() const;
    void setMaxParameter(const QString& name);
    QString modelOutput() const;
    void setModelOutput(const QString& name);
    bool withinRange() const { return b_withinRange; }
    bool markerShown() const { return m_markerShown; }
    QString minText() const { return m_minText; }
    QString maxText() const { return m_maxText; }
    QString timeText() const { return m_timeText; }
    float lowerBound() const { return m_range.lowerBound; }
    float upperBound() const { return m_range.upperBound; }

    mdlVentilatorParameterType MinVentilatorParameterType = mdlVentilatorParameterType::Invalid;
    mdlVentilatorParameterType MaxVentilatorParameterType = mdlVentilatorParameterType::Invalid;
    mdl_outNum_full_set ModelOutputType = mdl_outNum_full_set::MDL_O_FULLSET_NUM;
    bool bReversed = false;
    double fLBMinPosition = 0.0;
    double fLBMaxPosition = 100.0;
    double MinY = 0.0;
    double MaxY = 160.0;
    double TestValue = 0.0;
    bool UseTestValue = false;

Q_SIGNALS:
    void sliderChanged();

protected:
    void onConnected(mdlSimulatorConnector& connector) override;
    void onDisconnected(mdlSimulatorConnector& connector) override;
    void onUpdate(double seconds) override;

private:
    QString BoundText(mdlVentilatorParameterType type, float value) const;

    PercentSliderRange m_range;
    RangeTimer m_timer;
    bool b_withinRange = false;
    bool m_markerShown = true;
    bool m_timeShown = false;
    QString m_minText;
    QString m_maxText;
    QString m_timeText = QStringLiteral("00:00");
};

} // namespace pneumora
