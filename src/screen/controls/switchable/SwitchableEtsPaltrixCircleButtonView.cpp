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

SwitchableEtsPaltrixCircleButtonView::~SwitchableEtsPaltrixCircleButtonView() = default;

TriggerChooserPresenter*
SwitchableEtsPaltrixCircleButtonView::Compose(MainStore& store, SceneRefManagerPresenter& sceneReferences) {
    _group = std::make_unique<Group>();
    _group->etsAdapter = std::make_unique<CircleButtonAdapterPresenter>(mdlVentilatorParameterType::ETS,
                                                                        sceneReferences, store);
    ResolverMap map;
    map.AddBorrowed(&_group->ets, QStringLiteral("ets"))
        .AddBorrowed(&_group->paltrix, QStringLiteral("paltrix"))
        .AddBorrowed(_group->etsAdapter.get(), QStringLiteral("ets"));
    DIResolver::CreateInstanceAndCallResolveOnHierarchy(map, *this);
    _presenter =
        std::make_unique<SwitchableEtsPaltrixCircleButtonPresenter>(_group->ets, _group->paltrix, store);
    _presenter->View = this;
    return _presenter.get();
}

void SwitchableEtsPaltrixCircleButtonView::ConnectButtons() {
    SwitchableEtsPaltrixCircleButtonPresenter* presenter = _presenter.get();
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
