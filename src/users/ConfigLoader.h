#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>
#include <vector>

class QNetworkAccessManager;

namespace platform {
class SettingsStore;
}

namespace pneumora {

// The runtime configuration: a small JSON file that names the analytics events endpoint. It is fetched
// from its remote address (or the secondary address an earlier copy named), else taken from the copy
// cached in the settings store, else from the packaged "configs/runtime-config.prod.json". The result is
// computed once per run; every caller of GetApiUrlAsync gets the same endpoint, or an empty text when
// none could be resolved. Failures are logged, never thrown.
class ConfigLoader final : public QObject {
    Q_OBJECT

public:
    ConfigLoader(QUrl configUrl, QString packagedFile, platform::SettingsStore& store,
                 QObject* parent = nullptr);
    ~ConfigLoader() override;

    void GetApiUrlAsync(std::function<void(const QString&)> done);
    bool IsResolved() const { return _isInitialized || _finished; }
    const QString& ApiUrl() const { return _apiUrl; }

    // GET of one address; the reply's text, or nothing with the warning "Error loading remote runtime
    // config: ...". Only http and https addresses are asked.
    void GetRemoteRuntimeConfigAsync(const QUrl& configUrl,
                                     std::function<void(std::optional<QByteArray>)> done);
    // The packaged file's text, or nothing with the error "Error loading local runtime config: ...".
    static std::optional<QByteArray> LoadLocalRuntimeConfig(const QString& filePath);

private:
    void start();
    void evaluate(std::optional<QByteArray> remote);
    void finish(const QString& apiUrl);

    QUrl _configUrl;
    QString _packagedFile;
    platform::SettingsStore& _store;
    QNetworkAccessManager* _network = nullptr;
    QByteArray _cachedRuntimeConfigString;
    QString _apiUrl;
    bool _isInitialized = false;
    bool _started = false;
    bool _finished = false;
    std::vector<std::function<void(const QString&)>> _waiting;
};

} // namespace pneumora
