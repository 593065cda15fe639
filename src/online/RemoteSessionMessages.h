#pragma once

#include <QString>
#include <QVector>
#include <nlohmann/json.hpp>
#include <optional>

namespace pneumora {

// The records of the remote-session exchange, as JSON. Time stamps are kept as the texts the backend
// sent: QDateTime keeps milliseconds only, and a stamp sent back shorter or without its zone would name
// an earlier point in time, so the backend would send the same updates again.
inline const QString kMinimumRemoteDate = QStringLiteral("0001-01-01T00:00:00");

struct GetRequestData {
    QString getId = QStringLiteral("none"); // "meta", "all" or "new"
    QString sessionName;
    QString lastTimestamp = kMinimumRemoteDate;
    QByteArray ToJson() const;
};

struct SessionMetaData {
    int numberOfItems = 0;
    QString creationTime = kMinimumRemoteDate;
    QString lastChangeTime = kMinimumRemoteDate;
};

struct PatientModelParameter {
    QString id;
    std::optional<float> value; // none when the backend sent null or a value that is not finite
};

struct VentilatorParameters {
    QString name;
    std::optional<float> value;
};

struct MetaData {
    QString type;
    QString data;
};

// One stored update.
struct FullPayload {
    QString command;
    QString displaytext;
    QVector<PatientModelParameter> modelparams;
    QVector<VentilatorParameters> ventparams;
    QVector<MetaData> metadata;
};

struct DataUpdateOutput {
    QString latestTimestamp; // the local time of reading when the reply has none
    QString latestItemId;
    QVector<FullPayload> fullPayload;
};

// A reply read as its record; none for JSON null. Throws RemoteReplyError for text that is not the
// record's JSON.
struct RemoteReplyError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
std::optional<SessionMetaData> ReadSessionMetaData(const QString& reply);
std::optional<DataUpdateOutput> ReadDataUpdateOutput(const QString& reply);

// Records of the backend's own storage and of the instructor's side; this client sends none of them.
struct SessionData {
    QString id = QStringLiteral("SessionInfo0001");
    QString sessionName = QStringLiteral("None");
    QString partitionKey = QStringLiteral("None");
    QString password = QStringLiteral("None");
    QString creator = QStringLiteral("None");
    QString creation; // local time of creation
    void SetSessionName(const QString& name) { sessionName = partitionKey = name; }
};
struct UpdateFullParameterSet {
    QString sessionName;
    QString password;
    QString sender;
    FullPayload fullPayload;
};
struct DBEntryFullParameterSet {
    QString id;
    QString partitionKey;
    FullPayload fullPayload;
    QString sessionName;
    QString creation;
    QString creator;
};
struct PartitionKeyResult {
    QString PartitionKey;
};

} // namespace pneumora
