#include "esAddressableLoadingEventManagerInstaller.h"

#include "AnalyticsInfo.h"
#include "ContentLoader.h"
#include "DIManager.h"
#include "IDataUsageChoice.h"
#include "Injector.h"
#include "LocalizationSettings.h"
#include "MainStore.h"
#include "SessionInfo.h"

namespace pneumora {

namespace {

// The account tab's view of the data-usage record.
class AnalyticsDataUsageChoice final : public IDataUsageChoice {
public:
    explicit AnalyticsDataUsageChoice(AnalyticsInfo& info)
        : info_(info) {}
    bool UserOptedOut() const override { return info_.UserOptedOut(); }
    void SetUserOptedOut(bool value) override { info_.SetUserOptedOut(value); }
    QString InstallationId() const override { return info_.InstallationId(); }

private:
    AnalyticsInfo& info_;
};

} // namespace

esAddressableLoadingEventManagerInstaller::esAddressableLoadingEventManagerInstaller(
    platform::Injector& runScope)
    : m_RunScope(runScope) {
    Install(runScope);
}

esAddressableLoadingEventManagerInstaller::~esAddressableLoadingEventManagerInstaller() {
    if (auto* root = m_RunScope.find<DIManager>()) {
        root->Dispose();
    }
}

void esAddressableLoadingEventManagerInstaller::Install(platform::Injector& runScope) {
    runScope.bind<MainStore>();
    runScope.bind<SessionInfo>();
    runScope.bind<AnalyticsInfo>();
    runScope.bind<DIManager>();
    // Panel managers ask for their contexts under the panels' interface: the root answers.
    runScope.bindFactory<IPanelContextResolver>([](platform::Injector& injector) {
        return std::shared_ptr<IPanelContextResolver>(std::shared_ptr<void>(), &injector.get<DIManager>());
    });
    runScope.bindFactory<IDataUsageChoice>([](platform::Injector& injector) {
        return std::make_shared<AnalyticsDataUsageChoice>(injector.get<AnalyticsInfo>());
    });
    runScope.bindFactory<LocalizationSettings>([](platform::Injector& injector) {
        return std::make_shared<LocalizationSettings>(injector.get<platform::ContentLoader>());
    });
}

} // namespace pneumora
