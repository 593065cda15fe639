/*
 * Holds the state of one language domain and translates between language codes and positions in
 * its language list. The chosen code is read and written through the user settings, while the
 * current index is an observable property whose context tells a normal change from a revert. The
 * language list has to be set before an index is looked up, since an empty list always yields -1.
 */
#include "LocalizationModel.h"

#include "IUserSettings.h"

namespace pneumora {

QString SystemLocaleCodeOf(const QLocale& locale) {
    if (locale.language() == QLocale::C) {
        return QString();
    }
    // The script decides, not the country, so simplified Chinese of any territory matches;
    // traditional Chinese falls through to "zh".
    if (locale.language() == QLocale::Chinese && locale.script() == QLocale::SimplifiedChineseScript) {
        return QStringLiteral("zh-Hans");
    }
    if (locale.language() == QLocale::NorwegianBokmal) {
        return QStringLiteral("no");
    }
    return locale.name().section(QLatin1Char('_'), 0, 0);
}

LocalizationModel::LocalizationModel(std::shared_ptr<IUserSettings> userSettings, QString fallbackLocaleCode,
                                     mdlUserSettingType userSettingType, QLocale systemLocale)
    : _fallbackLocaleCode(std::move(fallbackLocaleCode))
    , _mdlUserSettingType(userSettingType)
    , _userSettings(std::move(userSettings))
    , _systemLocale(std::move(systemLocale)) {}

QString LocalizationModel::GetUserLocaleCode() {
    return _userSettings->GetUserSettingString(_mdlUserSettingType);
}

void LocalizationModel::SaveUserLocaleCode(const QString& localeCode) {
    _userSettings->SetUserSettingString(localeCode, _mdlUserSettingType);
}

QString LocalizationModel::GetSystemLocaleCode() {
    return SystemLocaleCodeOf(_systemLocale);
}

int LocalizationModel::GetLocaleInfoIndex(const QString& localeCode) {
    const LocaleInfoList& infos = *_localeInfos.Value();
    const QString wanted = localeCode.toLower();
    const QString fallback = _fallbackLocaleCode.toLower();
    int fallbackIndex = -1;
    for (int index = 0; index < static_cast<int>(infos.size()); ++index) {
        const QString code = infos[index].LocaleCode.toLower();
        if (code == wanted) {
            return index;
        }
        if (code == fallback) {
            // The fallback is only remembered, so an exact match further down still wins. With the
            // list en, de and the fallback "en", "DE" gives 1 and "fr" gives 0.
            fallbackIndex = index;
        }
    }
    return fallbackIndex;
}

QString LocalizationModel::GetCurrentLocaleInfoCode() {
    const LocaleInfoList& infos = *_localeInfos.Value();
    const int index = _currentLocaleIndex.Value();
    // The index is -1 before the languages are loaded, or when neither the wanted code nor the
    // fallback is listed.
    if (index < 0 || index >= static_cast<int>(infos.size())) {
        return QString();
    }
    return infos[index].LocaleCode;
}

void LocalizationModel::SetCurrentLocaleIndexBasedOnUserLocale(const QString& userLocaleCode) {
    _currentLocaleIndex.SetValue(GetLocaleInfoIndex(userLocaleCode), LocaleChangeContext::Normal);
}

void LocalizationModel::UpdateOriginalLocaleIndex() {
    _originalLocaleIndex = _currentLocaleIndex.Value();
}

// Until UpdateOriginalLocaleIndex() has run, the remembered index is -1, which selects no
// language.
void LocalizationModel::RevertToOriginalLocaleIndex() {
    _currentLocaleIndex.SetValue(_originalLocaleIndex, LocaleChangeContext::Revert);
}

} // namespace pneumora
