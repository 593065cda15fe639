/*
 * Checks that values changed during a mode preview reach the device only once the mode is in
 * force. Store changes arrive through the parameter subscription at the write-back, which calls a
 * function that fills the written map. The middleware makes the write-back hold on a selection
 * and, on the return to the main screen, asks the modes window whether the mode was applied.
 * Further tests cover trigger types, a selection the checker stops, and the comparer for float
 * values.
 */
#include "IModesWindow.h"
#include "MainStore.h"
#include "ParameterWriteBack.h"
#include "ParametersSlice.h"
#include "VentilatorParametersSyncMiddleware.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <vector>

using namespace pneumora;
using Type = mdlVentilatorParameterType;

namespace {

// Logs its calls as text in order and keeps the one state the middleware asks for. An ordinary
// selection counts as applied only with takesOverAtOnce set; otherwise ConfirmMode has to follow.
struct FakeModesWindow : IModesWindow {
    void SelectMode() override {
        calls << QStringLiteral("SelectMode");
        applied = takesOverAtOnce;
    }
    void SelectAutoviaMode() override {
        calls << QStringLiteral("SelectAutoviaMode");
        applied = false;
    }
    void ConfirmMode() override {
        calls << QStringLiteral("ConfirmMode");
        applied = true;
    }
    void SetInspTriggerType(int type) override { calls << QStringLiteral("Insp %1").arg(type); }
    void SetExpTriggerType(int type) override { calls << QStringLiteral("Exp %1").arg(type); }
    bool IsSelectedModeApplied() const override { return applied; }

    QStringList calls;
    bool applied = false;
    bool takesOverAtOnce = false;
};

// Qt's message handler is a plain function pointer and cannot capture the fixture, so the lines
// live in a static shared by all tests. SetUp clears it.
QStringList& errors() {
    static QStringList lines;
    return lines;
}

void collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Messages of lower severity are dropped, and as the handler replaces Qt's own, nothing is
    // printed while it is installed.
    if (type == QtCriticalMsg) {
        errors() << message;
    }
}

class SyncMiddlewareTest : public ::testing::Test {
protected:
    void SetUp() override {
        errors().clear();
        previousHandler = qInstallMessageHandler(&collect);
        store.InitializeForSimulatorScene({Type::PEEP, Type::Oxygen});
        writeBack =
            std::make_shared<ParameterWriteBack>([this](Type type, float value) { written[type] = value; });
        // Added before the checker on purpose: the checker may stop an action, and this middleware
        // must have seen it by then. The nullptr is the connector.
        store.AddMiddleware(
            std::make_shared<VentilatorParametersSyncMiddleware>(&window, nullptr, writeBack));
        store.AddMiddleware(std::make_shared<ParameterCheckerMiddleware>());
        unsubscribe = ParametersSlice::SubscribeToVentilatorParameters(
            store, [this](Type type, float value) { writeBack->Write(type, value); });
        // Gives Rate a first value, so that later calls are changes to a known parameter. Writes
        // caused by this are then forgotten, leaving in written only what the test itself brings
        // about.
        SetRate(8.0F);
        written.clear();
    }
    void TearDown() override {
        // The subscription's lambda uses this fixture, so it is removed before the members go
        // away; the global message handler is put back for other tests.
        unsubscribe();
        qInstallMessageHandler(previousHandler);
    }
    void SetRate(float rate) {
        store.Dispatch(StateActionType::SetVentilatorParameters,
                       VentilatorParameterMap{{Type::Rate, {Type::Rate, rate, 5.0F, 60.0F, 0, 1.0F}}});
    }

    MainStore store;
    FakeModesWindow window;
    std::shared_ptr<ParameterWriteBack> writeBack;
    std::map<Type, float> written;
    MainStore::Unsubscribe unsubscribe;
    QtMessageHandler previousHandler = nullptr;
};

} // namespace

TEST_F(SyncMiddlewareTest, APreviewReachesTheDeviceOnlyWhenConfirmed) {
    // Without a connector the active mode reads as KRL: selecting CMV is a preview.
    store.Dispatch(StateActionType::UpdateSelectedVentMode, VentModeID::CMV);
    EXPECT_TRUE(writeBack->IsHolding());
    SetRate(12.0F); // the preview's carry-over value
    EXPECT_TRUE(written.empty());

    store.Dispatch(StateActionType::NavigateToMainScreen); // cancel
    // Cancelling ends the hold and discards the 12 instead of delivering it late.
    EXPECT_FALSE(writeBack->IsHolding());
    EXPECT_FALSE(written.contains(Type::Rate));

    store.Dispatch(StateActionType::UpdateSelectedVentMode, VentModeID::CMV);
    SetRate(14.0F);
    // Called on the window directly so that it reports the mode as applied. The action that
    // follows is the same as for cancelling; only this answer decides between discarding and
    // writing.
    window.ConfirmMode();
    store.Dispatch(StateActionType::NavigateToMainScreen);
    ASSERT_TRUE(written.contains(Type::Rate));
    EXPECT_FLOAT_EQ(written.at(Type::Rate), 14.0F);
}

TEST_F(SyncMiddlewareTest, TakingOverTheApneaBackupModeReleasesAtOnce) {
    window.takesOverAtOnce = true;
    store.Dispatch(StateActionType::UpdateSelectedVentMode, VentModeID::SPONT);
    // The mode is in force as soon as SelectMode returns, so nothing is held and no return to the
    // main screen is needed.
    EXPECT_FALSE(writeBack->IsHolding());
    EXPECT_EQ(window.calls, QStringList{QStringLiteral("SelectMode")});
}

TEST_F(SyncMiddlewareTest, TriggerTypesReachTheModesWindowTruncated) {
    // 1.9 tells truncation from rounding, which would give 2; 1.2 becomes 1 either way.
    store.Dispatch(
        StateActionType::ParameterUpdated,
        ParameterUpdatedPayload{Type::Insp_Trigger_type, 1.9F, CircleButtonEventMode::VentilatorParameter});
    store.Dispatch(
        StateActionType::ParameterUpdated,
        ParameterUpdatedPayload{Type::Exp_Trigger_type, 1.2F, CircleButtonEventMode::VentilatorParameter});
    EXPECT_EQ(window.calls, (QStringList{QStringLiteral("Insp 1"), QStringLiteral("Exp 1")}));
}

TEST_F(SyncMiddlewareTest, ClosedLoopSelectionWithoutItsListIsStoppedAfterTheWindowWasPrepared) {
    // The fixture's store was set up in SetUp; this one stays without parameter lists, which is
    // what makes the checker refuse AKRL.
    MainStore fresh; // no closed-loop list registered
    fresh.AddMiddleware(std::make_shared<VentilatorParametersSyncMiddleware>(&window, nullptr, writeBack));
    fresh.AddMiddleware(std::make_shared<ParameterCheckerMiddleware>());
    fresh.Dispatch(StateActionType::UpdateSelectedVentMode, VentModeID::AKRL);
    EXPECT_EQ(fresh.State()->SelectedVentMode, VentModeID::KRL);
    ASSERT_EQ(errors().size(), 1);
    EXPECT_EQ(errors().front(),
              QStringLiteral("Ignoring action UpdateSelectedVentMode as VentilatorParameterTypes does "
                             "not contain key AKRL"));
    // The state's selected mode never became AKRL, so the window gets the ordinary selection.
    EXPECT_EQ(window.calls, QStringList{QStringLiteral("SelectMode")});
}

TEST(ParametersSliceTest, ApproximateComparerToleratesOnlyRoundingNoise) {
    // Near 100 neighbouring floats lie about 0.0000076 apart, so the first pair differs by a
    // single step and the second by more than a hundred. The tolerance shrinks with the values:
    // beside 0 even 1e-30 counts as different.
    EXPECT_TRUE(ParametersSlice::ApproximatelyEqual(100.0F, 100.00001F));
    EXPECT_FALSE(ParametersSlice::ApproximatelyEqual(100.0F, 100.001F));
    EXPECT_TRUE(ParametersSlice::ApproximatelyEqual(0.0F, 0.0F));
    EXPECT_FALSE(ParametersSlice::ApproximatelyEqual(0.0F, 1e-30F));
}
