#pragma once

#include "CircleButtonEventMode.h"
#include "Component.h"
#include "MainStore.h"
#include "ReactiveInterfaces.h"
#include "SceneReferences.h"
#include "VentilatorParameterPanelData.h"
#include "VentilatorParameterType.h"
#include "mdlCircleButton.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>
#include <vector>

namespace pneumora {

class DIResolver;

// What the store side asks of a circle button.
class ICircleButtonView {
public:
    virtual ~ICircleButtonView() = default;
    virtual void UpdateSceneRefs(const SceneRefWrapper& buttonManager,
                                 const SceneRefWrapper& modeChanger) = 0;
    virtual void SetDefaultCircleButtonValues(const VentilatorParameterPanelData& panelData) = 0;
    virtual void UpdateCurrentCircleButtonValue(float value) = 0;
    virtual void SetButtonEventMode(CircleButtonEventMode mode) = 0;
    virtual void AddTranslatedLabelUpdaterFor(mdlVentilatorParameterType type) = 0;
};

// Ties a circle button to the store: in the store's `Custom` mode the button edits the staged copy of its
// setting, and every value it shows or applies goes to the store; in `VentilatorParameter` mode it is the
// device screen's button and this presenter only keeps its mode in step.
class CircleButtonAdapterPresenter {
public:
    CircleButtonAdapterPresenter(mdlVentilatorParameterType type, SceneRefManagerPresenter& sceneReferences,
                                 MainStore& store);
    ~CircleButtonAdapterPresenter();
    CircleButtonAdapterPresenter(const CircleButtonAdapterPresenter&) = delete;
    CircleButtonAdapterPresenter& operator=(const CircleButtonAdapterPresenter&) = delete;

    mdlVentilatorParameterType ventilatorParameterType;
    ICircleButtonView* View = nullptr;

    void OnCreate();
    void OnStart() {}
    void OnEnable();
    void OnDisable();
    void OnValuesChanged(float value);
    void OnApplyValues(float value);

    // The staged value of the setting; none while the store stages nothing for it.
    static std::optional<float> StagedValue(const MainState& state, mdlVentilatorParameterType type);

private:
    bool IsCustom() const;

    SceneRefManagerPresenter& _sceneReferences;
    MainStore& _store;
    std::vector<MainStore::Unsubscribe> _unsubscribes;
};

// The store side of the circle button on the same scene object. A parent scope may hand it a prepared
// presenter under its resolve id; otherwise it makes its own for the button's setting.
class CircleButtonAdapterView : public platform::Component, public ICircleButtonView, public IHasOwnDIScope {
    Q_OBJECT
    QML_NAMED_ELEMENT(CircleButtonAdapter)
    Q_PROPERTY(QString resolveId MEMBER resolveId)

public:
    using platform::Component::Component;
    ~CircleButtonAdapterView() override;

    QString resolveId;

    void Resolve(DIResolver& resolver) override;
    void UpdateSceneRefs(const SceneRefWrapper& buttonManager, const SceneRefWrapper& modeChanger) override;
    void SetDefaultCircleButtonValues(const VentilatorParameterPanelData& panelData) override;
    void UpdateCurrentCircleButtonValue(float value) override;
    void SetButtonEventMode(CircleButtonEventMode mode) override;
    void AddTranslatedLabelUpdaterFor(mdlVentilatorParameterType type) override;
    Q_INVOKABLE void TriggerCustomEventMode();

    CircleButtonAdapterPresenter* Presenter() const { return _presenter; }
    mdlCircleButton* Button() const { return _button; }

protected:
    void inject(platform::Injector& injector) override;
    void onCreated() override;
    void onStarted() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    void TakeButton();
    void Bind(CircleButtonAdapterPresenter* presenter);

    QPointer<mdlCircleButton> _button;
    QPointer<QObject> _modeChanger;
    CircleButtonAdapterPresenter* _presenter = nullptr;
    std::unique_ptr<CircleButtonAdapterPresenter> _ownPresenter;
    bool _presenterResolved = false;
    SceneRefManagerPresenter* _sceneReferences = nullptr;
    MainStore* _store = nullptr;
};

} // namespace pneumora
