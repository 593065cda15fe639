/*
 * Builds the inspiratory-trigger chooser and links its buttons to it. `Compose` creates three
 * state presenters and two setting adapters, hands them to the views below, and creates the
 * chooser over the same state presenters. A click then goes to the chooser, which shows the state
 * view, calls back a `SwitchTo` method here and writes the value. `ConnectButtons` relies on
 * `Compose` having set `presenter_`.
 */
#include "SwitchableFlowPressureCircleButtonView.h"

#include "CircleButtonAdapter.h"
#include "CircleButtonManualPresenter.h"
#include "DIResolver.h"

namespace pneumora {

// The state presenters under "flow", "pressure" and "paltrix"; Paltrix has no setting of its own.
struct SwitchableFlowPressureCircleButtonView::Group {
    CircleButtonManualPresenter flow, pressure, paltrix;
    std::unique_ptr<CircleButtonAdapterPresenter> flowAdapter, pressureAdapter;
};

SwitchableFlowPressureCircleButtonView::SwitchableFlowPressureCircleButtonView(QObject* parent)
    : TriggerChooserView(parent) {}

// Defined where `Group` is complete, as deleting it through the unique_ptr requires.
SwitchableFlowPressureCircleButtonView::~SwitchableFlowPressureCircleButtonView() = default;

TriggerChooserPresenter*
SwitchableFlowPressureCircleButtonView::Compose(MainStore& store, SceneRefManagerPresenter& sceneReferences) {
    group_ = std::make_unique<Group>();
    // Each adapter serves the threshold setting that belongs to its trigger kind, `Flow_trigger`
    // here and `P_trigger` below, and not the setting that stores the kind.
    group_->flowAdapter = std::make_unique<CircleButtonAdapterPresenter>(
        mdlVentilatorParameterType::Flow_trigger, sceneReferences, store);
    group_->pressureAdapter = std::make_unique<CircleButtonAdapterPresenter>(
        mdlVentilatorParameterType::P_trigger, sceneReferences, store);
    ResolverMap map;
    // An id may appear twice when the types differ: "flow" stands for both a state presenter and
    // an adapter. Each id must match the `resolveId` of the manual view meant to take it.
    map.AddBorrowed(&group_->flow, QStringLiteral("flow"))
        .AddBorrowed(&group_->pressure, QStringLiteral("pressure"))
        .AddBorrowed(&group_->paltrix, QStringLiteral("paltrix"))
        .AddBorrowed(group_->flowAdapter.get(), QStringLiteral("flow"))
        .AddBorrowed(group_->pressureAdapter.get(), QStringLiteral("pressure"));
    // The map is local and holds borrowed pointers, so the views have to take their presenters
    // during this call; `group_` keeps those presenters alive afterwards.
    DIResolver::CreateInstanceAndCallResolveOnHierarchy(map, *this);
    presenter_ = std::make_unique<SwitchableFlowPressureCircleButtonPresenter>(group_->flow, group_->pressure,
                                                                               group_->paltrix, store);
    // Set before the chooser is returned, so the first choice on enabling already switches the
    // buttons.
    presenter_->View = this;
    return presenter_.get();
}

void SwitchableFlowPressureCircleButtonView::ConnectButtons() {
    // Captured as a plain pointer, so the handlers do not go through the view on each click.
    SwitchableFlowPressureCircleButtonPresenter* presenter = presenter_.get();
    ConnectClicks(flowButtonList, [presenter] { presenter->FlowButtonPressed(); });
    ConnectClicks(pressureButtonList, [presenter] { presenter->PressureButtonPressed(); });
    ConnectClicks(paltrixButtonList, [presenter] { presenter->PaltrixButtonPressed(); });
}

// Each of these names all the other groups as hidden, so the result does not depend on which group
// was active before.
void SwitchableFlowPressureCircleButtonView::SwitchToFlowStateButtons() {
    ShowOnly(flowButtons, {pressureButtons, paltrixButtons});
}

void SwitchableFlowPressureCircleButtonView::SwitchToPressureStateButtons() {
    ShowOnly(pressureButtons, {flowButtons, paltrixButtons});
}

void SwitchableFlowPressureCircleButtonView::SwitchToPaltrixStateButtons() {
    ShowOnly(paltrixButtons, {flowButtons, pressureButtons});
}

} // namespace pneumora
