#pragma once

#include "RemoteSessionMessages.h"

#include <QNetworkAccessManager>
#include <QUrl>
#include <functional>
#include <memory>

namespace pneumora {

// The remote-session backend's client: every call posts one request record to the function endpoint
// (base address + "/api/PostGetValueChanges", the access key as "code"). Answers arrive on the main thread.
// LastHTTPcode is built from the status or the kind of network error, never from Qt's error text, which
// holds the whole address and with it the key. A reply that is not the expected JSON is a failed request.
class CrvRemoteAPI {
public:
    using Result = std::function<void(bool)>;

    CrvRemoteAPI() = default;
    void Configure(const QUrl& baseAddress, const QString& accessKey);
    bool IsConfigured() const { return _endpoint.isValid() && !_endpoint.isEmpty(); }

    void ConnectToSessionAsync(const QString& sessionName, Result done);
    void CheckSessionAsync(Result done);
    void GetInitialParameterListAsync(Result done);
    void GetParameterUpdateAsync(Result done);
    void GetMetaDataAsync(std::function<void(std::optional<SessionMetaData>)> done);
    void GetSessionDataAsync(bool all, std::function<void(std::optional<DataUpdateOutput>)> done);
    void PostAsync(const QByteArray& jsonContent, std::function<void(std::optional<QString>)> done);

    QString SessionName;
    QString LastError;
    QString LastHTTPcode = QStringLiteral("0");
    std::optional<SessionMetaData> LastMetaData;
    std::optional<DataUpdateOutput> LastOutput;
    const QString& LastDateTime() const { return _lastDateTime; }

private:
    QUrl _endpoint;
    QString _lastDateTime = kMinimumRemoteDate;
    std::unique_ptr<QNetworkAccessManager> _network = std::make_unique<QNetworkAccessManager>();
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

public:
    ~CrvRemoteAPI() { *_alive = false; }
    CrvRemoteAPI(const CrvRemoteAPI&) = delete;
    CrvRemoteAPI& operator=(const CrvRemoteAPI&) = delete;
};

} // namespace pneumora
