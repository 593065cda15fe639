/*
 * Runs circle buttons that change what they show with a setting: one swaps an automatic for a
 * manual display, two others let the user choose a trigger type. Each top component takes the
 * store and scene references in inject(), builds a group of presenters in onCreated() and lets the
 * views beneath it resolve theirs, so that order matters. Once enabled, store values or clicks
 * reach a presenter, which hides and shows the views and, in the choosers, writes the choice back
 * to the store. In the automatic display a frame update also reads the closed-loop controller and
 * turns a comet.
 */
#include "SwitchableCircleButtons.h"

#include "ButtonWidget.h"
#include "CircleButtonAdapter.h"
#include "DIResolver.h"
#include "EnumNames.h"
#include "Injector.h"
#include "ParameterUpdatedPayload.h"
#include "RunScenes.h"
#include "SceneManager.h"
#include "SceneObject.h"
#include "SceneReferences.h"
#include "Selectors.h"
#include "StateActionType.h"
#include "mdlSimulatorConnector.h"

#include <QDebug>
#include <QtMath>
#include <cmath>

namespace pneumora {

namespace {

// Positions of the closed-loop law's output array that the switchable buttons read.
constexpr int fio2ChangeCountdown = 13;
// These positions have to match the order in which the controller fills its output array; a shift
// there would make a button read another button's value without an error.
constexpr int peepChangeCountdown = 14;
constexpr int minuteVolumeState = 15;
constexpr int peepState = 16;
constexpr int fio2State = 17;

// Where a button finds its data in the controller's output. The countdown is optional because
// minute volume has a state position but no countdown position.
struct ControllerOutputs {
    int state;
    std::optional<int> change;
};

// Maps the adapted setting to its positions: PEEP gives state 16 and countdown 14, Percent_MinVol
// gives state 15 and no countdown. An unsupported setting is logged and then treated as minute
// volume, so the button can still be built.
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

// Null in three cases: there is no connector, it has no controller, or the controller does not
// implement the output interface. The model reads a null source as 0.
const IClosedLoopOutputSource* closedLoopOutputs() {
    mdlSimulatorConnector* connector = mdlSimulatorConnector::Instance();
    return connector != nullptr ? dynamic_cast<const IClosedLoopOutputSource*>(connector->GetAKRLController())
                                : nullptr;
}

// The search takes in inactive objects too. A null result is allowed, and the automatic presenter
// then counts the closed loop as not running.
const IAutoviaModel* autoviaModel() {
    platform::SceneManager* scenes = RunScenes::Current();
    return scenes != nullptr ? scenes->find<IAutoviaModel>(platform::Inactive::Include) : nullptr;
}

// Accepts null because the items it is given are optional QML properties, so a layout may leave
// parts out.
void show(QObject* object, bool shown) {
    if (object != nullptr) {
        platform::SceneObject::setActive(object, shown);
    }
}

// A name that matches no setting becomes Invalid instead of raising an error.
mdlVentilatorParameterType settingNamed(const QString& name) {
    return enumFromName<mdlVentilatorParameterType>(name.toStdString())
        .value_or(mdlVentilatorParameterType::Invalid);
}

// The two trigger choosers both write their choice to the store through this one function.
void dispatchParameter(MainStore& store, mdlVentilatorParameterType type, float value) {
    store.Dispatch(StateActionType::ParameterUpdated,
                   ParameterUpdatedPayload{type, value, CircleButtonEventMode::VentilatorParameter});
}

// Objects in the list that are not ButtonWidgets are skipped. The handles are returned because the
// call usually captures a presenter, and the caller must cut the connections before that presenter
// goes.
std::vector<QMetaObject::Connection> connectClicks(const QList<QObject*>& buttons,
                                                   const std::function<void()>& call) {
    std::vector<QMetaObject::Connection> connections;
    for (QObject* object : buttons) {
        if (auto* button = qobject_cast<platform::ButtonWidget*>(object)) {
            // The button is also the context object, so the connection ends with the button; it
            // does not end with whatever the call has captured.
            connections.push_back(QObject::connect(button, &platform::ButtonWidget::clicked, button, call));
        }
    }
    return connections;
}

// Emptying the list afterwards makes a second call harmless, which matters because both
// onDisabled() and the destructors of the choosers come here.
void disconnectAll(std::vector<QMetaObject::Connection>& connections) {
    for (const QMetaObject::Connection& connection : connections) {
        QObject::disconnect(connection);
    }
    connections.clear();
}

} // namespace

// Model.

CircleButtonAutoModel::CircleButtonAutoModel(float slowSpeed, float fastSpeed, int stateOutput,
                                             std::optional<int> changeOutput,
                                             const IClosedLoopOutputSource* controller)
    : SlowSpeed(slowSpeed)
    , FastSpeed(fastSpeed)
    , _stateOutput(stateOutput)
    , _changeOutput(changeOutput)
    , _controller(controller) {}

// Without a controller the state is 0, which the presenter shows as stable with a comet that
// stands still.
float CircleButtonAutoModel::StateOutParamValue() const {
    return _controller != nullptr ? _controller->getOutput(_stateOutput) : 0.0F;
}

// Gives -1 if the setting has no countdown and 0 if the controller is missing. The indicator view
// prints numbers above 0 only, so both leave the text empty.
float CircleButtonAutoModel::ChangeOutParamValue() const {
    if (!_changeOutput) {
        return -1.0F;
    }
    return _controller != nullptr ? _controller->getOutput(*_changeOutput) : 0.0F;
}

// Adds a turn about z to the matrix, counter-clockwise for positive degrees; the factor is pi /
// 180. For 90 degrees the cosine is about 0 and the sine 1, so the x axis moves onto the y axis.
void CircleButtonAutoModel::Rotate(float degrees) {
    const float radians = degrees * 0.017453292F;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // QMatrix4x4 takes its values row by row, so the first four arguments are the top row. The
    // view relies on this when it reads the sine back from element (1, 0).
    const QMatrix4x4 rotation(cosine, -sine, 0.0F, 0.0F, sine, cosine, 0.0F, 0.0F, 0.0F, 0.0F, 1.0F, 0.0F,
                              0.0F, 0.0F, 0.0F, 1.0F);
    // The new turn is multiplied onto the old matrix, so turns add up from frame to frame: two of
    // 10 degrees leave the comet 20 degrees further.
    CometTransformMatrix = rotation * CometTransformMatrix;
}

// Presenters.

void AutoviaIndicatorPresenter::SwitchToStable() {
    // AutoviaIndicatorView::Resolve() sets the view. The test lets the presenter work in a button
    // that has no indicator view under it.
    if (View != nullptr) {
        View->SwitchToStable();
    }
}

void AutoviaIndicatorPresenter::SwitchToIncreasing(float outChangeValue) {
    if (View != nullptr) {
        View->SwitchToIncreasing(outChangeValue);
    }
}

void AutoviaIndicatorPresenter::SwitchToDecreasing(float outChangeValue) {
    if (View != nullptr) {
        View->SwitchToDecreasing(outChangeValue);
    }
}

// The indicator and model are kept by reference, so they must outlive this presenter; the model of
// the closed loop may be null.
CircleButtonAutoPresenter::CircleButtonAutoPresenter(AutoviaIndicatorPresenter& indicator,
                                                     CircleButtonAutoModel& model,
                                                     const IAutoviaModel* autoviaModel)
    : _indicator(indicator)
    , _model(model)
    , _autoviaModel(autoviaModel) {}

void CircleButtonAutoPresenter::Show() {
    if (View != nullptr) {
        View->Show();
    }
}

void CircleButtonAutoPresenter::Hide() {
    if (View != nullptr) {
        View->Hide();
    }
}

// Works out one frame in three steps: the indicator, the turn, the view. With state 1.5 while
// running, slow speed 10 and a frame of 0.02 seconds, the indicator shows increasing and the comet
// turns by -0.2 degrees.
void CircleButtonAutoPresenter::Update(float seconds) {
    // In blocked mode the frame is skipped as a whole, so indicator and comet keep what they last
    // showed.
    if (_model.Mode == CircleButtonAutoMode::Blocked) {
        return;
    }
    const float state = _model.StateOutParamValue();
    const float change = _model.ChangeOutParamValue();
    const bool running = _autoviaModel != nullptr && _autoviaModel->AutoviaState() == IAutoviaModel::Running;
    // The indicator needs more than 1 in size, while the comet below turns for anything but 0. A
    // state of 0.5 therefore shows stable with a slowly turning comet, and exactly 1 is still
    // stable.
    if (state > 1.0F && running) {
        _indicator.SwitchToIncreasing(change);
    } else if (state < -1.0F && running) {
        _indicator.SwitchToDecreasing(change);
    } else {
        _indicator.SwitchToStable();
    }
    if (running) {
        float speed = 0.0F;
        if (state > 0.0F) {
            // Sizes up to and including 2 turn slowly, larger ones fast: with speeds 10 and 40,
            // state 2 gives -10 and state 2.5 gives -40. The view flips the sign, so a positive
            // state runs clockwise on the screen.
            speed = state <= 2.0F ? -_model.SlowSpeed : -_model.FastSpeed;
        } else if (state < 0.0F) {
            speed = state >= -2.0F ? _model.SlowSpeed : _model.FastSpeed;
        }
        // Multiplying by the frame time makes the speed degrees per second, whatever the frame
        // rate. At state 0 the speed is 0 and the matrix keeps its angle.
        _model.Rotate(speed * seconds);
    }
    if (View != nullptr) {
        // The matrix is passed on even when stopped, so the view keeps the angle reached. The last
        // argument, the direction, counts for the view only when the comet is not stopped.
        View->UpdateCometTransform(_model.CometTransformMatrix, !running || state == 0.0F, state > 0.0F);
    }
}

void CircleButtonManualPresenter::Show() {
    if (View != nullptr) {
        View->Show();
    }
}

void CircleButtonManualPresenter::Hide() {
    if (View != nullptr) {
        View->Hide();
    }
}

SwitchableCircleButtonPresenter::SwitchableCircleButtonPresenter(
    CircleButtonAutoPresenter& automatic, CircleButtonManualPresenter& manual,
    std::vector<CircleButtonAdapterPresenter*> adapters, mdlVentilatorParameterType switchParameter,
    MainStore& store)
    : _automatic(automatic)
    , _manual(manual)
    , _adapters(std::move(adapters))
    , _switchParameter(switchParameter)
    , _store(store) {}

SwitchableCircleButtonPresenter::~SwitchableCircleButtonPresenter() {
    // The subscription's callback captures this object, so it has to be removed before the object
    // is gone, even if OnDisable() was not called.
    OnDisable();
}

// Any value other than 0 of the switch setting selects the automatic display, and 0 the manual
// one. Call OnDisable() before enabling again: the new unsubscribe function replaces the old one,
// which is then lost.
void SwitchableCircleButtonPresenter::OnEnable() {
    _unsubscribe =
        _store.Subscribe(Selectors::GetParameterValueSelector(_switchParameter), [this](float value) {
            if (value != 0.0F) {
                // The old display is hidden before the new one is shown, so the two are not
                // switched on together.
                _manual.Hide();
                _automatic.Show();
            } else {
                _automatic.Hide();
                _manual.Show();
            }
        });
}

void SwitchableCircleButtonPresenter::OnDisable() {
    if (_unsubscribe) {
        // The member is emptied before the function is called, so a later OnDisable(), such as the
        // one from the destructor, finds nothing left to do.
        std::exchange(_unsubscribe, nullptr)();
    }
}

SwitchableFlowPressureCircleButtonPresenter::SwitchableFlowPressureCircleButtonPresenter(
    CircleButtonManualPresenter& flow, CircleButtonManualPresenter& pressure,
    CircleButtonManualPresenter& paltrix, MainStore& store)
    : _flow(flow)
    , _pressure(pressure)
    , _paltrix(paltrix)
    , _store(store) {}

// Restores the stored choice by running the same method as a click, which also writes the value
// back. A stored value other than 1 or 2, for example 3, shows flow and is overwritten with 0.
void SwitchableFlowPressureCircleButtonPresenter::OnEnable() {
    const float type =
        Selectors::GetParameterValue(*_store.State(), mdlVentilatorParameterType::Insp_Trigger_type);
    if (type == 1.0F) {
        PressureButtonPressed();
    } else if (type == 2.0F) {
        PaltrixButtonPressed();
    } else {
        FlowButtonPressed();
    }
}

// Switches the three displays, then the view's buttons, and dispatches last, so code that reacts
// to the store finds the screen already switched. Here 0 stands for flow.
void SwitchableFlowPressureCircleButtonPresenter::FlowButtonPressed() {
    _paltrix.Hide();
    _pressure.Hide();
    _flow.Show();
    if (View != nullptr) {
        View->SwitchToFlowStateButtons();
    }
    dispatchParameter(_store, mdlVentilatorParameterType::Insp_Trigger_type, 0.0F);
}

void SwitchableFlowPressureCircleButtonPresenter::PressureButtonPressed() {
    _flow.Hide();
    _paltrix.Hide();
    _pressure.Show();
    if (View != nullptr) {
        View->SwitchToPressureStateButtons();
    }
    // This number has to agree with the test in OnEnable(), or the choice would come back as
    // another one when the component is next enabled.
    dispatchParameter(_store, mdlVentilatorParameterType::Insp_Trigger_type, 1.0F);
}

// Paltrix is 2 for the inspiratory trigger, but 1 for the expiratory one further down, so the two
// choosers' numbers cannot be exchanged.
void SwitchableFlowPressureCircleButtonPresenter::PaltrixButtonPressed() {
    _flow.Hide();
    _pressure.Hide();
    _paltrix.Show();
    if (View != nullptr) {
        View->SwitchToPaltrixStateButtons();
    }
    dispatchParameter(_store, mdlVentilatorParameterType::Insp_Trigger_type, 2.0F);
}

SwitchableEtsPaltrixCircleButtonPresenter::SwitchableEtsPaltrixCircleButtonPresenter(
    CircleButtonManualPresenter& ets, CircleButtonManualPresenter& paltrix, MainStore& store)
    : _ets(ets)
    , _paltrix(paltrix)
    , _store(store) {}

// Only a stored 1 selects paltrix. Other values go to ETS, which writes 0, so enabling can change
// the store as well as read it.
void SwitchableEtsPaltrixCircleButtonPresenter::OnEnable() {
    if (Selectors::GetParameterValue(*_store.State(), mdlVentilatorParameterType::Exp_Trigger_type) == 1.0F) {
        PaltrixButtonPressed();
    } else {
        EtsButtonPressed();
    }
}

// Follows the pattern of the inspiratory chooser with two displays: hide, show, switch the view's
// buttons, then dispatch.
void SwitchableEtsPaltrixCircleButtonPresenter::EtsButtonPressed() {
    _paltrix.Hide();
    _ets.Show();
    if (View != nullptr) {
        View->SwitchToEtsStateButtons();
    }
    dispatchParameter(_store, mdlVentilatorParameterType::Exp_Trigger_type, 0.0F);
}

void SwitchableEtsPaltrixCircleButtonPresenter::PaltrixButtonPressed() {
    _ets.Hide();
    _paltrix.Show();
    if (View != nullptr) {
        View->SwitchToPaltrixStateButtons();
    }
    dispatchParameter(_store, mdlVentilatorParameterType::Exp_Trigger_type, 1.0F);
}

// Automatic, manual and indicator views.

void CircleButtonAutoView::Resolve(DIResolver& resolver) {
    // The presenter is kept, not just given its view, because onUpdate() needs it in every frame;
    // the manual and indicator views merely register themselves.
    _presenter = resolver.Resolve<CircleButtonAutoPresenter>(QString());
    if (_presenter != nullptr) {
        _presenter->View = this;
    }
}

// This call is what drives the automatic display: without it neither the indicator nor the comet
// would be refreshed. The presenter counts in float, so the seconds are narrowed here.
void CircleButtonAutoView::onUpdate(double seconds) {
    if (_presenter != nullptr) {
        _presenter->Update(static_cast<float>(seconds));
    }
}

// Switches the content item instead of the component that holds the presenter.
void CircleButtonAutoView::Show() {
    show(content, true);
}

void CircleButtonAutoView::Hide() {
    show(content, false);
}

// The comet lies in the screen's plane: the matrix is a turn about z (counter-clockwise for positive
// angles, while items turn clockwise) with the scale of its rows.
void CircleButtonAutoView::UpdateCometTransform(const QMatrix4x4& modelMatrix, bool stopped,
                                                bool increasing) {
    if (cometTransform != nullptr) {
        // Recovers the angle from the sine and cosine in the first column: 0.5 and 0.866 give 30
        // degrees, which becomes an item rotation of -30. The result stays within -180 and 180, so
        // 190 comes out as -170, the same position.
        const float angle = qRadiansToDegrees(std::atan2(modelMatrix(1, 0), modelMatrix(0, 0)));
        cometTransform->setRotation(-angle);
        const QVector3D firstRow(modelMatrix(0, 0), modelMatrix(0, 1), modelMatrix(0, 2));
        // For a pure turn the row's length is 1, since the squares of sine and cosine add up to 1;
        // a different length means that the matrix also scales.
        cometTransform->setScale(firstRow.length());
    }
    // While stopped, neither comet is touched, so the one for the last direction stays as it was.
    if (!stopped) {
        show(cometIncreasing, increasing);
        show(cometDecreasing, !increasing);
    }
}

// Swaps the comet for the blocked mark; ShowCometUI() is the reverse. The choice between
// increasing and decreasing comet is left alone.
void CircleButtonAutoView::ShowBlockedUI() {
    show(cometTransform, false);
    show(blockedTransform, true);
}

void CircleButtonAutoView::ShowCometUI() {
    show(cometTransform, true);
    show(blockedTransform, false);
}

// The id set on the view decides which presenter it gets, so several manual views can sit under
// one chooser, for instance "flow" and "pressure".
void CircleButtonManualView::Resolve(DIResolver& resolver) {
    if (auto* presenter = resolver.Resolve<CircleButtonManualPresenter>(resolveId)) {
        presenter->View = this;
    }
}

void CircleButtonManualView::Show() {
    show(content, true);
}

void CircleButtonManualView::Hide() {
    show(content, false);
}

QString AutoviaIndicatorView::CountdownText(float seconds) {
    if (seconds <= -1000000.0F) {
        return QStringLiteral("---");
    }
    // Rounds to whole seconds. In the default rounding mode halves go to the even neighbour: 2.5
    // gives "2", 3.5 gives "4" and 12.6 gives "13".
    return QString::number(std::nearbyint(seconds), 'f', 0);
}

void AutoviaIndicatorView::Resolve(DIResolver& resolver) {
    if (auto* presenter = resolver.Resolve<AutoviaIndicatorPresenter>(QString())) {
        presenter->View = this;
    }
}

void AutoviaIndicatorView::SwitchToStable() {
    if (indicatorImage != nullptr) {
        indicatorImage->setProperty("sprite", stableSprite);
    }
    // Both texts are cleared, since either may still hold the countdown of the previous direction.
    for (QQuickItem* text : {increaseText, decreaseText}) {
        if (text != nullptr) {
            text->setProperty("text", QString());
        }
    }
}

// Clears the opposite text first, so a change straight from decreasing to increasing leaves no old
// number behind.
void AutoviaIndicatorView::SwitchToIncreasing(float outChangeValue) {
    if (indicatorImage != nullptr) {
        indicatorImage->setProperty("sprite", increasingSprite);
    }
    if (decreaseText != nullptr) {
        decreaseText->setProperty("text", QString());
    }
    if (increaseText != nullptr) {
        // Values of 0 and below print nothing. This covers the -1 of a setting without a
        // countdown, so minute volume shows its increasing sprite with no number.
        increaseText->setProperty("text", outChangeValue > 0.0F ? CountdownText(outChangeValue) : QString());
    }
}

void AutoviaIndicatorView::SwitchToDecreasing(float outChangeValue) {
    if (indicatorImage != nullptr) {
        indicatorImage->setProperty("sprite", decreasingSprite);
    }
    if (increaseText != nullptr) {
        increaseText->setProperty("text", QString());
    }
    if (decreaseText != nullptr) {
        // The same rule as for increasing: the countdown is a positive number in both directions,
        // and the sprite tells which way it goes.
        decreaseText->setProperty("text", outChangeValue > 0.0F ? CountdownText(outChangeValue) : QString());
    }
}

// Switchable button: its group of presenters is composed when it is created and handed to the views
// under it.

struct SwitchableCircleButtonView::Group {
    // The indicator and model stand before the automatic presenter that refers to them. Members
    // are destroyed in reverse order, so the presenter goes first.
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
    // The presenter refers to the group's presenters and to the store and unsubscribes as it is
    // destroyed, so it is released here explicitly, ahead of the other members.
    _presenter.reset();
}

QString SwitchableCircleButtonView::switchParameterName() const {
    return QString::fromLatin1(enumName(switchParameter));
}

void SwitchableCircleButtonView::setSwitchParameterName(const QString& name) {
    // Has to be set before onCreated(), which passes the value to the presenter; a later change
    // does not reach the presenter already built.
    switchParameter = settingNamed(name);
}

QString SwitchableCircleButtonView::adaptedParameterName() const {
    return QString::fromLatin1(enumName(adaptedParameter));
}

void SwitchableCircleButtonView::setAdaptedParameterName(const QString& name) {
    // An unknown name leaves Invalid here, which outputsFor() logs in onCreated() before it falls
    // back to the minute volume positions.
    adaptedParameter = settingNamed(name);
}

// Asks whether a service is available before getting it. A missing one leaves a null pointer, and
// onCreated() then builds nothing.
void SwitchableCircleButtonView::inject(platform::Injector& injector) {
    _store = injector.canProvide<MainStore>() ? &injector.get<MainStore>() : nullptr;
    _sceneReferences =
        injector.canProvide<SceneRefManagerPresenter>() ? &injector.get<SceneRefManagerPresenter>() : nullptr;
}

void SwitchableCircleButtonView::onCreated() {
    // Without a group there is no presenter either, and the enable and disable hooks test for
    // that, so the component simply stays idle.
    if (_store == nullptr || _sceneReferences == nullptr) {
        return;
    }
    const ControllerOutputs outputs = outputsFor(adaptedParameter);
    _group = std::make_unique<Group>();
    // The speeds are 10 and 40 degrees per second. The controller and the closed-loop model are
    // looked up once, at this point, so they must already exist for the comet to move.
    _group->model = std::make_unique<CircleButtonAutoModel>(10.0F, 40.0F, outputs.state, outputs.change,
                                                            closedLoopOutputs());
    _group->automatic =
        std::make_unique<CircleButtonAutoPresenter>(_group->indicator, *_group->model, autoviaModel());
    _group->autoAdapter =
        std::make_unique<CircleButtonAdapterPresenter>(adaptedParameter, *_sceneReferences, *_store);
    _group->manualAdapter =
        std::make_unique<CircleButtonAdapterPresenter>(adaptedParameter, *_sceneReferences, *_store);
    ResolverMap map;
    // The map borrows the objects, so the group stays their owner and must outlive the views' use
    // of them. The two adapters have the same type and need the ids "auto" and "manual" to be told
    // apart.
    map.AddBorrowed(_group->automatic.get(), QString())
        .AddBorrowed(&_group->indicator, QString())
        .AddBorrowed(&_group->manual, QString())
        .AddBorrowed(_group->autoAdapter.get(), QStringLiteral("auto"))
        .AddBorrowed(_group->manualAdapter.get(), QStringLiteral("manual"));
    // The views are attached before the switching presenter exists, so its first Show() or Hide()
    // already reaches them.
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

// Inspiratory-trigger chooser.

struct SwitchableFlowPressureCircleButtonView::Group {
    // Flow and pressure each pair a display with an adapter for a setting; paltrix has a display
    // alone.
    CircleButtonManualPresenter flow, pressure, paltrix;
    std::unique_ptr<CircleButtonAdapterPresenter> flowAdapter, pressureAdapter;
};

SwitchableFlowPressureCircleButtonView::SwitchableFlowPressureCircleButtonView(QObject* parent)
    : platform::Component(parent) {}

SwitchableFlowPressureCircleButtonView::~SwitchableFlowPressureCircleButtonView() {
    // The click handlers hold a raw pointer to the presenter, and the buttons may live longer than
    // this component, so the connections are cut first.
    disconnectAll(_connections);
}

void SwitchableFlowPressureCircleButtonView::inject(platform::Injector& injector) {
    _store = injector.canProvide<MainStore>() ? &injector.get<MainStore>() : nullptr;
    _sceneReferences =
        injector.canProvide<SceneRefManagerPresenter>() ? &injector.get<SceneRefManagerPresenter>() : nullptr;
}

void SwitchableFlowPressureCircleButtonView::onCreated() {
    if (_store == nullptr || _sceneReferences == nullptr) {
        return;
    }
    _group = std::make_unique<Group>();
    // The adapted settings are fixed in code here, whereas SwitchableCircleButtonView takes its
    // setting from QML.
    _group->flowAdapter = std::make_unique<CircleButtonAdapterPresenter>(
        mdlVentilatorParameterType::Flow_trigger, *_sceneReferences, *_store);
    _group->pressureAdapter = std::make_unique<CircleButtonAdapterPresenter>(
        mdlVentilatorParameterType::P_trigger, *_sceneReferences, *_store);
    ResolverMap map;
    // The id "flow" is used twice, for a manual presenter and for an adapter. That works because a
    // view asks for a type together with an id.
    map.AddBorrowed(&_group->flow, QStringLiteral("flow"))
        .AddBorrowed(&_group->pressure, QStringLiteral("pressure"))
        .AddBorrowed(&_group->paltrix, QStringLiteral("paltrix"))
        .AddBorrowed(_group->flowAdapter.get(), QStringLiteral("flow"))
        .AddBorrowed(_group->pressureAdapter.get(), QStringLiteral("pressure"));
    DIResolver::CreateInstanceAndCallResolveOnHierarchy(map, *this);
    _presenter = std::make_unique<SwitchableFlowPressureCircleButtonPresenter>(_group->flow, _group->pressure,
                                                                               _group->paltrix, *_store);
    // Must be set before OnEnable() runs, since that call already switches the button rows through
    // the view.
    _presenter->View = this;
}

void SwitchableFlowPressureCircleButtonView::onEnabled() {
    if (_presenter == nullptr) {
        return;
    }
    // A plain pointer for the handlers to capture; it is valid as long as the connections exist,
    // because they are cut before the presenter is destroyed.
    SwitchableFlowPressureCircleButtonPresenter* presenter = _presenter.get();
    for (auto& connection : connectClicks(flowButtonList, [presenter] { presenter->FlowButtonPressed(); })) {
        _connections.push_back(connection);
    }
    for (auto& connection :
         connectClicks(pressureButtonList, [presenter] { presenter->PressureButtonPressed(); })) {
        _connections.push_back(connection);
    }
    for (auto& connection :
         connectClicks(paltrixButtonList, [presenter] { presenter->PaltrixButtonPressed(); })) {
        _connections.push_back(connection);
    }
    // Comes after the connections and brings the screen in line with the stored trigger type,
    // which may have changed while the component was disabled.
    _presenter->OnEnable();
}

// Cutting the clicks is enough, as this presenter reads the store once on enabling and holds no
// subscription.
void SwitchableFlowPressureCircleButtonView::onDisabled() {
    disconnectAll(_connections);
}

// Together with the next two methods, keeps one of the three button rows visible: the other two
// are hidden before the chosen one appears. Rows missing from the layout are skipped.
void SwitchableFlowPressureCircleButtonView::SwitchToFlowStateButtons() {
    show(pressureButtons, false);
    show(paltrixButtons, false);
    show(flowButtons, true);
}

void SwitchableFlowPressureCircleButtonView::SwitchToPressureStateButtons() {
    show(flowButtons, false);
    show(paltrixButtons, false);
    show(pressureButtons, true);
}

void SwitchableFlowPressureCircleButtonView::SwitchToPaltrixStateButtons() {
    show(flowButtons, false);
    show(pressureButtons, false);
    show(paltrixButtons, true);
}

// Expiratory-trigger chooser.

struct SwitchableEtsPaltrixCircleButtonView::Group {
    // As in the inspiratory group, paltrix has a display but no adapter, so there is one adapter
    // for two displays.
    CircleButtonManualPresenter ets, paltrix;
    std::unique_ptr<CircleButtonAdapterPresenter> etsAdapter;
};

SwitchableEtsPaltrixCircleButtonView::SwitchableEtsPaltrixCircleButtonView(QObject* parent)
    : platform::Component(parent) {}

SwitchableEtsPaltrixCircleButtonView::~SwitchableEtsPaltrixCircleButtonView() {
    // Needed here too in case the component is destroyed without having been disabled; after
    // onDisabled() the list is empty and nothing happens.
    disconnectAll(_connections);
}

void SwitchableEtsPaltrixCircleButtonView::inject(platform::Injector& injector) {
    _store = injector.canProvide<MainStore>() ? &injector.get<MainStore>() : nullptr;
    _sceneReferences =
        injector.canProvide<SceneRefManagerPresenter>() ? &injector.get<SceneRefManagerPresenter>() : nullptr;
}

void SwitchableEtsPaltrixCircleButtonView::onCreated() {
    if (_store == nullptr || _sceneReferences == nullptr) {
        return;
    }
    _group = std::make_unique<Group>();
    // The adapter has to exist before the map is filled, because the map takes its bare address.
    _group->etsAdapter = std::make_unique<CircleButtonAdapterPresenter>(mdlVentilatorParameterType::ETS,
                                                                        *_sceneReferences, *_store);
    ResolverMap map;
    map.AddBorrowed(&_group->ets, QStringLiteral("ets"))
        .AddBorrowed(&_group->paltrix, QStringLiteral("paltrix"))
        .AddBorrowed(_group->etsAdapter.get(), QStringLiteral("ets"));
    DIResolver::CreateInstanceAndCallResolveOnHierarchy(map, *this);
    // Built after the hierarchy has resolved, so the displays it receives already know their
    // views.
    _presenter =
        std::make_unique<SwitchableEtsPaltrixCircleButtonPresenter>(_group->ets, _group->paltrix, *_store);
    _presenter->View = this;
}

void SwitchableEtsPaltrixCircleButtonView::onEnabled() {
    if (_presenter == nullptr) {
        return;
    }
    SwitchableEtsPaltrixCircleButtonPresenter* presenter = _presenter.get();
    // Several buttons may lead to the same choice, and each gets its own connection; the handles
    // of both lists end up in one list, so they can be cut together.
    for (auto& connection : connectClicks(etsButtonList, [presenter] { presenter->EtsButtonPressed(); })) {
        _connections.push_back(connection);
    }
    for (auto& connection :
         connectClicks(paltrixButtonList, [presenter] { presenter->PaltrixButtonPressed(); })) {
        _connections.push_back(connection);
    }
    // Runs the stored choice through the click methods, so enabling also writes 0 or 1 to the
    // expiratory trigger type.
    _presenter->OnEnable();
}

void SwitchableEtsPaltrixCircleButtonView::onDisabled() {
    // Clicks are ignored from here until onEnabled() connects them again. Without this, the next
    // enable would add second connections and a click would dispatch twice.
    disconnectAll(_connections);
}

// Called by the presenter for clicks and on enabling alike, so the row shown follows the choice in
// both cases.
void SwitchableEtsPaltrixCircleButtonView::SwitchToEtsStateButtons() {
    show(paltrixButtons, false);
    show(etsButtons, true);
}

void SwitchableEtsPaltrixCircleButtonView::SwitchToPaltrixStateButtons() {
    show(etsButtons, false);
    show(paltrixButtons, true);
}

} // namespace pneumora
