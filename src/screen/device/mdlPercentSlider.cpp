/*
 * Places a marker on a vertical bar from a model output and a range taken from two settings.
 * Output messages go through UpdateSlider to SetLightBluePercent, which moves the marker and
 * updates the in-range flag; mode and setting changes reload the bounds through UpdateParameters.
 * The frame update calls Step, which advances the in-range timer from that flag. In test mode a
 * fixed value replaces the model output.
 */
#include "mdlPercentSlider.h"

#include "EnumNames.h"
#include "LungPictureRules.h"
#include "NumberText.h"
#include "mdlSimulatorConnector.h"

#include <algorithm>
#include <cmath>

namespace pneumora {

namespace {

// The output value that marks an absent measurement.
constexpr float AbsentOutput = -1e10F;

// The length is passed along, so the name does not have to end in a null character.
template <typename Enum> QString nameOf(Enum value) {
    return QString::fromUtf8(enumName(value).data(), static_cast<qsizetype>(enumName(value).size()));
}

// An unknown name gives the fallback instead of an error: Invalid for the two bounds,
// MDL_O_FULLSET_NUM for the output.
template <typename Enum> Enum fromName(const QString& name, Enum fallback) {
    return enumFromName<Enum>(name.toStdString()).value_or(fallback);
}

} // namespace

mdlPercentSlider::mdlPercentSlider(QObject* parent)
    : ConnectedComponent(parent) {}

QString mdlPercentSlider::minParameter() const {
    return nameOf(MinVentilatorParameterType);
}
void mdlPercentSlider::setMinParameter(const QString& name) {
    MinVentilatorParameterType = fromName(name, mdlVentilatorParameterType::Invalid);
}
QString mdlPercentSlider::maxParameter() const {
    return nameOf(MaxVentilatorParameterType);
}
void mdlPercentSlider::setMaxParameter(const QString& name) {
    MaxVentilatorParameterType = fromName(name, mdlVentilatorParameterType::Invalid);
}
QString mdlPercentSlider::modelOutput() const {
    return nameOf(ModelOutputType);
}
void mdlPercentSlider::setModelOutput(const QString& name) {
    ModelOutputType = fromName(name, mdl_outNum_full_set::MDL_O_FULLSET_NUM);
}

void mdlPercentSlider::onConnected(mdlSimulatorConnector& connector) {
    // The listener is added and later removed under the current ModelOutputType, so the output has
    // to be set before connecting and stay the same until disconnecting.
    connector.AddModelOutputListener(this, &mdlPercentSlider::OnModelOutputChange, ModelOutputType);
    connector.OnVentilatorModeChangeEvent->subscribe(this, &mdlPercentSlider::OnVentilatorModeChange);
    connector.OnVentilatorParameterChangeEvent->subscribe(this,
                                                          &mdlPercentSlider::OnVentilatorParameterChange);
    // The bounds must be loaded before the first value, which is placed relative to them.
    UpdateParameters();
    if (!UseTestValue) {
        UpdateSlider(connector.GetModelOutput(ModelOutputType));
    }
}

void mdlPercentSlider::onDisconnected(mdlSimulatorConnector& connector) {
    connector.RemoveModelOutputListener(this, &mdlPercentSlider::OnModelOutputChange, ModelOutputType);
    connector.OnVentilatorModeChangeEvent->unsubscribe(this, &mdlPercentSlider::OnVentilatorModeChange);
    connector.OnVentilatorParameterChangeEvent->unsubscribe(this,
                                                            &mdlPercentSlider::OnVentilatorParameterChange);
}

void mdlPercentSlider::OnModelOutputChange(const mdlModelOutputMessage& message) {
    // In test mode messages are dropped, so that they do not fight with the value Step sets each
    // frame.
    if (message.ModelOutputType == ModelOutputType && !UseTestValue) {
        UpdateSlider(message.FloatValue);
    }
}

void mdlPercentSlider::OnVentilatorModeChange(VentModeID /*mode*/) {
    UpdateParameters();
}

void mdlPercentSlider::OnVentilatorParameterChange(mdlVentilatorParameterType type) {
    if (type == MinVentilatorParameterType || type == MaxVentilatorParameterType) {
        UpdateParameters();
    }
}

// Needs a connector; UpdateParameters, its caller, has checked for one.
QString mdlPercentSlider::BoundText(mdlVentilatorParameterType type, float value) const {
    const auto decimals =
        static_cast<int>(roundHalfToEven(connector()->GetVentilatorParameterDecimalValue(type)));
    return fixedPointText(value, decimals, NumberCulture::Current);
}

void mdlPercentSlider::UpdateParameters() {
    if (connector() == nullptr) {
        return;
    }
    // A bound without a setting keeps its previous number and text, so a slider may have just one
    // bound from the settings.
    if (MinVentilatorParameterType != mdlVentilatorParameterType::Invalid) {
        m_range.lowerBound = connector()->GetVentilatorParameterValue(MinVentilatorParameterType);
        m_minText = BoundText(MinVentilatorParameterType, m_range.lowerBound);
    }
    if (MaxVentilatorParameterType != mdlVentilatorParameterType::Invalid) {
        m_range.upperBound = connector()->GetVentilatorParameterValue(MaxVentilatorParameterType);
        m_maxText = BoundText(MaxVentilatorParameterType, m_range.upperBound);
    }
    Q_EMIT sliderChanged();
}

void mdlPercentSlider::UpdateSlider(float value) {
    // An absent value hides the marker but still runs through the range check below, so the flag
    // and the time display follow it too.
    m_markerShown = !lungpicture::approximatelyEqual(value, AbsentOutput);
    if (QQuickItem* marker = item()) {
        marker->setVisible(m_markerShown);
    }
    SetLightBluePercent(value);
}

void mdlPercentSlider::SetLightBluePercent(float value) {
    m_range.reversed = bReversed;
    const float f = m_range.fraction(value);
    // The previous state goes in because the hysteresis depends on it: near a bound the same value
    // can count as inside or outside.
    b_withinRange = m_range.withinRange(value, b_withinRange);
    ActivateLightBlueTimer(b_withinRange);
    // Positions 20 and 120 with a fraction of 0.5 give 20 + 100 * 0.5 = 70, then limited to MinY
    // and MaxY, where MinY must not exceed MaxY. A NaN passes through the clamp, and the check
    // below then leaves the marker where it is.
    const double y = std::clamp(fLBMinPosition + std::fabs(fLBMaxPosition - fLBMinPosition) * f, MinY, MaxY);
    QQuickItem* marker = item();
    if (marker != nullptr && marker->parentItem() != nullptr && !std::isnan(y)) {
        // Converts a centre measured up from the bottom into the item's top edge: with a bar 160
        // high and a marker 10 high, 70 becomes 160 - 70 - 5 = 85.
        marker->setY(marker->parentItem()->height() - y - marker->height() / 2.0);
    }
    Q_EMIT sliderChanged();
}

// Sends no signal itself; SetLightBluePercent signals after calling it.
void mdlPercentSlider::ActivateLightBlueTimer(bool active) {
    m_timeShown = active;
}

void mdlPercentSlider::onUpdate(double seconds) {
    // Without a connector the speed is 0, so the timer gains no time.
    Step(seconds, connector() != nullptr ? connector()->TimeScale : 0);
}

void mdlPercentSlider::Step(double frameSeconds, int speed) {
    if (UseTestValue) {
        UpdateSlider(static_cast<float>(TestValue));
    }
    // Runs after the test value, so it sees this frame's flag, and also while the time is hidden,
    // so time out of range is counted. A frame of 0.02 s at speed 5 adds 0.1 s.
    m_timer.step(b_withinRange, frameSeconds * speed);
    if (m_timeShown) {
        // Both parts are padded to two digits, so 1 hour and 5 minutes read 01:05.
        const QString text = QStringLiteral("%1:%2")
                                 .arg(m_timer.hours(), 2, 10, QLatin1Char('0'))
                                 .arg(m_timer.minutes(), 2, 10, QLatin1Char('0'));
        if (text != m_timeText) {
            m_timeText = text;
            Q_EMIT sliderChanged();
        }
    }
}

} // namespace pneumora
