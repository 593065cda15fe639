/*
 * Keeps a local copy of an alarm's upper and lower limits and turns it, with the live model
 * output, into bar geometry and text. Enabling subscribes to the circle buttons and the connector
 * before the limits are read. Button edits change the local copy and go to the connector as
 * temporary values; applying either sends the copy or marks it held. Changes to a limit or to the
 * ghosted state end in UpdateBars, which recomputes the look and emits changed. A held copy
 * survives disabling and enabling, but the standby event replaces it with the connector's limits.
 */
#include "mdlAlertButton.h"

#include "FloatMath.h"
#include "ModelOutputMessage.h"
#include "NumberText.h"
#include "mdlSimulatorConnector.h"

#include <QQuickItem>
#include <algorithm>
#include <cmath>

namespace pneumora {

// Each part is a share of the range scaled to pixels. With a range of 0 to 100, limits 20 and 80,
// a height of 160 and a line height of 4, both grey parts are 32 high, and a live value of 50 puts
// the line at (160 - 4) * 0.5 = 78.
AlarmBarGeometry AlarmBar(const mdlSimulatorAlertLimits& limits, double pixelHeight, double lineHeight,
                          const float* liveValue) {
    AlarmBarGeometry bar;
    const double range = limits.MaxValue - limits.MinValue;
    // An empty or inverted range would make the divisions below meaningless, so the bar stays all
    // zero and shows no line, even when a live value is given.
    if (range <= 0.0) {
        return bar;
    }
    bar.grayBottom = std::clamp((limits.MinLimit - limits.MinValue) / range, 0.0, 1.0) * pixelHeight;
    bar.grayTop = std::clamp((limits.MaxValue - limits.MaxLimit) / range, 0.0, 1.0) * pixelHeight;
    bar.blueTop = pixelHeight * 0.1;
    if (liveValue != nullptr) {
        bar.lineShown = true;
        // The clamp pins a value outside the range to the nearer end, so the line never leaves the
        // bar.
        const double fromTop = 1.0 - std::clamp((*liveValue - limits.MinValue) / range, 0.0, 1.0);
        bar.lineOffset = (pixelHeight - lineHeight) * fromTop;
    }
    return bar;
}

mdlAlertButton::mdlAlertButton(QObject* parent)
    : platform::Component(parent) {}

mdlAlertButton::~mdlAlertButton() = default;

QString mdlAlertButton::minParameter() const {
    return QString::fromUtf8(enumName(MinVentilatorParameterType).data());
}
QString mdlAlertButton::maxParameter() const {
    return QString::fromUtf8(enumName(MaxVentilatorParameterType).data());
}
QString mdlAlertButton::modelOutput() const {
    return QString::fromUtf8(enumName(ModelOutputType).data());
}
// A name that matches no enum value becomes Invalid, which makes hasLower() false: the control
// then works as an upper-only limit.
void mdlAlertButton::setMinParameter(const QString& name) {
    MinVentilatorParameterType = enumFromName<mdlVentilatorParameterType>(name.toStdString())
                                     .value_or(mdlVentilatorParameterType::Invalid);
}
void mdlAlertButton::setMaxParameter(const QString& name) {
    MaxVentilatorParameterType = enumFromName<mdlVentilatorParameterType>(name.toStdString())
                                     .value_or(mdlVentilatorParameterType::Invalid);
}
// An unknown name falls back to MDL_O_FULLSET_NUM, which UpdateBars takes as having no live output
// to show.
void mdlAlertButton::setModelOutput(const QString& name) {
    ModelOutputType = enumFromName<mdl_outNum_full_set>(name.toStdString())
                          .value_or(mdl_outNum_full_set::MDL_O_FULLSET_NUM);
}

void mdlAlertButton::onEnabled() {
    ListenToButtons(true);
    if (connector_.isNull()) {
        connector_ = mdlSimulatorConnector::Instance();
    }
    if (connector_) {
        connector_->AddModelOutputListener(this, &mdlAlertButton::OnModelOutput, ModelOutputType);
        connector_->AddSimulatorEventListener(this, &mdlAlertButton::OnSimulatorEvent);
    }
    // A limit that waits for the owner stays as edited while its page is away.
    if (_held) {
        UpdateBars();
    } else {
        // The limits have to be read before the buttons get their ranges below, because those
        // ranges are computed from _alertLimits.
        ReadLimits();
    }
    // Limit buttons enabled before this control (both made with a window's content at its first
    // opening) asked for their range before it listened: they are given it now.
    if (LimitTopButton && LimitTopButton->isRunning()) {
        OnTopDefaults();
    }
    if (LimitBottomButton && LimitBottomButton->isRunning()) {
        OnBottomDefaults();
    }
}

// Neither connector_ nor _held is cleared, so the next enabling reuses the same connector and
// keeps a waiting edit. The listener is removed under the current ModelOutputType, so that field
// must not change while the control is enabled.
void mdlAlertButton::onDisabled() {
    ListenToButtons(false);
    if (connector_) {
        connector_->RemoveModelOutputListener(this, &mdlAlertButton::OnModelOutput, ModelOutputType);
        connector_->RemoveSimulatorEventListener(this, &mdlAlertButton::OnSimulatorEvent);
    }
}

void mdlAlertButton::OnModelOutput(const mdlModelOutputMessage& message) {
    if (message.ModelOutputType == ModelOutputType) {
        UpdateBars();
    }
}

// Entering standby goes back to the connector's limits. This also drops a held edit, since
// ReadLimits clears the flag.
void mdlAlertButton::OnSimulatorEvent(mdlSimulatorEventType event) {
    if (event == mdlSimulatorEventType::StandbySimulation) {
        ReadLimits();
    }
}

// Without a connector the previous limits stay in place, but the held flag is cleared and the bar
// is still redrawn.
void mdlAlertButton::ReadLimits() {
    _held = false;
    if (connector_) {
        _alertLimits = connector_->GetAlertLimits(MinVentilatorParameterType, MaxVentilatorParameterType);
        // An upper-only pair has no lower setting to take the step from: the upper limit's own step holds.
        if (!hasLower() && _alertLimits.Resolution <= 0.0F) {
            _alertLimits.Resolution =
                connector_->GetVentilatorParameterResolutionValue(MaxVentilatorParameterType);
        }
    }
    UpdateBars();
}

// The lower end is one step above the present lower limit, which keeps the two limits apart. With
// a lower limit of 20, a resolution of 1 and a maximum of 100, the button runs from 21 to 100.
mdlAlertButton::ButtonRange mdlAlertButton::OnSetDefaultValuesTopButton() const {
    return {_alertLimits.MinLimit + _alertLimits.Resolution, _alertLimits.MaxValue, _alertLimits.MaxLimit};
}

// Mirror of the top button: the upper end is one step below the present upper limit, so 80 with a
// resolution of 1 allows at most 79.
mdlAlertButton::ButtonRange mdlAlertButton::OnSetDefaultValuesBottomButton() const {
    return {_alertLimits.MinValue, _alertLimits.MaxLimit - _alertLimits.Resolution, _alertLimits.MinLimit};
}

// Runs during editing: the connector gets only a temporary value and _held is left alone. Changing
// the local copy as well lets the bar and the texts follow the edit.
void mdlAlertButton::OnTopButtonValueChanged(float value) {
    if (connector_) {
        connector_->SetVentilatorParameterTemporaryValue(MaxVentilatorParameterType, value);
    }
    _alertLimits.MaxLimit = value;
    UpdateBars();
}

void mdlAlertButton::OnBottomButtonValueChanged(float value) {
    // An upper-only control has no lower parameter to write to, so its lower value changes in the
    // local copy alone.
    if (connector_ && hasLower()) {
        connector_->SetVentilatorParameterTemporaryValue(MinVentilatorParameterType, value);
    }
    _alertLimits.MinLimit = value;
    UpdateBars();
}

// With UsePanelValues the limit stays in the local copy until ApplyHeldAlertLimits or
// DiscardHeldAlertLimits is called; otherwise the whole copy goes out at once.
void mdlAlertButton::OnApplyTopButton(float value) {
    _alertLimits.MaxLimit = value;
    UpdateBars();
    if (UsePanelValues) {
        _held = true;
    } else {
        ApplyAlertLimits();
    }
}

void mdlAlertButton::OnApplyBottomButton(float value) {
    _alertLimits.MinLimit = value;
    UpdateBars();
    if (UsePanelValues) {
        _held = true;
    } else {
        ApplyAlertLimits();
    }
}

void mdlAlertButton::ApplyAlertLimits() {
    _held = false;
    if (connector_) {
        connector_->SetAlertLimits(_alertLimits);
    }
}

void mdlAlertButton::ApplyHeldAlertLimits() {
    if (_held) {
        ApplyAlertLimits();
    }
}

// Only the flag falls here. The dropped values stay in the local copy and on the bar until
// ReadLimits runs, at the next enabling or standby event.
void mdlAlertButton::DiscardHeldAlertLimits() {
    _held = false;
}

// The limit is stored first because OnTopDefaults builds the button's range and start value from
// it. This method itself sends nothing to the connector.
void mdlAlertButton::ApplySetDefaultValuesTopButton(double value) {
    _alertLimits.MaxLimit = static_cast<float>(value);
    OnTopDefaults();
    if (LimitTopButton) {
        LimitTopButton->UpdateValue(static_cast<float>(value));
    }
    UpdateBars();
}

// A disabled control also loses its live line and text, because UpdateBars takes the ghosted state
// as having no live value.
void mdlAlertButton::ToggleState(bool enabled) {
    for (mdlCircleButton* button : {LimitTopButton.data(), LimitBottomButton.data()}) {
        if (QQuickItem* item = button != nullptr ? button->item() : nullptr) {
            item->setProperty("interactable", enabled);
        }
    }
    _ghosted = !enabled;
    UpdateBars();
}

void mdlAlertButton::GiveRange(mdlCircleButton* button, const ButtonRange& range) const {
    if (button != nullptr) {
        button->setRange(range.minimum, range.maximum, range.value, _alertLimits.Decimals,
                         _alertLimits.Resolution);
        button->UpdateUI();
    }
}

// The button setters only store the pointer, so a button must be set before enabling for its
// events to arrive here. Unsubscribing names the same methods as subscribing, and a button that is
// absent or already destroyed is skipped.
void mdlAlertButton::ListenToButtons(bool listen) {
    const std::pair<mdlCircleButton*, bool> buttons[] = {{LimitTopButton.data(), true},
                                                         {LimitBottomButton.data(), false}};
    for (const auto& [button, top] : buttons) {
        if (button == nullptr) {
            continue;
        }
        auto defaults = top ? &mdlAlertButton::OnTopDefaults : &mdlAlertButton::OnBottomDefaults;
        auto edited =
            top ? &mdlAlertButton::OnTopButtonValueChanged : &mdlAlertButton::OnBottomButtonValueChanged;
        auto applied = top ? &mdlAlertButton::OnApplyTopButton : &mdlAlertButton::OnApplyBottomButton;
        if (listen) {
            button->CircleButtonEventMode = CircleButtonEventMode::Custom;
            button->OnSetDefaultValues.subscribe(this, defaults);
            button->OnValuesChanged.subscribe(this, edited);
            button->OnApplyValues.subscribe(this, applied);
        } else {
            button->OnSetDefaultValues.unsubscribe(this, defaults);
            button->OnValuesChanged.unsubscribe(this, edited);
            button->OnApplyValues.unsubscribe(this, applied);
        }
    }
}

// A limit less than one resolution from the end counts as off: with a maximum of 100 and a
// resolution of 5, 96 is off and 95 is not. The equality test still catches the exact end when the
// resolution is zero.
bool mdlAlertButton::upperOff() const {
    return UseAlarmInhibit &&
           (_alertLimits.MaxLimit == _alertLimits.MaxValue ||
            std::fabs(_alertLimits.MaxValue - _alertLimits.MaxLimit) < _alertLimits.Resolution);
}

bool mdlAlertButton::lowerOff() const {
    return UseAlarmInhibit && hasLower() &&
           (_alertLimits.MinLimit == _alertLimits.MinValue ||
            std::fabs(_alertLimits.MinLimit - _alertLimits.MinValue) < _alertLimits.Resolution);
}

QString mdlAlertButton::LimitText(float value) const {
    return fixedPointText(value, _alertLimits.Decimals, NumberCulture::Current);
}

QString mdlAlertButton::upperText() const {
    return LimitText(_alertLimits.MaxLimit);
}

QString mdlAlertButton::lowerText() const {
    return hasLower() ? LimitText(_alertLimits.MinLimit) : QString();
}

void mdlAlertButton::UpdateBars() {
    // The null check on connector_ comes before the read of its status, so the order of these
    // conditions matters.
    const bool live = !_ghosted && UpdateCurrentValue && connector_ &&
                      connector_->SimulatorStatus != mdlSimulatorStatus::Standby &&
                      ModelOutputType != mdl_outNum_full_set::MDL_O_FULLSET_NUM;
    float value = 0.0F;
    if (live) {
        value = connector_->GetModelOutput(ModelOutputType);
    }
    // A value that is not finite, or is -999999 or lower, counts as no value: the line and its
    // text then disappear together.
    const bool valid = live && std::isfinite(value) && value > -999999.0F;
    bar_ = AlarmBar(_alertLimits, PixelHeight, LineHeight, valid ? &value : nullptr);
    lineText_ = valid ? fixedPointText(value, CurrentValueDecimals, NumberCulture::Current) : QString();
    Q_EMIT changed();
}

} // namespace pneumora
