#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>
#include <memory>

namespace pneumora {

// A timed download of one address. A download that fails completes with no data and speed 0, so a
// connection that cannot reach the address rates lowest.
class SpeedTest final : public QObject {
    Q_OBJECT

public:
    bool IsPlatformSupported() const { return true; }
    void StartTest(const QUrl& url);
    bool IsRunning() const { return _running; }

    QString LastTestedUrl;
    double LastDataSizeBytes = 0.0;
    double LastDurationSeconds = 0.0;
    double LastSpeedBitsPerSecond = 0.0;

Q_SIGNALS:
    void completed(const QString& url, double dataSizeBytes, double durationSeconds,
                   double speedBitsPerSecond);

private:
    std::unique_ptr<QNetworkAccessManager> _network = std::make_unique<QNetworkAccessManager>();
    bool _running = false;
};

} // namespace pneumora
