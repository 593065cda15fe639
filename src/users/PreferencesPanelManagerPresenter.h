#pragma once

#include "BehaviouralContext.h"
#include "BehaviouralPresenter.h"

#include <QObject>
#include <memory>
#include <vector>

namespace pneumora {

class LocalizationUIPresenter;
class GraphicsSettingsPresenter;
class TipsSettingsPresenter;

// The preferences panel's presenter: raises the dialog's opened, saved and cancelled notifications, to
// which the composition root ties the language, graphics and tips presenters of the location tab (whose
// enable and disable follow the panel's lifecycle). It owns those presenters.
class PreferencesPanelManagerPresenter final : public BehaviouralPresenter {
public:
    PreferencesPanelManagerPresenter(std::shared_ptr<PreferencesContext> preferencesContext,
                                     std::shared_ptr<BehaviouralContext> behaviouralContext);
    ~PreferencesPanelManagerPresenter() override;

    QObject* View = nullptr;
    PreferencesContext& Preferences() { return *_preferencesContext; }

    void OnPreferencesOpened() { _preferencesContext->OnPreferencesOpened(); }
    void OnPreferencesSaved() { _preferencesContext->OnPreferencesSaved(); }
    void OnPreferencesCanceled() { _preferencesContext->OnPreferencesCanceled(); }
    void OnDestroy() override;

    std::vector<std::unique_ptr<LocalizationUIPresenter>> LanguagePresenters;
    std::unique_ptr<GraphicsSettingsPresenter> GraphicsPresenter;
    std::unique_ptr<TipsSettingsPresenter> TipsPresenter;

private:
    std::shared_ptr<PreferencesContext> _preferencesContext;
};

} // namespace pneumora
