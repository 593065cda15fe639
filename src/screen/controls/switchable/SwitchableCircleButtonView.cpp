/*
 * Composes everything behind one switchable circle button and connects it to the views below it.
 * `inject` collects the store, the scene references and the closed-loop sources; `onCreated` then
 * builds the group, lets the views in the hierarchy resolve their presenters from it, and puts the
 * switching presenter on top. Enabling and disabling only start and stop that presenter's
 * subscription. The order matters, because `onCreated` uses what `inject` found and the two
 * parameter names set before it.
 */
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

// Where the controller's output array holds the data for one setting; `change` is empty for a
// setting without a change countdown.
struct ControllerOutputs {
    int state;
    std::optional<int> change;
};

// Picks the output positions by the adapted setting: PEEP, for example, gives state 16 and
// countdown 14, Oxygen gives 17 and 13, and Percent_MinVol gives 15 with no countdown.
ControllerOutputs outputsFor(mdlVentilatorParameterType adapted) {
    switch (adapted) {
    case mdlVentilatorParameterType::Percent_MinVol:
        return {minuteVolumeState, std::nullopt};
    case mdlVentilatorParameterType::PEEP:
        return {peepState, peepChangeCountdown};
    case mdlVentilatorParameterType::Oxygen:
        return {fio2State, fio2ChangeCountdown};
    default:
        // An unsupported setting, `Invalid` included, is logged and then reads the minute-volume
        // state, so composition still goes on.
        qCritical().noquote() << QStringLiteral("Parameter %1 not supported for switchable circle button.")
                                     .arg(QString::fromLatin1(enumName(adapted)));
        return {minuteVolumeState, std::nullopt};
    }
}

// The closed-loop screens' shared model serves both, where the scene declares it.
template <typename T> const T* fromSceneOrInjector(platform::Injector& injector) {
    // A binding in the injector wins; the scene is searched only when there is none.
    if (injector.canProvide<T>()) {
        return &injector.get<T>();
    }
    // Inactive objects count too, so the model is found even while its part of the scene is
    // switched off. Without a current scene manager the result is null.
    platform::SceneManager* scenes = RunScenes::Current();
    return scenes != nullptr ? scenes->find<T>(platform::Inactive::Include) : nullptr;
}

// A name that matches no enumerator becomes `Invalid` instead of failing.
mdlVentilatorParameterType settingNamed(const QString& name) {
    return enumFromName<mdlVentilatorParameterType>(name.toStdString())
        .value_or(mdlVentilatorParameterType::Invalid);
}

} // namespace

// The group of presenters is composed when the view is created and handed to the views under it.
struct SwitchableCircleButtonView::Group {
    // `automatic` is constructed from `indicator` and `*model`, so it is declared after both and
    // is destroyed before them.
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
    // The switching presenter goes first: its destructor unsubscribes a callback that uses the
    // presenters in `group_`.
    presenter_.reset();
}

QString SwitchableCircleButtonView::switchParameterName() const {
    return QString::fromLatin1(enumName(switchParameter));
}

void SwitchableCircleButtonView::setSwitchParameterName(const QString& name) {
    // Takes effect only if set before `onCreated`, where the switching presenter gets its own copy
    // of the value.
    switchParameter = settingNamed(name);
}

QString SwitchableCircleButtonView::adaptedParameterName() const {
    return QString::fromLatin1(enumName(adaptedParameter));
}

void SwitchableCircleButtonView::setAdaptedParameterName(const QString& name) {
    adaptedParameter = settingNamed(name);
}

void SwitchableCircleButtonView::inject(platform::Injector& injector) {
    // Asking `canProvide` first turns a missing binding into a null pointer, which `onCreated`
    // checks.
    store_ = injector.canProvide<MainStore>() ? &injector.get<MainStore>() : nullptr;
    sceneReferences_ =
        injector.canProvide<SceneRefManagerPresenter>() ? &injector.get<SceneRefManagerPresenter>() : nullptr;
    outputs_ = fromSceneOrInjector<IClosedLoopOutputSource>(injector);
    autovia_ = fromSceneOrInjector<IAutoviaModel>(injector);
}

void SwitchableCircleButtonView::onCreated() {
    // Without the store or the scene references nothing is composed; `presenter_` then stays null,
    // and enabling and disabling have no effect. `outputs_` and `autovia_` are not checked here
    // and are passed on even when null.
    if (store_ == nullptr || sceneReferences_ == nullptr) {
        return;
    }
    const ControllerOutputs outputs = outputsFor(adaptedParameter);
    group_ = std::make_unique<Group>();
    group_->model =
        std::make_unique<CircleButtonAutoModel>(10.0F, 40.0F, outputs.state, outputs.change, outputs_);
    group_->automatic =
        std::make_unique<CircleButtonAutoPresenter>(group_->indicator, *group_->model, autovia_);
    // Two adapters serve the same setting, one for the circle button in each view.
    group_->autoAdapter =
        std::make_unique<CircleButtonAdapterPresenter>(adaptedParameter, *sceneReferences_, *store_);
    group_->manualAdapter =
        std::make_unique<CircleButtonAdapterPresenter>(adaptedParameter, *sceneReferences_, *store_);
    // The map gets plain pointers, while `group_` keeps the ownership. Both adapters have the same
    // type, so they need the different ids "auto" and "manual".
    ResolverMap map;
    map.AddBorrowed(group_->automatic.get(), QString())
        .AddBorrowed(&group_->indicator, QString())
        .AddBorrowed(&group_->manual, QString())
        .AddBorrowed(group_->autoAdapter.get(), QStringLiteral("auto"))
        .AddBorrowed(group_->manualAdapter.get(), QStringLiteral("manual"));
    // Must come before the switching presenter can be enabled: this is where the manual view sets
    // itself on its presenter, and until then showing or hiding it does nothing.
    DIResolver::CreateInstanceAndCallResolveOnHierarchy(map, *this);
    presenter_ = std::make_unique<SwitchableCircleButtonPresenter>(
        *group_->automatic, group_->manual,
        std::vector<CircleButtonAdapterPresenter*>{group_->autoAdapter.get(), group_->manualAdapter.get()},
        switchParameter, *store_);
}

void SwitchableCircleButtonView::onEnabled() {
    if (presenter_ != nullptr) {
        presenter_->OnEnable();
    }
}

void SwitchableCircleButtonView::onDisabled() {
    if (presenter_ != nullptr) {
        presenter_->OnDisable();
    }
}

} // namespace pneumora
