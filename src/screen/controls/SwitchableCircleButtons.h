/*
 * Puts round setting buttons between the closed loop, the store and the QML scene, split into
 * presenters that decide and views that show. The views are components holding scene items, and
 * the presenters reach them through abstract interfaces, so their logic needs no scene. One group
 * shows a setting either with an automatic face, made of a comet and a direction indicator, or
 * with a manual face. Two choosers do the same kind of switching for the inspiratory and the
 * expiratory trigger. Presenters refer to each other and to the store by reference or raw pointer,
 * so those objects must outlive them.
 */
#pragma once

#include "Component.h"
#include "MainStore.h"
#include "ReactiveInterfaces.h"
#include "VentilatorParameterType.h"

#include <QMatrix4x4>
#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>
#include <vector>

namespace pneumora {

class CircleButtonAdapterPresenter;
class DIResolver;
class SceneRefManagerPresenter;

// The closed-loop controller's outputs by position of its output array.
class IClosedLoopOutputSource {
public:
    virtual ~IClosedLoopOutputSource() = default;
    // The position is a plain int and the result a bare float, so a caller has to know which
    // position it wants and how to read the number.
    virtual float getOutput(int output) const = 0;
};

// Whether the closed loop runs; its state 2 is running.
class IAutoviaModel {
public:
    virtual ~IAutoviaModel() = default;
    // An int rather than an enum, so compare it with Running instead of testing for non-zero:
    // other non-zero states do not mean that the loop runs.
    virtual int AutoviaState() const = 0;
    static constexpr int Running = 2;
};

enum class CircleButtonAutoMode { FineTuning = 0, Adjusting = 1, Blocked = 2 };

// How the controller moves one setting: the sign and size of its state output give the direction and the
// speed, the change output the seconds to its next change. Without a controller both read 0.
class CircleButtonAutoModel {
public:
    CircleButtonAutoModel(float slowSpeed, float fastSpeed, int stateOutput, std::optional<int> changeOutput,
                          const IClosedLoopOutputSource* controller);

    float SlowSpeed;
    float FastSpeed;
    // QMatrix4x4 starts as the identity, which is an unturned comet. Rotate works relative to the
    // current position, so turns about the one axis add up: 30 and then 15 degrees give 45.
    QMatrix4x4 CometTransformMatrix;
    CircleButtonAutoMode Mode = CircleButtonAutoMode::FineTuning;

    float StateOutParamValue() const;
    float ChangeOutParamValue() const;
    // Turns the comet by degrees about the z axis, counter-clockwise for positive degrees.
    void Rotate(float degrees);

private:
    // A position in the controller's output array, as getOutput takes it, not the output's value.
    int _stateOutput;
    // Also a position, but it may be empty, so test it before use. Position 0 is a valid index and
    // must not be taken for "none".
    std::optional<int> _changeOutput;
    // Not owned. The controller has to stay alive for as long as the model reads outputs from it.
    const IClosedLoopOutputSource* _controller;
};

// Three states that exclude each other. Only the two moving ones take a value, since a stable
// setting has nothing to count down.
class IAutoviaIndicatorView {
public:
    virtual ~IAutoviaIndicatorView() = default;
    virtual void SwitchToStable() = 0;
    virtual void SwitchToIncreasing(float outChangeValue) = 0;
    virtual void SwitchToDecreasing(float outChangeValue) = 0;
};

class ICircleButtonAutoView {
public:
    virtual ~ICircleButtonAutoView() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void UpdateCometTransform(const QMatrix4x4& modelMatrix, bool stopped, bool increasing) = 0;
    virtual void ShowBlockedUI() = 0;
    virtual void ShowCometUI() = 0;
};

class ICircleButtonManualView {
public:
    virtual ~ICircleButtonManualView() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class AutoviaIndicatorPresenter {
public:
    // Not owned and null until a view is assigned from outside, as with the View pointers of the
    // other presenters here.
    IAutoviaIndicatorView* View = nullptr;
    void SwitchToStable();
    void SwitchToIncreasing(float outChangeValue);
    void SwitchToDecreasing(float outChangeValue);
};

class CircleButtonAutoPresenter {
public:
    // The indicator and the model are bound as references for the presenter's whole life: they
    // must exist first, be destroyed later, and cannot be exchanged.
    CircleButtonAutoPresenter(AutoviaIndicatorPresenter& indicator, CircleButtonAutoModel& model,
                              const IAutoviaModel* autoviaModel);
    ICircleButtonAutoView* View = nullptr;
    void Show();
    void Hide();
    // Takes a float, while the views' onUpdate receives a double, so passing the frame time on
    // narrows it.
    void Update(float seconds);

private:
    AutoviaIndicatorPresenter& _indicator;
    CircleButtonAutoModel& _model;
    const IAutoviaModel* _autoviaModel;
};

// Carries no model and no store, only showing and hiding. That is why the same type serves the
// manual face of a setting and every trigger of the two choosers.
class CircleButtonManualPresenter {
public:
    ICircleButtonManualView* View = nullptr;
    void Show();
    void Hide();
};

// Shows the automatic or the manual view of a setting by the store's switch parameter: 0 is manual.
class SwitchableCircleButtonPresenter {
public:
    // The adapter vector is taken by value, but it holds raw pointers, so the presenter owns the
    // list and not the adapters in it.
    SwitchableCircleButtonPresenter(CircleButtonAutoPresenter& automatic, CircleButtonManualPresenter& manual,
                                    std::vector<CircleButtonAdapterPresenter*> adapters,
                                    mdlVentilatorParameterType switchParameter, MainStore& store);
    // The reference members rule out assignment, and the declared destructor rules out an implicit
    // move, so the view keeps this presenter behind a unique_ptr.
    ~SwitchableCircleButtonPresenter();
    void OnEnable();
    void OnDisable();

private:
    CircleButtonAutoPresenter& _automatic;
    CircleButtonManualPresenter& _manual;
    std::vector<CircleButtonAdapterPresenter*>
        _adapters; // held, not used: the adapters work through their views
    mdlVentilatorParameterType _switchParameter;
    MainStore& _store;
    // The handle for ending the store subscription. A subscription that outlasted this presenter
    // would call into a destroyed object.
    MainStore::Unsubscribe _unsubscribe;
};

class ISwitchableFlowPressureCircleButtonView {
public:
    virtual ~ISwitchableFlowPressureCircleButtonView() = default;
    virtual void SwitchToFlowStateButtons() = 0;
    virtual void SwitchToPressureStateButtons() = 0;
    virtual void SwitchToPaltrixStateButtons() = 0;
};

class ISwitchableEtsPaltrixCircleButtonView {
public:
    virtual ~ISwitchableEtsPaltrixCircleButtonView() = default;
    virtual void SwitchToEtsStateButtons() = 0;
    virtual void SwitchToPaltrixStateButtons() = 0;
};

// The inspiratory trigger: flow, pressure or Paltrix, written to the store as `Insp_Trigger_type`.
class SwitchableFlowPressureCircleButtonPresenter {
public:
    // All three triggers share one presenter type, so the compiler cannot catch swapped arguments:
    // the order is flow, pressure, Paltrix. No unsubscribe handle is kept here, unlike in
    // SwitchableCircleButtonPresenter, which fits an OnEnable without a counterpart.
    SwitchableFlowPressureCircleButtonPresenter(CircleButtonManualPresenter& flow,
                                                CircleButtonManualPresenter& pressure,
                                                CircleButtonManualPresenter& paltrix, MainStore& store);
    ISwitchableFlowPressureCircleButtonView* View = nullptr;
    void OnEnable();
    void FlowButtonPressed();
    void PressureButtonPressed();
    void PaltrixButtonPressed();

private:
    CircleButtonManualPresenter& _flow;
    CircleButtonManualPresenter& _pressure;
    CircleButtonManualPresenter& _paltrix;
    MainStore& _store;
};

// The expiratory trigger: ETS or Paltrix, written to the store as `Exp_Trigger_type`.
class SwitchableEtsPaltrixCircleButtonPresenter {
public:
    // The same scheme with two triggers. Here too both arguments have one type, so their order,
    // ETS before Paltrix, is all that tells them apart.
    SwitchableEtsPaltrixCircleButtonPresenter(CircleButtonManualPresenter& ets,
                                              CircleButtonManualPresenter& paltrix, MainStore& store);
    ISwitchableEtsPaltrixCircleButtonView* View = nullptr;
    void OnEnable();
    void EtsButtonPressed();
    void PaltrixButtonPressed();

private:
    CircleButtonManualPresenter& _ets;
    CircleButtonManualPresenter& _paltrix;
    MainStore& _store;
};

// The automatic view: a comet that turns while the controller moves the setting.
class CircleButtonAutoView : public platform::Component, public ICircleButtonAutoView, public IHasOwnDIScope {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* content MEMBER content)
    Q_PROPERTY(QQuickItem* cometTransform MEMBER cometTransform)
    Q_PROPERTY(QQuickItem* cometIncreasing MEMBER cometIncreasing)
    Q_PROPERTY(QQuickItem* cometDecreasing MEMBER cometDecreasing)
    Q_PROPERTY(QQuickItem* blockedTransform MEMBER blockedTransform)

public:
    using platform::Component::Component;
    // Filled from QML through the properties of the same names and null until then. The view does
    // not own the items.
    QQuickItem *content = nullptr, *cometTransform = nullptr, *cometIncreasing = nullptr,
               *cometDecreasing = nullptr, *blockedTransform = nullptr;

    void Resolve(DIResolver& resolver) override;
    void Show() override;
    void Hide() override;
    void UpdateCometTransform(const QMatrix4x4& modelMatrix, bool stopped, bool increasing) override;
    void ShowBlockedUI() override;
    void ShowCometUI() override;

protected:
    void onUpdate(double seconds) override;

private:
    // Not owned, and null at first, so code that runs each frame has to allow for a presenter that
    // is not there yet.
    CircleButtonAutoPresenter* _presenter = nullptr;
};

// platform::Component has to stay the first base, because moc expects the QObject side there; the
// plain interfaces follow it.
class CircleButtonManualView : public platform::Component,
                               public ICircleButtonManualView,
                               public IHasOwnDIScope {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* content MEMBER content)
    Q_PROPERTY(QString resolveId MEMBER resolveId)

public:
    using platform::Component::Component;
    QQuickItem* content = nullptr;
    // Set from QML. The presenter type alone could not tell apart the two or three manual
    // presenters that a trigger chooser works with.
    QString resolveId;

    void Resolve(DIResolver& resolver) override;
    void Show() override;
    void Hide() override;
};

// The direction of the controller's change, with the countdown to its next one.
class AutoviaIndicatorView : public platform::Component, public IAutoviaIndicatorView, public IHasOwnDIScope {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* indicatorImage MEMBER indicatorImage)
    Q_PROPERTY(QVariant stableSprite MEMBER stableSprite)
    Q_PROPERTY(QVariant increasingSprite MEMBER increasingSprite)
    Q_PROPERTY(QVariant decreasingSprite MEMBER decreasingSprite)
    Q_PROPERTY(QQuickItem* increaseText MEMBER increaseText)
    Q_PROPERTY(QQuickItem* decreaseText MEMBER decreaseText)

public:
    using platform::Component::Component;
    QQuickItem* indicatorImage = nullptr;
    // QVariant leaves the kind of sprite value to QML, for example a URL or a string.
    QVariant stableSprite, increasingSprite, decreasingSprite;
    QQuickItem *increaseText = nullptr, *decreaseText = nullptr;

    // Whole seconds, half to even; "---" for an invalid value.
    static QString CountdownText(float seconds);

    void Resolve(DIResolver& resolver) override;
    void SwitchToStable() override;
    void SwitchToIncreasing(float outChangeValue) override;
    void SwitchToDecreasing(float outChangeValue) override;
};

// A setting that the closed loop may set or the trainee may set by hand.
class SwitchableCircleButtonView : public platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString switchParameter READ switchParameterName WRITE setSwitchParameterName)
    Q_PROPERTY(QString adaptedParameter READ adaptedParameterName WRITE setAdaptedParameterName)
    Q_PROPERTY(QString parameterValueContext MEMBER parameterValueContext)

public:
    // Defined in the source file, like the destructor, because both may need to destroy _group and
    // Group is only a declared name here.
    explicit SwitchableCircleButtonView(QObject* parent = nullptr);
    // Must not be defaulted in this header: deleting through unique_ptr needs the complete Group
    // type.
    ~SwitchableCircleButtonView() override;

    // Invalid until QML names a parameter. QML sees both parameters as text, through the name
    // properties, and C++ code works with the enum.
    mdlVentilatorParameterType switchParameter = mdlVentilatorParameterType::Invalid;
    mdlVentilatorParameterType adaptedParameter = mdlVentilatorParameterType::Invalid;
    QString parameterValueContext = QStringLiteral("Universal"); // read by nothing

    Q_INVOKABLE void SwitchButtonStateToAuto() {}
    Q_INVOKABLE void SwitchButtonStateToManual() {}
    // Returns null while no presenter exists. The view keeps ownership, so do not delete the
    // result or keep it longer than the view.
    SwitchableCircleButtonPresenter* Presenter() const { return _presenter.get(); }

    QString switchParameterName() const;
    void setSwitchParameterName(const QString& name);
    QString adaptedParameterName() const;
    void setAdaptedParameterName(const QString& name);

protected:
    void inject(platform::Injector& injector) override;
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    struct Group;
    // Declared before _presenter on purpose of lifetime: members are destroyed in reverse order,
    // so the presenter goes first, while everything the group holds is still alive.
    std::unique_ptr<Group> _group;
    std::unique_ptr<SwitchableCircleButtonPresenter> _presenter;
    // The store and the scene references are borrowed pointers, null at first and never deleted by
    // this class's members.
    MainStore* _store = nullptr;
    SceneRefManagerPresenter* _sceneReferences = nullptr;
};

// The buttons of the inspiratory-trigger chooser, three per trigger.
class SwitchableFlowPressureCircleButtonView : public platform::Component,
                                               public ISwitchableFlowPressureCircleButtonView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* flowButtons MEMBER flowButtons)
    Q_PROPERTY(QQuickItem* pressureButtons MEMBER pressureButtons)
    Q_PROPERTY(QQuickItem* paltrixButtons MEMBER paltrixButtons)
    Q_PROPERTY(QQmlListProperty<QObject> flowButtonList READ flowButtonListProperty)
    Q_PROPERTY(QQmlListProperty<QObject> pressureButtonList READ pressureButtonListProperty)
    Q_PROPERTY(QQmlListProperty<QObject> paltrixButtonList READ paltrixButtonListProperty)

public:
    explicit SwitchableFlowPressureCircleButtonView(QObject* parent = nullptr);
    ~SwitchableFlowPressureCircleButtonView() override;

    QQuickItem *flowButtons = nullptr, *pressureButtons = nullptr, *paltrixButtons = nullptr;
    // The lists hold plain QObject pointers, so whoever uses an entry must cast it to the type
    // needed and allow for the cast to fail.
    QList<QObject*> flowButtonList, pressureButtonList, paltrixButtonList;
    // The property works directly on the member list: QML appends to it in place, and the property
    // must not be used after the view is gone.
    QQmlListProperty<QObject> flowButtonListProperty() { return {this, &flowButtonList}; }
    QQmlListProperty<QObject> pressureButtonListProperty() { return {this, &pressureButtonList}; }
    QQmlListProperty<QObject> paltrixButtonListProperty() { return {this, &paltrixButtonList}; }

    void SwitchToFlowStateButtons() override;
    void SwitchToPressureStateButtons() override;
    void SwitchToPaltrixStateButtons() override;
    SwitchableFlowPressureCircleButtonPresenter* Presenter() const { return _presenter.get(); }

protected:
    void inject(platform::Injector& injector) override;
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    struct Group;
    // Keep this above _presenter, so that the group outlives the presenter during destruction.
    std::unique_ptr<Group> _group;
    std::unique_ptr<SwitchableFlowPressureCircleButtonPresenter> _presenter;
    MainStore* _store = nullptr;
    SceneRefManagerPresenter* _sceneReferences = nullptr;
    // Destroying a Connection handle does not disconnect it. Each one has to be passed to
    // QObject::disconnect before the vector is cleared, or the slot stays connected and a later
    // connect doubles it.
    std::vector<QMetaObject::Connection> _connections;
};

// The buttons of the expiratory-trigger chooser, two per trigger.
class SwitchableEtsPaltrixCircleButtonView : public platform::Component,
                                             public ISwitchableEtsPaltrixCircleButtonView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* etsButtons MEMBER etsButtons)
    Q_PROPERTY(QQuickItem* paltrixButtons MEMBER paltrixButtons)
    Q_PROPERTY(QQmlListProperty<QObject> etsButtonList READ etsButtonListProperty)
    Q_PROPERTY(QQmlListProperty<QObject> paltrixButtonList READ paltrixButtonListProperty)

public:
    explicit SwitchableEtsPaltrixCircleButtonView(QObject* parent = nullptr);
    // Out of line for the incomplete Group, as in the other two views.
    ~SwitchableEtsPaltrixCircleButtonView() override;

    QQuickItem *etsButtons = nullptr, *paltrixButtons = nullptr;
    QList<QObject*> etsButtonList, paltrixButtonList;
    QQmlListProperty<QObject> etsButtonListProperty() { return {this, &etsButtonList}; }
    // Same in-place access as for the ETS list; the two lists stay separate, so an entry's trigger
    // is known from the list that holds it.
    QQmlListProperty<QObject> paltrixButtonListProperty() { return {this, &paltrixButtonList}; }

    void SwitchToEtsStateButtons() override;
    void SwitchToPaltrixStateButtons() override;
    SwitchableEtsPaltrixCircleButtonPresenter* Presenter() const { return _presenter.get(); }

protected:
    void inject(platform::Injector& injector) override;
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    struct Group;
    std::unique_ptr<Group> _group;
    std::unique_ptr<SwitchableEtsPaltrixCircleButtonPresenter> _presenter;
    MainStore* _store = nullptr;
    SceneRefManagerPresenter* _sceneReferences = nullptr;
    // Handles only, as in the inspiratory chooser: clearing the vector alone leaves the
    // connections active.
    std::vector<QMetaObject::Connection> _connections;
};

} // namespace pneumora
