/*
 * Couples a circle button to the store through a view and a presenter. The view finds the button,
 * receives a presenter in Resolve or makes one in onCreated, and forwards its own life-cycle steps
 * to it. Staged values travel from the store subscriptions through the view to the button, and
 * button events travel back as UpdatePanelValue dispatches, both only while the store is in Custom
 * mode. The event mode itself is passed on in either mode. Enabling and disabling must pair up on
 * the same presenter, because the registrations are made with its raw pointer.
 */
#include "CircleButtonAdapter.h"

#include "DIResolver.h"
#include "Injector.h"
#include "LanguageIDMapper.h"
#include "RunScenes.h"
#include "SceneManager.h"
#include "StateActionType.h"
#include "ValueLabels.h"
#include "mdlButtonManager.h"
#include "mdlCircleButton.h"

namespace pneumora {

// Presenter.

CircleButtonAdapterPresenter::CircleButtonAdapterPresenter(mdlVentilatorParameterType type,
                                                           SceneRefManagerPresenter& sceneReferences,
                                                           MainStore& store)
    : ventilatorParameterType(type)
    , _sceneReferences(sceneReferences)
    , _store(store) {}

CircleButtonAdapterPresenter::~CircleButtonAdapterPresenter() {
    // The store callbacks capture this, so they must be gone before the presenter is.
    OnDisable();
}

std::optional<float> CircleButtonAdapterPresenter::StagedValue(const MainState& state,
                                                               mdlVentilatorParameterType type) {
    const auto found = state.PanelValues.find(type);
    if (found == state.PanelValues.end()) {
        return std::nullopt;
    }
    return found->second.Value;
}

bool CircleButtonAdapterPresenter::IsCustom() const {
    return _store.State()->ButtonEventMode == CircleButtonEventMode::Custom;
}

void CircleButtonAdapterPresenter::OnCreate() {
    const SceneRefWrapper buttonManager = _sceneReferences.GetSceneRefFor(SceneRefType::mdlButtonManager);
    const SceneRefWrapper modeChanger = _sceneReferences.GetSceneRefFor(SceneRefType::mdlModeChanger);
    if (View != nullptr) {
        View->UpdateSceneRefs(buttonManager, modeChanger);
        View->AddTranslatedLabelUpdaterFor(ventilatorParameterType);
    }
}

void CircleButtonAdapterPresenter::OnEnable() {
    // Not gated by IsCustom: the button has to hear of a change into Custom mode as well as out of
    // it.
    _unsubscribes.push_back(_store.Subscribe([](const MainState& state) { return state.ButtonEventMode; },
                                             [this](CircleButtonEventMode mode) {
                                                 if (View != nullptr) {
                                                     View->SetButtonEventMode(mode);
                                                 }
                                             }));
    // A setting the store stages nothing for has no staged value: nothing is pushed to the button.
    const mdlVentilatorParameterType type = ventilatorParameterType;
    // The selector captures a copy of the type and not the presenter, so it depends on the state
    // alone.
    _unsubscribes.push_back(
        _store.Subscribe([type](const MainState& state) { return StagedValue(state, type); },
                         [this](const std::optional<float>& value) {
                             // The mode is tested when a value arrives, not when subscribing, so
                             // one subscription serves across mode changes.
                             if (value && IsCustom() && View != nullptr) {
                                 View->UpdateCurrentCircleButtonValue(*value);
                             }
                         }));
    // The subscription above carries the bare value only. The range, decimals and resolution reach
    // the button here, once per enabling, and a setting without a PanelValues entry leaves the
    // button as it is.
    if (IsCustom() && View != nullptr) {
        const auto& values = _store.State()->PanelValues;
        if (const auto found = values.find(type); found != values.end()) {
            View->SetDefaultCircleButtonValues(found->second);
        }
    }
}

void CircleButtonAdapterPresenter::OnDisable() {
    // The list is moved out first, so the member is already empty while the callbacks run. A
    // second call, such as the destructor's after onDisabled, finds nothing to do.
    std::vector<MainStore::Unsubscribe> unsubscribes = std::move(_unsubscribes);
    _unsubscribes.clear();
    for (const MainStore::Unsubscribe& unsubscribe : unsubscribes) {
        unsubscribe();
    }
}

void CircleButtonAdapterPresenter::OnValuesChanged(float value) {
    // Both button events end in the same dispatch, so a value that is merely changed is staged
    // just like one that is applied.
    OnApplyValues(value);
}

void CircleButtonAdapterPresenter::OnApplyValues(float value) {
    if (!IsCustom()) {
        return;
    }
    // Only the type and the value are filled in. The range, Decimals and Resolution stay as
    // default construction leaves them, so this payload carries no information about them.
    VentilatorParameterPanelData staged;
    staged.VentilatorParameterType = ventilatorParameterType;
    staged.Value = value;
    _store.Dispatch(StateActionType::UpdatePanelValue, staged);
}

// View.

CircleButtonAdapterView::~CircleButtonAdapterView() = default;

void CircleButtonAdapterView::inject(platform::Injector& injector) {
    // Asking first lets the view live in a scope without these services. The pointer then stays
    // null, onCreated makes no presenter of its own, and the view does nothing until Resolve hands
    // it one.
    if (injector.canProvide<SceneRefManagerPresenter>()) {
        _sceneReferences = &injector.get<SceneRefManagerPresenter>();
    }
    if (injector.canProvide<MainStore>()) {
        _store = &injector.get<MainStore>();
    }
}

void CircleButtonAdapterView::TakeButton() {
    // Called from both Resolve and onCreated, since either may run first; a button already found
    // is kept. Only direct children are searched, so one nested deeper is not picked up.
    if (_button == nullptr && sceneObject() != nullptr) {
        _button = sceneObject()->findChild<mdlCircleButton*>(QString(), Qt::FindDirectChildrenOnly);
    }
}

void CircleButtonAdapterView::Bind(CircleButtonAdapterPresenter* presenter) {
    // The back pointer is cleared only if it still names this view. A presenter that another view
    // has bound in the meantime keeps that link.
    if (_presenter != nullptr && _presenter->View == this) {
        _presenter->View = nullptr;
    }
    _presenter = presenter;
    if (_presenter != nullptr) {
        _presenter->View = this;
    }
}

void CircleButtonAdapterView::Resolve(DIResolver& resolver) {
    auto* presenter = resolver.Resolve<CircleButtonAdapterPresenter>(resolveId);
    // Nothing prepared under this id: the current presenter and its subscriptions stay untouched.
    if (presenter == nullptr) {
        return;
    }
    const bool running = isRunning();
    // Must run while _presenter still names the old presenter. After Bind, onDisabled would try to
    // unsubscribe the new one and leave the old one registered on the button.
    if (running && _presenter != nullptr) {
        onDisabled();
    }
    // Bind has to precede the reset: it writes to the old presenter's View, and the old presenter
    // may be the very one that _ownPresenter is about to destroy.
    Bind(presenter);
    _ownPresenter.reset();
    _presenterResolved = true;
    TakeButton();
    // Before this view's own creation step, that step runs the presenter's.
    if (isCreated()) {
        _presenter->OnCreate();
    }
    if (running) {
        onEnabled();
    }
}

void CircleButtonAdapterView::onCreated() {
    TakeButton();
    // A presenter handed over by Resolve wins. Otherwise the button must be present, because the
    // new presenter takes its setting from it.
    if (!_presenterResolved && _button != nullptr && _sceneReferences != nullptr && _store != nullptr) {
        _ownPresenter = std::make_unique<CircleButtonAdapterPresenter>(_button->VentilatorParameterType,
                                                                       *_sceneReferences, *_store);
        Bind(_ownPresenter.get());
    }
    if (_presenter != nullptr) {
        _presenter->OnCreate();
    }
}

void CircleButtonAdapterView::onStarted() {
    if (_presenter != nullptr) {
        _presenter->OnStart();
    }
}

void CircleButtonAdapterView::onEnabled() {
    if (_presenter == nullptr) {
        return;
    }
    if (_button != nullptr) {
        _button->OnValuesChanged.subscribe(_presenter, &CircleButtonAdapterPresenter::OnValuesChanged);
        _button->OnApplyValues.subscribe(_presenter, &CircleButtonAdapterPresenter::OnApplyValues);
    }
    _presenter->OnEnable();
}

void CircleButtonAdapterView::onDisabled() {
    if (_presenter == nullptr) {
        return;
    }
    if (_button != nullptr) {
        _button->OnValuesChanged.unsubscribe(_presenter, &CircleButtonAdapterPresenter::OnValuesChanged);
        _button->OnApplyValues.unsubscribe(_presenter, &CircleButtonAdapterPresenter::OnApplyValues);
    }
    _presenter->OnDisable();
}

void CircleButtonAdapterView::UpdateSceneRefs(const SceneRefWrapper& buttonManager,
                                              const SceneRefWrapper& modeChanger) {
    if (_button != nullptr) {
        // The cast gives null for a missing reference or one of another type, and that null
        // replaces any manager the button had.
        _button->ButtonManager = qobject_cast<mdlButtonManager*>(buttonManager.SceneRef);
    }
    _modeChanger = modeChanger.SceneRef;
}

void CircleButtonAdapterView::SetDefaultCircleButtonValues(const VentilatorParameterPanelData& panelData) {
    if (_button == nullptr) {
        return;
    }
    _button->MinValue = panelData.MinValue;
    _button->MaxValue = panelData.MaxValue;
    _button->CurrentValue = panelData.Value;
    _button->Decimals = panelData.Decimals;
    _button->Resolution = panelData.Resolution;
}

void CircleButtonAdapterView::UpdateCurrentCircleButtonValue(float value) {
    if (_button != nullptr) {
        // The write must not notify: a notification would come back through OnValuesChanged and
        // dispatch the value that the store has just delivered.
        _button->ApplyValueWithoutNotify(value);
    }
}

void CircleButtonAdapterView::SetButtonEventMode(CircleButtonEventMode mode) {
    if (_button == nullptr) {
        return;
    }
    _button->CircleButtonEventMode = mode;
    // Only entering Custom mode sets the target mode; the other mode leaves TargetVentModeID as it
    // stands.
    if (mode == CircleButtonEventMode::Custom) {
        _button->TargetVentModeID = VentModeID::AKRL;
    }
}

void CircleButtonAdapterView::TriggerCustomEventMode() {
    // Changes the button alone. The store's ButtonEventMode is untouched, and IsCustom keeps
    // answering from the store.
    SetButtonEventMode(CircleButtonEventMode::Custom);
}

// The button's name and unit in the screen's language, where the setting has texts for them.
void CircleButtonAdapterView::AddTranslatedLabelUpdaterFor(mdlVentilatorParameterType type) {
    if (_button == nullptr) {
        return;
    }
    platform::SceneManager* scenes = nullptr;
    const auto addLabel = [&scenes](QQuickItem* text, std::optional<LanguageID> id) {
        if (text == nullptr || !id) {
            return;
        }
        // Looked up at the first label that has both an item and a text id, then reused for the
        // second. A setting without texts never asks for the scenes.
        scenes = scenes != nullptr ? scenes : RunScenes::Current();
        if (scenes == nullptr) {
            return;
        }
        auto* label = scenes->addComponent<mdlTranslatedLabelUpdater>(text);
        label->TargetText = text;
        label->LanguageID = static_cast<int>(*id);
        // The component is added before its target and language id are known, so the text is
        // refreshed by hand once both are set.
        label->Refresh();
    };
    addLabel(_button->Label, LanguageIDMapper::MapVentilatorParameterToValueLanguageID(type));
    addLabel(_button->Unit, LanguageIDMapper::MapVentilatorParameterToUnitLanguageID(type));
}

} // namespace pneumora
