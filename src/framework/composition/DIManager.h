#pragma once

#include "AddressableLoadingEventType.h"
#include "ApplicationAssets.h"
#include "EventManager.h"
#include "IPanelContextResolver.h"
#include "LocalizeEventType.h"

#include <QString>
#include <memory>
#include <optional>

class QQuickItem;

namespace platform {
class ContentLoader;
class Injector;
class ToggleWidget;
} // namespace platform

namespace pneumora {

class AnalyticsInfo;
class ApplicationContext;
class ConfigLoader;
class GraphicsSettingsModel;
class GraphicsSettingsPresenter;
class PreferencesPanelManagerPresenter;
class RenderingPresenter;
class TipsSettingsModel;
class IUserSettings;
class LocalizationModel;
class LocalizationPresenter;
class LocalizationUIPresenter;
class MainStore;
class PneumoraButtonGroup;
class PneumoraDropdownField;
class SessionInfo;

// The application composition root: one per run, built by the run-wide injector on the first component
// that asks for it. It makes the application's models (the user-settings access and the two language
// domains, application and ventilator screen) and hands scene components the presenters they are built
// on through its Resolve factories. It lives to the end of the run; Dispose empties the store's
// middleware chain.
class DIManager final : public IPanelContextResolver {
public:
    explicit DIManager(platform::Injector& container);
    ~DIManager() override;
    DIManager(const DIManager&) = delete;
    DIManager& operator=(const DIManager&) = delete;

    // For the locale loader: the presenter over the two domains, the two buses and the store.
    std::unique_ptr<LocalizationPresenter> ResolveLocalizationPresenter();
    // For a language dropdown: a presenter over one domain, with the dropdown as its view.
    std::unique_ptr<LocalizationUIPresenter>
    ResolveLocalizationUIPresenter(PneumoraDropdownField* languageDropdown,
                                   LocalizationModel& localizationModel);
    // For a preferences panel: its presenter, with the language, graphics and tips presenters over the
    // location tab's nine controls tied to its lifecycle and its opened and cancelled notifications.
    std::unique_ptr<PreferencesPanelManagerPresenter> ResolvePreferencesPanelManagerPresenter(
        PneumoraDropdownField* appLanguageDropdown, PneumoraDropdownField* ventilatorLanguageDropdown,
        platform::ToggleWidget* onboardingTipsToggle, platform::ToggleWidget* showroomTipsToggle,
        PneumoraButtonGroup* graphicsQualityButtonGroup, platform::ToggleWidget* fullScreenToggle,
        platform::ToggleWidget* vSyncToggle, PneumoraDropdownField* resolutionDropdown,
        QQuickItem* displayLabel);
    // For a 3D scene's rendering manager: a presenter over the graphics quality and the rendering asset.
    std::unique_ptr<RenderingPresenter> ResolvePostProcessPresenter();
    // For every panel manager: its panel's context, localized as the panel's type says.
    std::shared_ptr<PanelContext> ResolvePanelContext(QQuickItem* uiDocument,
                                                      LocalizationType localizationType) override;

    MainStore& ResolveMainStore() { return _store; }

    LocalizationModel& LocalizationAppModel() { return *_localizationAppModel; }
    LocalizationModel& LocalizationVentilatorModel() { return *_localizationVentilatorModel; }
    EventManager<LocalizeEventType>& LocalizeEventManager() { return _localizeEventManager; }
    const RenderingSettingsAsset& RenderingSettings() const { return _renderingSettings; }
    const SessionInfo& Session() const { return _sessionInfo; }
    bool IsMobilePlatform() const { return _isMobilePlatform; }
    GraphicsSettingsModel& GraphicsSettings() { return *_graphicsSettingsModel; }
    TipsSettingsModel& TipsSettings() { return *_tipsSettingsModel; }
    // The showroom tips of this run: the stored setting when the root is built; the first showroom visit
    // that finds them on clears them, so a later visit in the same run shows no help.
    bool ShowShowroomTips() const;
    void SetShowShowroomTips(bool show);
    // The runtime configuration, asked for when the root is built; null in a run without web services.
    ConfigLoader* RuntimeConfig() const { return _configLoader.get(); }
    AnalyticsInfo& Analytics() { return _analyticsInfo; }
    IUserSettings& UserSettings() { return *_userSettings; }

    // The short version text of the registry's build record; empty when the registry is missing or its
    // record holds no version.
    QString BuildVersionString() const;

    // Disposes the store's middlewares; a second call finds the chain empty.
    void Dispose();

private:
    void StartRuntimeConfiguration(platform::Injector& container, const platform::ContentLoader& content);
    // The usage analytics: the store's first middleware, built once with the root.
    void StartAnalytics(platform::Injector& container);

    EventManager<LocalizeEventType>& _localizeEventManager;
    EventManager<AddressableLoadingEventType>& _addressableLoadingEventManager;
    MainStore& _store;
    SessionInfo& _sessionInfo;
    AnalyticsInfo& _analyticsInfo;
    std::unique_ptr<ApplicationContext> _applicationContext;
    bool _isMobilePlatform = false;
    RenderingSettingsAsset _renderingSettings;
    std::optional<GlobalAssetsRegistryAsset> _globalAssetsRegistry;
    std::shared_ptr<IUserSettings> _userSettings;
    std::unique_ptr<LocalizationModel> _localizationAppModel;
    std::unique_ptr<LocalizationModel> _localizationVentilatorModel;
    std::unique_ptr<ConfigLoader> _configLoader;
    std::unique_ptr<GraphicsSettingsModel> _graphicsSettingsModel;
    std::unique_ptr<TipsSettingsModel> _tipsSettingsModel;
    // Applies the stored graphics settings when the root is built and keeps applying later changes.
    std::unique_ptr<GraphicsSettingsPresenter> _graphicsSettingsPresenter;
};

} // namespace pneumora
