/*
 * Measures download speed by fetching one address and counting the bytes until the reply finishes.
 * One test runs at a time; a start during a running test is ignored and emits no signal of its
 * own.
 */
#include "SpeedTest.h"

#include <QElapsedTimer>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace pneumora {

namespace {
constexpr int kTransferTimeoutMs = 30000;
}

void SpeedTest::StartTest(const QUrl& url) {
    if (_running) {
        return;
    }
    _running = true;
    QNetworkRequest request(url);
    // A redirect is not followed, so only the given address is measured; the next line keeps the
    // cache from answering in its place.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(kTransferTimeoutMs);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QNetworkReply* reply = _network->get(request);
    auto bytes = std::make_shared<qint64>(0);
    // The data is counted and dropped as it comes: the file may be large.
    connect(reply, &QNetworkReply::readyRead, reply, [reply, bytes] { *bytes += reply->readAll().size(); });
    connect(reply, &QNetworkReply::finished, this, [this, reply, bytes, clock, url] {
        reply->deleteLater();
        *bytes += reply->readAll().size();
        const bool ok = reply->error() == QNetworkReply::NoError;
        // The floor of one microsecond prevents a division by zero. For example, 1000000 bytes in
        // 2 seconds give 4000000 bits per second.
        const double seconds = std::max(clock->nsecsElapsed() / 1e9, 1e-6);
        LastTestedUrl = url.toString();
        LastDataSizeBytes = ok ? static_cast<double>(*bytes) : 0.0;
        LastDurationSeconds = seconds;
        LastSpeedBitsPerSecond = ok ? LastDataSizeBytes * 8.0 / seconds : 0.0;
        // Cleared before the signal so that a slot can start the next test at once.
        _running = false;
        Q_EMIT completed(LastTestedUrl, LastDataSizeBytes, LastDurationSeconds, LastSpeedBitsPerSecond);
    });
}

} // namespace pneumora
