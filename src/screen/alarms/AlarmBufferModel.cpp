/*
 * Serves a vector of alarm entries to Qt views as a flat list. Changes go through Show, Insert and
 * Remove, which wrap the vector's change in the matching begin and end calls and then signal the
 * count.
 */
#include "AlarmBufferModel.h"

namespace pneumora {

int AlarmBufferModel::rowCount(const QModelIndex& parent) const {
    // List rows have no children, so a valid parent reports none.
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant AlarmBufferModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const Entry& entry = entries_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case AlarmTextRole:
        return entry.Info.AlarmText;
    case HelpTextRole:
        return entry.Info.AlarmHelpText;
    case TimeTextRole:
        // Only hours and minutes are shown; the date is left out.
        return entry.Info.AlarmDate.toString(QStringLiteral("HH:mm"));
    case SeverityRole:
        return static_cast<int>(entry.Info.AlarmSeverity);
    case ActiveRole:
        return entry.Active;
    default:
        return {};
    }
}

QHash<int, QByteArray> AlarmBufferModel::roleNames() const {
    return {{AlarmTextRole, "alarmText"},
            {HelpTextRole, "helpText"},
            {TimeTextRole, "timeText"},
            {SeverityRole, "severity"},
            {ActiveRole, "active"}};
}

void AlarmBufferModel::Show(std::vector<Entry> entries) {
    // A reset makes views drop and rebuild their delegates; Insert and Remove touch a single row.
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
    Q_EMIT countChanged();
}

// The row must lie between 0 and the current size; the size itself appends.
void AlarmBufferModel::Insert(int row, Entry entry) {
    beginInsertRows({}, row, row);
    entries_.insert(entries_.begin() + row, std::move(entry));
    endInsertRows();
    Q_EMIT countChanged();
}

// The row must exist, as it is not checked here.
void AlarmBufferModel::Remove(int row) {
    beginRemoveRows({}, row, row);
    entries_.erase(entries_.begin() + row);
    endRemoveRows();
    Q_EMIT countChanged();
}

} // namespace pneumora
