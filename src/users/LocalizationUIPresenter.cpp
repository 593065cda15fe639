/*
 * Passes a language domain's state from the model to the view and the user's choice back. OnEnable
 * subscribes to the list and the current index, and the handlers forward what arrives to the view,
 * if there is one. A choice is written to the model's index rather than to the view, so the view
 * learns of it through the same subscription as any other change.
 */
#include "LocalizationUIPresenter.h"

#include "LocalizationModel.h"

namespace pneumora {

LocalizationUIPresenter::LocalizationUIPresenter(LocalizationModel& localizationModel)
    : _localizationModel(localizationModel) {}

LocalizationUIPresenter::~LocalizationUIPresenter() {
    // The model's observables hold this presenter while it is subscribed, so it has to leave them
    // before it goes.
    OnDisable();
}

void LocalizationUIPresenter::OnEnable() {
    if (_enabled) {
        return;
    }
    _enabled = true;
    // The list comes before the index because the index marks an entry among the choices.
    _localizationModel.LocaleInfos().SubscribeAndTrigger(
        this, &LocalizationUIPresenter::OnLocalizationsInitialized);
    _localizationModel.CurrentLocaleIndex().SubscribeAndTrigger(
        this, &LocalizationUIPresenter::OnLocalizationsLocaleIndexChanged);
}

void LocalizationUIPresenter::OnDisable() {
    if (!_enabled) {
        return;
    }
    _enabled = false;
    _localizationModel.LocaleInfos().UnSubscribe(this, &LocalizationUIPresenter::OnLocalizationsInitialized);
    _localizationModel.CurrentLocaleIndex().UnSubscribe(
        this, &LocalizationUIPresenter::OnLocalizationsLocaleIndexChanged);
}

void LocalizationUIPresenter::OnLocalizationsInitialized(const LocaleInfosPointer& localeInfos) {
    // A null list still reaches the view, as an empty set of choices, so no earlier names stay on
    // show.
    QStringList choices;
    if (localeInfos) {
        for (const LocaleInfo& info : *localeInfos) {
            choices.append(info.LocaleName);
        }
    }
    if (_view) {
        _view->OnLocalizationsInitialized(choices);
    }
}

void LocalizationUIPresenter::OnLocalizationsLocaleIndexChanged(const int& localeIndex,
                                                                const LocaleChangeContext&) {
    if (_view) {
        _view->OnLocalizationsLocaleIndexChanged(localeIndex);
    }
}

void LocalizationUIPresenter::LanguageDropdownValueChanged(int languageDropdownIndex) {
    _localizationModel.CurrentLocaleIndex().SetValue(languageDropdownIndex, LocaleChangeContext::Normal);
}

void LocalizationUIPresenter::UpdateOriginalLocaleIndex() {
    _localizationModel.UpdateOriginalLocaleIndex();
}

void LocalizationUIPresenter::RevertToOriginalLocaleIndex() {
    _localizationModel.RevertToOriginalLocaleIndex();
}

} // namespace pneumora
