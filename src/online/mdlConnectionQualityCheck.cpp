/*
 * Times a download and turns its speed into a level that goes out on the event bus. inject has to
 * run before onEnabled, since it supplies the bus and settles the address. From then on
 * DoSpeedTest starts a measurement, SpeedTest reports back through its completed signal, and
 * OnSpeedTestCompleted rates and publishes the result. While the network is unavailable, the test
 * is skipped and level 0 is published directly.
 */
#include "mdlConnectionQualityCheck.h"

#include "ApplicationArguments.h"
#include "Injector.h"
#include "QualityCheckConnectionEventMessage.h"
#include "SettingsStore.h"
#include "WebRequest.h"

#include <QLoggingCategory>
#include <array>

namespace pneumora {

namespace {

Q_LOGGING_CATEGORY(qualityLog, "pneumora.quality", QtInfoMsg)

QString optionValue(const QStringList& arguments, const QString& name) {
    // Accepts "--name value" as well as "--name=value", and the first match wins. A name that
    // stands last without a value is passed over; no match gives an empty string.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == name && i + 1 < arguments.size()) {
            return arguments[i + 1];
        }
        if (arguments[i].startsWith(name + QLatin1Char('='))) {
            return arguments[i].mid(name.size() + 1);
        }
    }
    return {};
}

} // namespace

void mdlConnectionQualityCheck::inject(platform::Injector& injector) {
    _qualityCheckEvents = &injector.get<EventManager<QualityCheckEventType>>();
    // An address that is already set, for example in QML, wins over the command line, which in
    // turn wins over the stored setting.
    if (!SpeedTestUrl.isEmpty()) {
        return;
    }
    const auto* arguments = injector.find<ApplicationArguments>();
    QString url =
        arguments != nullptr ? optionValue(arguments->values, QStringLiteral("--speed-test-url")) : QString();
    if (const auto* store = injector.find<platform::SettingsStore>(); url.isEmpty() && store != nullptr) {
        url = store->getString(QStringLiteral("SpeedTestUrl"));
    }
    if (!url.isEmpty() && !web::isWebAddress(QUrl(url))) {
        qCWarning(qualityLog)
            << "The speed-test address is not an http or https address; no speed test is made";
        url.clear();
    }
    SpeedTestUrl = url;
    Q_EMIT settingsChanged();
}

void mdlConnectionQualityCheck::onEnabled() {
    if (SpeedTestUrl.isEmpty()) {
        return;
    }
    // The instance is null until a backend has been loaded, and it stays null when none can be,
    // hence the second test below.
    if (QNetworkInformation::instance() == nullptr) {
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    }
    if (const QNetworkInformation* information = QNetworkInformation::instance()) {
        _reachability =
            connect(information, &QNetworkInformation::reachabilityChanged, this,
                    [this](QNetworkInformation::Reachability reachability) {
                        OnOnlineStatusChange(reachability != QNetworkInformation::Reachability::Disconnected);
                    });
    }
    _completion =
        connect(&_speedTest, &SpeedTest::completed, this, &mdlConnectionQualityCheck::OnSpeedTestCompleted);
    // The last result at once, so the indicator shows a level without waiting for the new one.
    if (!_speedTest.LastTestedUrl.isEmpty()) {
        OnSpeedTestCompleted(_speedTest.LastTestedUrl, _speedTest.LastDataSizeBytes,
                             _speedTest.LastDurationSeconds, _speedTest.LastSpeedBitsPerSecond);
    }
    DoSpeedTest();
}

void mdlConnectionQualityCheck::onDisabled() {
    // Without this, enabling again would connect a second time and each result would be published
    // twice. Disconnecting an empty handle, as left when there was no address, does nothing.
    disconnect(_reachability);
    disconnect(_completion);
}

bool mdlConnectionQualityCheck::InternetAvailable() const {
    const QNetworkInformation* information = QNetworkInformation::instance();
    return information == nullptr ||
           information->reachability() != QNetworkInformation::Reachability::Disconnected;
}

void mdlConnectionQualityCheck::DoSpeedTest() {
    if (!InternetAvailable()) {
        PublishUpdateConnectionQuality(0);
        return;
    }
    if (_speedTest.IsPlatformSupported()) {
        _speedTest.StartTest(QUrl(SpeedTestUrl));
    }
}

// The new state is not needed, because DoSpeedTest asks for the reachability itself: going offline
// publishes 0, and coming back starts a test.
void mdlConnectionQualityCheck::OnOnlineStatusChange(bool) {
    DoSpeedTest();
}

void mdlConnectionQualityCheck::OnSpeedTestCompleted(const QString& url, double, double duration,
                                                     double speed) {
    // Dividing bits per second by 8e6 gives megabytes and by 1e6 megabits, so 20,000,000 is logged
    // as 2.500 MBps and 20.000 Mbps.
    qCInfo(qualityLog).noquote() << QStringLiteral(
                                        "%1 Speed: %2 MBps, (%3 Mbps) Duration: %4 seconds, Data size: %5 MB")
                                        .arg(url)
                                        .arg(_speedTest.LastSpeedBitsPerSecond / 8e6, 0, 'f', 3)
                                        .arg(speed / 1e6, 0, 'f', 3)
                                        .arg(duration, 0, 'f', 3)
                                        .arg(_speedTest.LastDataSizeBytes / 1e6, 0, 'f', 2);
    PublishUpdateConnectionQuality(DetermineQuality(speed));
}

int mdlConnectionQualityCheck::DetermineQuality(double speed) const {
    const double mbps = speed / 1'000'000.0;
    // The values have to fall from first to last, because the first one exceeded decides. With the
    // defaults, 7,000,000 bits per second is 7 Mbps: it exceeds neither 20 nor 10, but does exceed
    // 5 at index 2, so the level is 5 - 2 = 3. Exactly 5 Mbps gives 2, and a speed of 0 reaches
    // the final return.
    const std::array<float, 5> thresholds = {VeryHighQualityMbps, HighQualityMbps, MediumQualityMbps,
                                             LowQualityMbps, VeryLowQualityMbps};
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        if (mbps > thresholds[i]) {
            return static_cast<int>(thresholds.size() - i);
        }
    }
    return 0;
}

void mdlConnectionQualityCheck::PublishUpdateConnectionQuality(int quality) {
    _qualityCheckEvents->Publish(QualityCheckEventType::UPDATE_CONNECTION_QUALITY,
                                 QualityCheckConnectionEventMessage::GetPooled(quality));
}

} // namespace pneumora
