#pragma once

#include "ILocalizationModel.h"
#include "ILocalizationUIView.h"

#include <memory>

namespace pneumora {

class LocalizationModel;

// Binds a language list to one language domain: the list shows the domain's languages and its current
// one, and choosing a language in the list makes it current.
class LocalizationUIPresenter {
public:
    explicit LocalizationUIPresenter(LocalizationModel& localizationModel);
    ~LocalizationUIPresenter();
    LocalizationUIPresenter(const LocalizationUIPresenter&) = delete;
    LocalizationUIPresenter& operator=(const LocalizationUIPresenter&) = delete;

    // The view, owned from now on; none is fine (the presenter then only follows the model).
    void SetView(std::unique_ptr<ILocalizationUIView> view) { _view = std::move(view); }
    ILocalizationUIView* View() const { return _view.get(); }

    void OnEnable();
    void OnDisable();

    void OnLocalizationsInitialized(const LocaleInfosPointer& localeInfos);
    void OnLocalizationsLocaleIndexChanged(const int& localeIndex, const LocaleChangeContext& context);
    void LanguageDropdownValueChanged(int languageDropdownIndex);
    void UpdateOriginalLocaleIndex();
    void RevertToOriginalLocaleIndex();

private:
    LocalizationModel& _localizationModel;
    std::unique_ptr<ILocalizationUIView> _view;
    bool _enabled = false;
};

} // namespace pneumora
