/*
 * Loads the string table and theme of each packaged language, then passes locale changes between
 * the language settings and the localization presenter. Injection must come first, since creation
 * uses the root and enabling uses both the settings and the presenter. Loading runs as a routine
 * from onStarted and ends by handing three lists to the presenter, matched by index. Until then,
 * locale changes from the settings are ignored.
 */
#include "mdlLocalizationManager.h"

#include "AssetLoad.h"
#include "ContentLoader.h"
#include "DIManager.h"
#include "Injector.h"
#include "LocalizationLog.h"
#include "LocalizationPresenter.h"
#include "LocalizationSettings.h"

namespace pneumora {

namespace {

// The condition holds its own shared_ptr, so the load stays alive for as long as the wait does.
platform::WaitUntil loaded(const std::shared_ptr<platform::AssetLoad>& load) {
    return platform::waitUntil([load] { return load->isDone(); });
}

} // namespace

mdlLocalizationManager::mdlLocalizationManager(QObject* parent)
    : platform::Component(parent) {}

mdlLocalizationManager::~mdlLocalizationManager() = default;

void mdlLocalizationManager::inject(platform::Injector& injector) {
    _diManager = &injector.get<DIManager>();
    _settings = &injector.get<LocalizationSettings>();
    const auto& content = injector.get<platform::ContentLoader>();
    // These sheets are read at once, before any locale loads, and kept by name for HeldOrLoaded to
    // find. An address that yields no content is skipped.
    for (const QString& address : std::as_const(_stronglyReferencedThemeStyleSheets)) {
        if (const auto json = content.readJsonNow(address)) {
            auto sheet =
                std::make_shared<ThemeStyleSheet>(LocalizationSettings::ReadThemeStyleSheet(*json, address));
            _stronglyReferencedThemeStyleSheetsMap.insert(sheet->Name, sheet);
        }
    }
}

// Prefers the sheet already held under the same name, so that its users share one object; a name
// not held gives a null pointer and the loaded sheet is wrapped instead.
std::shared_ptr<ThemeStyleSheet> mdlLocalizationManager::HeldOrLoaded(ThemeStyleSheet loaded) const {
    if (auto held = _stronglyReferencedThemeStyleSheetsMap.value(loaded.Name)) {
        return held;
    }
    return std::make_shared<ThemeStyleSheet>(std::move(loaded));
}

void mdlLocalizationManager::onCreated() {
    _presenter = _diManager->ResolveLocalizationPresenter();
    _presenter->View = this;
}

void mdlLocalizationManager::onEnabled() {
    // The connection is kept so that onDisabled can cut it. Otherwise each further enabling would
    // add another, and one change would be handled several times.
    _selectedLocaleConnection = connect(_settings, &LocalizationSettings::SelectedLocaleChanged, this,
                                        &mdlLocalizationManager::SelectedLocaleChangedFromSettings);
    _presenter->OnEnable();
}

void mdlLocalizationManager::onStarted() {
    startRoutine(LoadLocales());
}

void mdlLocalizationManager::onDisabled() {
    disconnect(_selectedLocaleConnection);
    _presenter->OnDisable();
}

platform::Routine mdlLocalizationManager::LoadLocales() {
    _settings->Initialize();
    // The locale list is read only after this wait, because the count and all the indexes below
    // depend on it.
    co_await platform::waitUntil([this] { return _settings->IsInitialized(); });
    const auto& locales = _settings->AvailableLocales();
    const int count = static_cast<int>(locales.size());
    LocaleInfoList localeInfos;
    TranslationsWrappers translations;
    ThemeStyleSheetWrappers themes;
    auto mappings = std::make_shared<TranslationMappings>();
    // Progress starts at zero and rises by one per finished locale: with three locales the
    // presenter gets 0, 1, 2 and 3 of 3. With none it gets 0 of 0, then empty lists.
    _presenter->InitializationProgressLocaleLoaded(0, count);
    // Every locale's tables are asked for at once, so that they load in the same frame instead of one
    // after the other, a frame each, while the first scene waits for them.
    std::vector<std::shared_ptr<platform::AssetLoad>> stringTables;
    std::vector<std::shared_ptr<platform::AssetLoad>> themeSheets;
    for (int index = 0; index < count; ++index) {
        // The load calls take no locale, so the right one must be selected just before them. The
        // loop leaves the last locale selected.
        _settings->SetSelectedLocale(index);
        stringTables.push_back(_settings->LoadStringTable());
        themeSheets.push_back(_settings->LoadThemeStyleSheet());
    }
    for (int index = 0; index < count; ++index) {
        const std::shared_ptr<platform::AssetLoad> strings = stringTables.at(index);
        co_await loaded(strings);
        // A failed load is only logged. An entry is still added for it, because skipping one would
        // shift every later language against its index.
        if (!strings->succeeded()) {
            qCWarning(localizationLog).noquote() << "Couldn't receive localized string table.";
        }
        // The same mappings object is passed for each language and shared by all the wrappers.
        auto table = std::make_shared<Translations>(
            LocalizationSettings::ReadTranslations(strings->json(), strings->address(), *mappings));
        translations.push_back(std::make_shared<TranslationsWrapper>(std::move(table), mappings));

        const std::shared_ptr<platform::AssetLoad> theme = themeSheets.at(index);
        co_await loaded(theme);
        if (!theme->succeeded()) {
            qCWarning(localizationLog).noquote() << "Couldn't receive localized theme style sheet.";
        }
        auto sheet = HeldOrLoaded(LocalizationSettings::ReadThemeStyleSheet(theme->json(), theme->address()));
        themes.push_back(std::make_shared<ThemeStyleSheetWrapper>(ThemeStyleSheetWrapper{std::move(sheet)}));

        localeInfos.push_back({locales[index].Code, locales[index].Name});
        _presenter->InitializationProgressLocaleLoaded(index + 1, count);
    }
    // Set before the presenter is told, so that a locale change it makes during that call is no
    // longer ignored.
    _isInitialized = true;
    _presenter->Initialized(localeInfos, translations, themes);
}

void mdlLocalizationManager::SelectedLocaleChangedFromSettings(int localeIndex) {
    // Drops the changes caused by LoadLocales selecting each locale in turn.
    if (!_isInitialized) {
        return;
    }
    const auto& locales = _settings->AvailableLocales();
    // An index outside the list, such as -1, gives an empty code in the log but is still passed on
    // to the presenter.
    const QString code = localeIndex >= 0 && localeIndex < static_cast<int>(locales.size())
                             ? locales[localeIndex].Code
                             : QString();
    qCInfo(localizationLog).noquote()
        << QStringLiteral("Applying locale <b>%1</b>, index: <b>%2</b> ").arg(code).arg(localeIndex);
    _presenter->SelectedLocaleChangedFromSettings(localeIndex);
}

// Called through the view interface; a change reported by the settings comes back through
// SelectedLocaleChangedFromSettings.
void mdlLocalizationManager::UpdateSelectedLocale(int localeIndex) {
    _settings->SetSelectedLocale(localeIndex);
}

} // namespace pneumora
