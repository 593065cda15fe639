/*
 * Sends JSON requests by POST or GET and reports the outcome to a callback as a WebResponse.
 * postJson and getUrl build the request with requestFor and pass the reply to answer, which waits
 * for it to finish, decides between body and failure, and frees it. Both return at once, so the
 * network manager passed in has to stay alive until the callback has run.
 */
#include "WebRequestTask.h"

#include <QMetaEnum>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace pneumora {

namespace {

// A status of 0 means that no HTTP answer came, so the name of the enum value is used, such as
// "ConnectionRefusedError". With a status the text reads like "HTTP/1.1 404 Not Found".
QString errorTextOf(QNetworkReply& reply, int status) {
    if (status != 0) {
        return QStringLiteral("HTTP/1.1 %1 %2")
            .arg(status)
            .arg(reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    }
    return QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error()));
}

QNetworkRequest requestFor(const QUrl& url, std::chrono::milliseconds timeout) {
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(static_cast<int>(timeout.count()));
    return request;
}

void answer(QNetworkReply* reply, std::function<void(const WebResponse&)> done) {
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done = std::move(done)] {
        // Deletion is put off until control is back in the event loop, so the reply can still be
        // read below.
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QString body = QString::fromUtf8(reply->readAll());
        WebResponse response;
        // The network error is checked as well as the status because a transfer can break off
        // after a 200 has arrived. As redirects are not followed, a 302 counts as a success with
        // its own body.
        if (reply->error() == QNetworkReply::NoError && status > 0 && status < 400) {
            response.body = body;
        } else {
            // The body is kept only when a server answered, so a caller can tell an empty answer
            // from none.
            response.failure.emplace(status, errorTextOf(*reply, status),
                                     status != 0 ? std::optional(body) : std::nullopt);
        }
        done(response);
    });
}

} // namespace

WebRequestFailedException::WebRequestFailedException(int responseCode, QString errorText,
                                                     std::optional<QString> responseBody)
    : std::runtime_error("The web request failed: " + errorText.toStdString())
    , _responseCode(responseCode)
    , _errorText(std::move(errorText))
    , _responseBody(std::move(responseBody)) {}

void postJson(QNetworkAccessManager& network, const QUrl& url, const QByteArray& body,
              std::function<void(const WebResponse&)> done, std::chrono::milliseconds timeout) {
    answer(network.post(requestFor(url, timeout), body), std::move(done));
}

void getUrl(QNetworkAccessManager& network, const QUrl& url, std::function<void(const WebResponse&)> done,
            std::chrono::milliseconds timeout) {
    answer(network.get(requestFor(url, timeout)), std::move(done));
}

} // namespace pneumora
