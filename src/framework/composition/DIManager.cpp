#include "DIManager.h"

#include "AnalyticsInfo.h"
#include "BehaviouralContext.h"
#include "ContentLoader.h"
#include "Injector.h"
#include "LocalizationHelper.h"
#include "LocalizationModel.h"
#include "LocalizationPresenter.h"
#include "LocalizationUIPresenter.h"
#include "LocalizationUIView.h"
#include "MainStore.h"
#include "PanelContextDiManager.h"
#include "SessionInfo.h"
#include "UserSettingsWrapper.h"

namespace pneumora {

namespace {

const QString kFallbackLocaleCode = QStringLiteral("en");

bool isMobilePlatform() {
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    return true;
#else
    return false;
#endif
}

} // namespace

DIManager::DIManager(platform::Injector& container)
    : _localizeEventManager(container.get<EventManager<LocalizeEventType>>())
    , _addressableLoadingEventManager(container.get<EventManager<AddressableLoadingEventType>>())
    , _store(container.get<MainStore>())
    , _sessionInfo(container.get<SessionInfo>())
    , _analyticsInfo(container.get<AnalyticsInfo>())
    , _applicationContext(std::make_unique<ApplicationContext>())
    , _isMobilePlatform(isMobilePlatform()) {
    const auto& content = container.get<platform::ContentLoader>();
    _renderingSettings = RenderingSettingsAsset::Load(content);
    _globalAssetsRegistry = GlobalAssetsRegistryAsset::Load(content);
    _userSettings = std::make_shared<UserSettingsWrapper>();
    _localizationAppModel = std::make_unique<LocalizationModel>(_userSettings, kFallbackLocaleCode,
                                                                mdlUserSettingType::LanguageCode);
    _localizationVentilatorModel = std::make_unique<LocalizationModel>(
        _userSettings, kFallbackLocaleCode, mdlUserSettingType::VentilatorLanguageCode);
    _showShowroomTips =
        _userSettings->GetUserSettingInt(mdlUserSettingType::AppSettingsShowShowroomTips, 1) != 0;
}

DIManager::~DIManager() = default;

std::unique_ptr<LocalizationPresenter> DIManager::ResolveLocalizationPresenter() {
    return std::make_unique<LocalizationPresenter>(_localizeEventManager, _addressableLoadingEventManager,
                                                   *_localizationAppModel, *_localizationVentilatorModel,
                                                   _store);
}

std::unique_ptr<LocalizationUIPresenter>
DIManager::ResolveLocalizationUIPresenter(PneumoraDropdownField* languageDropdown,
                                          LocalizationModel& localizationModel) {
    auto presenter = std::make_unique<LocalizationUIPresenter>(localizationModel);
    presenter->SetView(std::make_unique<LocalizationUIView>(languageDropdown, *presenter));
    return presenter;
}

std::shared_ptr<PanelContext> DIManager::ResolvePanelContext(QQuickItem* uiDocument,
                                                             LocalizationType localizationType) {
    return PanelContextDiManager::CreatePanelContext(_localizeEventManager, uiDocument, localizationType,
                                                     &LocalizationHelper::Create);
}

QString DIManager::BuildVersionString() const {
    return _globalAssetsRegistry ? _globalAssetsRegistry->buildData.GetBuildVersionString() : QString();
}

void DIManager::Dispose() {
    _store.Dispose();
}

} // namespace pneumora
