#pragma once

#include "ILocalizationModel.h"
#include "mdlUserSettingType.h"

#include <QLocale>
#include <memory>

namespace pneumora {

class IUserSettings;

// The system language as a code of the language lists: "zh-Hans" for simplified Chinese (Qt names it
// "zh_CN"), "no" for Norwegian Bokmål (Qt's "nb"), else the language part of Qt's name ("de_CH" -> "de").
// The "C" locale names no language and gives the empty text.
QString SystemLocaleCodeOf(const QLocale& locale);

// One language domain (the application's panels, or the ventilator screen). The chosen code persists
// under the domain's user setting. Before the languages are loaded the index is -1 and the list empty.
class LocalizationModel final : public ILocalizationModel {
public:
    LocalizationModel(std::shared_ptr<IUserSettings> userSettings, QString fallbackLocaleCode,
                      mdlUserSettingType userSettingType, QLocale systemLocale = QLocale::system());

    ObservableProperty<int, LocaleChangeContext>& CurrentLocaleIndex() override {
        return _currentLocaleIndex;
    }
    ObservableProperty<LocaleInfosPointer>& LocaleInfos() override { return _localeInfos; }
    TranslationsWrappers& TranslationsWrappersList() override { return _translationsWrappers; }
    ThemeStyleSheetWrappers& ThemeStyleSheetWrappersList() override { return _themeStyleSheetWrappers; }

    QString GetUserLocaleCode() override;
    void SaveUserLocaleCode(const QString& localeCode) override;
    QString GetSystemLocaleCode() override;
    QString GetFallbackLocaleCode() override { return _fallbackLocaleCode; }
    int GetLocaleInfoIndex(const QString& localeCode) override;
    QString GetCurrentLocaleInfoCode() override;
    void SetCurrentLocaleIndexBasedOnUserLocale(const QString& userLocaleCode) override;

    // The preferences remember the index when they open and go back to it, as a Revert, when cancelled.
    void UpdateOriginalLocaleIndex();
    void RevertToOriginalLocaleIndex();

private:
    ObservableProperty<int, LocaleChangeContext> _currentLocaleIndex{-1, LocaleChangeContext::Normal};
    ObservableProperty<LocaleInfosPointer> _localeInfos{std::make_shared<const LocaleInfoList>()};
    TranslationsWrappers _translationsWrappers;
    ThemeStyleSheetWrappers _themeStyleSheetWrappers;
    int _originalLocaleIndex = -1;
    QString _fallbackLocaleCode;
    mdlUserSettingType _mdlUserSettingType;
    std::shared_ptr<IUserSettings> _userSettings;
    QLocale _systemLocale;
};

} // namespace pneumora
