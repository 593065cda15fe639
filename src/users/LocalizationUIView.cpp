/*
 * Links one dropdown with the presenter: names and index go in through the two handlers, and a
 * chosen index goes out through a connection made when the list arrives.
 */
#include "LocalizationUIView.h"

#include "LocalizationUIPresenter.h"
#include "PneumoraDropdownField.h"

namespace pneumora {

LocalizationUIView::LocalizationUIView(PneumoraDropdownField* languageDropdown,
                                       LocalizationUIPresenter& presenter)
    : _languageDropdown(languageDropdown)
    , _presenter(presenter) {}

LocalizationUIView::~LocalizationUIView() {
    // The connection's context is the dropdown, which may outlive this view, and its lambda holds
    // a plain presenter pointer.
    QObject::disconnect(_valueChanged);
}

void LocalizationUIView::OnLocalizationsInitialized(const QStringList& languageChoices) {
    if (_languageDropdown.isNull()) {
        return;
    }
    // The list can arrive more than once; without this, one choice would be reported once per
    // arrival.
    QObject::disconnect(_valueChanged);
    LocalizationUIPresenter* presenter = &_presenter;
    _valueChanged =
        QObject::connect(_languageDropdown, &PneumoraDropdownField::indexChosen, _languageDropdown,
                         [presenter](int index) { presenter->LanguageDropdownValueChanged(index); });
    _languageDropdown->setChoices(languageChoices);
}

void LocalizationUIView::OnLocalizationsLocaleIndexChanged(int localeIndex) {
    // The dropdown reports the change back; the model finds the same index and changes nothing.
    if (!_languageDropdown.isNull()) {
        _languageDropdown->setIndex(localeIndex);
    }
}

} // namespace pneumora
