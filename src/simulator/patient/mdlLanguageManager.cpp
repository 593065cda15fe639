/*
 * Holds the selected language table and answers text ids from it. The component subscribes when
 * enabled and requests the table when started; the table arrives as a message, is converted and
 * becomes the selected one, after which labels and bindings are told to fetch their texts again.
 * Lookups first replace unit ids by those of the user's display units. Both event managers come
 * from inject, which therefore has to run before the component is enabled.
 */
#include "mdlLanguageManager.h"

#include "ContentAssetMessages.h"
#include "Injector.h"
#include "LanguageAsset.h"
#include "LanguageID.h"
#include "RunScenes.h"
#include "SceneManager.h"
#include "mdlServiceHelper.h"

namespace pneumora {

namespace {

constexpr int unknownId = static_cast<int>(LanguageID::ID_Unkown);

bool isOneOf(int id, std::initializer_list<LanguageID> ids) {
    return std::any_of(ids.begin(), ids.end(),
                       [id](LanguageID candidate) { return static_cast<int>(candidate) == id; });
}

} // namespace

mdlLanguageManager::mdlLanguageManager(QObject* parent)
    : platform::Component(parent) {}

mdlLanguageManager::~mdlLanguageManager() = default;

void mdlLanguageManager::inject(platform::Injector& injector) {
    _contentLoading = &injector.get<EventManager<AddressableLoadingEventType>>();
    _localization = &injector.get<EventManager<LocalizeEventType>>();
}

void mdlLanguageManager::onEnabled() {
    _contentLoading->Subscribe(AddressableLoadingEventType::VENTILATOR_LANGUAGE_LOADED, this,
                               &mdlLanguageManager::OnLanguageLoaded);
}

void mdlLanguageManager::onStarted() {
    // The subscription is already in place at this point, so an answer sent during this very call
    // is not missed.
    _localization->Publish(LocalizeEventType::REQUEST_VENTILATOR_LOCALIZATIONS, &_request);
}

void mdlLanguageManager::onDisabled() {
    _contentLoading->Unsubscribe(AddressableLoadingEventType::VENTILATOR_LANGUAGE_LOADED, this,
                                 &mdlLanguageManager::OnLanguageLoaded);
}

void mdlLanguageManager::OnLanguageLoaded(VentilatorLanguageLoadedEventMessage& message) {
    // A message without a table changes nothing, while a table that cannot be converted is
    // replaced by the English fallback.
    if (message.LanguageData) {
        auto language = languageDataFromAsset(*message.LanguageData);
        ApplyLanguage(language != nullptr ? std::move(language) : englishFallback());
    }
}

void mdlLanguageManager::ApplyLanguage(std::shared_ptr<const mdlLanguageData> language) {
    if (!language) {
        return;
    }
    // The new table must be in place before the labels refresh and the signal goes out, because
    // both lead back to GetTranslatedText.
    _selectedMdlLanguageData = std::move(language);
    UpdateLabels();
    Q_EMIT languageChanged();
    mdlServiceHelper::Logger::Log("Language applied: " + _selectedMdlLanguageData->LanguageCode);
}

void mdlLanguageManager::UpdateLabels() {
    platform::SceneManager* scenes = RunScenes::Current();
    if (scenes == nullptr) {
        return;
    }
    // Inactive labels are included; otherwise a hidden one would still show the former language
    // when it appears.
    for (ITranslatedLabel* label : scenes->findAll<ITranslatedLabel>(platform::Inactive::Include)) {
        label->RefreshText();
    }
}

QString mdlLanguageManager::languageCode() const {
    return _selectedMdlLanguageData ? _selectedMdlLanguageData->LanguageCode : QString();
}

// Each kind of miss has its own text: no table selected, an id that is or maps to the unknown id,
// and an id the table does not hold.
QString mdlLanguageManager::GetTranslatedText(int languageId) const {
    if (!_selectedMdlLanguageData) {
        return QStringLiteral("Language data not found");
    }
    const int id = RemapUnitsLanguageIDs(languageId);
    if (id == unknownId) {
        return QStringLiteral("XXX");
    }
    return _selectedMdlLanguageData->Translation(id).value_or(QStringLiteral("Text not found"));
}

int mdlLanguageManager::RemapUnitsLanguageIDs(int languageId) const {
    // This return comes before the debug check, so without settings DebugUnitMappings does not
    // affect the texts.
    if (SettingsManager == nullptr) {
        return languageId;
    }
    using L = LanguageID;
    // Any pressure unit id leads to the chosen unit: with Pressure() at 1, a request for the cmH2O
    // id is answered with the mbar id.
    if (isOneOf(languageId, {L::ID_CurveUnitPressure, L::ID_PtUnitPressurecmH20, L::ID_PtUnitPressurehPa,
                             L::ID_PtUnitPressurembar})) {
        return GetPressureLanguageID();
    }
    if (isOneOf(languageId, {L::ID_PtUnitinch, L::ID_PtUnitscm})) {
        return GetLengthLanguageID();
    }
    if (isOneOf(languageId, {L::ID_PtUnitkPa, L::ID_PtUnitmmHg, L::ID_PtUnitTorr})) {
        return GetCo2LanguageID();
    }
    return languageId;
}

int mdlLanguageManager::GetPressureLanguageID() const {
    if (DebugUnitMappings) {
        return unknownId;
    }
    // This method can be called directly, so it handles missing settings itself: 2 falls to the
    // default, cmH2O, as does any value other than 0 and 1.
    switch (SettingsManager == nullptr ? 2 : SettingsManager->Pressure()) {
    case 0:
        return static_cast<int>(LanguageID::ID_PtUnitPressurehPa);
    case 1:
        return static_cast<int>(LanguageID::ID_PtUnitPressurembar);
    default:
        return static_cast<int>(LanguageID::ID_PtUnitPressurecmH20);
    }
}

int mdlLanguageManager::GetCo2LanguageID() const {
    if (DebugUnitMappings) {
        return unknownId;
    }
    // Missing settings count as 0 and give mmHg, as does any value other than 1 and 2.
    switch (SettingsManager == nullptr ? 0 : SettingsManager->CO2()) {
    case 1:
        return static_cast<int>(LanguageID::ID_PtUnitTorr);
    case 2:
        return static_cast<int>(LanguageID::ID_PtUnitkPa);
    default:
        return static_cast<int>(LanguageID::ID_PtUnitmmHg);
    }
}

int mdlLanguageManager::GetLengthLanguageID() const {
    if (DebugUnitMappings) {
        return unknownId;
    }
    // Only the value 1 selects inches; anything else, missing settings included, gives
    // centimetres.
    const bool inch = SettingsManager != nullptr && SettingsManager->Length() == 1;
    return static_cast<int>(inch ? LanguageID::ID_PtUnitinch : LanguageID::ID_PtUnitscm);
}

} // namespace pneumora
