#pragma once

#include "LocaleInfo.h"
#include "ObservableProperty.h"
#include "ThemeStyleSheet.h"
#include "TranslationsWrapper.h"

#include <memory>
#include <vector>

namespace pneumora {

using LocaleInfosPointer = std::shared_ptr<const LocaleInfoList>;
using TranslationsWrappers = std::vector<TranslationsWrapperPointer>;
using ThemeStyleSheetWrappers = std::vector<ThemeStyleSheetWrapperPointer>;

// One language domain: its languages, the index of the current one and, for the application's own
// panels, one string table and one theme per language (in the order of the languages).
class ILocalizationModel {
public:
    virtual ~ILocalizationModel() = default;

    virtual ObservableProperty<int, LocaleChangeContext>& CurrentLocaleIndex() = 0;
    virtual ObservableProperty<LocaleInfosPointer>& LocaleInfos() = 0;
    virtual TranslationsWrappers& TranslationsWrappersList() = 0;
    virtual ThemeStyleSheetWrappers& ThemeStyleSheetWrappersList() = 0;

    // The code stored as the user's choice; empty when none is stored.
    virtual QString GetUserLocaleCode() = 0;
    virtual void SaveUserLocaleCode(const QString& localeCode) = 0;
    // The system's language: "zh-Hans" for simplified Chinese, else the two-letter language code, and
    // the empty text when the system names no language.
    virtual QString GetSystemLocaleCode() = 0;
    virtual QString GetFallbackLocaleCode() = 0;
    // The first language equal to the code (ignoring case), else the last equal to the fallback, else -1.
    virtual int GetLocaleInfoIndex(const QString& localeCode) = 0;
    // The current language's code; empty while no language is current.
    virtual QString GetCurrentLocaleInfoCode() = 0;
    virtual void SetCurrentLocaleIndexBasedOnUserLocale(const QString& userLocaleCode) = 0;
};

} // namespace pneumora
