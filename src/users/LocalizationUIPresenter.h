#pragma once

#include "ILocalizationModel.h"

namespace pneumora {

class ILocalizationUIView;
class LocalizationModel;

// Binds a language list to one language domain: the list shows the domain's languages and its current
// one, and choosing a language in the list makes it current.
class LocalizationUIPresenter {
public:
    explicit LocalizationUIPresenter(LocalizationModel& localizationModel);
    ~LocalizationUIPresenter();
    LocalizationUIPresenter(const LocalizationUIPresenter&) = delete;
    LocalizationUIPresenter& operator=(const LocalizationUIPresenter&) = delete;

    ILocalizationUIView* LocalizationUIView = nullptr;

    void OnEnable();
    void OnDisable();

    void OnLocalizationsInitialized(const LocaleInfosPointer& localeInfos);
    void OnLocalizationsLocaleIndexChanged(const int& localeIndex, const LocaleChangeContext& context);
    void LanguageDropdownValueChanged(int languageDropdownIndex);
    void UpdateOriginalLocaleIndex();
    void RevertToOriginalLocaleIndex();

private:
    LocalizationModel& _localizationModel;
    bool _enabled = false;
};

} // namespace pneumora
