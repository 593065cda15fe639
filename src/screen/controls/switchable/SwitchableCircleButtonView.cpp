#include "SwitchableCircleButtonView.h"

#include "AutoviaIndicatorPresenter.h"
#include "CircleButtonAdapter.h"
#include "CircleButtonAutoModel.h"
#include "CircleButtonAutoPresenter.h"
#include "CircleButtonManualPresenter.h"
#include "DIResolver.h"
#include "EnumNames.h"
#include "IAutoviaModel.h"
#include "IClosedLoopOutputSource.h"
#include "Injector.h"
#include "MainStore.h"
#include "RunScenes.h"
#include "SceneManager.h"
#include "SceneReferences.h"
#include "SwitchableCircleButtonPresenter.h"
#include "mdlSimulatorConnector.h"

#include <QDebug>
#include <optional>

namespace pneumora {

namespace {

// Positions of the closed-loop law's output array that the switchable buttons read.
constexpr int fio2ChangeCountdown = 13;
constexpr int peepChangeCountdown = 14;
constexpr int minuteVolumeState = 15;
constexpr int peepState = 16;
constexpr int fio2State = 17;

struct ControllerOutputs {
    int state;
    std::optional<int> change;
};

ControllerOutputs outputsFor(mdlVentilatorParameterType adapted) {
    switch (adapted) {
    case mdlVentilatorParameterType::Percent_MinVol:
        return {minuteVolumeState, std::nullopt};
    case mdlVentilatorParameterType::PEEP:
        return {peepState, peepChangeCountdown};
    case mdlVentilatorParameterType::Oxygen:
        return {fio2State, fio2ChangeCountdown};
    default:
        qCritical().noquote() << QStringLiteral("Parameter %1 not supported for switchable circle button.")
                                     .arg(QString::fromLatin1(enumName(adapted)));
        return {minuteVolumeState, std::nullopt};
    }
}

const IClosedLoopOutputSource* closedLoopOutputs() {
    mdlSimulatorConnector* connector = mdlSimulatorConnector::Instance();
    return connector != nullptr ? dynamic_cast<const IClosedLoopOutputSource*>(connector->GetAKRLController())
                                : nullptr;
}

const IAutoviaModel* autoviaModel() {
    platform::SceneManager* scenes = RunScenes::Current();
    return scenes != nullptr ? scenes->find<IAutoviaModel>(platform::Inactive::Include) : nullptr;
}

mdlVentilatorParameterType settingNamed(const QString& name) {
    return enumFromName<mdlVentilatorParameterType>(name.toStdString())
        .value_or(mdlVentilatorParameterType::Invalid);
}

} // namespace

// The group of presenters is composed when the view is created and handed to the views under it.
struct SwitchableCircleButtonView::Group {
    AutoviaIndicatorPresenter indicator;
    std::unique_ptr<CircleButtonAutoModel> model;
    std::unique_ptr<CircleButtonAutoPresenter> automatic;
    CircleButtonManualPresenter manual;
    std::unique_ptr<CircleButtonAdapterPresenter> autoAdapter;
    std::unique_ptr<CircleButtonAdapterPresenter> manualAdapter;
};

SwitchableCircleButtonView::SwitchableCircleButtonView(QObject* parent)
    : platform::Component(parent) {}

SwitchableCircleButtonView::~SwitchableCircleButtonView() {
    _presenter.reset();
}

QString SwitchableCircleButtonView::switchParameterName() const {
    return QString::fromLatin1(enumName(switchParameter));
}

void SwitchableCircleButtonView::setSwitchParameterName(const QString& name) {
    switchParameter = settingNamed(name);
}

QString SwitchableCircleButtonView::adaptedParameterName() const {
    return QString::fromLatin1(enumName(adaptedParameter));
}

void SwitchableCircleButtonView::setAdaptedParameterName(const QString& name) {
    adaptedParameter = settingNamed(name);
}

void SwitchableCircleButtonView::inject(platform::Injector& injector) {
    _store = injector.canProvide<MainStore>() ? &injector.get<MainStore>() : nullptr;
    _sceneReferences =
        injector.canProvide<SceneRefManagerPresenter>() ? &injector.get<SceneRefManagerPresenter>() : nullptr;
}

void SwitchableCircleButtonView::onCreated() {
    if (_store == nullptr || _sceneReferences == nullptr) {
        return;
    }
    const ControllerOutputs outputs = outputsFor(adaptedParameter);
    _group = std::make_unique<Group>();
    _group->model = std::make_unique<CircleButtonAutoModel>(10.0F, 40.0F, outputs.state, outputs.change,
                                                            closedLoopOutputs());
    _group->automatic =
        std::make_unique<CircleButtonAutoPresenter>(_group->indicator, *_group->model, autoviaModel());
    _group->autoAdapter =
        std::make_unique<CircleButtonAdapterPresenter>(adaptedParameter, *_sceneReferences, *_store);
    _group->manualAdapter =
        std::make_unique<CircleButtonAdapterPresenter>(adaptedParameter, *_sceneReferences, *_store);
    ResolverMap map;
    map.AddBorrowed(_group->automatic.get(), QString())
        .AddBorrowed(&_group->indicator, QString())
        .AddBorrowed(&_group->manual, QString())
        .AddBorrowed(_group->autoAdapter.get(), QStringLiteral("auto"))
        .AddBorrowed(_group->manualAdapter.get(), QStringLiteral("manual"));
    DIResolver::CreateInstanceAndCallResolveOnHierarchy(map, *this);
    _presenter = std::make_unique<SwitchableCircleButtonPresenter>(
        *_group->automatic, _group->manual,
        std::vector<CircleButtonAdapterPresenter*>{_group->autoAdapter.get(), _group->manualAdapter.get()},
        switchParameter, *_store);
}

void SwitchableCircleButtonView::onEnabled() {
    if (_presenter != nullptr) {
        _presenter->OnEnable();
    }
}

void SwitchableCircleButtonView::onDisabled() {
    if (_presenter != nullptr) {
        _presenter->OnDisable();
    }
}

} // namespace pneumora
