/*
 * Checks how the ventilator mode, alarms, settings and simulator events decide which screen items
 * are shown and what text, colour and sprite they carry. Most tests load a small QML scene through
 * ControlsScene, change the connector or facade, raise an event and read the item's properties
 * back; the others call static formatting and rule functions directly. Data goes in first and the
 * event comes second, because the controls read their data while they handle the event. Where no
 * event is raised, or a control finishes its work later, the test calls Step before it looks.
 * FakeAlarmColors stands in for the alarm list that the labels look up in the scene.
 */
#include "AlarmLook.h"
#include "ControlsScene.h"
#include "IAlarmColorSource.h"
#include "ModeVisibility.h"
#include "SceneObject.h"
#include "ValueLabels.h"
#include "mdlCircleButton.h"
#include "mdlPercentSliderGroup.h"

#include <QQuickItem>
#include <gtest/gtest.h>

using namespace pneumora;
using pneumora::testing::ControlsScene;
using T = mdlVentilatorParameterType;

namespace {

// An alarm list that lights what its active alarms name, in one colour per alarm.
class FakeAlarmColors : public platform::Component, public IAlarmColorSource {
    Q_OBJECT

public:
    using platform::Component::Component;

    // Filled and cleared directly by the tests, which announces nothing, so a test has to raise an
    // event or step the scene before a label can react.
    std::vector<AlarmID> active;
    // Gates all three HasAlarmColor overloads: with false, an alarm in the active list stays
    // active but lights no control.
    bool changeLabelColors = true;
    // Returned by every GetAlarmTextColor overload. A test that uses two lists gives the second
    // another colour, to tell which list a label asked.
    QColor high{229, 72, 77};

    // A plain membership search, so an alarm entered twice counts the same as one entered once.
    bool IsActive(AlarmID alarm) const {
        return std::find(active.begin(), active.end(), alarm) != active.end();
    }
    // std::any_of is false for an empty range, so a control that names no alarms is not lit,
    // whatever is active.
    bool HasAlarmColor(const std::vector<AlarmID>& alarms) const override {
        return changeLabelColors &&
               std::any_of(alarms.begin(), alarms.end(), [this](AlarmID a) { return IsActive(a); });
    }
    // Ties one output to one alarm: MDL_O_PMAX lights while PAW_HIGH is active, and every other
    // output stays uncoloured.
    bool HasAlarmColor(mdl_outNum_full_set output) const override {
        return changeLabelColors && output == mdl_outNum_full_set::MDL_O_PMAX && IsActive(AlarmID::PAW_HIGH);
    }
    // The settings counterpart: Pressure_high lights with the same PAW_HIGH alarm, so one alarm
    // can colour an output label and a limit label together.
    bool HasAlarmColor(mdlVentilatorParameterType setting) const override {
        return changeLabelColors && setting == T::Pressure_high && IsActive(AlarmID::PAW_HIGH);
    }
    // The colour getters ignore their argument and do not look at the active list. Whether a
    // colour applies at all is answered by HasAlarmColor alone.
    QColor GetAlarmTextColor(const std::vector<AlarmID>&) const override { return high; }
    QColor GetAlarmTextColor(mdl_outNum_full_set) const override { return high; }
    QColor GetAlarmTextColor(mdlVentilatorParameterType) const override { return high; }
    QVariant GetAlarmLimitTopSprite(const std::vector<AlarmID>&) const override {
        return QStringLiteral("top-high");
    }
    // An invalid QVariant means there is no sprite for the bottom limit; the top limit is the one
    // this list can mark.
    QVariant GetAlarmLimitBottomSprite(const std::vector<AlarmID>&) const override { return {}; }
    QColor AlarmColorLp() const override { return Qt::cyan; }
};

// GoogleTest builds a new fixture for each test, so settings, outputs and loaded scenes do not
// carry over from one test to the next.
class ModeAndLabelsTest : public ::testing::Test {
protected:
    // Looks the item up by its objectName on each call, so the names in the QML text and in the
    // expectations must match exactly.
    QQuickItem* Item(const char* name) const { return run.Find<QQuickItem>(name); }
    bool Shown(const char* name) const { return platform::SceneObject::isActiveInHierarchy(Item(name)); }

    ControlsScene run;
};

// A mode's selection lists the buttons to show, and with usePSync the on-list or off-list narrows
// it further. SPONT lists Rate and Psupport, for example, but shows just Psupport with PSync on
// and just Rate with it off.
TEST_F(ModeAndLabelsTest, TheModeSelectorShowsTheButtonsOfTheRunningMode) {
    run.connector->ActiveVentMode = VentModeID::PCMV;
    run.Load(R"(
import QtQuick
import Pneumora.Screen.Controls
Item {
    Item { objectName: "Selector"
    CircleButtonModeSelector {
        circleButtons: [rate.logic, pcontrol.logic, psupport.logic]
        modeSelections: [
            ModeCircleButtonSelection { ventModeID: "PCMV"; ventilatorParameterType: ["Rate", "Pcontrol"] },
            ModeCircleButtonSelection { ventModeID: "SPONT"; ventilatorParameterType: ["Rate", "Psupport"];
                usePSync: true; pSyncOnParameterTypeList: ["Psupport"]; pSyncOffParameterTypeList: ["Rate"] },
            ModeCircleButtonSelection { ventModeID: "NIV"; ventilatorParameterType: ["Rate", "Psupport"];
                usePSync: true; pSyncOffParameterTypeList: [] }
        ]
    } }
    CircleButton { id: rate; objectName: "Rate"; parameter: "Rate" }
    CircleButton { id: pcontrol; objectName: "Pcontrol"; parameter: "Pcontrol" }
    CircleButton { id: psupport; objectName: "Psupport"; parameter: "Psupport" }
}
)");
    // The objectName sits on the wrapping Item, so the selector component itself is found below it
    // by type.
    auto* selector = run.Find<QObject>("Selector");
    ASSERT_NE(selector, nullptr);
    auto* component = selector->findChild<mdlCircleButtonModeSelector*>();
    ASSERT_NE(component, nullptr);
    struct Case {
        VentModeID mode;
        bool pSync;
        bool rate, pcontrol, psupport;
    };
    // PCMV does not use PSync and shows both its buttons although PSync is on. CMV has no
    // selection of its own, so all three buttons are hidden.
    const std::vector<Case> cases{
        {VentModeID::PCMV, true, true, true, false},
        // PSync on: Psupport is listed; Rate is not in the on-list but in the off-list.
        {VentModeID::SPONT, true, false, false, true},
        {VentModeID::SPONT, false, true, false, false},
        // An empty current list shows everything exactly while PSync is on.
        {VentModeID::NIV, true, true, false, true},
        {VentModeID::NIV, false, false, false, false},
        {VentModeID::CMV, true, false, false, false},
    };
    for (const Case& c : cases) {
        // No event is raised inside the loop, so the mode must be in place before SetPSync, the
        // call that has to run the selection again. The first two rows both pass true, which means
        // a repeated value must still select anew.
        run.connector->ActiveVentMode = c.mode;
        component->SetPSync(c.pSync);
        EXPECT_EQ(Shown("Rate"), c.rate) << enumName(c.mode) << c.pSync;
        EXPECT_EQ(Shown("Pcontrol"), c.pcontrol) << enumName(c.mode) << c.pSync;
        EXPECT_EQ(Shown("Psupport"), c.psupport) << enumName(c.mode) << c.pSync;
    }
    component->SetPSync(true);
    // The last row left the selector on CMV with Pcontrol hidden, so its return has to come from
    // this event, which carries PCMV as its argument.
    run.connector->OnVentilatorModeChangeEvent->raise(VentModeID::PCMV);
    EXPECT_TRUE(Shown("Pcontrol")) << "a mode change runs the selection";
}

TEST_F(ModeAndLabelsTest, MonitoringLabelsFollowTheModeWithAFallback) {
    // Set before Load so that the manager starts out with CMV. Both entries name that mode, which
    // is what makes their order matter.
    run.connector->SelectedVentMode = VentModeID::CMV;
    run.Load(R"(
import QtQuick
import Pneumora.Screen.Controls
Item {
    ModeMonitoringLabelsManager {
        modeObjectsList: [
            ModeObjects { modes: ["CMV", "SIMV"]; objects: [volume] },
            ModeObjects { modes: ["PCMV", "CMV"]; objects: [pressure] }
        ]
        fallbackModeObjects: [fallback]
    }
    Item { id: volume; objectName: "Volume" }
    Item { id: pressure; objectName: "Pressure" }
    Item { id: fallback; objectName: "Fallback" }
}
)");
    // No event has been raised yet, so the scene is stepped once to let the first selection
    // happen. The later checks follow straight after a raise, so the handler has to switch the
    // objects at once.
    run.Step();
    EXPECT_TRUE(Shown("Volume")) << "the first entry naming the mode wins";
    EXPECT_FALSE(Shown("Pressure"));
    EXPECT_FALSE(Shown("Fallback"));
    run.connector->OnVentilatorModeChangeEvent->raise(VentModeID::PCMV);
    EXPECT_FALSE(Shown("Volume"));
    EXPECT_TRUE(Shown("Pressure"));
    // APRV is in neither entry, so the objects shown for PCMV must go and the fallback takes their
    // place.
    run.connector->OnVentilatorModeChangeEvent->raise(VentModeID::APRV);
    EXPECT_FALSE(Shown("Pressure"));
    EXPECT_TRUE(Shown("Fallback"));
}

TEST_F(ModeAndLabelsTest, NotesFollowTheModeAndTimingPhilosophy) {
    mdlControlsInfoMode entry;
    // With lists of equal length the entries pair up by position: AF_TI goes with TIPause, AF_IE
    // with IEPause and AF_RATE with Both. AF_TI under IEPause therefore fails although both words
    // occur in the lists, while Both lets AF_RATE pass even under PeakFlow.
    entry.supportedInfoType = {QStringLiteral("AF_TI"), QStringLiteral("AF_IE"), QStringLiteral("AF_RATE")};
    entry.SupportedPhilosofies = {QStringLiteral("TIPause"), QStringLiteral("IEPause"),
                                  QStringLiteral("Both")};
    using P = TimingPhilosophy;
    EXPECT_TRUE(mdlAdditionalControlsInfo::Supported(entry, QStringLiteral("AF_TI"), P::TIPause));
    EXPECT_FALSE(mdlAdditionalControlsInfo::Supported(entry, QStringLiteral("AF_TI"), P::IEPause));
    EXPECT_TRUE(mdlAdditionalControlsInfo::Supported(entry, QStringLiteral("AF_IE"), P::IEPause));
    EXPECT_FALSE(mdlAdditionalControlsInfo::Supported(entry, QStringLiteral("AF_IE"), P::PeakFlow));
    EXPECT_TRUE(mdlAdditionalControlsInfo::Supported(entry, QStringLiteral("AF_RATE"), P::PeakFlow));
    // AF_TE is not among the supported types, so no philosophy can make it pass.
    EXPECT_FALSE(mdlAdditionalControlsInfo::Supported(entry, QStringLiteral("AF_TE"), P::TIPause));
    // Lists of different lengths: a listed I:E stands for the inspiratory time under IEPause.
    entry.SupportedPhilosofies = {QStringLiteral("Both")};
    EXPECT_TRUE(mdlAdditionalControlsInfo::Supported(entry, QStringLiteral("AF_TI"), P::IEPause));
    // The listed AF_IE has just counted for AF_TI under IEPause, so it no longer counts for itself
    // there. Under TIPause it keeps its own meaning.
    EXPECT_FALSE(mdlAdditionalControlsInfo::Supported(entry, QStringLiteral("AF_IE"), P::IEPause));
    EXPECT_TRUE(mdlAdditionalControlsInfo::Supported(entry, QStringLiteral("AF_IE"), P::TIPause));
}

TEST_F(ModeAndLabelsTest, OutputTextsMarkInvalidValues) {
    using O = mdl_outNum_full_set;
    struct Case {
        float value;
        O output;
        int decimals;
        bool kilopascal;
        const char* text;
    };
    // Large negative values such as -1000000 and -1.0e10 read as invalid and give the same dashes
    // at any number of decimals. The 5.26 row asks for 0 decimals but gets "5.3", because the
    // kilopascal flag brings its own decimal place. 1250 is written without a group separator.
    const std::vector<Case> cases{
        {17.4F, O::MDL_O_PMAX, 0, false, "17"},        {3.86F, O::MDL_O_V_EXP_MIN, 1, false, "3.9"},
        {-1000000.0F, O::MDL_O_PMAX, 0, false, "---"}, {-1000000.0F, O::MDL_O_PMAX, 1, false, "---"},
        {-1000000.0F, O::MDL_O_PMAX, 2, false, "---"}, {-1.0e10F, O::MDL_O_VT, 0, false, "---"},
        {5.26F, O::MDL_O_ETCO2, 0, true, "5.3"},       {49.0F, O::MDL_O_ETCO2, 0, false, "49"},
        {1250.0F, O::MDL_O_VT, 0, false, "1250"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatOutputValue(c.value, c.output, c.decimals, c.kilopascal), QString::fromLatin1(c.text))
            << c.value << " " << c.decimals;
    }
    // The text follows the default locale: 3.86 with one decimal was "3.9" above and is "3,9" in
    // German. The invalid marker must not change with the locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormatOutputValue(-1000000.0F, O::MDL_O_PMAX, 1, false), "---");
    EXPECT_EQ(FormatOutputValue(3.86F, O::MDL_O_V_EXP_MIN, 1, false), "3,9");
}

// Follows one alarm through four kinds of control: an output label, a limit label, a colour
// changer and a sprite swapper. All must light on the start event and return to the look the QML
// gave them.
TEST_F(ModeAndLabelsTest, LabelsTakeTheAlarmColourUntilStandbyEndsTheAlarm) {
    run.facade->outputs[mdl_outNum_full_set::MDL_O_PMAX] = 17.0F;
    run.facade->settings[T::Pressure_high] = {.value = 40.0F, .minimum = 10.0F, .maximum = 120.0F};
    run.Load(R"(
import QtQuick
import Pneumora.Screen.Controls
Item {
    Item { objectName: "Alarms" }
    Text { id: peak; objectName: "Peak"; color: "white"
        ModelOutputLabel { modelOutputType: "MDL_O_PMAX"; targetText: peak } }
    Text { id: limit; objectName: "Limit"; color: "gray"
        VentilatorLimitLabel { ventilatorParameterType: "Pressure_high"; limitToDisplay: "Max"; inhibitText: 332; targetText: limit } }
    Rectangle { id: frame; objectName: "Frame"; color: "transparent"
        AlarmColorChanger { targetImage: frame; alarms: ["PAW_HIGH"] } }
    Item { id: mark; objectName: "Mark"; property var sprite: "normal"
        AlarmSpriteSwapper { targetImage: mark; alarms: ["PAW_HIGH"]; alarmSpriteType: "LimitTop" } }
}
)");
    // The list is added after the scene has loaded, so the controls cannot rely on finding it at
    // load time and must look for it later.
    auto* alarms = run.scenes.addComponent<FakeAlarmColors>(Item("Alarms"));
    auto color = [this](const char* name) { return Item(name)->property("color").value<QColor>(); };
    EXPECT_EQ(Item("Peak")->property("text").toString(), "17");
    EXPECT_EQ(Item("Limit")->property("text").toString(), "40");

    // The list has to know the alarm before the event goes out, because the controls ask it for
    // colours while they handle the event.
    alarms->active = {AlarmID::PAW_HIGH};
    run.connector->OnAlarmStatusChangeEvent->raise(AlarmID::PAW_HIGH, mdlAlarmEventType::Start);
    EXPECT_EQ(color("Peak"), alarms->high);
    EXPECT_EQ(color("Limit"), alarms->high);
    EXPECT_EQ(color("Frame"), alarms->high);
    EXPECT_EQ(Item("Mark")->property("sprite").toString(), "top-high");

    // Standby ends the alarm without a stop event; the list hears of it after the labels.
    run.connector->OnSimulatorEvent->raise(mdlSimulatorEventType::StandbySimulation);
    // Cleared only after the raise, so a control that asks the list inside the standby handler
    // still finds PAW_HIGH active. The Step gives it the chance to settle on the ended state.
    alarms->active.clear();
    run.Step();
    EXPECT_EQ(color("Peak"), QColor(Qt::white));
    EXPECT_EQ(color("Limit"), QColor(QStringLiteral("gray")));
    EXPECT_EQ(color("Frame"), QColor(Qt::transparent));
    EXPECT_EQ(Item("Mark")->property("sprite").toString(), "normal");
}

// Labels keep the alarm list they found; once it goes with its scene objects they show their own
// colours, and a new list is found again.
TEST_F(ModeAndLabelsTest, LabelsFollowTheAlarmListThatReplacesAGoneOne) {
    run.facade->outputs[mdl_outNum_full_set::MDL_O_PMAX] = 17.0F;
    run.Load(R"(
import QtQuick
import Pneumora.Screen.Controls
Item {
    Item { objectName: "Alarms" }
    Text { id: peak; objectName: "Peak"; color: "white"
        ModelOutputLabel { modelOutputType: "MDL_O_PMAX"; targetText: peak } }
}
)");
    auto* first = run.scenes.addComponent<FakeAlarmColors>(Item("Alarms"));
    first->active = {AlarmID::PAW_HIGH};
    // Raises the same start event at three points: with the first list, with none, and with the
    // second.
    const auto raise = [this] {
        run.connector->OnAlarmStatusChangeEvent->raise(AlarmID::PAW_HIGH, mdlAlarmEventType::Start);
    };
    const auto peakColor = [this] { return Item("Peak")->property("color").value<QColor>(); };
    raise();
    EXPECT_EQ(peakColor(), first->high);

    // Destroyed while its alarm is still active. Nothing in the list says the alarm is over, so a
    // label that went on using it would light again on the next start event.
    first->destroy();
    run.connector->OnSimulatorEvent->raise(mdlSimulatorEventType::StandbySimulation);
    run.Step();
    // With no list in the scene, a start event must leave the label in its own white.
    raise();
    EXPECT_EQ(peakColor(), QColor(Qt::white));

    auto* second = run.scenes.addComponent<FakeAlarmColors>(Item("Alarms"));
    second->active = {AlarmID::PAW_HIGH};
    // Yellow differs from the first list's colour, so the final check also proves that the label
    // asks the new list and has not kept the old answer.
    second->high = QColor(Qt::yellow);
    raise();
    EXPECT_EQ(peakColor(), QColor(Qt::yellow));
}

TEST_F(ModeAndLabelsTest, ALimitAtItsExtremeShowsTheInhibitText) {
    // The value equals the minimum and the label displays "Min", so the inhibit text replaces the
    // number. In the alarm test above, 40 lies below the maximum of 120 and is shown as a number.
    run.facade->settings[T::Pressure_low] = {.value = 10.0F, .minimum = 10.0F, .maximum = 120.0F};
    run.Load(R"(
import QtQuick
import Pneumora.Screen.Controls
Text { id: limit; objectName: "Limit"
    VentilatorLimitLabel { ventilatorParameterType: "Pressure_low"; limitToDisplay: "Min"; inhibitText: 332; targetText: limit } }
)");
    EXPECT_EQ(Item("Limit")->property("text").toString(), "text 332");
    // 12 is above the minimum of 10, so once the event names Pressure_low the number takes the
    // place of the inhibit text.
    run.facade->settings[T::Pressure_low].value = 12.0F;
    run.connector->OnVentilatorParameterChangeEvent->raise(T::Pressure_low);
    EXPECT_EQ(Item("Limit")->property("text").toString(), "12");
}

TEST_F(ModeAndLabelsTest, WithoutLabelColouringNothingChanges) {
    run.Load(R"(
import QtQuick
import Pneumora.Screen.Controls
Item {
    Item { objectName: "Alarms" }
    Rectangle { id: frame; objectName: "Frame"; color: "transparent"
        AlarmColorChanger { targetImage: frame; alarms: ["PAW_HIGH"] } }
    Rectangle { id: empty; objectName: "Empty"; color: "transparent"
        AlarmColorChanger { targetImage: empty; alarms: [] } }
}
)");
    auto* alarms = run.scenes.addComponent<FakeAlarmColors>(Item("Alarms"));
    alarms->active = {AlarmID::PAW_HIGH};
    // PAW_HIGH stays active, so the switch is the one thing that keeps Frame transparent here.
    alarms->changeLabelColors = false;
    run.connector->OnAlarmStatusChangeEvent->raise(AlarmID::PAW_HIGH, mdlAlarmEventType::Start);
    run.Step();
    EXPECT_EQ(Item("Frame")->property("color").value<QColor>(), QColor(Qt::transparent));
    // Frame may light from now on, so just Empty is checked: its alarm list has no entries to
    // match.
    alarms->changeLabelColors = true;
    run.connector->OnAlarmStatusChangeEvent->raise(AlarmID::PAW_HIGH, mdlAlarmEventType::Start);
    EXPECT_EQ(Item("Empty")->property("color").value<QColor>(), QColor(Qt::transparent))
        << "an empty list never lights";
}

TEST_F(ModeAndLabelsTest, TimesShowAsSpans) {
    // 760 s is 12 min 40 s, and the hours are padded to two digits. 3725.9 s is 1 h 2 min 5.9 s;
    // the second format has no field for seconds, so they are dropped without rounding the minutes
    // up.
    EXPECT_EQ(mdlTimeUpdater::FormatSpan(760.0, QStringLiteral("hh':'mm':'ss")), "00:12:40");
    EXPECT_EQ(mdlTimeUpdater::FormatSpan(3725.9, QStringLiteral("h'h' mm")), "1h 02");
}

TEST_F(ModeAndLabelsTest, PatientLabelsFollowTheSettings) {
    // Gender 1 selects text 66 and 0 selects text 67. Both height settings are filled because the
    // length preference decides which of them is displayed.
    run.facade->settings[T::Gender] = {.value = 1.0F, .minimum = 0.0F, .maximum = 1.0F};
    run.facade->settings[T::Height_cm] = {.value = 174.0F, .minimum = 130.0F, .maximum = 250.0F};
    run.facade->settings[T::Height_inch] = {.value = 69.0F, .minimum = 51.0F, .maximum = 98.0F};
    run.Load(R"(
import QtQuick
import Pneumora.Screen.Controls
Item {
    Text { id: gender; objectName: "Gender"; GenderLabel { targetText: gender } }
    Text { id: height; objectName: "Height"; HeightValueLabel { targetText: height } }
}
)");
    EXPECT_EQ(Item("Gender")->property("text").toString(), "text 66");
    EXPECT_EQ(Item("Height")->property("text").toString(), "174");
    run.facade->settings[T::Gender].value = 0.0F;
    run.facade->preferences.lengthInInch = true;
    // A setting and a preference have both changed by now, and this one event has to refresh both
    // labels.
    run.connector->OnSettingsChangeEvent->raise();
    EXPECT_EQ(Item("Gender")->property("text").toString(), "text 67");
    EXPECT_EQ(Item("Height")->property("text").toString(), "69");
}

TEST_F(ModeAndLabelsTest, TheTargetZoneTimerCountsHoursAndMinutes) {
    // The argument is in seconds: 3900 s gives 1 h 5 min. 3599 s stays at "00:59", as the odd
    // seconds are cut off, not rounded up to "01:00".
    EXPECT_EQ(mdlPercentSliderGroup::TimerTextFor(65.0F * 60.0F), "01:05");
    EXPECT_EQ(mdlPercentSliderGroup::TimerTextFor(59.0F * 60.0F + 59.0F), "00:59");
}

} // namespace

#include "ModeAndLabelsTest.moc"
