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

SwitchableFlowPressureCircleButtonView::~SwitchableFlowPressureCircleButtonView() = default;

TriggerChooserPresenter*
SwitchableFlowPressureCircleButtonView::Compose(MainStore& store, SceneRefManagerPresenter& sceneReferences) {
    _group = std::make_unique<Group>();
    _group->flowAdapter = std::make_unique<CircleButtonAdapterPresenter>(
        mdlVentilatorParameterType::Flow_trigger, sceneReferences, store);
    _group->pressureAdapter = std::make_unique<CircleButtonAdapterPresenter>(
        mdlVentilatorParameterType::P_trigger, sceneReferences, store);
    ResolverMap map;
    map.AddBorrowed(&_group->flow, QStringLiteral("flow"))
        .AddBorrowed(&_group->pressure, QStringLiteral("pressure"))
        .AddBorrowed(&_group->paltrix, QStringLiteral("paltrix"))
        .AddBorrowed(_group->flowAdapter.get(), QStringLiteral("flow"))
        .AddBorrowed(_group->pressureAdapter.get(), QStringLiteral("pressure"));
    DIResolver::CreateInstanceAndCallResolveOnHierarchy(map, *this);
    _presenter = std::make_unique<SwitchableFlowPressureCircleButtonPresenter>(_group->flow, _group->pressure,
                                                                               _group->paltrix, store);
    _presenter->View = this;
    return _presenter.get();
}

void SwitchableFlowPressureCircleButtonView::ConnectButtons() {
    SwitchableFlowPressureCircleButtonPresenter* presenter = _presenter.get();
    ConnectClicks(flowButtonList, [presenter] { presenter->FlowButtonPressed(); });
    ConnectClicks(pressureButtonList, [presenter] { presenter->PressureButtonPressed(); });
    ConnectClicks(paltrixButtonList, [presenter] { presenter->PaltrixButtonPressed(); });
}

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
