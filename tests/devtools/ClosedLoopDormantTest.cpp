#include "AutoviaModel.h"
#include "ClosedLoopArrays.h"
#include "ClosedLoopStateMachines.h"
#include "ClosedLoopTestDoubles.h"
#include "CorvaneLibraryModel.h"
#include "LogCapture.h"
#include "MainStore.h"
#include "PanelValuesModelBackup.h"
#include "SpontModel.h"
#include "TargetGraphModels.h"
#include "mdlSimulatorConnector.h"

#include <QQuickItem>
#include <gtest/gtest.h>
#include <vector>

namespace pneumora {
namespace {

TEST(ClosedLoopDormant, OnlyASceneThatAsksForThemGetsThem) {
    // The last name is all lower case and must not count, so a search for injectMocks that ignored
    // case would fail on it.
    const struct {
        const char* scene;
        bool doubles;
    } cases[] = {{"Simulator", false}, {"Simulator_injectMocks", true}, {"injectmocks", false}};
    for (const auto& row : cases) {
        EXPECT_EQ(ClosedLoopGraphModels::UsesTestDoubles(QString::fromLatin1(row.scene)), row.doubles)
            << row.scene;
    }
}

TEST(ClosedLoopDormant, TheFirstStandInOfEachKindServesAndAMissingKindIsLogged) {
    QQuickItem root;
    auto* screen = new QQuickItem(&root);
    auto* oxygenation = new OxygenationGraphModelComponent(screen);
    // setProperty with an undeclared name would only add a dynamic property, so the typed getters
    // read further down also prove that these property names exist on the component.
    oxygenation->setProperty("oxygen", 45.0F);
    oxygenation->setProperty("peepHighLimit", 15.0F);
    // A second component of the same kind under a later sibling: its 99 must lose to the 45 of the
    // first one. The items hang from root and are deleted with it.
    auto* later = new OxygenationGraphModelComponent(new QQuickItem(&root));
    later->setProperty("oxygen", 99.0F);
    auto* autovia = new AutoviaModelComponent(screen);
    autovia->setProperty("autoviaState", 2);
    // Only two values: the second, 2.5, answers AKRL_ITOE, while AKRL_PEEP lies past the end of
    // the list and reads 0.
    autovia->setProperty("outputs", QVariant::fromValue(QList<float>{12, 2.5F}));
    auto* spont = new SpontModelComponent(&root);
    spont->setProperty("spontUpperThreshold", 30.0F);

    // Capturing starts before the lookup, because it is FromScene that logs the missing kind.
    support::LogCapture log;
    const ClosedLoopGraphModels models = ClosedLoopGraphModels::FromScene(&root);
    ASSERT_NE(models.Oxygenation(), nullptr);
    EXPECT_FLOAT_EQ(models.Oxygenation()->Oxygen(), 45.0F) << "the first in the scene";
    EXPECT_FLOAT_EQ(models.Oxygenation()->PeepHighLimit(), 15.0F);
    ASSERT_NE(models.Autovia(), nullptr);
    EXPECT_EQ(models.Autovia()->AutoviaState(), IAutoviaModel::Running);
    EXPECT_FLOAT_EQ(models.Autovia()->getOutput(AKRL_ITOE), 2.5F);
    EXPECT_FLOAT_EQ(models.Autovia()->getOutput(AKRL_PEEP), 0.0F) << "past the values set";
    ASSERT_NE(models.Spont(), nullptr);
    EXPECT_FLOAT_EQ(models.Spont()->SpontUpperThreshold(), 30.0F);
    // No such component was put in the tree, so the pointer stays null and exactly one warning
    // names the kind. The second oxygenation component causes none.
    EXPECT_EQ(models.CO2Elimination(), nullptr);
    EXPECT_EQ(log.warnings(),
              QStringList{QStringLiteral("CO2EliminationGraphModelComponent not found in the scene.")});
}

TEST(ClosedLoopDormant, OtherwiseTheBuiltModelsAreRead) {
    MainStore store;
    CorvaneLibraryModel library;
    AutoviaModel autovia(store, nullptr, nullptr);
    autovia.RefreshSpO2(93.0F);
    OxygenationGraphModel oxygenation(store, library, autovia);
    CO2EliminationGraphModel co2(store, library);
    SpontModel spont(nullptr, autovia);
    ClosedLoopGraphModels models;
    {
        // This collection is gone at the end of the block, so the reads below hold only if the
        // assigned copy does not depend on it.
        const ClosedLoopGraphModels built =
            ClosedLoopGraphModels::FromBuilt({oxygenation, co2, autovia, spont});
        models = built;
    }
    EXPECT_FLOAT_EQ(models.Autovia()->SpO2(), 93.0F) << "a copy keeps the faces";
    EXPECT_FLOAT_EQ(models.Oxygenation()->PeepHighLimit(), oxygenation.PeepHighLimit());
    EXPECT_FLOAT_EQ(models.CO2Elimination()->PAlarm(), co2.PAlarm());
    EXPECT_FLOAT_EQ(models.Spont()->SpontUpperThreshold(), spont.SpontUpperThreshold());
}

TEST(ClosedLoopDormant, TheSwitchGroupMachineLeavesDisabledOnlyByEnable) {
    using S = AutoButtonGroupState;
    using T = AutoButtonGroupStateTransition;
    // Once Disable has been processed, both switches are ignored: Disable, SwitchToAuto,
    // SwitchToManual still ends in Disabled. Enable then leads to Manual, not to Auto.
    const struct {
        std::vector<T> transitions;
        S end;
    } cases[] = {
        {{T::SwitchToAuto}, S::Auto},
        {{T::SwitchToAuto, T::SwitchToManual}, S::Manual},
        {{T::SwitchToAuto, T::Disable}, S::Disabled},
        {{T::Disable, T::SwitchToAuto, T::SwitchToManual}, S::Disabled},
        {{T::Disable, T::Enable}, S::Manual},
        {{T::Enable, T::SwitchToManual}, S::Manual},
    };
    for (const auto& row : cases) {
        const auto machine = ResolveAutoButtonGroupStateMachine();
        for (T transition : row.transitions) {
            machine->ProcessTransition(transition, 0.0F);
        }
        EXPECT_EQ(machine->CurrentState(), row.end) << row.transitions.size() << " transitions";
    }
    EXPECT_EQ(ResolveModeSelectorStateMachine()->CurrentState(), ModeSelectorState::None);
}

TEST(ClosedLoopDormant, ThePanelValuesBackupFillsTellsAndAppliesAllButTheExcluded) {
    using Type = mdlVentilatorParameterType;
    mdlSimulatorConnector connector;
    PanelValuesModelBackup backup(&connector);
    // Only these two settings enter the backup; a Get for another one gives an empty optional and
    // a warning.
    backup.Fill(VentModeID::PCMV, {Type::PEEP, Type::Oxygen});
    ASSERT_TRUE(backup.Get(Type::PEEP).has_value());
    EXPECT_FLOAT_EQ(backup.Get(Type::PEEP)->Value,
                    connector.GetVentilatorParameterValue(Type::PEEP, VentModeID::PCMV));
    // Starts at a value that is never set here, so the 9 can only have come through the listener.
    float heard = -1;
    backup.AddListener(Type::PEEP, [&](const VentilatorParameterPanelData& data) { heard = data.Value; });
    support::LogCapture log;
    backup.SetValue(Type::PEEP, 9);
    EXPECT_FLOAT_EQ(heard, 9);
    // Oxygen was filled but has no listener, which is the source of the first warning. The Get for
    // Lobrel then gives the second, so the order of these two calls is the order in the list.
    backup.SetValue(Type::Oxygen, 55);
    EXPECT_FALSE(backup.Get(Type::Lobrel).has_value());
    EXPECT_EQ(log.warnings(),
              (QStringList{QStringLiteral("Key <b>Oxygen</b> not found in _listeners dictionary"),
                           QStringLiteral("Key <b>Lobrel</b> not found in _panelValues dictionary")}));
    backup.ExcludeFromVentilation(Type::Oxygen);
    std::vector<Type> written;
    connector.Init();
    // Subscribed after Init, so the list holds only what is written from here on. The callback
    // refers to the local list and is removed again right after Apply.
    const auto id =
        connector.OnVentilatorParameterChangeEvent->subscribe([&](Type type) { written.push_back(type); });
    backup.Apply();
    connector.OnVentilatorParameterChangeEvent->unsubscribe(id);
    EXPECT_EQ(written, std::vector<Type>{Type::PEEP}) << "the oxygen is excluded";
}

} // namespace
} // namespace pneumora
