/*
 * Builds requests that carry no state from one to the next, and sorts finished replies into
 * success, HTTP failure and network failure. mdlLoginService checks the address first, then makes
 * the request, and classifies the reply once it has finished.
 */
#include "WebRequest.h"

#include <QNetworkReply>

namespace pneumora::web {

bool isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QNetworkRequest makeRequest(const QUrl& url, std::chrono::milliseconds transferTimeout) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Manual in both directions: stored cookies are not sent, and cookies in the reply are not
    // kept.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setTransferTimeout(static_cast<int>(transferTimeout.count()));
    return request;
}

ReplyFailure failureOf(QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The status is tested before Qt's error because Qt reports an error for a 404 too, which must
    // count as Http. A 302 is caught by the range alone.
    if (status != 0 && (status < 200 || status >= 300)) {
        return ReplyFailure::Http;
    }
    if (reply.error() != QNetworkReply::NoError) {
        return ReplyFailure::Network;
    }
    // Without a status no HTTP answer was received.
    return status == 0 ? ReplyFailure::Network : ReplyFailure::None;
}

QString errorText(QNetworkReply& reply) {
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QString text = reply.errorString();
    if (status != 0) {
        text = QStringLiteral("%1 %2").arg(status).arg(
            reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    }
    return text;
}

QByteArray basicAuthorization(const QString& user, const QString& password) {
    // User "a" with password "b" gives "Basic YTpi".
    return "Basic " + (user + QLatin1Char(':') + password).toUtf8().toBase64();
}

} // namespace pneumora::web
