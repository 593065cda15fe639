#pragma once

#include "Component.h"
#include "EventManager.h"
#include "QualityCheckEventType.h"
#include "SpeedTest.h"

#include <QNetworkInformation>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// Rates the connection from 0 to 5 by a timed download and publishes the level on the quality-check bus,
// where the sticky panel's indicator shows it. It measures when enabled and whenever the reachability
// changes; without a download address (SpeedTestUrl, or the setting of that name, or --speed-test-url)
// it does nothing. Unknown reachability (no platform backend) counts as online.
class mdlConnectionQualityCheck : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ConnectionQualityCheck)
    Q_PROPERTY(QString SpeedTestUrl MEMBER SpeedTestUrl NOTIFY settingsChanged)
    Q_PROPERTY(bool measuring READ measuring NOTIFY settingsChanged)
    Q_PROPERTY(float VeryLowQualityMbps MEMBER VeryLowQualityMbps)
    Q_PROPERTY(float LowQualityMbps MEMBER LowQualityMbps)
    Q_PROPERTY(float MediumQualityMbps MEMBER MediumQualityMbps)
    Q_PROPERTY(float HighQualityMbps MEMBER HighQualityMbps)
    Q_PROPERTY(float VeryHighQualityMbps MEMBER VeryHighQualityMbps)
    Q_PROPERTY(bool RunOnStart MEMBER RunOnStart)

public:
    using platform::Component::Component;

    QString SpeedTestUrl;
    float VeryLowQualityMbps = 0.0F;
    float LowQualityMbps = 2.5F;
    float MediumQualityMbps = 5.0F;
    float HighQualityMbps = 10.0F;
    float VeryHighQualityMbps = 20.0F;
    bool RunOnStart = false; // not read

    bool measuring() const { return !SpeedTestUrl.isEmpty(); }
    // The level of a speed in bits per second; each threshold must be exceeded.
    int DetermineQuality(double speed) const;
    void DoSpeedTest();
    void OnOnlineStatusChange(bool isConnected);
    void OnSpeedTestCompleted(const QString& url, double datasize, double duration, double speed);

Q_SIGNALS:
    void settingsChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;

private:
    bool InternetAvailable() const;
    void PublishUpdateConnectionQuality(int quality);

    EventManager<QualityCheckEventType>* _qualityCheckEvents = nullptr;
    SpeedTest _speedTest;
    QMetaObject::Connection _reachability;
    QMetaObject::Connection _completion;
};

} // namespace pneumora
