#pragma once

#include "ThemeStyleSheet.h"
#include "TranslationsWrapper.h"

#include <QObject>
#include <QString>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace platform {
class AssetLoad;
class ContentLoader;
} // namespace platform

namespace pneumora {

// The application's languages as packaged content: a list of locales, each with its string table and
// its theme, and the one locale that is selected. The list is read asynchronously; each locale's table
// and theme are loaded on request. Every table has the same keys (the English texts); a key's entry id
// is its position in the first table.
//
//   localization/Localization.json   {"locales": [{"code", "name", "strings", "theme"}, ...]}
//   a string table                   {"entries": {"Preferences": "Einstellungen", ...}}
//   a theme                          {"name": "Theme-de", "values": {"textScale": 0.92}}
class LocalizationSettings : public QObject {
    Q_OBJECT

public:
    static inline const QString kDefaultAddress = QStringLiteral("localization/Localization.json");

    struct AvailableLocale {
        QString Code;
        QString Name;
        QString StringsAddress;
        QString ThemeAddress;
    };

    explicit LocalizationSettings(platform::ContentLoader& content, QString address = kDefaultAddress);
    ~LocalizationSettings() override;

    // Starts reading the list; initialized once it is read or has failed (then with no locales).
    void Initialize();
    bool IsInitialized() const { return m_Initialized; }
    const std::vector<AvailableLocale>& AvailableLocales() const { return m_Locales; }

    int SelectedLocaleIndex() const { return m_Selected; }
    // Announces a real change only.
    void SetSelectedLocale(int index);

    std::shared_ptr<platform::AssetLoad> LoadStringTable();
    std::shared_ptr<platform::AssetLoad> LoadThemeStyleSheet();

    // The entries of a loaded table by id. An empty `mappings` is filled from this table first; entries
    // whose key the shared map lacks are reported and left out.
    static Translations ReadTranslations(const nlohmann::ordered_json& table, const QString& address,
                                         TranslationMappings& mappings);
    static ThemeStyleSheet ReadThemeStyleSheet(const nlohmann::ordered_json& sheet, const QString& address);

Q_SIGNALS:
    void SelectedLocaleChanged(int index);

private:
    std::shared_ptr<platform::AssetLoad> LoadOfSelected(QString AvailableLocale::*address);
    void ReadLocales(const nlohmann::ordered_json& list);

    platform::ContentLoader& m_Content;
    QString m_Address;
    std::shared_ptr<platform::AssetLoad> m_ListLoad;
    std::vector<AvailableLocale> m_Locales;
    int m_Selected = -1;
    bool m_Initialized = false;
};

} // namespace pneumora
