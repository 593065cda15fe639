/*
 * Builds the expiratory-trigger chooser and links its buttons to it. `Compose` creates the group,
 * lets the views below resolve their presenters from it, then creates the chooser over the same
 * state presenters. `ConnectButtons` sends clicks to the chooser, which answers by calling one of
 * the `SwitchTo` methods. `Compose` has to run first, since `ConnectButtons` uses `presenter_`
 * without a check.
 */
#include "SwitchableEtsPaltrixCircleButtonView.h"

#include "CircleButtonAdapter.h"
#include "CircleButtonManualPresenter.h"
#include "DIResolver.h"

namespace pneumora {

// The state presenters under "ets" and "paltrix"; Paltrix has no setting of its own.
struct SwitchableEtsPaltrixCircleButtonView::Group {
    CircleButtonManualPresenter ets, paltrix;
    std::unique_ptr<CircleButtonAdapterPresenter> etsAdapter;
};

SwitchableEtsPaltrixCircleButtonView::SwitchableEtsPaltrixCircleButtonView(QObject* parent)
    : TriggerChooserView(parent) {}

// Defined here because the unique_ptr members need the complete `Group` type to delete it.
SwitchableEtsPaltrixCircleButtonView::~SwitchableEtsPaltrixCircleButtonView() = default;

TriggerChooserPresenter*
SwitchableEtsPaltrixCircleButtonView::Compose(MainStore& store, SceneRefManagerPresenter& sceneReferences) {
    group_ = std::make_unique<Group>();
    group_->etsAdapter = std::make_unique<CircleButtonAdapterPresenter>(mdlVentilatorParameterType::ETS,
                                                                        sceneReferences, store);
    ResolverMap map;
    // The ETS state presenter and the ETS adapter can share the id "ets" because they differ in
    // type, and a view asks by type and id.
    map.AddBorrowed(&group_->ets, QStringLiteral("ets"))
        .AddBorrowed(&group_->paltrix, QStringLiteral("paltrix"))
        .AddBorrowed(group_->etsAdapter.get(), QStringLiteral("ets"));
    // Runs before the first choice is made, so that the manual views are already bound when the
    // chooser shows one and hides the other.
    DIResolver::CreateInstanceAndCallResolveOnHierarchy(map, *this);
    presenter_ =
        std::make_unique<SwitchableEtsPaltrixCircleButtonPresenter>(group_->ets, group_->paltrix, store);
    presenter_->View = this;
    return presenter_.get();
}

void SwitchableEtsPaltrixCircleButtonView::ConnectButtons() {
    // The handlers keep this plain pointer, so they depend on `presenter_` not being replaced
    // while they are connected.
    SwitchableEtsPaltrixCircleButtonPresenter* presenter = presenter_.get();
    ConnectClicks(etsButtonList, [presenter] { presenter->EtsButtonPressed(); });
    ConnectClicks(paltrixButtonList, [presenter] { presenter->PaltrixButtonPressed(); });
}

void SwitchableEtsPaltrixCircleButtonView::SwitchToEtsStateButtons() {
    ShowOnly(etsButtons, {paltrixButtons});
}

void SwitchableEtsPaltrixCircleButtonView::SwitchToPaltrixStateButtons() {
    ShowOnly(paltrixButtons, {etsButtons});
}

} // namespace pneumora
