/*
 * Connects the two language models to the localize bus, the loading bus and the store.
 * Initialized() fills the models and selects both languages; from then on an index change, whoever
 * makes it, reaches this class through its subscriptions, which publish the language, save its
 * code and dispatch the preference. OnEnable() therefore has to run before Initialized(). A normal
 * change of the application language also moves the ventilator language. Requests from single
 * documents are answered from the last published messages, which are kept as members.
 */
#include "LocalizationPresenter.h"

#include "ContentLoadingMessages.h"
#include "ILocalizationView.h"
#include "MainStore.h"
#include "VentilatorLocales.h"

namespace pneumora {

namespace {

// Gives null for an index outside the list, which covers -1 for no language as well as a table or
// theme list shorter than the language list.
template <typename Pointer> Pointer entryAt(const std::vector<Pointer>& entries, int index) {
    if (index < 0 || index >= static_cast<int>(entries.size())) {
        return nullptr;
    }
    return entries[index];
}

} // namespace

LocalizationPresenter::LocalizationPresenter(
    EventManager<LocalizeEventType>& localizeEventManager,
    EventManager<AddressableLoadingEventType>& addressableLoadingEventManager,
    ILocalizationModel& localizationAppModel, ILocalizationModel& localizationVentilatorModel,
    MainStore& store)
    : _localizeEventManager(localizeEventManager)
    , _addressableLoadingEventManager(addressableLoadingEventManager)
    , _localizationAppModel(localizationAppModel)
    , _localizationVentilatorModel(localizationVentilatorModel)
    , _store(store) {}

LocalizationPresenter::~LocalizationPresenter() {
    // The models and event managers are held by reference and used here, so they must outlive the
    // presenter.
    OnDisable();
}

void LocalizationPresenter::OnEnable() {
    // The flag pairs the subscriptions: a repeated enable adds no second set, and a disable
    // without an enable does nothing.
    if (_enabled) {
        return;
    }
    _enabled = true;
    _localizeEventManager.Subscribe(LocalizeEventType::REQUEST_LOCALIZATIONS, this,
                                    &LocalizationPresenter::LocalizationsRequested);
    _localizeEventManager.Subscribe(LocalizeEventType::REQUEST_VENTILATOR_LOCALIZATIONS, this,
                                    &LocalizationPresenter::VentilatorLocalizationsRequested);
    _localizationAppModel.CurrentLocaleIndex().Subscribe(this, &LocalizationPresenter::LocaleStateChanged);
    _localizationVentilatorModel.CurrentLocaleIndex().Subscribe(
        this, &LocalizationPresenter::VentilatorLocaleStateChanged);
}

void LocalizationPresenter::OnDisable() {
    if (!_enabled) {
        return;
    }
    _enabled = false;
    _localizeEventManager.Unsubscribe(LocalizeEventType::REQUEST_LOCALIZATIONS, this,
                                      &LocalizationPresenter::LocalizationsRequested);
    _localizeEventManager.Unsubscribe(LocalizeEventType::REQUEST_VENTILATOR_LOCALIZATIONS, this,
                                      &LocalizationPresenter::VentilatorLocalizationsRequested);
    _localizationAppModel.CurrentLocaleIndex().UnSubscribe(this, &LocalizationPresenter::LocaleStateChanged);
    _localizationVentilatorModel.CurrentLocaleIndex().UnSubscribe(
        this, &LocalizationPresenter::VentilatorLocaleStateChanged);
}

void LocalizationPresenter::InitializationProgressLocaleLoaded(int count, int totalCount) {
    // Progress runs from 0.1 to 1: 0 of 4 gives 0.1, 2 of 4 gives 0.55 and 4 of 4 gives exactly 1.
    // Testing for equality first also keeps 0 of 0 from dividing by zero.
    _progressMessage.Progress =
        count == totalCount ? 1.0F : static_cast<float>(0.1 + 0.9 * static_cast<double>(count) / totalCount);
    _localizeEventManager.Publish(LocalizeEventType::LOCALIZATIONS_INITIALIZATION_PROGRESS,
                                  &_progressMessage);
}

void LocalizationPresenter::Initialized(const LocaleInfoList& localeInfos,
                                        const TranslationsWrappers& translationsWrappers,
                                        const ThemeStyleSheetWrappers& themeStyleSheetWrappers) {
    // The lists go in before any index is set, because the index handlers immediately look up the
    // table, theme and code at the new index.
    _localizationAppModel.LocaleInfos().SetValue(std::make_shared<const LocaleInfoList>(localeInfos));
    _localizationAppModel.TranslationsWrappersList() = translationsWrappers;
    _localizationAppModel.ThemeStyleSheetWrappersList() = themeStyleSheetWrappers;
    _localizationVentilatorModel.LocaleInfos().SetValue(
        std::make_shared<const LocaleInfoList>(VentilatorLocaleInfos(localeInfos)));

    // Both choices are read before either is set: setting the application language moves the ventilator
    // language along and stores it, which would hide the ventilator choice of the user.
    const QString applicationChoice = GetUserLocaleCode(_localizationAppModel);
    const QString ventilatorChoice = GetUserLocaleCode(_localizationVentilatorModel);
    // The application language is set first and the ventilator language second, so the
    // ventilator's own choice has the last word. With "de" and "en" stored, and both listed, the
    // first call moves both domains to "de" and the second puts the ventilator back to "en".
    _localizationAppModel.SetCurrentLocaleIndexBasedOnUserLocale(applicationChoice);
    _localizationVentilatorModel.SetCurrentLocaleIndexBasedOnUserLocale(ventilatorChoice);

    // These actions carry the codes that were asked for; when a code is not listed, the selected
    // language is the fallback instead.
    DispatchPreference(StateActionType::PreferencesApplicationInitialized, applicationChoice);
    DispatchPreference(StateActionType::PreferencesVentilatorInitialized, ventilatorChoice);

    _initializedMessage.LocaleInfos = localeInfos;
    _localizeEventManager.Publish(LocalizeEventType::LOCALIZATIONS_INITIALIZED, &_initializedMessage);
    // Set last, so that the index changes made during the first initialization dispatch no
    // "changed" actions beside the "initialized" ones.
    _isInitialized = true;
}

void LocalizationPresenter::SelectedLocaleChangedFromSettings(int localeIndex) {
    // Setting the index is enough: publishing, saving and dispatching follow in
    // LocaleStateChanged().
    _localizationAppModel.CurrentLocaleIndex().SetValue(localeIndex, LocaleChangeContext::Normal);
}

void LocalizationPresenter::LocaleStateChanged(const int& localeIndex, const LocaleChangeContext& context) {
    const auto translations = entryAt(_localizationAppModel.TranslationsWrappersList(), localeIndex);
    const auto themeStyleSheet = entryAt(_localizationAppModel.ThemeStyleSheetWrappersList(), localeIndex);
    // With no language at that index (neither the wanted code nor the fallback is listed) the panels keep
    // the texts they show.
    if (translations) {
        // The message is reused and may still hold the id of the last requester; without the
        // reset, this broadcast would reach that one document only.
        _translationsMessage.InstanceId.reset();
        _translationsMessage.TranslationsWrapper = translations;
        _localizeEventManager.Publish(LocalizeEventType::LOCALIZE_STRINGS, &_translationsMessage);
    }
    if (themeStyleSheet) {
        _themeStyleSheetMessage.InstanceId.reset();
        _themeStyleSheetMessage.ThemeStyleSheetWrapper = themeStyleSheet;
        _localizeEventManager.Publish(LocalizeEventType::LOCALIZE_THEME_STYLESHEET, &_themeStyleSheetMessage);
    }
    const QString code = _localizationAppModel.GetCurrentLocaleInfoCode();
    // Saved on a revert too, which puts the earlier code back into the settings. With no current
    // language the code is empty, which GetUserLocaleCode() later reads as no stored choice.
    _localizationAppModel.SaveUserLocaleCode(code);
    if (_isInitialized) {
        DispatchPreference(StateActionType::PreferencesApplicationChanged, code);
    }
    if (View != nullptr) {
        View->UpdateSelectedLocale(localeIndex);
    }
    // A revert leaves the ventilator language alone, since each LocalizationModel remembers and
    // restores its own index. A normal change passes the code and not the index, because the
    // ventilator has its own language list.
    if (context == LocaleChangeContext::Normal) {
        _localizationVentilatorModel.SetCurrentLocaleIndexBasedOnUserLocale(code);
    }
}

// Both contexts are treated alike, so a reverted ventilator language is published and saved just
// like a chosen one.
void LocalizationPresenter::VentilatorLocaleStateChanged(const int&, const LocaleChangeContext&) {
    PublishVentilatorLanguage();
    const QString code = _localizationVentilatorModel.GetCurrentLocaleInfoCode();
    _localizationVentilatorModel.SaveUserLocaleCode(code);
    if (_isInitialized) {
        DispatchPreference(StateActionType::PreferencesVentilatorChanged, code);
    }
}

void LocalizationPresenter::LocalizationsRequested(LocalizationRequestEventMessage& message) {
    // Before a first language has been published there is nothing to send, and the requester gets
    // its texts with the next broadcast. Afterwards the kept message is sent again, addressed to
    // the requester alone.
    if (_translationsMessage.TranslationsWrapper) {
        _translationsMessage.InstanceId = message.RequesterInstanceId;
        _localizeEventManager.Publish(LocalizeEventType::LOCALIZE_STRINGS, &_translationsMessage);
    }
    if (_themeStyleSheetMessage.ThemeStyleSheetWrapper) {
        _themeStyleSheetMessage.InstanceId = message.RequesterInstanceId;
        _localizeEventManager.Publish(LocalizeEventType::LOCALIZE_THEME_STYLESHEET, &_themeStyleSheetMessage);
    }
}

void LocalizationPresenter::VentilatorLocalizationsRequested(LocalizationRequestEventMessage&) {
    PublishVentilatorLanguage();
}

QString LocalizationPresenter::GetUserLocaleCode(ILocalizationModel& model) {
    const QString stored = model.GetUserLocaleCode();
    // The system code need not be a listed language; GetLocaleInfoIndex() resolves an unlisted one
    // to the fallback.
    return stored.isEmpty() ? model.GetSystemLocaleCode() : stored;
}

void LocalizationPresenter::PublishVentilatorLanguage() {
    // Published even when no language is current, in which case the message carries an empty code.
    const auto message = LoadVentilatorLanguageEventMessage::GetPooled(
        _localizationVentilatorModel.GetCurrentLocaleInfoCode());
    _addressableLoadingEventManager.Publish(AddressableLoadingEventType::LOAD_VENTILATOR_LANGUAGE, message);
}

void LocalizationPresenter::DispatchPreference(StateActionType actionType, const QString& localeCode) {
    // Both domains use the same "language" key, so only the action type tells them apart.
    _store.Dispatch(actionType, PreferencesPayload{QStringLiteral("language"), localeCode});
}

} // namespace pneumora
