/*
 * Passes alarm and simulator events to the AlarmList in list_ and publishes that list's state to
 * the screen. Events, frame updates and resets go to list_ first and then to Refresh, which
 * compares the list with what was last shown, refills the buffer model and raises revision_ and
 * changed() on a difference. In the other direction, list_ reaches translation, tones and the
 * clock through the callbacks of Ports(). The colour queries read the active alarms in list_
 * directly.
 */
#include "mdlAlarmManager.h"

#include "AlarmTable.h"
#include "FrameLoop.h"
#include "Injector.h"
#include "LoopClock.h"
#include "mdlSimulatorConnector.h"

#include <algorithm>

namespace pneumora {

namespace {

// Texts are not compared, so Refresh must be told of a retranslation. The size check comes first
// because std::equal takes its length from shown and would read past the end of a shorter wanted.
bool SameEntries(const std::vector<AlarmBufferModel::Entry>& shown, const std::vector<mdlAlarmInfo>& wanted,
                 bool active) {
    return shown.size() == wanted.size() && std::equal(shown.begin(), shown.end(), wanted.begin(),
                                                       [active](const auto& entry, const auto& info) {
                                                           return entry.Active == active &&
                                                                  entry.Info.AlarmID == info.AlarmID &&
                                                                  entry.Info.AlarmDate == info.AlarmDate;
                                                       });
}

} // namespace

mdlAlarmManager::mdlAlarmManager(QObject* parent)
    : mdlSingleton<mdlAlarmManager>(parent)
    , list_(Ports())
    , buffer_(this) {}

mdlAlarmManager::~mdlAlarmManager() = default;

// The callbacks look up connector_ and frameLoop_ when called, not now: list_ is constructed
// before both members, and the connector may be set or vanish later. Without a connector, texts
// come back empty and tone requests are dropped.
AlarmList::Ports mdlAlarmManager::Ports() {
    return {
        [this](int id) {
            mdlSimulatorConnector* connector = Connector();
            return connector != nullptr ? connector->GetTranslatedText(id) : QString();
        },
        [this](mdlAlarmSeverity severity) {
            if (mdlSimulatorConnector* connector = Connector()) {
                connector->StartAlarmSound(severity);
            }
        },
        [this] {
            if (mdlSimulatorConnector* connector = Connector()) {
                connector->StopAlarmSound();
            }
        },
        [this] { return platform::loopNow(frameLoop_.data(), "The alarm manager"); },
    };
}

mdlSimulatorConnector* mdlAlarmManager::Connector() const {
    return connector_.data();
}

void mdlAlarmManager::inject(platform::Injector& injector) {
    frameLoop_ = injector.find<platform::FrameLoop>();
}

void mdlAlarmManager::onEnabled() {
    // A connector set through the property is kept; the shared instance is the fallback.
    if (connector_.isNull()) {
        connector_ = mdlSimulatorConnector::Instance();
    }
    if (connector_) {
        connector_->Init();
        connector_->OnAlarmStatusChangeEvent->subscribe(this, &mdlAlarmManager::OnAlarmStatusChanged);
        connector_->OnSimulatorEvent->subscribe(this, &mdlAlarmManager::OnSimulatorEvent);
    }
    list_.Enable();
    Refresh();
}

void mdlAlarmManager::onDisabled() {
    if (connector_) {
        connector_->OnAlarmStatusChangeEvent->unsubscribe(this, &mdlAlarmManager::OnAlarmStatusChanged);
        connector_->OnSimulatorEvent->unsubscribe(this, &mdlAlarmManager::OnSimulatorEvent);
    }
}

void mdlAlarmManager::onUpdate(double seconds) {
    list_.Update(seconds);
    Refresh();
}

void mdlAlarmManager::OnAlarmStatusChanged(AlarmID alarm, mdlAlarmEventType change) {
    list_.OnAlarmStatusChanged(alarm, change);
    Refresh();
}

void mdlAlarmManager::OnSimulatorEvent(mdlSimulatorEventType event) {
    list_.OnSimulatorEvent(event);
    // Standby ends every alarm without a stop event: everything that shows an alarm must look again.
    if (event == mdlSimulatorEventType::StandbySimulation) {
        // Done without a comparison, since Refresh looks at just the bar, the buffer and the
        // packed state. If it finds a difference as well, revision_ goes up twice for one event.
        ++revision_;
        Q_EMIT changed();
    }
    Refresh();
}

void mdlAlarmManager::ResetInactiveAlarms() {
    list_.ResetInactiveAlarms();
    Refresh();
}

void mdlAlarmManager::PlayTestSound() {
    if (mdlSimulatorConnector* connector = Connector()) {
        connector->PlayTestSound();
    }
}

void mdlAlarmManager::RefreshText() {
    list_.Retranslate();
    Refresh(true);
}

// However many parts differ, this call emits changed() once, and not at all when nothing compared
// has changed, so running it every frame does not wake the bindings every frame.
void mdlAlarmManager::Refresh(bool retranslated) {
    bool different = false;
    const std::vector<mdlAlarmInfo> wanted = list_.BufferAlarms();
    const bool active = list_.BufferShowsActive();
    if (retranslated || !SameEntries(buffer_.Entries(), wanted, active)) {
        std::vector<AlarmBufferModel::Entry> entries;
        entries.reserve(wanted.size());
        for (const mdlAlarmInfo& info : wanted) {
            // One flag serves all rows: the buffer shows either active or inactive alarms, not a
            // mix.
            entries.push_back({info, active});
        }
        buffer_.Show(std::move(entries));
        different = true;
    }
    const QString text = barText();
    // -1 stands for a hidden bar, because barSeverity() then answers 0, the same as for an alarm
    // whose severity has the value 0.
    const int severity = barShown() ? barSeverity() : -1;
    // Packs four values for one comparison: bit 0 the icon, bit 1 the reset button, bits 2 and 3
    // the highest severity, and the count from bit 4 up. No icon, reset enabled, severity 2 and 3
    // active alarms give 2 + 8 + 48 = 58. A severity above 3 would spill into the count's bits.
    const int state = (list_.InactiveIconShown() ? 1 : 0) | (list_.ResetInteractable() ? 2 : 0) |
                      (maxSeverity() << 2) | (activeCount() << 4);
    if (text != shownBarText_ || severity != shownBarSeverity_ || state != shownState_) {
        shownBarText_ = text;
        shownBarSeverity_ = severity;
        shownState_ = state;
        different = true;
    }
    if (different) {
        // Raised before the signal, so that a binding woken by it reads the new number.
        ++revision_;
        Q_EMIT changed();
    }
}

QString mdlAlarmManager::barText() const {
    const mdlAlarmInfo* visible = list_.GetVisibleAlarmInfo();
    return visible != nullptr ? visible->AlarmText : QString();
}

int mdlAlarmManager::barSeverity() const {
    const mdlAlarmInfo* visible = list_.GetVisibleAlarmInfo();
    return visible != nullptr ? static_cast<int>(visible->AlarmSeverity) : 0;
}

QColor mdlAlarmManager::barColor() const {
    return GetAlarmColor(static_cast<mdlAlarmSeverity>(barSeverity()));
}

QColor mdlAlarmManager::barTextColor() const {
    return GetAlarmTextColor(static_cast<mdlAlarmSeverity>(barSeverity()));
}

// Gives the first match in the list's order, or null. The pointer leads into the active alarms, so
// use it at once and do not keep it across a change of the list.
const mdlAlarmInfo*
mdlAlarmManager::FirstActive(const std::function<bool(const mdlAlarmInfo&)>& matches) const {
    const auto& active = list_.ActiveAlarms();
    const auto found = std::find_if(active.begin(), active.end(), matches);
    return found == active.end() ? nullptr : &*found;
}

bool mdlAlarmManager::HasAlarmColor(const std::vector<AlarmID>& alarms) const {
    return ChangeLabelColors &&
           FirstActive([&](const mdlAlarmInfo& info) {
               return std::find(alarms.begin(), alarms.end(), info.AlarmID) != alarms.end();
           }) != nullptr;
}

bool mdlAlarmManager::HasAlarmColor(mdl_outNum_full_set output) const {
    return ChangeLabelColors && FirstActive([&](const mdlAlarmInfo& info) {
                                    return AlarmEntry(info.AlarmID).Output == output;
                                }) != nullptr;
}

bool mdlAlarmManager::HasAlarmColor(mdlVentilatorParameterType setting) const {
    return ChangeLabelColors && FirstActive([&](const mdlAlarmInfo& info) {
                                    return AlarmEntry(info.AlarmID).Setting == setting;
                                }) != nullptr;
}

QColor mdlAlarmManager::GetAlarmTextColor(mdlAlarmSeverity severity) const {
    switch (severity) {
    case mdlAlarmSeverity::ErrorMediumPriority:
        return AlarmTextColorMp;
    case mdlAlarmSeverity::ErrorHighPriority:
        return AlarmTextColorHp;
    default:
        return AlarmTextColorLp;
    }
}

QColor mdlAlarmManager::GetAlarmColor(mdlAlarmSeverity severity) const {
    switch (severity) {
    case mdlAlarmSeverity::ErrorMediumPriority:
        return AlarmColorMp;
    case mdlAlarmSeverity::ErrorHighPriority:
        return AlarmColorHp;
    default:
        return AlarmColorLp_;
    }
}

// Unlike the overload for a severity, this one and the two below answer the alarm colour itself,
// for a label whose text lights up, and white when no active alarm matches. They do not look at
// ChangeLabelColors; the "has" queries do.
QColor mdlAlarmManager::GetAlarmTextColor(const std::vector<AlarmID>& alarms) const {
    bool any = false;
    auto highest = mdlAlarmSeverity::ErrorLowPriority;
    for (const mdlAlarmInfo& info : list_.ActiveAlarms()) {
        if (std::find(alarms.begin(), alarms.end(), info.AlarmID) != alarms.end()) {
            // highest starts at low priority, so it cannot tell a low alarm from none; this flag
            // does. With a low and a high alarm matching, std::max leaves high, which relies on
            // the enum's values rising with priority.
            any = true;
            highest = std::max(highest, info.AlarmSeverity);
        }
    }
    return any ? GetAlarmColor(highest) : QColor(Qt::white);
}

QColor mdlAlarmManager::GetAlarmTextColor(mdl_outNum_full_set output) const {
    // The first match sets the colour; severities are not compared here as they are for a set of
    // alarm IDs.
    const mdlAlarmInfo* first =
        FirstActive([&](const mdlAlarmInfo& info) { return AlarmEntry(info.AlarmID).Output == output; });
    return first != nullptr ? GetAlarmColor(first->AlarmSeverity) : QColor(Qt::white);
}

QColor mdlAlarmManager::GetAlarmTextColor(mdlVentilatorParameterType setting) const {
    const mdlAlarmInfo* first =
        FirstActive([&](const mdlAlarmInfo& info) { return AlarmEntry(info.AlarmID).Setting == setting; });
    return first != nullptr ? GetAlarmColor(first->AlarmSeverity) : QColor(Qt::white);
}

bool mdlAlarmManager::hasOutputAlarm(const QString& output) const {
    // A name that is no enum value counts as having no alarm: false here, white in the colour
    // queries.
    const auto value = enumFromName<mdl_outNum_full_set>(output.toStdString());
    return value.has_value() && HasAlarmColor(*value);
}

QColor mdlAlarmManager::outputAlarmColor(const QString& output) const {
    const auto value = enumFromName<mdl_outNum_full_set>(output.toStdString());
    return value.has_value() ? GetAlarmTextColor(*value) : QColor(Qt::white);
}

bool mdlAlarmManager::hasSettingAlarm(const QString& setting) const {
    const auto value = enumFromName<mdlVentilatorParameterType>(setting.toStdString());
    return value.has_value() && HasAlarmColor(*value);
}

QColor mdlAlarmManager::settingAlarmColor(const QString& setting) const {
    const auto value = enumFromName<mdlVentilatorParameterType>(setting.toStdString());
    return value.has_value() ? GetAlarmTextColor(*value) : QColor(Qt::white);
}

QColor mdlAlarmManager::severityColor(int severity) const {
    // The number is not checked: one that is neither medium nor high gets the low-priority colour.
    return GetAlarmColor(static_cast<mdlAlarmSeverity>(severity));
}

QColor mdlAlarmManager::severityTextColor(int severity) const {
    return GetAlarmTextColor(static_cast<mdlAlarmSeverity>(severity));
}

} // namespace pneumora
