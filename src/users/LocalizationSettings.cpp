/*
 * Reads the packaged language content in two stages. Initialize loads the list of locales once;
 * after that, the selected index decides which address LoadStringTable and LoadThemeStyleSheet
 * pass to the content loader. The static readers hold no state and turn the loaded JSON into
 * translations or a theme. Passing the same mappings to each ReadTranslations call gives a key the
 * same id in every language.
 */
#include "LocalizationSettings.h"

#include "ContentLoader.h"
#include "JsonReader.h"
#include "LocalizationLog.h"

namespace pneumora {

namespace {

// A theme holds plain values: numbers, flags and texts.
QVariant variantOf(const nlohmann::ordered_json& value) {
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    // Whole and fractional numbers both become double, so 1 and 1.0 give the same value.
    if (value.is_number()) {
        return value.get<double>();
    }
    if (value.is_string()) {
        return QString::fromStdString(value.get<std::string>());
    }
    // Null, arrays and objects end up as an invalid QVariant, which ReadThemeStyleSheet still
    // inserts under its key.
    return {};
}

} // namespace

LocalizationSettings::LocalizationSettings(platform::ContentLoader& content, QString address)
    : m_Content(content)
    , m_Address(std::move(address)) {}

LocalizationSettings::~LocalizationSettings() = default;

void LocalizationSettings::Initialize() {
    // While the handle is set, a further call returns here, so the list is not read again and its
    // locales are not appended twice.
    if (m_ListLoad) {
        return;
    }
    // The handle is stored before whenDone is called because the callback reads the JSON through
    // it.
    m_ListLoad = m_Content.loadAsset(m_Address);
    m_ListLoad->whenDone([this](platform::ContentLoad& load) {
        if (load.succeeded()) {
            ReadLocales(m_ListLoad->json());
        }
        m_Content.release(m_ListLoad);
        // Set after success and failure alike, and after ReadLocales, so a caller that sees true
        // also sees the full list.
        m_Initialized = true;
    });
}

void LocalizationSettings::ReadLocales(const nlohmann::ordered_json& list) {
    const platform::JsonReader reader(list, m_Address);
    for (const platform::JsonReader& entry : reader.array("locales")) {
        m_Locales.push_back(
            {entry.text("code"), entry.text("name"), entry.text("strings"), entry.text("theme")});
    }
}

void LocalizationSettings::SetSelectedLocale(int index) {
    if (index == m_Selected) {
        return;
    }
    // The index is stored before the signal goes out, so a slot that calls LoadStringTable gets
    // the new locale's table.
    m_Selected = index;
    Q_EMIT SelectedLocaleChanged(index);
}

std::shared_ptr<platform::AssetLoad> LocalizationSettings::LoadStringTable() {
    return LoadOfSelected(&AvailableLocale::StringsAddress);
}

std::shared_ptr<platform::AssetLoad> LocalizationSettings::LoadThemeStyleSheet() {
    return LoadOfSelected(&AvailableLocale::ThemeAddress);
}

std::shared_ptr<platform::AssetLoad> LocalizationSettings::LoadOfSelected(QString AvailableLocale::*address) {
    // SetSelectedLocale accepts any index and the initial one is -1, so the range is checked here:
    // with three locales, 0 to 2 pass.
    const bool selected = m_Selected >= 0 && m_Selected < static_cast<int>(m_Locales.size());
    // Without a selected locale the load fails as a missing file would, so the caller's error path runs.
    return m_Content.loadAsset(selected ? m_Locales[m_Selected].*address : QString());
}

Translations LocalizationSettings::ReadTranslations(const nlohmann::ordered_json& table,
                                                    const QString& address, TranslationMappings& mappings) {
    const platform::JsonReader reader(table, address);
    const platform::JsonReader entries = reader.object("entries");
    const auto* object = table.is_object() && table.contains("entries") ? &table["entries"] : nullptr;
    Translations translations;
    if (object == nullptr || !object->is_object()) {
        return translations;
    }
    // Ids start at 1 and follow the order in the file, which ordered_json keeps: "Preferences"
    // then "Save" become 1 and 2.
    if (mappings.isEmpty()) {
        qint64 id = 0;
        for (const auto& entry : object->items()) {
            mappings.insert(QString::fromStdString(entry.key()), ++id);
        }
    }
    // The first table takes this pass too and finds all its keys; a later table is matched by key,
    // so its own order does not matter.
    for (const auto& entry : object->items()) {
        const QString key = QString::fromStdString(entry.key());
        const auto id = mappings.constFind(key);
        if (id == mappings.constEnd()) {
            entries.reportInvalid(entry.key().c_str(), QStringLiteral("is a key that the first table lacks"));
            continue;
        }
        translations.insert(*id, entries.text(entry.key().c_str()));
    }
    return translations;
}

ThemeStyleSheet LocalizationSettings::ReadThemeStyleSheet(const nlohmann::ordered_json& sheet,
                                                          const QString& address) {
    const platform::JsonReader reader(sheet, address);
    ThemeStyleSheet theme;
    theme.Name = reader.text("name");
    reader.object("values");
    if (sheet.is_object() && sheet.contains("values") && sheet["values"].is_object()) {
        for (const auto& value : sheet["values"].items()) {
            theme.Values.insert(QString::fromStdString(value.key()), variantOf(value.value()));
        }
    }
    return theme;
}

} // namespace pneumora
