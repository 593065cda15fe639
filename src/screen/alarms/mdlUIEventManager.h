#pragma once

#include "Component.h"
#include "LogEventData.h"
#include "mdlLanguageManager.h"
#include "mdlSimulatorConnector.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <vector>

namespace pneumora {

// The entries of the event log, newest first.
class EventLogModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { TimeTextRole = Qt::UserRole + 1, TextRole, TypeRole, SeverityRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void Prepend(const mdlLogEventData& entry);
    // The same entries shown anew (newest first), as after a new language.
    void Show(std::vector<mdlLogEventData> entries);
    const std::vector<mdlLogEventData>& Entries() const { return entries_; }

Q_SIGNALS:
    void countChanged();

private:
    std::vector<mdlLogEventData> entries_; // newest first
};

// The ventilator screen's event log: every record that the simulator side logs through the connector,
// newest on top, with its time, text and kind. Records of alarms 1..21 take the alarm's text and the log's
// own priority scale; the log keeps everything for as long as the scene lives, and a new screen language
// rewrites the texts it translates. Sits on an object that stays active, so that no record is missed while
// the Events window is closed.
class mdlUIEventManager : public platform::Component, public ITranslatedLabel {
    Q_OBJECT
    QML_NAMED_ELEMENT(EventLog)
    // The screen's connector; without one, the connector of the loaded scenes.
    Q_PROPERTY(pneumora::mdlSimulatorConnector* connector READ connector WRITE setConnector)
    Q_PROPERTY(pneumora::EventLogModel* entries READ entries CONSTANT)

public:
    mdlSimulatorConnector* connector() const { return connector_.data(); }
    void setConnector(mdlSimulatorConnector* connector) { connector_ = connector; }
    explicit mdlUIEventManager(QObject* parent = nullptr);

    void OnNewLogData(const mdlLogEventData& data);
    // The record as the log shows it; alarm texts come from `translate`.
    static mdlLogEventData UpdateLogEventData(mdlLogEventData data,
                                              const std::function<QString(int)>& translate);

    EventLogModel* entries() { return &entries_; }
    void RefreshText() override;

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    mdlLogEventData Shown(const mdlLogEventData& data) const;

    EventLogModel entries_;
    std::vector<mdlLogEventData> arrived_; // as the connector gave them, newest first
    QPointer<mdlSimulatorConnector> connector_;
};

} // namespace pneumora
