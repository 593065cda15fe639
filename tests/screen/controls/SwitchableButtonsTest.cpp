/*
 * Checks circle buttons that switch between an automatic and a manual look, and the comet and
 * indicator of the automatic one. The first half feeds controller outputs through
 * CircleButtonAutoModel and its presenter into recording views. The second half runs the switching
 * presenters against a real MainStore: a parameter is dispatched, and the views or the store are
 * read straight afterwards. OnEnable has to come first, as it connects a presenter to the store or
 * makes it read the current trigger type.
 */
#include "AutoviaIndicatorView.h"
#include "CircleButtonAutoModel.h"
#include "CircleButtonAutoPresenter.h"
#include "CircleButtonManualPresenter.h"
#include "IAutoviaModel.h"
#include "IClosedLoopOutputSource.h"
#include "MainStore.h"
#include "Selectors.h"
#include "StateActionType.h"
#include "SwitchableCircleButtonPresenter.h"
#include "SwitchableEtsPaltrixCircleButtonPresenter.h"
#include "SwitchableFlowPressureCircleButtonPresenter.h"

#include <gtest/gtest.h>
#include <vector>

using namespace pneumora;
using T = mdlVentilatorParameterType;

namespace {

struct Outputs : IClosedLoopOutputSource {
    float state = 0.0F;
    float change = 0.0F;
    // 16 and 14 are the output numbers the comet test passes to the model, so both places must
    // change together. Any other number reads as 0.
    float getOutput(int output) const override {
        return output == 16 ? state : (output == 14 ? change : 0.0F);
    }
};

struct Autovia : IAutoviaModel {
    int state = Running;
    int AutoviaState() const override { return state; }
};

struct IndicatorView : IAutoviaIndicatorView {
    // Holds the name of the last call, and stays empty if the presenter never calls the view.
    std::string shown;
    float countdown = 0.0F;
    void SwitchToStable() override { shown = "stable"; }
    void SwitchToIncreasing(float value) override {
        shown = "increasing";
        countdown = value;
    }
    void SwitchToDecreasing(float value) override {
        shown = "decreasing";
        countdown = value;
    }
};

struct AutoView : ICircleButtonAutoView {
    bool shown = false;
    // Starts as true, so a row with a moving comet passes only if the presenter really updates the
    // view.
    bool stopped = true;
    void Show() override { shown = true; }
    void Hide() override { shown = false; }
    void UpdateCometTransform(const QMatrix4x4&, bool isStopped, bool) override { stopped = isStopped; }
    void ShowBlockedUI() override {}
    void ShowCometUI() override {}
};

struct ManualView : ICircleButtonManualView {
    bool shown = false;
    void Show() override { shown = true; }
    void Hide() override { shown = false; }
};

// Recovers the angle from the first column of a rotation about z, where the entries are cosine and
// sine. The result lies between -180 and 180 and is positive counter-clockwise; the largest turn
// tested is 20 degrees.
float cometDegrees(const CircleButtonAutoModel& model) {
    return qRadiansToDegrees(std::atan2(model.CometTransformMatrix(1, 0), model.CometTransformMatrix(0, 0)));
}

TEST(SwitchableButtons, TheCometTurnsWithTheControllersChange) {
    struct Case {
        float state;
        bool running;
        const char* indicator;
        float degreesPerSecond; // counter-clockwise
    };
    const std::vector<Case> cases{
        // Beyond 1 either way the indicator shows the direction; beyond 2 the comet turns fast.
        {1.5F, true, "increasing", -10.0F}, {2.5F, true, "increasing", -40.0F},
        {0.5F, true, "stable", -10.0F},     {-1.5F, true, "decreasing", 10.0F},
        {-2.5F, true, "decreasing", 40.0F}, {0.0F, true, "stable", 0.0F},
        {2.5F, false, "stable", 0.0F},
    };
    for (const Case& c : cases) {
        Outputs outputs;
        outputs.state = c.state;
        outputs.change = 12.0F;
        Autovia autovia;
        autovia.state = c.running ? IAutoviaModel::Running : 0;
        // 10 and 40 are the slow and the fast speed in degrees per second. A state of 2.5 over the
        // 0.5 s update gives -20 degrees, a clockwise turn.
        CircleButtonAutoModel model(10.0F, 40.0F, 16, 14, &outputs);
        AutoviaIndicatorPresenter indicator;
        IndicatorView indicatorView;
        indicator.View = &indicatorView;
        CircleButtonAutoPresenter presenter(indicator, model, &autovia);
        AutoView view;
        presenter.View = &view;
        presenter.Update(0.5F);
        EXPECT_EQ(indicatorView.shown, c.indicator) << c.state << c.running;
        EXPECT_NEAR(cometDegrees(model), c.degreesPerSecond * 0.5F, 1e-3) << c.state << c.running;
        // The comet counts as stopped when the controller is not running or its state is exactly
        // 0. A state of 0.5 still moves it, although the indicator says stable.
        EXPECT_EQ(view.stopped, !c.running || c.state == 0.0F);
    }
}

TEST(SwitchableButtons, CountdownsShowWholePositiveSeconds) {
    // Halves go to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14.
    EXPECT_EQ(AutoviaIndicatorView::CountdownText(12.5F), "12");
    EXPECT_EQ(AutoviaIndicatorView::CountdownText(13.5F), "14");
    EXPECT_EQ(AutoviaIndicatorView::CountdownText(-1000000.0F), "---");
    // Without a change output the model reads -1, which shows no countdown.
    CircleButtonAutoModel model(10.0F, 40.0F, 15, std::nullopt, nullptr);
    EXPECT_FLOAT_EQ(model.ChangeOutParamValue(), -1.0F);
    EXPECT_FLOAT_EQ(model.StateOutParamValue(), 0.0F) << "no controller reads as a quiet one";
}

class StoreButtons : public ::testing::Test {
protected:
    // Puts the three switching parameters into the store at 0, so that each test starts from known
    // entries that Set can update and Get can read.
    void SetUp() override {
        VentilatorParameterMap live;
        for (const T type : {T::Percent_MinVol, T::Insp_Trigger_type, T::Exp_Trigger_type}) {
            live[type] = {type, 0.0F, 0.0F, 3.0F, 0, 1.0F};
        }
        store.Dispatch(StateActionType::SetVentilatorParameters, live);
    }
    // Changes go through a dispatched action, the route by which an enabled presenter learns of
    // them.
    void Set(T type, float value) {
        store.Dispatch(StateActionType::ParameterUpdated,
                       ParameterUpdatedPayload{type, value, CircleButtonEventMode::VentilatorParameter});
    }
    float Get(T type) const { return Selectors::GetParameterValue(*store.State(), type); }

    MainStore store;
};

TEST_F(StoreButtons, TheSwitchParameterChoosesTheAutomaticOrTheManualView) {
    AutoviaIndicatorPresenter indicator;
    CircleButtonAutoModel model(10.0F, 40.0F, 15, std::nullopt, nullptr);
    CircleButtonAutoPresenter automatic(indicator, model, nullptr);
    CircleButtonManualPresenter manual;
    AutoView autoView;
    ManualView manualView;
    automatic.View = &autoView;
    manual.View = &manualView;
    // The presenter works on the two presenters and the store given here. The locals are declared
    // before it and the store belongs to the fixture, so all of them outlive it.
    SwitchableCircleButtonPresenter presenter(automatic, manual, {}, T::Percent_MinVol, store);
    presenter.OnEnable();
    // 0 selects the manual view, while 0.5 already counts as automatic. Each row reverses the
    // previous one, so a missed update cannot pass unnoticed.
    for (const auto& [value, automaticShown] :
         std::vector<std::pair<float, bool>>{{1.0F, true}, {0.0F, false}, {0.5F, true}}) {
        Set(T::Percent_MinVol, value);
        EXPECT_EQ(autoView.shown, automaticShown) << value;
        EXPECT_EQ(manualView.shown, !automaticShown) << value;
    }
    // The last row left the automatic view shown, so a presenter that was still listening would
    // hide it on the 0 that follows.
    presenter.OnDisable();
    Set(T::Percent_MinVol, 0.0F);
    EXPECT_TRUE(autoView.shown) << "after disable the store no longer switches the views";
}

TEST_F(StoreButtons, TriggerChoosersWriteBackWhatTheyShow) {
    // ets and expPaltrix are given no view, so the expiratory half is checked through the store
    // alone.
    CircleButtonManualPresenter flow, pressure, paltrix, ets, expPaltrix;
    ManualView flowView, pressureView, paltrixView;
    flow.View = &flowView;
    pressure.View = &pressureView;
    paltrix.View = &paltrixView;
    SwitchableFlowPressureCircleButtonPresenter inspiratory(flow, pressure, paltrix, store);
    SwitchableEtsPaltrixCircleButtonPresenter expiratory(ets, expPaltrix, store);

    // 0 is flow, 1 pressure and 2 Paltrix. 3 is none of these, so the flow view appears and 0 is
    // written back, which keeps the store in step with the screen.
    Set(T::Insp_Trigger_type, 3.0F);
    inspiratory.OnEnable();
    EXPECT_TRUE(flowView.shown) << "an unknown trigger type is the flow trigger";
    EXPECT_FLOAT_EQ(Get(T::Insp_Trigger_type), 0.0F);
    Set(T::Insp_Trigger_type, 2.0F);
    // Enabled again so that it reads the newly stored type.
    inspiratory.OnEnable();
    EXPECT_TRUE(paltrixView.shown);
    EXPECT_FALSE(flowView.shown);
    inspiratory.PressureButtonPressed();
    EXPECT_TRUE(pressureView.shown);
    EXPECT_FLOAT_EQ(Get(T::Insp_Trigger_type), 1.0F);

    Set(T::Exp_Trigger_type, 2.0F);
    expiratory.OnEnable();
    EXPECT_FLOAT_EQ(Get(T::Exp_Trigger_type), 0.0F) << "only 1 is Paltrix";
    expiratory.PaltrixButtonPressed();
    EXPECT_FLOAT_EQ(Get(T::Exp_Trigger_type), 1.0F);
}

} // namespace
