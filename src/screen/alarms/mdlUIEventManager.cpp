/*
 * Collects log records from the connector and offers them to the screen as a list model, newest
 * first. Each record is kept twice: as it arrived, and as a shown copy with the alarm text,
 * severity and mode word adapted. A new record is converted and put on top of both lists, while a
 * language change rebuilds the shown list from the arrived one. The two lists must therefore stay
 * in the same order.
 */
#include "mdlUIEventManager.h"

#include "AlarmTable.h"
#include "LanguageID.h"
#include "mdlSimulatorConnector.h"

namespace pneumora {

namespace {

// The log's priority of alarms 1..21. It is the list's priority one step up, except that a high pressure
// is logged at low priority although the list treats it as high.
mdlLogEventSeverity LogSeverity(AlarmID alarm) {
    switch (alarm) {
    case AlarmID::MINVOL_HIGH:
    case AlarmID::MINVOL_LOW:
    case AlarmID::PAW_LOW:
    case AlarmID::APNEA:
    case AlarmID::SPO2_LOW_HIGHPRIO:
        return mdlLogEventSeverity::ErrorHighPriority;
    case AlarmID::PAW_HIGH:
    case AlarmID::SPO2_HIGH:
    case AlarmID::APNEAVENT:
    case AlarmID::APNEAENDED:
    case AlarmID::KRL_TARGET:
    case AlarmID::INVERSE_RATIO:
        return mdlLogEventSeverity::ErrorLowPriority;
    // The remaining alarms in 1..21 land here and are logged at medium priority.
    default:
        return mdlLogEventSeverity::ErrorMediumPriority;
    }
}

} // namespace

int EventLogModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant EventLogModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const mdlLogEventData& entry = entries_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case TimeTextRole:
        return entry.LogTime.toString(QStringLiteral("HH:mm:ss"));
    case TextRole:
        return entry.LogText;
    case TypeRole:
        return QString::fromUtf8(enumName(entry.LogType).data());
    case SeverityRole:
        return static_cast<int>(entry.LogEventSeverity);
    default:
        return {};
    }
}

QHash<int, QByteArray> EventLogModel::roleNames() const {
    return {
        {TimeTextRole, "timeText"}, {TextRole, "logText"}, {TypeRole, "logType"}, {SeverityRole, "severity"}};
}

// A reset makes attached views read all rows again, which suits a replacement where every text may
// differ.
void EventLogModel::Show(std::vector<mdlLogEventData> entries) {
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
    Q_EMIT countChanged();
}

void EventLogModel::Prepend(const mdlLogEventData& entry) {
    // The model has to announce the new row before the vector changes and close the insertion
    // after it, or attached views lose track of their rows.
    beginInsertRows({}, 0, 0);
    entries_.insert(entries_.begin(), entry);
    endInsertRows();
    Q_EMIT countChanged();
}

mdlUIEventManager::mdlUIEventManager(QObject* parent)
    : platform::Component(parent)
    , entries_(this) {}

// Works on its own copy, so the caller's record keeps its original text. An alarm with an id above
// 21 is typed as an alarm but keeps the text and severity it came with.
mdlLogEventData mdlUIEventManager::UpdateLogEventData(mdlLogEventData data,
                                                      const std::function<QString(int)>& translate) {
    const auto id = static_cast<int>(data.AlarmID);
    if (id > 0) {
        data.LogType = mdlLogType::Alarm;
    }
    if (id >= 1 && id <= 21) {
        if (translate) {
            data.LogText = translate(AlarmEntry(data.AlarmID).TextId);
        }
        data.LogEventSeverity = LogSeverity(data.AlarmID);
    }
    // The connector writes a mode change as "Mode --- -> CMV"; the word is the screen's own.
    static const QString modeWord = QStringLiteral("Mode");
    if (data.LogType == mdlLogType::Mode && translate &&
        data.LogText.startsWith(modeWord + QLatin1Char(' '))) {
        const QString word = translate(static_cast<int>(LanguageID::ID_EventGroupMode));
        // Without a translation the original word stays. With one, only the leading word is
        // replaced: "Modus" would turn "Mode --- -> CMV" into "Modus --- -> CMV".
        if (!word.isEmpty()) {
            data.LogText.replace(0, modeWord.size(), word);
        }
    }
    return data;
}

mdlLogEventData mdlUIEventManager::Shown(const mdlLogEventData& data) const {
    return UpdateLogEventData(data, [this](int languageId) {
        return connector_ ? connector_->GetTranslatedText(languageId) : QString();
    });
}

void mdlUIEventManager::OnNewLogData(const mdlLogEventData& data) {
    const mdlLogEventData entry = Shown(data);
    // A severity outside the enum drops the record from both lists, which keeps them in step.
    if (!isEnumValue(entry.LogEventSeverity)) {
        return;
    }
    // The untranslated record is stored because a translated mode text no longer starts with
    // "Mode" and could not be translated again by RefreshText.
    arrived_.insert(arrived_.begin(), data);
    entries_.Prepend(entry);
}

void mdlUIEventManager::RefreshText() {
    std::vector<mdlLogEventData> shown;
    shown.reserve(arrived_.size());
    for (const mdlLogEventData& data : arrived_) {
        shown.push_back(Shown(data));
    }
    entries_.Show(std::move(shown));
}

void mdlUIEventManager::onEnabled() {
    if (connector_.isNull()) {
        connector_ = mdlSimulatorConnector::Instance();
    }
    if (connector_) {
        connector_->Init();
        connector_->OnNewLogEvent->subscribe(this, &mdlUIEventManager::OnNewLogData);
    }
}

// Entries already collected stay, but records logged while this object is disabled do not reach
// it.
void mdlUIEventManager::onDisabled() {
    if (connector_) {
        connector_->OnNewLogEvent->unsubscribe(this, &mdlUIEventManager::OnNewLogData);
    }
}

} // namespace pneumora
