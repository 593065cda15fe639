#pragma once

#include "AddressableLoadingEventType.h"
#include "EventManager.h"
#include "ILocalizationModel.h"
#include "LocalizationBusMessages.h"
#include "LocalizationMessages.h"
#include "LocalizeEventType.h"
#include "StateActionType.h"

namespace pneumora {

class ILocalizationView;
class MainStore;

// Joins the two language domains (application panels, ventilator screen) with the localization bus, the
// content-loading bus and the store. It takes the loaded languages from the locale loader, picks each
// domain's language from the stored choice or the system, broadcasts the application language to every
// panel, asks the content loader for the ventilator screen's table, persists each choice and reports it
// to the store for analytics. By default the ventilator screen follows the application language.
class LocalizationPresenter {
public:
    LocalizationPresenter(EventManager<LocalizeEventType>& localizeEventManager,
                          EventManager<AddressableLoadingEventType>& addressableLoadingEventManager,
                          ILocalizationModel& localizationAppModel,
                          ILocalizationModel& localizationVentilatorModel, MainStore& store);
    ~LocalizationPresenter();
    LocalizationPresenter(const LocalizationPresenter&) = delete;
    LocalizationPresenter& operator=(const LocalizationPresenter&) = delete;

    ILocalizationView* View = nullptr;

    void OnEnable();
    void OnDisable();

    // Progress 0.1 before the first language, 0.1 + 0.9 * count / total after each, exactly 1 at the end.
    void InitializationProgressLocaleLoaded(int count, int totalCount);
    void Initialized(const LocaleInfoList& localeInfos, const TranslationsWrappers& translationsWrappers,
                     const ThemeStyleSheetWrappers& themeStyleSheetWrappers);
    void SelectedLocaleChangedFromSettings(int localeIndex);

    bool IsInitialized() const { return _isInitialized; }

private:
    void LocaleStateChanged(const int& localeIndex, const LocaleChangeContext& context);
    void VentilatorLocaleStateChanged(const int& localeIndex, const LocaleChangeContext& context);
    void LocalizationsRequested(LocalizationRequestEventMessage& message);
    void VentilatorLocalizationsRequested(LocalizationRequestEventMessage& message);

    // The stored choice of a domain, else the system's language; empty when neither names one.
    static QString GetUserLocaleCode(ILocalizationModel& model);
    void PublishVentilatorLanguage();
    void DispatchPreference(StateActionType actionType, const QString& localeCode);

    EventManager<LocalizeEventType>& _localizeEventManager;
    EventManager<AddressableLoadingEventType>& _addressableLoadingEventManager;
    ILocalizationModel& _localizationAppModel;
    ILocalizationModel& _localizationVentilatorModel;
    LocalizationProgressEventMessage _progressMessage;
    LocalizationInitializedEventMessage _initializedMessage;
    LocalizationTranslationsLocalizeEventMessage _translationsMessage;
    LocalizationThemeStyleSheetLocalizeEventMessage _themeStyleSheetMessage;
    MainStore& _store;
    bool _isInitialized = false;
    bool _enabled = false;
};

} // namespace pneumora
