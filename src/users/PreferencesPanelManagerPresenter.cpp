/*
 * Ties the preferences context to the panel's life: the presenter shares ownership of it and
 * destroys it along with itself.
 */
#include "PreferencesPanelManagerPresenter.h"

#include "GraphicsSettings.h"
#include "LocalizationUIPresenter.h"
#include "TipsSettings.h"

namespace pneumora {

PreferencesPanelManagerPresenter::PreferencesPanelManagerPresenter(
    std::shared_ptr<PreferencesContext> preferencesContext,
    std::shared_ptr<BehaviouralContext> behaviouralContext)
    : BehaviouralPresenter(std::move(behaviouralContext))
    , _preferencesContext(std::move(preferencesContext)) {}

// Defined here because deleting the presenters held by unique_ptr needs their complete types.
PreferencesPanelManagerPresenter::~PreferencesPanelManagerPresenter() = default;

void PreferencesPanelManagerPresenter::OnDestroy() {
    BehaviouralPresenter::OnDestroy();
    _preferencesContext->Destroy();
}

} // namespace pneumora
