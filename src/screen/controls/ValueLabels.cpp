/*
 * Writes live simulator values, settings, times and translated texts into QML text items. Output
 * and setting labels subscribe to the connector when enabled and bring each event down to one
 * refresh method, which sets the text and then the alarm colour or the original one. Disabling
 * removes the subscriptions and restores that colour, so it has to be read before the first
 * refresh. Time and data-bus labels have no subscriptions and poll on each frame. Work that cannot
 * be done inside an event, or that follows a changed property, waits for the next frame update.
 */
#include "ValueLabels.h"

#include "EnumNames.h"
#include "IAlarmColorSource.h"
#include "LanguageID.h"
#include "VentilatorModel.h"
#include "mdlSimulatorConnector.h"

#include <QLocale>
#include <QQuickItem>
#include <cmath>

namespace pneumora {

namespace {

// Sets the property by name, so any item type with a "text" property will do. A null item is
// skipped, which lets a label fill just one of its two targets.
void setTextOf(QQuickItem* item, const QString& text) {
    if (item != nullptr) {
        item->setProperty("text", text);
    }
}

// Compares whole strings, not numbers, so it knows just these spellings: up to two decimals, with
// a point or a comma.
bool isInvalidText(const QString& text) {
    static const QStringList invalid{QStringLiteral("-2147483648"), QStringLiteral("-1000000.00"),
                                     QStringLiteral("-1000000.0"),  QStringLiteral("-1000000,00"),
                                     QStringLiteral("-1000000,0"),  QStringLiteral("-1000000")};
    return invalid.contains(text);
}

// Grouping separators would make "-1000000" unrecognisable and values wide.
QLocale cultureWithoutGrouping() {
    // Takes the application's default locale, so the decimal sign may be a comma. The option
    // changes this copy alone.
    QLocale culture;
    culture.setNumberOptions(QLocale::OmitGroupSeparator);
    return culture;
}

// Looked up afresh for each use and possibly null; the callers then leave alarm colours out.
IAlarmColorSource* alarmColors() {
    return IAlarmColorSource::Find();
}

} // namespace

// Targets.

void LabelTargets::SetText(const QString& text) const {
    setTextOf(TargetText, text);
    setTextOf(TargetRichText, text);
}

// An invalid colour is ignored. This makes restoring harmless when Color() found no target and
// returned an invalid one.
void LabelTargets::SetColor(const QColor& color) const {
    for (QQuickItem* item : {TargetText, TargetRichText}) {
        if (item != nullptr && color.isValid()) {
            item->setProperty("color", color);
        }
    }
}

// With both targets set, the rich text's colour wins, because it is read last. With neither, the
// result is an invalid QColor.
QColor LabelTargets::Color() const {
    QColor color;
    for (QQuickItem* item : {TargetText, TargetRichText}) {
        if (item != nullptr) {
            color = item->property("color").value<QColor>();
        }
    }
    return color;
}

// Special formats come first and the test for invalid values last, so it sees the text that would
// be shown. With a decimal point, -1000000 at one decimal becomes "-1000000.0", which is in the
// list and ends as "---".
QString FormatOutputValue(float value, mdl_outNum_full_set output, int decimals, bool co2InKilopascal) {
    const QLocale culture = cultureWithoutGrouping();
    QString text = culture.toString(static_cast<double>(value), 'f', decimals);
    // An invalid ratio is no ratio: it shows as any invalid value does.
    if (output == mdl_outNum_full_set::I_2_E && !isInvalidText(text)) {
        text = mdlVentilatorModel::FormatI2E(value, false);
    }
    // Overrides the label's own decimals: at 0 decimals, 5.32 still shows as "5.3". Only the
    // format changes here; the value is not converted.
    if (output == mdl_outNum_full_set::MDL_O_ETCO2 && co2InKilopascal) {
        text = culture.toString(static_cast<double>(value), 'f', 1);
    }
    // Formatted again without decimals, so that this marker is found whatever the label's decimals
    // are. A float holds 1e10 exactly, so the digits match.
    if (culture.toString(static_cast<double>(value), 'f', 0) == QLatin1String("-10000000000") ||
        isInvalidText(text)) {
        text = QStringLiteral("---");
    }
    return text;
}

// Output labels.

QString mdlModelOutputLabelUpdater::outputName() const {
    return QString::fromLatin1(enumName(ModelOutputType));
}

// An unknown name keeps the current output. The listener is not moved here: onUpdate notices the
// difference from lastModelOutputType on the next frame.
void mdlModelOutputLabelUpdater::setOutputName(const QString& name) {
    const auto output = enumFromName<mdl_outNum_full_set>(name.toStdString());
    if (output && *output != ModelOutputType) {
        ModelOutputType = *output;
        Q_EMIT outputChanged();
    }
}

void mdlModelOutputLabelUpdater::onEnabled() {
    // Read before ShowCurrent can apply an alarm colour; otherwise that colour would be restored
    // as the original.
    originalTextColor = Targets().Color();
    _connector = mdlSimulatorConnector::Instance();
    if (_connector == nullptr) {
        return;
    }
    _connector->AddModelOutputListener(this, &mdlModelOutputLabelUpdater::OnModelOutputChange,
                                       ModelOutputType);
    _connector->OnAlarmStatusChangeEvent->subscribe(this, &mdlModelOutputLabelUpdater::OnAlarmStatusChange);
    _connector->AddSimulatorEventListener(this, &mdlModelOutputLabelUpdater::OnSimulatorEvent);
    _listening = true;
    // Records the output the listener is registered under, which may differ from ModelOutputType
    // until the next frame.
    lastModelOutputType = ModelOutputType;
    ShowCurrent();
}

void mdlModelOutputLabelUpdater::onUpdate(double /*seconds*/) {
    if (_refreshNextFrame) {
        _refreshNextFrame = false;
        ShowCurrent();
    }
    if (!_listening || _connector == nullptr || ModelOutputType == lastModelOutputType) {
        return;
    }
    // The old registration is removed under the old output, since ModelOutputType already holds
    // the new one.
    _connector->RemoveModelOutputListener(this, &mdlModelOutputLabelUpdater::OnModelOutputChange,
                                          lastModelOutputType);
    _connector->AddModelOutputListener(this, &mdlModelOutputLabelUpdater::OnModelOutputChange,
                                       ModelOutputType);
    lastModelOutputType = ModelOutputType;
    ShowCurrent();
}

// Unregisters under lastModelOutputType, as the property may have changed since the last frame.
// _listening is false when enabling found no connector, so nothing is removed then.
void mdlModelOutputLabelUpdater::onDisabled() {
    if (_listening && _connector != nullptr) {
        _connector->RemoveModelOutputListener(this, &mdlModelOutputLabelUpdater::OnModelOutputChange,
                                              lastModelOutputType);
        _connector->OnAlarmStatusChangeEvent->unsubscribe(this,
                                                          &mdlModelOutputLabelUpdater::OnAlarmStatusChange);
        _connector->RemoveSimulatorEventListener(this, &mdlModelOutputLabelUpdater::OnSimulatorEvent);
    }
    _listening = false;
    Targets().SetColor(originalTextColor);
}

void mdlModelOutputLabelUpdater::ShowCurrent() {
    if (_connector != nullptr) {
        ShowValue(_connector->GetModelOutput(ModelOutputType));
    }
}

void mdlModelOutputLabelUpdater::OnModelOutputChange(const mdlModelOutputMessage& message) {
    // After the output has changed, messages for the old one can still arrive until onUpdate moves
    // the listener; this test drops them.
    if (message.ModelOutputType == ModelOutputType) {
        ShowValue(message.FloatValue);
    }
}

void mdlModelOutputLabelUpdater::OnAlarmStatusChange(AlarmID /*alarm*/, mdlAlarmEventType /*change*/) {
    // The alarm's identity is not checked. The colour source decides whether this output is
    // affected, so any alarm change leads to a redraw.
    ShowCurrent();
}

// Standby ends every alarm without a stop event; the colour must follow, also when the alarm list
// hears of the standby after this label.
void mdlModelOutputLabelUpdater::OnSimulatorEvent(mdlSimulatorEventType event) {
    if (event == mdlSimulatorEventType::StandbySimulation) {
        ShowCurrent();
        _refreshNextFrame = true;
    }
}

void mdlModelOutputLabelUpdater::ShowValue(float value) {
    const bool kilopascal = _connector != nullptr && _connector->GetSettings().co2InKilopascal;
    const LabelTargets targets = Targets();
    targets.SetText(FormatOutputValue(value, ModelOutputType, Decimals, kilopascal));
    const IAlarmColorSource* alarms = alarmColors();
    if (alarms != nullptr && alarms->HasAlarmColor(ModelOutputType)) {
        targets.SetColor(alarms->GetAlarmTextColor(ModelOutputType));
    } else {
        targets.SetColor(originalTextColor);
    }
    // Both notifications carry the raw value, not the text, and go out on every refresh. An alarm
    // change therefore repeats an unchanged value to the receivers.
    Q_EMIT floatChanged(value);
    OnFloatChangeEvent.raise(value);
}

// Setting labels.

QString mdlVentilatorParameterLabelUpdater::parameterName() const {
    return QString::fromLatin1(enumName(VentilatorParameterType));
}

void mdlVentilatorParameterLabelUpdater::setParameterName(const QString& name) {
    // Unlike setOutputName, an unknown name does not keep the old choice but selects Invalid.
    VentilatorParameterType = enumFromName<mdlVentilatorParameterType>(name.toStdString())
                                  .value_or(mdlVentilatorParameterType::Invalid);
}

void mdlVentilatorParameterLabelUpdater::onEnabled() {
    originalTextColor = Targets().Color();
    _connector = mdlSimulatorConnector::Instance();
    if (_connector == nullptr) {
        return;
    }
    // Called before the event pointers below are dereferenced; keep this order.
    _connector->Init();
    _connector->OnVentilatorModeChangeEvent->subscribe(
        this, &mdlVentilatorParameterLabelUpdater::OnVentilatorModeChange);
    _connector->OnVentilatorParameterChangeEvent->subscribe(
        this, &mdlVentilatorParameterLabelUpdater::OnVentilatorParameterChange);
    _connector->OnAlarmStatusChangeEvent->subscribe(this,
                                                    &mdlVentilatorParameterLabelUpdater::OnAlarmStatusChange);
    _connector->AddSimulatorEventListener(this, &mdlVentilatorParameterLabelUpdater::OnSimulatorEvent);
    // Started before the first UpdateLabel. Definition data that arrives later is picked up by
    // TakeArrival in onUpdate, which draws the label again.
    _definitionData.Start();
    UpdateLabel();
}

void mdlVentilatorParameterLabelUpdater::onDisabled() {
    // The mode event's pointer is tested on behalf of all the removals in this block.
    if (_connector != nullptr && _connector->OnVentilatorModeChangeEvent) {
        _connector->OnVentilatorModeChangeEvent->unsubscribe(
            this, &mdlVentilatorParameterLabelUpdater::OnVentilatorModeChange);
        _connector->OnVentilatorParameterChangeEvent->unsubscribe(
            this, &mdlVentilatorParameterLabelUpdater::OnVentilatorParameterChange);
        _connector->OnAlarmStatusChangeEvent->unsubscribe(
            this, &mdlVentilatorParameterLabelUpdater::OnAlarmStatusChange);
        _connector->RemoveSimulatorEventListener(this, &mdlVentilatorParameterLabelUpdater::OnSimulatorEvent);
    }
    _definitionData.Stop();
    Targets().SetColor(originalTextColor);
}

void mdlVentilatorParameterLabelUpdater::OnVentilatorParameterChange(mdlVentilatorParameterType type) {
    if (type == VentilatorParameterType) {
        UpdateLabel();
    }
}

void mdlVentilatorParameterLabelUpdater::OnVentilatorModeChange(VentModeID /*mode*/) {
    // Not filtered by setting, unlike a parameter change: a new mode redraws the label whatever it
    // shows.
    UpdateLabel();
}

void mdlVentilatorParameterLabelUpdater::OnAlarmStatusChange(AlarmID /*alarm*/,
                                                             mdlAlarmEventType /*change*/) {
    UpdateLabel();
}

void mdlVentilatorParameterLabelUpdater::OnSimulatorEvent(mdlSimulatorEventType event) {
    if (event == mdlSimulatorEventType::StandbySimulation) {
        // Refreshes now and again on the next frame, for the same reason as the output label: the
        // alarm colours may be cleared after this call.
        UpdateLabel();
        _refreshNextFrame = true;
    }
}

void mdlVentilatorParameterLabelUpdater::onUpdate(double /*seconds*/) {
    // TakeArrival stands first so that it runs on every frame. In the other order a pending
    // refresh would skip it and leave the arrival for a second redraw.
    if (_definitionData.TakeArrival() || _refreshNextFrame) {
        _refreshNextFrame = false;
        UpdateLabel();
    }
}

void mdlVentilatorParameterLabelUpdater::UpdateLabel() {
    if (_connector == nullptr) {
        return;
    }
    const LabelTargets targets = Targets();
    targets.SetText(_connector->GetVentilatorParameterValueFormatted(VentilatorParameterType, -1));
    const IAlarmColorSource* alarms = alarmColors();
    if (alarms != nullptr && alarms->HasAlarmColor(VentilatorParameterType)) {
        targets.SetColor(alarms->GetAlarmTextColor(VentilatorParameterType));
    } else {
        targets.SetColor(originalTextColor);
    }
    // The new text may have another width, so the surrounding row is laid out once the text is
    // set.
    RelayoutRow();
}

// Climbs from each text to its nearest ancestor that offers forceLayout, as Qt Quick's Row and
// Column do, and stops there. Outer containers are not called, and a missing text gives no climb
// at all.
void mdlVentilatorParameterLabelUpdater::RelayoutRow() const {
    for (QQuickItem* text : {TargetText, TargetRichText}) {
        for (QQuickItem* above = text != nullptr ? text->parentItem() : nullptr; above != nullptr;
             above = above->parentItem()) {
            // indexOfMethod needs the signature with parentheses, while invokeMethod below takes
            // the bare name.
            if (above->metaObject()->indexOfMethod("forceLayout()") >= 0) {
                QMetaObject::invokeMethod(above, "forceLayout");
                break;
            }
        }
    }
}

void mdlVentilatorLimitLabelUpdater::UpdateLabel() {
    // Writes the number and the colour first. The text is replaced below only at the limit, and
    // the colour set here stays.
    mdlVentilatorParameterLabelUpdater::UpdateLabel();
    mdlSimulatorConnector* connector = Connector();
    if (connector == nullptr) {
        return;
    }
    const float value = connector->GetVentilatorParameterValue(VentilatorParameterType);
    const float extreme = LimitToDisplay == Limit::Min
                              ? connector->GetVentilatorParameterMinValue(VentilatorParameterType)
                              : connector->GetVentilatorParameterMaxValue(VentilatorParameterType);
    // An exact comparison: with a maximum of 60, a value of 60 shows the inhibit text, while 59.5
    // stays a number.
    if (value == extreme) {
        Targets().SetText(connector->GetTranslatedText(InhibitText));
        // Needed a second time, because the base class laid out the row for the number and not for
        // this text.
        RelayoutRow();
    }
}

// Mode-update colour.

void mdlModeUpdateTypeLabelUpdater::onEnabled() {
    // Taken before subscribing, so that the highlight set in OnSimulatorEvent cannot become the
    // original colour.
    originalColor = Targets().Color();
    _connector = mdlSimulatorConnector::Instance();
    if (_connector != nullptr) {
        _connector->AddSimulatorEventListener(this, &mdlModeUpdateTypeLabelUpdater::OnSimulatorEvent);
        _connector->OnVentilatorModeChangeEvent->subscribe(
            this, &mdlModeUpdateTypeLabelUpdater::OnVentilatorModeChange);
    }
}

void mdlModeUpdateTypeLabelUpdater::onDisabled() {
    if (_connector != nullptr && _connector->OnVentilatorModeChangeEvent) {
        _connector->RemoveSimulatorEventListener(this, &mdlModeUpdateTypeLabelUpdater::OnSimulatorEvent);
        _connector->OnVentilatorModeChangeEvent->unsubscribe(
            this, &mdlModeUpdateTypeLabelUpdater::OnVentilatorModeChange);
    }
    Targets().SetColor(originalColor);
}

void mdlModeUpdateTypeLabelUpdater::OnSimulatorEvent(mdlSimulatorEventType event) {
    if (event != mdlSimulatorEventType::AutomaticModeChange) {
        return;
    }
    // The highlight has no timer. It stays until the next mode-change event or until the label is
    // disabled, so it lasts only if the event for the automatic change itself came earlier.
    if (const IAlarmColorSource* alarms = alarmColors()) {
        Targets().SetColor(alarms->AlarmColorLp());
    }
}

void mdlModeUpdateTypeLabelUpdater::OnVentilatorModeChange(VentModeID /*mode*/) {
    Targets().SetColor(originalColor);
}

// Times.

QString mdlTimeUpdater::FormatSpan(double seconds, const QString& format) {
    // Negative times count as 0 and fractions are cut off. The constant must stay the first
    // argument of max: a NaN then yields 0.0, while the other order would pass it to the cast.
    const auto total = static_cast<long long>(std::floor(std::max(0.0, seconds)));
    // Hours do not wrap at a day: 90000 seconds are 25 hours. For 3725.9 the total is 3725, giving
    // 1 hour, 2 minutes and 5 seconds, so "hh:mm:ss" shows "01:02:05".
    const long long hours = total / 3600;
    const long long minutes = (total / 60) % 60;
    const long long secs = total % 60;
    QString text;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        // Quoted text is copied as it stands, so "h' h'" gives "1 h" for one hour. Without a
        // closing quote the rest of the format is literal, and i then passes the end and stops the
        // loop.
        if (c == QLatin1Char('\'')) {
            const qsizetype end = format.indexOf(QLatin1Char('\''), i + 1);
            const qsizetype stop = end < 0 ? format.size() : end;
            text += format.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        qsizetype run = 1;
        while (i + run < format.size() && format.at(i + run) == c) {
            ++run;
        }
        // One letter means no padding and two or more mean two digits, so "hhh" acts like "hh".
        // Longer numbers are not cut: 125 hours stay "125".
        const int width = run >= 2 ? 2 : 1;
        if (c == QLatin1Char('h')) {
            text += QString::number(hours).rightJustified(width, QLatin1Char('0'));
        } else if (c == QLatin1Char('m')) {
            text += QString::number(minutes).rightJustified(width, QLatin1Char('0'));
        } else if (c == QLatin1Char('s')) {
            text += QString::number(secs).rightJustified(width, QLatin1Char('0'));
        } else {
            text += format.mid(i, run);
        }
        i += run;
    }
    return text;
}

void mdlTimeUpdater::onUpdate(double /*seconds*/) {
    mdlSimulatorConnector* connector = mdlSimulatorConnector::Instance();
    if (connector == nullptr || Text == nullptr) {
        return;
    }
    const double time = TimeToDisplay == Time::Standby ? connector->GetVentilatorStandbyTime()
                                                       : connector->GetVentilatorVentilationTime();
    const QString text = FormatSpan(time, TimeFormat);
    // Called on each frame, but the text changes once a second at most in normal running, so the
    // item is written only when it differs.
    if (text != _last) {
        _last = text;
        setTextOf(Text, text);
    }
}

// Data bus.

void mdlDataBusLabelUpdater::onUpdate(double /*seconds*/) {
    mdlSimulatorConnector* connector = mdlSimulatorConnector::Instance();
    if (connector != nullptr && TargetText != nullptr) {
        // Without format arguments QLocale uses up to six significant digits, so 0.1234567 shows
        // as 0.123457 where the decimal sign is a point.
        setTextOf(TargetText, cultureWithoutGrouping().toString(
                                  static_cast<double>(connector->GetDataBusValue(channelGraph, slot))));
    }
}

// Translations.

QString mdlTranslatedLabelUpdater::languageName() const {
    // The namespace is needed because the int member LanguageID hides the enum of the same name
    // inside the class.
    return QString::fromLatin1(enumName(static_cast<pneumora::LanguageID>(LanguageID)));
}

void mdlTranslatedLabelUpdater::setLanguageName(const QString& name) {
    // An unknown name leaves the id alone. A new id is shown by onUpdate, which compares it with
    // _shownId.
    if (const auto id = enumFromName<pneumora::LanguageID>(name.toStdString())) {
        LanguageID = static_cast<int>(*id);
    }
}

void mdlTranslatedLabelUpdater::onEnabled() {
    _connector = mdlSimulatorConnector::Instance();
    if (_connector != nullptr) {
        _connector->Init();
        // A settings change can alter the translation while the id stays the same, which the
        // comparison in onUpdate would miss.
        _connector->OnSettingsChangeEvent->subscribe(this, &mdlTranslatedLabelUpdater::Refresh);
    }
    Refresh();
}

void mdlTranslatedLabelUpdater::onDisabled() {
    if (_connector != nullptr && _connector->OnSettingsChangeEvent) {
        _connector->OnSettingsChangeEvent->unsubscribe(this, &mdlTranslatedLabelUpdater::Refresh);
    }
}

void mdlTranslatedLabelUpdater::onUpdate(double /*seconds*/) {
    if (LanguageID != _shownId) {
        Refresh();
    }
}

void mdlTranslatedLabelUpdater::Refresh() {
    if (_connector == nullptr) {
        return;
    }
    // Stored before the notifications. If a receiver sets another LanguageID, the next frame still
    // sees a difference; stored afterwards, that change would be lost.
    _shownId = LanguageID;
    const QString text = _connector->GetTranslatedText(LanguageID);
    LabelTargets{TargetText, TargetRichText}.SetText(text);
    Q_EMIT textChanged(text);
    OnTextChangeEvent.raise(text);
}

} // namespace pneumora
