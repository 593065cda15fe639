#pragma once

#include "Component.h"
#include "ILocalizationView.h"
#include "Routine.h"

#include <QMetaObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace pneumora {

class DIManager;
class LocalizationPresenter;
class LocalizationSettings;

// The locale loader of the first scene. When it starts it loads every packaged language's string table
// and theme in turn, reporting progress, and hands them to the localization presenter, which then picks
// the languages and announces that the localizations are ready. Afterwards it keeps the selected locale
// of the packaged languages in step with the application language.
class mdlLocalizationManager : public platform::Component, public ILocalizationView {
    Q_OBJECT
    QML_NAMED_ELEMENT(LocalizationManager)

public:
    explicit mdlLocalizationManager(QObject* parent = nullptr);
    ~mdlLocalizationManager() override;

    void UpdateSelectedLocale(int localeIndex) override;
    bool IsInitialized() const { return _isInitialized; }

protected:
    void inject(platform::Injector& injector) override;
    void onCreated() override;
    void onEnabled() override;
    void onStarted() override;
    void onDisabled() override;

private:
    platform::Routine LoadLocales();
    void SelectedLocaleChangedFromSettings(int localeIndex);

    DIManager* _diManager = nullptr;
    LocalizationSettings* _settings = nullptr;
    std::unique_ptr<LocalizationPresenter> _presenter;
    QMetaObject::Connection _selectedLocaleConnection;
    bool _isInitialized = false;
};

} // namespace pneumora
