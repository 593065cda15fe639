#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>

namespace pneumora {

// A request that failed: a network error, a time-out or an HTTP status of 400 or above. The error text
// is built from the status or the kind of network error only; Qt's own error text can carry the whole
// address, query and keys included.
class WebRequestFailedException : public std::runtime_error {
public:
    WebRequestFailedException(int responseCode, QString errorText, std::optional<QString> responseBody);
    int ResponseCode() const { return _responseCode; }
    const QString& ErrorText() const { return _errorText; }
    const std::optional<QString>& ResponseBody() const { return _responseBody; }

private:
    int _responseCode;
    QString _errorText;
    std::optional<QString> _responseBody;
};

// The outcome of one request: the reply's text, or the failure.
struct WebResponse {
    QString body;
    std::optional<WebRequestFailedException> failure;
    bool ok() const { return !failure; }
};

// Posts `body` as JSON ("Content-Type: application/json") and calls `done` once on the main thread. The
// transfer gives up after `timeout` without progress; redirects are not followed.
void postJson(QNetworkAccessManager& network, const QUrl& url, const QByteArray& body,
              std::function<void(const WebResponse&)> done,
              std::chrono::milliseconds timeout = std::chrono::seconds(30));

// GET of an address; the same rules.
void getUrl(QNetworkAccessManager& network, const QUrl& url, std::function<void(const WebResponse&)> done,
            std::chrono::milliseconds timeout = std::chrono::seconds(30));

} // namespace pneumora
