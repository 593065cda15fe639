#pragma once

#include "ILocalizationUIView.h"

#include <QMetaObject>
#include <QPointer>

namespace pneumora {

class LocalizationUIPresenter;
class PneumoraDropdownField;

// A language dropdown as the view of a LocalizationUIPresenter: it lists the languages' names, marks the
// current one and hands the user's choice to the presenter, which owns it (SetView).
class LocalizationUIView final : public ILocalizationUIView {
public:
    LocalizationUIView(PneumoraDropdownField* languageDropdown, LocalizationUIPresenter& presenter);
    ~LocalizationUIView() override;
    LocalizationUIView(const LocalizationUIView&) = delete;
    LocalizationUIView& operator=(const LocalizationUIView&) = delete;

    void OnLocalizationsInitialized(const QStringList& languageChoices) override;
    void OnLocalizationsLocaleIndexChanged(int localeIndex) override;

private:
    QPointer<PneumoraDropdownField> _languageDropdown;
    LocalizationUIPresenter& _presenter;
    QMetaObject::Connection _valueChanged;
};

} // namespace pneumora
