#pragma once

#include "mdlAlarmInfo.h"

#include <QAbstractListModel>
#include <QColor>
#include <vector>

namespace pneumora {

// The entries of the alarm buffer as the screen lists them: the active alarms while any is active, else
// the ended ones, newest first either way. Every view of the buffer (the Alarms window, its copies) is a
// list of delegates over this one model.
class AlarmBufferModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { AlarmTextRole = Qt::UserRole + 1, HelpTextRole, TimeTextRole, SeverityRole, ActiveRole };

    struct Entry {
        mdlAlarmInfo Info;
        bool Active = false;
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void Show(std::vector<Entry> entries);
    void Insert(int row, Entry entry);
    void Remove(int row);
    const std::vector<Entry>& Entries() const { return entries_; }

Q_SIGNALS:
    void countChanged();

private:
    std::vector<Entry> entries_;
};

} // namespace pneumora
