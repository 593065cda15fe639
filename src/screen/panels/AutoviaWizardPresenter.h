#pragma once

#include "AutoviaWizardTab.h"
#include "LanguageID.h"
#include "MainStore.h"
#include "PatientConditions.h"
#include "ReactiveInterfaces.h"
#include "TabSelectorPresenter.h"
#include "VentilatorParameterType.h"
#include "mdlModeInfo.h"

#include <functional>
#include <memory>
#include <vector>

namespace pneumora {

// What the set-up panel shows of its state.
class IAutoviaWizardView {
public:
    virtual ~IAutoviaWizardView() = default;
    virtual void UpdateBackButtonText(LanguageID languageID) = 0;
    virtual void ToggleLobrelTab(bool enabled) = 0;
    virtual void ShowWizardsContainer(bool isWizard) = 0;
    virtual void UpdateConditionToggles(bool isArdsOn, bool isCopdOn, bool isBrainInjuryOn) = 0;
    virtual void UpdateTargetShiftMaxLimit(float maxLimit) = 0;
    virtual void UpdatePsupportMaxMinLimit(float minLimit) = 0;
    virtual void UpdatePsupportMinMaxLimit(float maxLimit) = 0;
    virtual void UpdateAutomaticSBTToggle(bool isOn) = 0;
    virtual void ToggleAutomaticSBT(bool enabled) = 0;
};

// The closed-loop library as the set-up panel uses it: it follows the store while the panel is shown and
// decides whether PEEP may be left to the controller.
class IAutoviaLibraryLink {
public:
    virtual ~IAutoviaLibraryLink() = default;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual bool IsAutoPeepEnabled() const = 0;
    virtual void SetLobrel(bool enabled) = 0;
};

// One Auto/Manual switch group of the panel.
class IAutoButtonGroup {
public:
    virtual ~IAutoButtonGroup() = default;
    virtual void EnableButtonGroup() = 0;
    virtual void DisableButtonGroup() = 0;
};

// The closed-loop set-up panel: its wizard form is the first step of entering the closed-loop mode, its
// target form is opened from the closed-loop main screen. Every setting it writes goes through the store,
// which stages it while the mode is being set up.
class AutoviaWizardPresenter final : public IReactivePresenter<AutoviaWizardPresenter, IAutoviaWizardView> {
public:
    struct Groups {
        IAutoButtonGroup* MinVol = nullptr;
        IAutoButtonGroup* Peep = nullptr;
        IAutoButtonGroup* Oxygen = nullptr;
        IAutoButtonGroup* Lobrel = nullptr;
    };
    using Type = mdlVentilatorParameterType;

    AutoviaWizardPresenter(IAutoviaLibraryLink& library, Groups groups, mdlModeInfo modeInfo,
                           MainStore& store);
    ~AutoviaWizardPresenter() override;

    void SetView(IAutoviaWizardView* view) override { View = view; }
    void Compose(DIResolver& resolver, const QString& id) override;

    void Enable();
    void Disable();
    void Update();

    // A setting changed on the device screen while the panel is open; `value` is the device's own.
    void OnVentilatorParameterChange(Type type, float value);

    void CloseButtonPressed();
    void BackButtonPressed();
    void ContinueButtonPressed();
    void ARDSToggleValueChanged(bool isOn);
    void BrainInjuryToggleValueChanged(bool isOn);
    void CopdToggleValueChanged(bool isOn);
    void AutomaticSBTToggleValueChanged(bool isOn);

    bool IsForWizardProperty = false;
    int SelectedTabIndex() const { return _wizardSelectedTabIndex; }
    const std::shared_ptr<TabSelectorPresenter<AutoviaWizardTab>>& TabSelector() const {
        return _wizardTabSelectorPresenter;
    }
    IAutoviaWizardView* View = nullptr;

private:
    void OnWizardTabChanged(int tab);
    void OnPatientConditionChange(const PatientConditions& conditions);
    void OnLobrelChange(float value);
    void ApplyPatientConditionLogic();
    void ApplyInitialValuesLogic();
    void ToggleButtonGroupStateBasedOnCondition(bool shouldDisable, IAutoButtonGroup* group, Type type);
    float GetSpO2MaxLimitBasedOnPatientCondition() const;
    // The wizard form edits the staged set. Leaving it ends staging in the same dispatch that closes the
    // panel, and the store's selectors then read the live settings: a subscriber that reacted to that
    // switch would write wizard logic into the live table, so it only acts while the set is staged.
    bool IsEditing() const;
    template <typename Selector, typename Callback>
    void SubscribeWhileEditing(Selector selector, Callback callback) {
        _unsubscribeList.push_back(_store.Subscribe(selector, [this, callback](const auto& value) {
            if (IsEditing()) {
                callback(value);
            }
        }));
    }
    float StoreValue(Type type) const;
    void Update(Type type, float value);

    std::shared_ptr<TabSelectorPresenter<AutoviaWizardTab>> _wizardTabSelectorPresenter;
    IAutoviaLibraryLink& _corvaneLibraryPresenter;
    Groups _groups;
    mdlModeInfo _modeInfo;
    MainStore& _store;
    bool _isArdsOn = false;
    bool _isBrainInjuryOn = false;
    bool _isCopdOn = false;
    int _wizardSelectedTabIndex = 0;
    std::vector<MainStore::Unsubscribe> _unsubscribeList;
};

} // namespace pneumora
