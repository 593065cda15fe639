/*
 * Fills text labels and small indicators from simulator state, and sends typed or slid values back
 * to it. The settings labels share a base that subscribes to the connector's settings event while
 * enabled and calls the subclass's Refresh, which reads its values anew each time. The date label
 * runs on a timed routine instead, and the slider group on the frame update.
 */
#include "ScreenLabels.h"

#include "EnumNames.h"
#include "Routine.h"
#include "SceneObject.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>

namespace pneumora {

namespace {

constexpr int maleText = 66;
constexpr int femaleText = 67;
constexpr int heightInInchText = 489;
constexpr int heightInCmText = 507;

void setText(QQuickItem* item, const QString& text) {
    if (item != nullptr) {
        item->setProperty("text", text);
    }
}

} // namespace

// Settings labels.

void SettingsLabel::onEnabled() {
    _connector = mdlSimulatorConnector::Instance();
    if (_connector != nullptr) {
        _connector->Init();
        _connector->OnSettingsChangeEvent->subscribe(this, &SettingsLabel::Refresh);
    }
    // Changes made while the label was disabled raised no call here, so it reads once on enabling.
    Refresh();
}

void SettingsLabel::onDisabled() {
    if (_connector != nullptr && _connector->OnSettingsChangeEvent) {
        _connector->OnSettingsChangeEvent->unsubscribe(this, &SettingsLabel::Refresh);
    }
}

bool SettingsLabel::LengthInInch() const {
    return _connector != nullptr && _connector->GetSettings().lengthInInch;
}

void mdlGenderTranslationLabelUpdater::Refresh() {
    if (Connector() == nullptr) {
        return;
    }
    const bool male = Connector()->GetVentilatorParameterValue(mdlVentilatorParameterType::Gender) > 0.0F;
    setText(TargetText, Connector()->GetTranslatedText(male ? maleText : femaleText));
}

void mdlHeightTranslationLabelUpdater::Refresh() {
    if (Connector() != nullptr) {
        setText(TargetText,
                Connector()->GetTranslatedText(LengthInInch() ? heightInInchText : heightInCmText));
    }
}

void mdlHeightParameterValueLabelUpdater::Refresh() {
    if (Connector() == nullptr) {
        return;
    }
    // Centimetres and inches are two separate settings. Value and decimals must come from the same
    // one, as nothing is converted here.
    const mdlVentilatorParameterType type =
        LengthInInch() ? mdlVentilatorParameterType::Height_inch : mdlVentilatorParameterType::Height_cm;
    const auto decimals =
        static_cast<int>(std::nearbyint(Connector()->GetVentilatorParameterDecimalValue(type)));
    const QString text = QLocale().toString(
        static_cast<double>(Connector()->GetVentilatorParameterValue(type)), 'f', decimals);
    // The plain text item wins; the rich one is written only when the plain one is missing.
    setText(TargetText != nullptr ? TargetText : TargetRichText, text);
}

void mdlHeightUnitManager::Refresh() {
    // Without a connector this is false, so the centimetre buttons show.
    const bool inch = LengthInInch();
    for (QObject* button : std::as_const(HeightCmCircleButtonList)) {
        platform::SceneObject::setActive(button, !inch);
    }
    for (QObject* button : std::as_const(HeightInchCircleButtonList)) {
        platform::SceneObject::setActive(button, inch);
    }
}

// Information panel and date.

void mdlVentilatorInfoPanel::onCreated() {
    if (!Model.isEmpty()) {
        setText(ModelText, Model);
        setText(ModelRichText, Model);
    }
}

QString DisplayCurrentDate::GetText() const {
    return txt_target != nullptr ? txt_target->property("text").toString() : QString();
}

void DisplayCurrentDate::SetText(const QString& text) {
    setText(txt_target, text);
}

void DisplayCurrentDate::Show() {
    SetText(QLocale().toString(QDateTime::currentDateTime(), format));
}

void DisplayCurrentDate::onEnabled() {
    Show();
    if (b_onUpdateLoop) {
        startRoutine(Loop());
    }
}

platform::Routine DisplayCurrentDate::Loop() {
    while (b_onUpdateLoop) {
        co_await platform::waitSeconds(f_updateEveryXSeconds);
        // The flag is tested again after the wait, so clearing it meanwhile ends the loop without
        // another write. Setting it later starts nothing until the next enabling.
        if (b_onUpdateLoop) {
            Show();
        }
    }
}

// Target-zone group.

QString mdlPercentSliderGroup::TimerTextFor(float seconds) {
    // Whole minutes count and the rest is dropped: 3725 s gives 62 minutes, so 1 hour and 2
    // minutes, shown as "01:02".
    int minutes = static_cast<int>(std::floor(seconds / 60.0F));
    int hours = 0;
    if (minutes >= 60) {
        hours = minutes / 60;
        minutes %= 60;
    }
    return QStringLiteral("%1:%2").arg(hours, 2, 10, QLatin1Char('0')).arg(minutes, 2, 10, QLatin1Char('0'));
}

void mdlPercentSliderGroup::onStarted() {
    if (GreenBar != nullptr) {
        GreenBar->setVisible(false);
    }
    if (TimerTextRoot != nullptr) {
        TimerTextRoot->setVisible(false);
    }
}

void mdlPercentSliderGroup::onUpdate(double seconds) {
    // An empty group is never in range, and a null slider or one without the property counts as
    // out of its zone.
    bool inRange = !PercentSliders.isEmpty();
    for (QObject* slider : std::as_const(PercentSliders)) {
        inRange = inRange && slider != nullptr && slider->property("inTargetZone").toBool();
    }
    if (GreenBar != nullptr) {
        GreenBar->setVisible(inRange);
    }
    if (inRange) {
        mdlSimulatorConnector* connector = mdlSimulatorConnector::Instance();
        const int speed = connector != nullptr ? connector->TimeScale : 1;
        // Frame time is scaled to simulated time: 0.5 s at a TimeScale of 10 adds 5 s. One slider
        // leaving its zone resets the sum, so it measures a single unbroken stretch.
        _timer += static_cast<float>(seconds) * static_cast<float>(speed);
    } else {
        _timer = 0.0F;
    }
    if (TimerText != nullptr && TimerTextRoot != nullptr && inRange) {
        setText(TimerText, TimerTextFor(_timer));
    }
    if (TimerTextRoot != nullptr) {
        TimerTextRoot->setVisible(inRange);
    }
}

// Setting input.

QString mdlVentilatorParameterUpdater::parameterName() const {
    return QString::fromLatin1(enumName(VentilatorParameterType));
}

void mdlVentilatorParameterUpdater::setParameterName(const QString& name) {
    // A name that matches no setting selects Fio2, which is also the member's default.
    VentilatorParameterType = enumFromName<mdlVentilatorParameterType>(name.toStdString())
                                  .value_or(mdlVentilatorParameterType::Fio2);
}

void mdlVentilatorParameterUpdater::OnInputFieldChanged(const QString& text) {
    bool number = false;
    // The number is read by the default locale's rules, such as its decimal sign. Text that is no
    // number is dropped and the setting keeps its value.
    const float value = QLocale().toFloat(text, &number);
    if (number) {
        OnFloatValueChanged(value);
    }
}

void mdlVentilatorParameterUpdater::OnFloatValueChanged(float value) {
    if (mdlSimulatorConnector* connector = mdlSimulatorConnector::Instance()) {
        connector->SetVentilatorParameterValue(VentilatorParameterType, value);
    }
}

void mdlVentilatorParameterUpdater::UpdateParameter() {
    if (InputField != nullptr) {
        OnInputFieldChanged(InputField->property("text").toString());
    }
    // With both sources assigned, the slider is sent last, so its value is the one that stays.
    if (Slider != nullptr) {
        OnFloatValueChanged(Slider->property("value").toFloat());
    }
}

} // namespace pneumora
