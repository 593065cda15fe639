/*
 * Builds a complete localization setup in memory for the tests: two models, one presenter, private
 * buses, a store and mock settings. Constructing a LocalizationRun wires and enables the presenter
 * but loads no language; LoadLocales does that and sets off the start-up choice. What happens then
 * can be read back from the action log, the settings and the list of requested ventilator
 * languages.
 */
#pragma once

#include "AddressableLoadingEventType.h"
#include "ContentLoadingMessages.h"
#include "EventManager.h"
#include "IMiddleware.h"
#include "LocalizationModel.h"
#include "LocalizationPresenter.h"
#include "LocalizeEventType.h"
#include "MainStore.h"
#include "UserSettingsMock.h"

#include <QStringList>
#include <memory>

namespace pneumora::testing {

// Writes down the language actions that reach the store, as "PreferencesApplicationChanged de".
class ActionLog final : public IMiddleware {
public:
    void Process(MainStore&, const StateAction& action, const std::function<void()>& next) override {
        // Actions with another payload type give null here and pass through without an entry.
        if (const auto* payload = std::get_if<PreferencesPayload>(&action.Payload)) {
            actions.append(QString::fromLatin1(enumName(action.Type)) + QLatin1Char(' ') + payload->Value);
        }
        // The entry is written before the action travels on; without this call the chain would end
        // at the log.
        next();
    }
    void Dispose() override {}

    QStringList actions;
};

// A table of one language: each key maps to its text.
inline TranslationsWrapperPointer TableOf(const std::shared_ptr<TranslationMappings>& mappings,
                                          const QList<std::pair<QString, QString>>& entries) {
    auto translations = std::make_shared<Translations>();
    for (const auto& [key, text] : entries) {
        // A key gets its id once, counting from 1. Both tables of a run share the mappings, so
        // "Preferences" is given 1 by the English table and the German one stores its text under
        // the same 1.
        if (!mappings->contains(key)) {
            mappings->insert(key, mappings->size() + 1);
        }
        translations->insert(mappings->value(key), text);
    }
    return std::make_shared<TranslationsWrapper>(translations, mappings);
}

// The two language domains of a run, with their presenter over private buses, a store and settings in
// memory. The application offers English and German.
class LocalizationRun {
public:
    explicit LocalizationRun(QLocale system = QLocale(QLocale::English, QLocale::UnitedStates),
                             QHash<mdlUserSettingType, QString> stored = {})
        : settings(std::make_shared<UserSettingsMock>(QHash<mdlUserSettingType, int>{}, std::move(stored),
                                                      QHash<mdlUserSettingType, QDateTime>{}))
        , app(settings, QStringLiteral("en"), mdlUserSettingType::LanguageCode, system)
        , ventilator(settings, QStringLiteral("en"), mdlUserSettingType::VentilatorLanguageCode, system)
        , presenter(localizeBus, loadingBus, app, ventilator, store) {
        // The log and the load listener are attached before the presenter is enabled, so that
        // nothing it sends is missed.
        store.AddMiddleware(actionLog);
        loadingBus.Subscribe(
            AddressableLoadingEventType::LOAD_VENTILATOR_LANGUAGE,
            EventCallBack<LoadVentilatorLanguageEventMessage>(this, &LocalizationRun::OnLoad));
        presenter.OnEnable();
        auto mappings = std::make_shared<TranslationMappings>();
        english = TableOf(mappings, {{QStringLiteral("Preferences"), QStringLiteral("Preferences")}});
        german = TableOf(mappings, {{QStringLiteral("Preferences"), QStringLiteral("Einstellungen")}});
    }

    void LoadLocales() {
        // The order fixes the indices that tests select by: English is 0 and German is 1.
        presenter.Initialized({{QStringLiteral("en"), QStringLiteral("English")},
                               {QStringLiteral("de"), QStringLiteral("Deutsch")}},
                              {english, german}, {nullptr, nullptr});
    }

    QString Stored(mdlUserSettingType type) { return settings->GetUserSettingString(type); }

    void OnLoad(LoadVentilatorLanguageEventMessage& message) { ventilatorLoads.append(message.LanguageCode); }

    // Members are built in this order and destroyed in reverse. The buses, the store, the settings
    // and both models must stay above the presenter, which is built from them.
    EventManager<LocalizeEventType> localizeBus;
    EventManager<AddressableLoadingEventType> loadingBus;
    MainStore store;
    std::shared_ptr<ActionLog> actionLog = std::make_shared<ActionLog>();
    std::shared_ptr<UserSettingsMock> settings;
    LocalizationModel app;
    LocalizationModel ventilator;
    LocalizationPresenter presenter;
    // Both tables are filled in the constructor body, after the presenter exists, so they are null
    // until then.
    TranslationsWrapperPointer english;
    TranslationsWrapperPointer german;
    QStringList ventilatorLoads;
};

} // namespace pneumora::testing
