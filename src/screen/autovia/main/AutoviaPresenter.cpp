/*
 * Drives the closed-loop main screen from store subscriptions, tab and sensor events, and a
 * regular Update call. OnEnable connects these sources and OnDisable releases them; handlers then
 * push the result into View, which may be null. The selected tab index is held here, and tab
 * events, the arrows and the start of a weaning trial change it through one method. Update copies
 * that index to the tab selector and writes the readings.
 */
#include "AutoviaPresenter.h"

#include "AutoviaFormat.h"
#include "AutoviaModel.h"
#include "AutoviaSensors.h"
#include "Selectors.h"

#include <utility>

namespace pneumora {

namespace {

using T = mdlVentilatorParameterType;

struct ButtonGraphics {
    std::array<bool, 6> corners;
    bool topFill;
    bool bottomFill;
};

// Adjacent automatic buttons form one framed group: corners mark a group's top and bottom edge, a fill
// joins two neighbours. Indexed by %MinVol * 4 + PEEP * 2 + Oxygen, each 1 when automatic.
constexpr std::array<ButtonGraphics, 8> buttonGraphics{{
    {{0, 0, 0, 0, 0, 0}, false, false}, // off off off
    {{0, 0, 0, 0, 1, 1}, false, false}, // off off on
    {{0, 0, 1, 1, 0, 0}, false, false}, // off on off
    {{0, 0, 1, 0, 0, 1}, false, true},  // off on on
    {{1, 1, 0, 0, 0, 0}, false, false}, // on off off
    {{1, 1, 0, 0, 1, 1}, false, false}, // on off on
    {{1, 0, 0, 1, 0, 0}, true, false},  // on on off
    {{1, 0, 0, 0, 0, 1}, true, true},   // on on on
}};

// Tab indexes run from 0 to this value.
constexpr int lastTab = 2;

} // namespace

AutoviaPresenter::AutoviaPresenter(AutoviaModel& model, TabSelectorPresenter<AutoviaViewTab>& tabs,
                                   IAutoviaSensors& sensors, MainStore& store)
    : model_(model)
    , tabs_(tabs)
    , sensors_(sensors)
    , store_(store) {}

// The subscriptions capture this, so they must be gone before the object is. The store, tabs and
// sensors are held by reference and have to outlive the presenter.
AutoviaPresenter::~AutoviaPresenter() {
    OnDisable();
}

void AutoviaPresenter::OnEnable() {
    // Dropping earlier subscriptions first means that enabling twice does not run each handler
    // twice.
    OnDisable();
    // The selection consists of ventilation state and active mode. The previous mode is only read
    // along with them, to tell whether the closed loop was just left.
    unsubscribers_.push_back(store_.SubscribeWithMainStateCallback(
        [](const MainState& state) {
            return std::vector<int>{static_cast<int>(state.VentilationState),
                                    static_cast<int>(state.ActiveVentMode)};
        },
        [this](const MainState& state) {
            ApplyMainLayoutLogic(state.VentilationState, state.ActiveVentMode, state.PreviousVentMode);
        }));
    unsubscribers_.push_back(store_.Subscribe(Selectors::GetParameterValueSelector(T::Lobrel),
                                              [this](float value) { OnLobrelChange(value); }));
    // The handlers ignore the value they are given, because the button picture depends on all
    // three modes together and is worked out afresh from the store.
    for (T mode : {T::PercentMinVol_Mode, T::PEEP_Mode, T::Oxygen_Mode}) {
        unsubscribers_.push_back(store_.Subscribe(Selectors::GetParameterValueSelector(mode),
                                                  [this](float) { ApplyButtonGraphicsLogic(); }));
    }
    tabs_.TabSelected.subscribe(this, &AutoviaPresenter::TabSelectorPresenterOnTabChanged);
    sensors_.SensorActiveChanged.subscribe(this, &AutoviaPresenter::OnSensorsStatusChanged);
}

void AutoviaPresenter::OnDisable() {
    // The list is emptied before the calls are made, so a repeated OnDisable, such as the one from
    // the destructor, finds nothing left to call.
    for (auto& unsubscribe : std::exchange(unsubscribers_, {})) {
        unsubscribe();
    }
    tabs_.TabSelected.unsubscribe(this, &AutoviaPresenter::TabSelectorPresenterOnTabChanged);
    sensors_.SensorActiveChanged.unsubscribe(this, &AutoviaPresenter::OnSensorsStatusChanged);
}

IAutoviaView::Readings AutoviaPresenter::Readings() const {
    IAutoviaView::Readings readings;
    readings.spO2 = Parameter::format(ParamUnit::PERCENT, model_.SpO2());
    // In kPa the figure is the controller's own value with one decimal, where 5.25 reads "5.2"
    // because halves go to the even digit. Otherwise it is the cached mmHg value.
    readings.etCO2 = AutoviaModel::IsPetCO2KPa() ? formatOneDecimal(model_.ConvertedPetCO2())
                                                 : Parameter::format(ParamUnit::MMHG, model_.PetCO2());
    // A reading counts as active only while the closed loop runs and its own sensor is on; the
    // texts are filled in either way.
    const bool running = model_.AutoviaState() == static_cast<int>(AKRL_State::running);
    readings.spO2Active = running && sensors_.SpO2SensorActive();
    readings.co2Active = running && sensors_.CO2SensorActive();
    return readings;
}

void AutoviaPresenter::Update() {
    // The index kept here is authoritative and is written on every Update, which is how a page
    // chosen by an arrow or by a trial start reaches the tab selector.
    tabs_.SelectedIndexProperty = selectedTabIndex_;
    if (View != nullptr) {
        View->UpdateParameters(Readings());
    }
    const int sbtState = static_cast<int>(model_.SBTState());
    // Acts on the change of state and not on the state itself. The screen jumps to the last tab
    // once when a trial starts, and the user can then page away while it runs.
    if (sbtState != sbtState_) {
        sbtState_ = sbtState;
        if (sbtState == static_cast<int>(SBT_State::running)) {
            TabSelectorPresenterOnTabChanged(lastTab);
        }
    }
}

void AutoviaPresenter::TabSelectorPresenterOnTabChanged(int tabIndex) {
    selectedTabIndex_ = tabIndex;
    if (View != nullptr) {
        View->UpdateCountText(tabIndex);
    }
}

// Paging stops at the last tab and does not wrap round to the first.
void AutoviaPresenter::NextViewButtonPressed() {
    if (selectedTabIndex_ < lastTab) {
        TabSelectorPresenterOnTabChanged(selectedTabIndex_ + 1);
    }
}

void AutoviaPresenter::PrevViewButtonPressed() {
    if (selectedTabIndex_ > 0) {
        TabSelectorPresenterOnTabChanged(selectedTabIndex_ - 1);
    }
}

void AutoviaPresenter::ShowLineRenderers() {
    if (View != nullptr) {
        View->ShowLineRenderers();
    }
}

void AutoviaPresenter::HideLineRenderers() {
    if (View != nullptr) {
        View->HideLineRenderers();
    }
}

// In the closed-loop mode only Running and Standby alter the layout; any other status leaves the
// screen as it was. In other modes both overlays are hidden.
void AutoviaPresenter::ApplyMainLayoutLogic(VentStatus status, VentModeID mode, VentModeID previousMode) {
    if (View == nullptr) {
        return;
    }
    if (mode == VentModeID::AKRL) {
        if (status == VentStatus::Running) {
            View->ShowControlsOverlay();
            View->ShowControlsVentilationOverlay();
            View->EnableViewsContent();
            // The Lobrel setting is read from the store at this moment, so a setting switched on
            // before ventilation started is still reflected in the layout.
            View->PrepareLayoutForAutoviaExternalCall(
                Selectors::GetParameterValue(*store_.State(), T::Lobrel) > 0.0F);
        } else if (status == VentStatus::Standby) {
            View->ShowControlsOverlay();
            View->HideVentilationOverlay();
            View->DisableViewsContent();
        }
        return;
    }
    View->HideControlsOverlay();
    View->HideVentilationOverlay();
    // The layout is put back only on leaving the closed-loop mode; a change between two other
    // modes does not touch it.
    if (previousMode == VentModeID::AKRL) {
        View->PrepareLayoutForNonAutoviaExternalCall();
    }
}

// Switching on shows the status only while the closed loop is ventilating, and otherwise changes
// nothing. Switching off hides it in any mode.
void AutoviaPresenter::OnLobrelChange(float value) {
    if (View == nullptr) {
        return;
    }
    if (value > 0.0F) {
        const auto state = store_.State();
        if (state->VentilationState == VentStatus::Running && state->ActiveVentMode == VentModeID::AKRL) {
            View->ShowLobrelVentStatus();
        }
    } else {
        View->HideLobrelVentStatus();
    }
}

void AutoviaPresenter::ApplyButtonGraphicsLogic() {
    if (View == nullptr) {
        return;
    }
    const auto state = store_.State();
    const auto automatic = [&](T mode) { return Selectors::GetParameterValue(*state, mode) != 0.0F ? 1 : 0; };
    // The three flags form a number from 0 to 7. With %MinVol manual and the other two automatic
    // it is 0 + 2 + 1 = 3, which marks the top of PEEP and the bottom of Oxygen and fills the gap
    // between them. A new row order in the table would need new weights here.
    const ButtonGraphics& graphics = buttonGraphics[static_cast<std::size_t>(
        automatic(T::PercentMinVol_Mode) * 4 + automatic(T::PEEP_Mode) * 2 + automatic(T::Oxygen_Mode))];
    View->UpdateBlueCornersVisibility(graphics.corners);
    View->UpdateAutoButtonBlackFillsVisibility(graphics.topFill, graphics.bottomFill);
}

// The flag does not say which sensor changed, so it is ignored and the graph panels are refreshed
// for either one.
void AutoviaPresenter::OnSensorsStatusChanged(bool) {
    if (View != nullptr) {
        View->RefreshGraphPanelContainers();
    }
}

} // namespace pneumora
