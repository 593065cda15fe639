// The settings model: table fill and IBW follow-up, dynamic limits and snapping, carry-over into other
// modes, apnea backup, the mode controller's flags and the I:E arithmetic.

#include "ContentLoader.h"
#include "LogCapture.h"
#include "SimulatorFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace pneumora::testing {
namespace {

using Type = mdlVentilatorParameterType;
using Mode = VentModeID;
using Model = mdlVentilatorModel;

class VentilatorModelTest : public SimulatorFixture {};

// Weight drives the volume and rate settings until a breath has been given. At 70 the volume is 70
// * 8 = 560; at 44 it is 352, snapped to 350, and the rate rises from 12 to 15.
TEST_F(VentilatorModelTest, FillsEveryEntryWithItsTypeAndFollowsTheIdealBodyWeightBeforeTheFirstBreath) {
    load(Mode::KRL, 70.0F);
    for (int i = 0; i < Model::kTableSize; ++i) {
        // The table is indexed by the numeric value of the type, so a shifted entry would answer
        // for another setting.
        EXPECT_EQ(model.currentEntry(static_cast<Type>(i))->VentilatorParameterType, static_cast<Type>(i));
    }
    EXPECT_TRUE(model.IsOnStandby());
    EXPECT_EQ(model.GetCurrentVentModeID(), Mode::KRL);
    EXPECT_FLOAT_EQ(table(Type::Height_cm), 174.0F);
    EXPECT_FLOAT_EQ(table(Type::IBW), 70.0F);
    EXPECT_FLOAT_EQ(table(Type::VT), 560.0F);
    EXPECT_FLOAT_EQ(table(Type::Rate), 12.0F);
    EXPECT_FLOAT_EQ(table(Type::Loudness_Control), 3.0F);

    patient.ibw = 44.0F; // female, 150 cm
    model.UpdateParametersOnIBWChange();
    EXPECT_FLOAT_EQ(table(Type::Rate), 15.0F);
    EXPECT_FLOAT_EQ(table(Type::VT), 350.0F);
    EXPECT_FLOAT_EQ(table(Type::Vt_high), 530.0F);
    // The default entries are separate from the table and keep the value from loading.
    EXPECT_FLOAT_EQ(model.defaultEntry(Type::VT)->FloatValue, 560.0F);
    // The preview of CMV follows the new weight too.
    EXPECT_FLOAT_EQ(facade.GetVentilatorParameterValue(Type::Rate, Mode::CMV), 15.0F);
    EXPECT_FLOAT_EQ(facade.GetVentilatorParameterValue(Type::VT, Mode::CMV), 350.0F);

    // After a breath a height change leaves the settings alone.
    engine.breaths = 1;
    patient.ibw = 90.0F;
    model.UpdateParametersOnIBWChange();
    // A weight of 90 would give a volume of 720.
    EXPECT_FLOAT_EQ(table(Type::VT), 350.0F);
}

// The asset loads well and is refused when its content is read. Its one parameter has no Default,
// so the model must reject it whole and keep its data, state and table.
TEST_F(VentilatorModelTest, ARefusedDefinitionAssetLeavesTheSettingsAsTheyWere) {
    load(Mode::KRL);
    const auto before = model.VentilatorData;
    QTemporaryDir folder;
    QDir(folder.path()).mkdir(QStringLiteral("ventilators"));
    QFile bad(folder.filePath(QStringLiteral("ventilators/bad.json")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(
        R"({"VentilatorName":"Bad","VersionNumber":1,"Parameters":[{"Setting":"PEEP","Modes":"all"}]})");
    bad.close();
    platform::ContentLoader loader{platform::ContentFolder(folder.path())};
    const auto asset = loader.loadAsset(QStringLiteral("ventilators/bad.json"));
    // The loader moves on when advance is called; the frame limit keeps a load that never finishes
    // from hanging the test.
    for (int frame = 0; frame < 5 && !asset->isDone(); ++frame) {
        loader.advance();
    }
    // Makes sure that the refusal below comes from the definition's content and not from a failed
    // load.
    ASSERT_TRUE(asset->succeeded());
    support::LogCapture log;
    EXPECT_FALSE(model.OnVentilatorDataLoaded(*asset));
    // The warning names the asset and the path to the field, so the author of a definition can
    // find the entry.
    EXPECT_TRUE(log.contains({"ventilators/bad.json: field 'Parameters[0].Default' is missing"}))
        << log.warnings().join('\n').toStdString();
    EXPECT_EQ(model.VentilatorData, before);
    EXPECT_TRUE(model.IsOnStandby());
    EXPECT_FLOAT_EQ(table(Type::PEEP), 5.0F);
}

// Both settings raise the general change event, but only Ramp_speed also reaches
// OnSPIREXSettingChange; Apnea_backup is no maneuver setting.
TEST_F(VentilatorModelTest, ManeuverSettingsAreAnnouncedToTheManeuver) {
    load(Mode::KRL);
    std::vector<Type> changed;
    std::vector<Type> maneuver;
    facade.OnVentilatorParameterChangeEvent()->subscribe([&](Type type) { changed.push_back(type); });
    model.OnSPIREXSettingChange.subscribe([&](const mdlVentilatorParameterMessage& message) {
        maneuver.push_back(message.VentilatorParameterType);
    });
    model.SetVentilatorParameter(Type::Ramp_speed, 3.0F);
    model.SetVentilatorParameter(Type::Apnea_backup, 1.0F);
    EXPECT_EQ(changed, (std::vector<Type>{Type::Ramp_speed, Type::Apnea_backup}));
    EXPECT_EQ(maneuver, std::vector<Type>{Type::Ramp_speed});
}

TEST_F(VentilatorModelTest, TimingPhilosophyComputesTiOnlyWhenItIsUnset) {
    load(Mode::PCMV);
    // A TI of 0 counts as unset.
    model.currentEntry(Type::TI)->FloatValue = 0.0F;
    model.currentEntry(Type::IBW)->FloatValue = 70.0F;
    model.OnTimingPhilosophyChanged(TimingPhilosophy::IEPause);
    // IEPause leaves TI unset; of the two philosophies tried here, TIPause is the one that fills
    // it in.
    EXPECT_FLOAT_EQ(table(Type::TI), 0.0F);
    model.OnTimingPhilosophyChanged(TimingPhilosophy::TIPause);
    // 5 / 3 is about 1.667, and the nearest multiple of 0.05 is 1.65.
    EXPECT_NEAR(table(Type::TI), 1.65F, 1e-5F); // 5 s cycle at 1:2, snapped to 0.05
    model.currentEntry(Type::TI)->FloatValue = 1.2F;
    model.OnTimingPhilosophyChanged(TimingPhilosophy::TIPause);
    // A value already present is kept, so switching to TIPause does not overwrite the user's 1.2
    // s.
    EXPECT_FLOAT_EQ(table(Type::TI), 1.2F);
}

TEST_F(VentilatorModelTest, SnapsNearestHalfToEvenAndMovesExactMultiplesWhenSnappingUp) {
    load(Mode::PCMV);
    EXPECT_FLOAT_EQ(model.SnapValueToNearestResolution(Type::ExpMinVol_high, Mode::PCMV, 7.25F), 7.5F);
    // Snapping up always moves at least one step, so 10 becomes 11, while snapping down leaves an
    // exact multiple alone. Limits computed by snapping up therefore lie one step further in.
    EXPECT_FLOAT_EQ(model.SnapValueToHigherResolution(Type::PEEP, Mode::PCMV, 10.0F), 11.0F);
    EXPECT_FLOAT_EQ(model.SnapValueToLowerResolution(Type::PEEP, Mode::PCMV, 10.0F), 10.0F);
    // The step for volume grows with the value: 187 goes to 185 in steps of 5, and 587 goes to 590
    // in steps of 10, where steps of 5 would give 585.
    EXPECT_FLOAT_EQ(model.SnapValueToNearestResolution(Type::VT, Mode::PCMV, 187.0F), 185.0F);
    EXPECT_FLOAT_EQ(model.SnapValueToNearestResolution(Type::VT, Mode::PCMV, 587.0F), 590.0F);
}

TEST_F(VentilatorModelTest, LimitsFollowTheOtherSettings) {
    load(Mode::PCMV);
    // The preference is set before the limits are asked for, because the timing limits depend on
    // which timing settings are in use.
    preferences.settings.timingPhilosophy = TimingPhilosophy::TIPause;
    set(Type::TI, 1.2F);
    EXPECT_FLOAT_EQ(model.GetVentilatorParameterMaxLimitValue(Type::Rate), 40.0F);
    EXPECT_FLOAT_EQ(model.GetVentilatorParameterMaxLimitValue(Type::Pramp), 400.0F);
    EXPECT_FLOAT_EQ(model.GetVentilatorParameterMinLimitValue(Type::Rate), 4.0F);
    EXPECT_FLOAT_EQ(model.GetVentilatorParameterMaxLimitValue(Type::PEEP), 35.0F); // Pressure_high 40 - 5

    set(Type::Rate, 12.0F); // T = 5 s
    // encode(0.1 / 4.9) = -48; snapping up moves an exact multiple one step.
    EXPECT_NEAR(model.GetVentilatorParameterMinLimitValue(Type::I_2_E), -47.9F, 1e-3F);
    EXPECT_NEAR(model.GetVentilatorParameterMaxLimitValue(Type::I_2_E), 23.0F, 1e-3F);
    set(Type::T_high, 4.5F);
    // 60 - 4.5 = 55.5, so the high and low phases together stay within 60 s.
    EXPECT_NEAR(model.GetVentilatorParameterMaxLimitValue(Type::T_low), 55.5F, 1e-3F);

    model.ChangeVentilatorDataMode(Mode::SPONT);
    EXPECT_FLOAT_EQ(model.GetVentilatorParameterMinLimitValue(Type::Rate), 4.0F); // the data's minimum
}

TEST_F(VentilatorModelTest, AHypotheticalListFallsBackToTheLiveValueForSettingsItLacks) {
    load(Mode::SPONT);
    preferences.settings.timingPhilosophy = TimingPhilosophy::PeakFlow;
    // The list names Rate alone, while the limit for PCMV also needs settings that are not in it.
    const std::vector<mdlVentilatorParameterValue> shown = {{Type::Rate, 12.0F}};
    // Without the fallback, Tip, VT and Peak_flow would read -1000000 and the upper limit would be 0.
    const float upper = model.GetVentilatorParameterMaxLimitValue(Type::Rate, Mode::PCMV, shown);
    EXPECT_GT(upper, 12.0F);
    // With no list at all, the live value answers.
    EXPECT_FLOAT_EQ(model.GetDynamicParameter(Type::Rate, nullptr), 12.0F);
}

// Asking for a setting in another mode shows what a switch would bring, without making it. The
// answers depend on the selected mode, so the test goes through PCMV, SPONT and SIMV as starting
// points.
TEST_F(VentilatorModelTest, CarriesSettingsIntoAnotherMode) {
    load(Mode::PCMV);
    model.SetVentilationMode(Mode::PCMV, Mode::VOID);
    set(Type::PEEP, 8.0F);
    set(Type::Pcontrol, 18.0F);
    // The upper level is absolute, so PEEP is added: 8 + 18 = 26. Psupport below takes the 18 as
    // it stands.
    EXPECT_FLOAT_EQ(model.GetVentilatorParameterCurrentValue(Type::Phigh_Twinlo, Mode::TWINLO), 26.0F);
    EXPECT_FLOAT_EQ(model.GetVentilatorParameterCurrentValue(Type::Psupport, Mode::SPONT), 18.0F);
    EXPECT_FLOAT_EQ(model.GetVentilatorParameterCurrentValue(Type::Apnea_backup, Mode::SIMV), 1.0F);

    // The data's mode and the selected mode are changed by separate calls, so a full switch here
    // takes both.
    model.ChangeVentilatorDataMode(Mode::SPONT);
    model.SetVentilationMode(Mode::SPONT, Mode::XJVSIMV);
    set(Type::Rate, 8.0F);
    // A rate of 8 is raised to 12 and one of 40 is lowered to 35, so a rate leaving SPONT is kept
    // within bounds for the new mode.
    EXPECT_FLOAT_EQ(model.GetVentilatorParameterCurrentValue(Type::Rate, Mode::CMV), 12.0F);
    set(Type::Rate, 40.0F);
    EXPECT_FLOAT_EQ(model.GetVentilatorParameterCurrentValue(Type::Rate, Mode::CMV), 35.0F);
    EXPECT_FLOAT_EQ(model.GetVentilatorParameterCurrentValue(Type::Apnea_backup, Mode::SIMV), 0.0F);
    // The selected mode answers the table, even with a change queued (here: in standby it is the table).
    EXPECT_FLOAT_EQ(model.GetVentilatorParameterCurrentValue(Type::Rate, Mode::SPONT), 40.0F);
    // A mode without rules answers the table.
    EXPECT_FLOAT_EQ(model.GetVentilatorParameterCurrentValue(Type::Rate, Mode::Cannora), 40.0F);

    // "cur or def" takes a real 0 as unset: PEEP 0 previews as the target's default.
    model.ChangeVentilatorDataMode(Mode::PCMV);
    model.SetVentilationMode(Mode::PCMV, Mode::VOID);
    set(Type::PEEP, 0.0F);
    EXPECT_FLOAT_EQ(model.GetVentilatorParameterCurrentValue(Type::PEEP, Mode::CMV), 5.0F);

    model.ChangeVentilatorDataMode(Mode::SIMV);
    model.SetVentilationMode(Mode::SIMV, Mode::SIMV);
    set(Type::PEEP, 6.0F);
    // The lower APRV level takes over PEEP unchanged.
    EXPECT_FLOAT_EQ(model.GetVentilatorParameterCurrentValue(Type::Plow_APRV, Mode::APRV), 6.0F);
    // From a volume mode the upper level is PEEP plus the pressure-controlled mode's default pressure.
    EXPECT_FLOAT_EQ(model.GetVentilatorParameterCurrentValue(Type::Phigh_APRV, Mode::APRV),
                    6.0F + model.GetVentilatorParameterDefaultValue(Type::Pcontrol, Mode::PCMV));
}

// Follows one apnea from SPONT: ignored while backup is off, then a switch to XJVSIMV, and back to
// SPONT on standby. A last part shows that a VOID backup prevents the switch even with
// Apnea_backup on.
TEST_F(VentilatorModelTest, ApneaSwitchesToTheBackupModeOnlyWhenBackupIsOnAndThereIsOne) {
    load(Mode::SPONT);
    model.SetVentilationMode(Mode::SPONT, Mode::XJVSIMV);
    model.VentStatus = VentStatus::Running;
    // Filled by hand here; the switch has to record one value for each type listed, three in all.
    modes.ParametersRestoredAfterApneaVentilation = {Type::Psupport, Type::TI_max, Type::ETS};
    std::vector<VentModeID> announced;
    facade.OnVentilatorModeChangeEvent()->subscribe([&](VentModeID mode) { announced.push_back(mode); });

    model.OnApneaTimeElapsed(); // Apnea_backup is 0 by default
    EXPECT_EQ(modes.selectedMode, Mode::SPONT);
    // Without a backup to switch to, the apnea outputs are marked invalid instead.
    EXPECT_EQ(engine.apneaInvalidations, 1);

    set(Type::Apnea_backup, 1.0F);
    model.OnApneaTimeElapsed();
    EXPECT_EQ(modes.selectedMode, Mode::XJVSIMV);
    EXPECT_TRUE(modes.ApneaVentilation);
    EXPECT_TRUE(facade.IsModeCurrentApneaBackup(Mode::XJVSIMV));
    EXPECT_EQ(model.VentilatorParameterRestoredFromBackup.size(), 3U);
    model.OnApneaTimeElapsed(); // a second elapse changes nothing
    // A repeated elapse must not announce the mode again, since ventilation already runs in the
    // backup.
    EXPECT_EQ(announced, (std::vector<VentModeID>{Mode::XJVSIMV}));

    const float backupRate = table(Type::Rate);
    // In the backup mode the working rate comes from Backup_Rate.
    EXPECT_FLOAT_EQ(backupRate, model.GetVentilatorParameterCurrentValue(Type::Backup_Rate));
    // Standby ends the apnea ventilation: the earlier mode is selected again and the flag is
    // cleared, so a later start begins in SPONT.
    model.OnVentilatorStandBy();
    EXPECT_EQ(modes.selectedMode, Mode::SPONT);
    EXPECT_FLOAT_EQ(table(Type::Rate), backupRate); // the backup values stay after the switch back
    EXPECT_FALSE(modes.ApneaVentilation);
    EXPECT_EQ(model.previousMode, Mode::SPONT);
    EXPECT_TRUE(model.IsOnStandby());

    // A mode whose backup is VOID has backup disabled.
    model.SetVentilationMode(Mode::PCMV, Mode::VOID);
    model.OnApneaTimeElapsed();
    EXPECT_EQ(modes.selectedMode, Mode::PCMV);
    // The count was 1 after the first elapse. The switch and the repeated elapse added nothing, so
    // this one makes it 2.
    EXPECT_EQ(engine.apneaInvalidations, 2);
}

// The flags are independent: Cannora is non-invasive without being volume or pressure controlled,
// and XJVCMV sets none of the three.
TEST(VentilationModeController, DerivesTheBreathKindOfTheNewMode) {
    struct Case {
        VentModeID mode;
        bool volume, pressure, nonInvasive;
    };
    const Case cases[] = {
        {Mode::CMV, true, false, false},     {Mode::SPONT, false, true, false},
        {Mode::NIV_ST, false, true, true},   {Mode::Cannora, false, false, true},
        {Mode::XJVCMV, false, false, false}, {Mode::VOID, false, false, false},
    };
    // One controller serves all rows, so a flag left over from the row before would show, such as
    // CMV's volume flag in SPONT.
    mdlVentilationModeController controller;
    for (const auto& c : cases) {
        controller.OnVentilationModeChange(c.mode, Mode::VOID, Mode::PCMV);
        EXPECT_EQ(controller.selectedMode, c.mode);
        EXPECT_EQ(controller.latestMode, Mode::PCMV);
        EXPECT_EQ(controller.VolumeControlled, c.volume) << enumName(c.mode);
        EXPECT_EQ(controller.PressureControlled, c.pressure) << enumName(c.mode);
        EXPECT_EQ(controller.NonInvasive, c.nonInvasive) << enumName(c.mode);
    }
}

TEST(SettingArithmetic, InspirationToExpirationAndIdealBodyWeightHelpers) {
    const std::pair<float, const char*> texts[] = {{0.0F, "1:1"},  {1.0F, "2.0:1"}, {-1.0F, "1:2.0"},
                                                   {9.0F, "10:1"}, {8.5F, "9.5:1"}, {-9.0F, "1:10"}};
    for (const auto& [value, text] : texts) {
        // With true the value is read as a stored setting, where 0 means 1:1. With false, as
        // below, it is a plain ratio, and 0.005 and 1000 are out of range.
        EXPECT_EQ(Model::FormatI2E(value, true), QString::fromUtf8(text)) << value;
    }
    EXPECT_EQ(Model::FormatI2E(0.005F, false), "---");
    EXPECT_EQ(Model::FormatI2E(1000.0F, false), "---");
    float inspiration = 0.0F;
    float expiration = 0.0F;
    // The side that is not 1 is 1 plus the size of the value: -0.5 gives expiration 1.5, and 20
    // gives inspiration 21.
    Model::Calculate_I_E_from_I2E(-0.5F, inspiration, expiration);
    EXPECT_FLOAT_EQ(expiration, 1.5F);
    Model::Calculate_I_E_from_I2E(20.0F, inspiration, expiration);
    EXPECT_FLOAT_EQ(inspiration, 21.0F);
    // A 6 s cycle at 1:1 leaves 3 s for inspiration; at 1:2 it leaves 6 / 3 = 2 s.
    EXPECT_FLOAT_EQ(Model::Calculate_TI_from_I2E(0.0F, 6.0F), 3.0F);
    EXPECT_FLOAT_EQ(Model::Calculate_TI_from_I2E(-1.0F, 6.0F), 2.0F);
    EXPECT_FLOAT_EQ(Model::CalcVtFromIBW(70.0F), 560.0F);
    // 71.875 * 8 = 575 lies halfway between two steps of 10 and goes to the even one, 580.
    EXPECT_FLOAT_EQ(Model::CalcVtFromIBW(71.875F), 580.0F);
    // Lighter patients get faster rates.
    EXPECT_FLOAT_EQ(Model::CalcRateFromIBW(5.8F), 32.0F);
    EXPECT_FLOAT_EQ(Model::CalcRateFromIBW(59.0F), 12.0F);
    EXPECT_EQ(Model::FormatMinutesToTime(90.0F), "01:30");
}

// The values come from the list passed in, so a screen can show the result of settings that are
// not yet confirmed.
TEST_F(VentilatorModelTest, DerivedValuesOverHypotheticalSettings) {
    load(Mode::APRV);
    const std::vector<mdlVentilatorParameterValue> aprv = {{Type::T_high, 4.0F}, {Type::T_low, 0.5F}};
    // 4.0 / 0.5 = 8: the result is the plain ratio, not the stored form, which would be 7 for 8:1.
    EXPECT_FLOAT_EQ(facade.CalculateVentilatorParameterValue(Type::I_2_E, Mode::APRV, aprv), 8.0F);
    const std::vector<mdlVentilatorParameterValue> pause = {{Type::Pause, 10.0F}, {Type::Rate, 12.0F}};
    // A pause of 10 percent of a 60 / 12 = 5 s cycle is 0.5 s.
    EXPECT_FLOAT_EQ(facade.CalculateVentilatorParameterValue(Type::Pause, Mode::CMV, pause), 0.5F);
    // PEEP is not derived from other settings, so the answer is the invalid value.
    EXPECT_FLOAT_EQ(facade.CalculateVentilatorParameterValue(Type::PEEP, Mode::CMV, pause),
                    kInvalidSettingValue);
}

} // namespace
} // namespace pneumora::testing
