/*
 * Builds the application's shared models once, in the constructor, and later makes presenters and
 * panel contexts over them on request. The constructor runs in dependency order: packaged assets
 * and user settings, the models that use them, the configuration loader, and last the analytics
 * pipeline, which asks that loader for its endpoint. The presenters handed out belong to their
 * callers but are built on references to models held here, so the root must outlive them. Dispose
 * is separate from destruction and touches only the store.
 */
#include "DIManager.h"

#include "AnalyticsInfo.h"
#include "AnalyticsPipeline.h"
#include "BehaviouralContext.h"
#include "ConfigLoader.h"
#include "ContentLoader.h"
#include "DataFolder.h"
#include "GraphicsSettings.h"
#include "Injector.h"
#include "LocalizationHelper.h"
#include "LocalizationModel.h"
#include "LocalizationPresenter.h"
#include "LocalizationUIPresenter.h"
#include "LocalizationUIView.h"
#include "MainStore.h"
#include "PanelContextDiManager.h"
#include "PreferencesPanelManagerPresenter.h"
#include "RenderingSettings.h"
#include "SessionInfo.h"
#include "SettingsStore.h"
#include "TipsSettings.h"
#include "UserSettingsWrapper.h"
#include "WebLog.h"
#include "WebServices.h"
#include "WebServicesSettings.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickWindow>

namespace pneumora {

namespace {

const QString kFallbackLocaleCode = QStringLiteral("en");

// The application's window, made before the first scene (and so before the root).
QWindow* applicationWindow() {
    const auto windows = QGuiApplication::topLevelWindows();
    for (QWindow* window : windows) {
        // The first QQuickWindow in Qt's list wins; other kinds of top-level window are passed
        // over. With no match the result is null, which the constructor hands on as it is to
        // PlatformGraphicsService.
        if (qobject_cast<QQuickWindow*>(window) != nullptr) {
            return window;
        }
    }
    return nullptr;
}

// The answer is fixed when the program is compiled: an Android or iOS build reports true and every
// other build false, whatever device it runs on.
bool isMobilePlatform() {
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    return true;
#else
    return false;
#endif
}

} // namespace

// Each get needs its type to be available from the container before the root is first asked for.
// The container's objects are kept as plain references, so they must live at least as long as the
// root.
DIManager::DIManager(platform::Injector& container)
    : _localizeEventManager(container.get<EventManager<LocalizeEventType>>())
    , _addressableLoadingEventManager(container.get<EventManager<AddressableLoadingEventType>>())
    , _store(container.get<MainStore>())
    , _sessionInfo(container.get<SessionInfo>())
    , _analyticsInfo(container.get<AnalyticsInfo>())
    , _applicationContext(std::make_unique<ApplicationContext>())
    , _isMobilePlatform(isMobilePlatform()) {
    const auto& content = container.get<platform::ContentLoader>();
    // The assets are loaded before anything else because later steps read them: StartAnalytics
    // takes the build version from the registry, and ResolvePostProcessPresenter takes useIBL from
    // the rendering settings.
    _renderingSettings = RenderingSettingsAsset::Load(content);
    _globalAssetsRegistry = GlobalAssetsRegistryAsset::Load(content);
    // One settings object is shared by the language, graphics and tips models, so it has to exist
    // before the first of them is made.
    _userSettings = std::make_shared<UserSettingsWrapper>();
    // The two language models differ only in the setting they are tied to, which lets the
    // application and the ventilator screen run in different languages, each with the same
    // fallback.
    _localizationAppModel = std::make_unique<LocalizationModel>(_userSettings, kFallbackLocaleCode,
                                                                mdlUserSettingType::LanguageCode);
    _localizationVentilatorModel = std::make_unique<LocalizationModel>(
        _userSettings, kFallbackLocaleCode, mdlUserSettingType::VentilatorLanguageCode);
    // The platform flag is already set here, because the initializer list runs before the
    // constructor's body.
    _graphicsSettingsModel = std::make_unique<GraphicsSettingsModel>(
        _userSettings, std::make_shared<PlatformGraphicsService>(applicationWindow()), _isMobilePlatform);
    _tipsSettingsModel = std::make_unique<TipsSettingsModel>(_userSettings);
    _graphicsSettingsPresenter = std::make_unique<GraphicsSettingsPresenter>(*_graphicsSettingsModel);
    // This presenter is given no view and belongs to no panel, so the two calls that a preferences
    // panel triggers through its contexts are made by hand here.
    _graphicsSettingsPresenter->OnEnable();
    _graphicsSettingsPresenter->OnPreferencesOpened();
    // Configuration must come before analytics: StartAnalytics copies the loader's pointer as it
    // stands at that moment. In the opposite order it would copy null, and the endpoint would be
    // empty for the whole run.
    StartRuntimeConfiguration(container, content);
    StartAnalytics(container);
}

void DIManager::StartAnalytics(platform::Injector& container) {
    // Both lookups may come back null. Without a data folder the buffer path is empty, and without
    // a settings store dry run is off.
    const auto* folder = container.find<platform::DataFolder>();
    const auto* settings = container.find<platform::SettingsStore>();
    AnalyticsPipelineOptions options;
    options.sessionId = _sessionInfo.SessionId;
    options.bufferFilePath = folder != nullptr ? folder->filePath(kAnalyticsBufferFileName) : QString();
    options.buildVersion = BuildVersionString();
    options.dryRun = settings != nullptr && settings->getBool(kAnalyticsDryRunKey);
    // The endpoint is a function, not a value, so the address is looked up when the pipeline asks
    // for it. The loader is captured as a plain pointer and stays owned by the root. Without a
    // loader the callback gets an empty string at once, so the asker isn't left waiting.
    options.endpoint = [config = _configLoader.get()](std::function<void(const QString&)> done) {
        if (config == nullptr) {
            done({});
            return;
        }
        config->GetApiUrlAsync(std::move(done));
    };
    BuildAnalyticsPipeline(_store, _analyticsInfo, std::move(options));
}

bool DIManager::ShowShowroomTips() const {
    return _tipsSettingsModel->ShowShowroomSessionOverride();
}

// Sets the model's session override, the same value that ShowShowroomTips reads back.
void DIManager::SetShowShowroomTips(bool show) {
    _tipsSettingsModel->SetShowShowroomSessionOverride(show);
}

// Makes one presenter per settings group, ties each to two fresh contexts by subscription, then
// moves it into the panel's presenter. Enable and disable come through the behaviour context,
// opened and cancelled through the preferences context.
std::unique_ptr<PreferencesPanelManagerPresenter> DIManager::ResolvePreferencesPanelManagerPresenter(
    PneumoraDropdownField* appLanguageDropdown, PneumoraDropdownField* ventilatorLanguageDropdown,
    platform::ToggleWidget* onboardingTipsToggle, platform::ToggleWidget* showroomTipsToggle,
    PneumoraButtonGroup* graphicsQualityButtonGroup, platform::ToggleWidget* fullScreenToggle,
    platform::ToggleWidget* vSyncToggle, PneumoraDropdownField* resolutionDropdown,
    QQuickItem* displayLabel) {
    auto preferences = std::make_shared<PreferencesContext>();
    auto behaviour = std::make_shared<BehaviouralContext>();
    auto presenter = std::make_unique<PreferencesPanelManagerPresenter>(preferences, behaviour);
    for (auto [dropdown, model] :
         {std::pair{appLanguageDropdown, _localizationAppModel.get()},
          std::pair{ventilatorLanguageDropdown, _localizationVentilatorModel.get()}}) {
        auto language = ResolveLocalizationUIPresenter(dropdown, *model);
        // The handlers capture the plain pointer because ownership moves to the panel's presenter
        // below. Moving a unique_ptr leaves the object at its address, so the pointer stays valid
        // for as long as the panel's presenter keeps that entry.
        LocalizationUIPresenter* raw = language.get();
        behaviour->ContextOnEnable.subscribe([raw] { raw->OnEnable(); });
        behaviour->ContextOnDisable.subscribe([raw] { raw->OnDisable(); });
        preferences->ContextOnPreferencesOpened.subscribe([raw] { raw->UpdateOriginalLocaleIndex(); });
        preferences->ContextOnPreferencesCanceled.subscribe([raw] { raw->RevertToOriginalLocaleIndex(); });
        presenter->LanguagePresenters.push_back(std::move(language));
    }
    // This is a second graphics presenter, separate from the root's own, but over the same model.
    // A change made in the panel therefore lands in the model the root's presenter works on.
    auto graphics = std::make_unique<GraphicsSettingsPresenter>(*_graphicsSettingsModel);
    // The view takes a reference to its presenter, so the presenter has to be made first and given
    // the view afterwards.
    graphics->View =
        std::make_unique<GraphicsSettingsView>(*graphics, graphicsQualityButtonGroup, fullScreenToggle,
                                               vSyncToggle, resolutionDropdown, displayLabel);
    GraphicsSettingsPresenter* graphicsRaw = graphics.get();
    behaviour->ContextOnEnable.subscribe([graphicsRaw] { graphicsRaw->OnEnable(); });
    behaviour->ContextOnDisable.subscribe([graphicsRaw] { graphicsRaw->OnDisable(); });
    preferences->ContextOnPreferencesOpened.subscribe([graphicsRaw] { graphicsRaw->OnPreferencesOpened(); });
    preferences->ContextOnPreferencesCanceled.subscribe(
        [graphicsRaw] { graphicsRaw->OnPreferencesCanceled(); });
    presenter->GraphicsPresenter = std::move(graphics);
    auto tips = std::make_unique<TipsSettingsPresenter>(*_tipsSettingsModel);
    tips->View = std::make_unique<TipsSettingsView>(*tips, onboardingTipsToggle, showroomTipsToggle);
    TipsSettingsPresenter* tipsRaw = tips.get();
    behaviour->ContextOnEnable.subscribe([tipsRaw] { tipsRaw->OnEnable(); });
    behaviour->ContextOnDisable.subscribe([tipsRaw] { tipsRaw->OnDisable(); });
    preferences->ContextOnPreferencesOpened.subscribe([tipsRaw] { tipsRaw->OnPreferencesOpened(); });
    preferences->ContextOnPreferencesCanceled.subscribe([tipsRaw] { tipsRaw->OnPreferencesCanceled(); });
    presenter->TipsPresenter = std::move(tips);
    return presenter;
}

void DIManager::StartRuntimeConfiguration(platform::Injector& container,
                                          const platform::ContentLoader& content) {
    auto* webSettings = tryGet<WebServicesSettings>(container);
    auto* store = container.find<platform::SettingsStore>();
    // Every early return leaves the loader null, and RuntimeConfig and the analytics endpoint both
    // allow for that.
    if (webSettings == nullptr || store == nullptr) {
        return;
    }
    // The packaged file matters to the check below only when there is no remote address. With a
    // remote address and no file the loader is still made; with a file and no remote address it is
    // made too.
    const QString packaged = content.folder().root() + QStringLiteral("/configs/runtime-config.prod.json");
    // Content without a packaged configuration and no remote one: this run has no configuration at all.
    if (webSettings->RemoteRuntimeConfigUrl.isEmpty() && !QFileInfo::exists(packaged)) {
        return;
    }
    _configLoader = std::make_unique<ConfigLoader>(webSettings->RemoteRuntimeConfigUrl, packaged, *store);
    // This first request starts the lookup while the root is being built and logs the outcome; an
    // empty result is logged as "none".
    _configLoader->GetApiUrlAsync([](const QString& endpoint) {
        qCInfo(webLog).noquote() << "Analytics endpoint:"
                                 << (endpoint.isEmpty() ? QStringLiteral("none") : endpoint);
    });
}

// Defined here because the header only forward-declares several types held by unique_ptr, and
// deleting them needs their full definitions. Members go in reverse order of declaration, so the
// root's graphics presenter is destroyed before the model it refers to.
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
    // The view refers to the presenter and the presenter takes over the view, so the two live and
    // go together. Returning the unique_ptr doesn't move the object, which keeps the view's
    // reference good.
    presenter->SetView(std::make_unique<LocalizationUIView>(languageDropdown, *presenter));
    return presenter;
}

std::unique_ptr<RenderingPresenter> DIManager::ResolvePostProcessPresenter() {
    return std::make_unique<RenderingPresenter>(_renderingSettings.useIBL, *_graphicsSettingsModel);
}

std::shared_ptr<PanelContext> DIManager::ResolvePanelContext(QQuickItem* uiDocument,
                                                             LocalizationType localizationType) {
    // The helper's Create function is passed as a pointer, not called here, so CreatePanelContext
    // decides when to use it.
    return PanelContextDiManager::CreatePanelContext(_localizeEventManager, uiDocument, localizationType,
                                                     &LocalizationHelper::Create);
}

QString DIManager::BuildVersionString() const {
    return _globalAssetsRegistry ? _globalAssetsRegistry->buildData.GetBuildVersionString() : QString();
}

// Called by the installer's destructor at the end of the run. The models and the loader stay alive
// until the root itself is destroyed.
void DIManager::Dispose() {
    _store.Dispose();
}

} // namespace pneumora
