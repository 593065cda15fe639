#pragma once

#include <QNetworkRequest>
#include <QString>
#include <QUrl>
#include <chrono>

class QNetworkReply;

namespace pneumora::web {

// Only http and https addresses with a host are asked: an address from a settings file must not open a
// local file or another scheme.
bool isWebAddress(const QUrl& url);

// A request for a web address that follows no redirect (a redirect would carry the credentials of the
// request to another address; it is answered as the error it is for these services) and gives up on a
// transfer that stalls for the time-out.
QNetworkRequest makeRequest(const QUrl& url, std::chrono::milliseconds transferTimeout);

// How a finished reply failed, or nothing when it succeeded: a 2xx status with no network error. A
// redirect counts as a failure.
enum class ReplyFailure { None, Network, Http };
ReplyFailure failureOf(QNetworkReply& reply);
// The reply's error text, with the HTTP status where there is one.
QString errorText(QNetworkReply& reply);

// "Basic " and the Base64 of the UTF-8 of user + ":" + password.
QByteArray basicAuthorization(const QString& user, const QString& password);

} // namespace pneumora::web
