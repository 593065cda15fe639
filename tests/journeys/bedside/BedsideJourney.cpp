#include "AddressableLoadingEventType.h"
#include "AppDriver.h"
#include "ClickPlayer.h"
#include "DIManager.h"
#include "EventManager.h"
#include "Injector.h"
#include "LocalizationModel.h"
#include "LogEventData.h"
#include "ModelOutput.h"
#include "PatientActivityManager.h"
#include "PatientModel.h"
#include "PatientParameterAccess.h"
#include "ScenarioManager.h"
#include "SceneMessages.h"
#include "SimulatorManager.h"
#include "SimulatorSteps.h"
#include "UIElement.h"
#include "VentilatorModel.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

// The patient and blood-gas panels as a trainee meets them at the bedside: the simulator opens with the
// patient panel, whose controls set up the patient; sliders and the activity switch act on the running
// simulation, and blood gases are taken and listed.

namespace {

using support::findItem;

using pneumora::mdl_outNum_full_set;
using pneumora::mdlSimulatorManager;
using pneumora::mdlVentilatorParameterType;

class BedsideJourney : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
        ASSERT_TRUE(stepUntil([&] { return shown("ButtonStart") && !shown("LoadingPanel"); }, 15.0));
        facade = mdlSimulatorManager::Instance();
        ASSERT_NE(facade, nullptr);
        facade->OnNewLogEvent()->subscribe(
            [this](const pneumora::mdlLogEventData& entry) {
                logged.append(entry.LogText);
                logTimes.append(entry.LogTime);
            },
            facade);
    }

    bool stepUntil(const std::function<bool()>& condition, double seconds) {
        return support::stepUntil(driver, condition, seconds);
    }
    bool shown(const QString& name) const {
        QQuickItem* item = findItem(driver.window().contentItem(), name);
        return item != nullptr && item->isVisible();
    }
    bool shown(const char* name) const { return shown(QString::fromLatin1(name)); }
    QString text(const char* name) { return driver.text(QString::fromLatin1(name)); }
    bool tap(const char* name) { return driver.tap(QString::fromLatin1(name)); }
    int groupValue(const char* item) {
        QQuickItem* row = driver.item(QString::fromLatin1(item));
        for (QQuickItem* child : row->findChildren<QQuickItem*>()) {
            if (child->inherits("pneumora::PneumoraButtonGroup")) {
                return child->property("value").toInt();
            }
        }
        return -2;
    }
    bool popupUp() {
        return shown("PopupPanel") && driver.item(QStringLiteral("PopupPanel"))->opacity() > 0.5;
    }
    QString popupTitle() {
        return stepUntil([&] { return popupUp(); }, 2.0) ? text("Title") : QString();
    }
    void closePopup() {
        ASSERT_TRUE(tap("ButtonOk"));
        driver.stepSeconds(0.5);
    }
    void closePatientPanel() {
        ASSERT_TRUE(tap(shown("ButtonStart") ? "ButtonStart" : "ButtonCancel"));
        driver.stepSeconds(0.6);
    }
    void openFromSideMenu(const char* button) {
        ASSERT_TRUE(tap(button));
        driver.stepSeconds(0.6);
    }
    // From the device's screen, where the panel's first close flies the camera.
    void startVentilation() {
        stepUntil([&] { return support::shownItem(driver, "VentilatorScreen") != nullptr; }, 5.0);
        ASSERT_TRUE(support::startVentilation(driver));
        ASSERT_TRUE(stepUntil([&] { return facade->ventilatorModel()->IsRunning(); }, 2.0));
    }
    float output(mdl_outNum_full_set which) const { return facade->GetModelOutput(which); }
    float native(const char* name) {
        return pneumora::LibraryPatientParameters::Shared().Read(QByteArray(name));
    }
    pneumora::mdlPatientModel* patient() {
        return driver.application().scenes().find<pneumora::mdlPatientModel>();
    }

    support::AppDriver driver;
    mdlSimulatorManager* facade = nullptr;
    QStringList logged;
    QList<QDateTime> logTimes;
};

// The simulator opens with the patient panel and Start; the 174 cm man has an IBW of 70. Female gives
// 65, one more centimetre 66, and the default tidal volume follows. Pediatric only explains that it is
// not available. Start hides the panel and shows the side menu, from which it opens again with Cancel.
TEST_F(BedsideJourney, ThePatientPanelSetsUpThePatientAndStarts) {
    EXPECT_FALSE(shown("ButtonCancel"));
    EXPECT_FALSE(shown("ButtonHome"));
    EXPECT_EQ(text("LabelHeightValue"), QStringLiteral("174"));
    EXPECT_EQ(text("LabelIBWValue"), QStringLiteral("70"));
    EXPECT_EQ(groupValue("PatientItemGender"), 1);
    driver.saveScreenshot(QStringLiteral("patient-panel-en"));

    auto* settings = facade->ventilatorModel();
    const float maleVt = settings->GetVentilatorParameterCurrentValue(mdlVentilatorParameterType::VT);
    ASSERT_TRUE(tap("ButtonPatientFemale"));
    EXPECT_EQ(groupValue("PatientItemGender"), 0);
    EXPECT_EQ(text("LabelIBWValue"), QStringLiteral("65"));
    ASSERT_TRUE(driver.touch(QStringLiteral("ButtonHeightPlus")));
    EXPECT_EQ(text("LabelHeightValue"), QStringLiteral("175"));
    EXPECT_EQ(text("LabelIBWValue"), QStringLiteral("66"));
    EXPECT_NEAR(settings->GetVentilatorParameterCurrentValue(mdlVentilatorParameterType::IBW), 66.0F, 0.5F);
    const float femaleVt = settings->GetVentilatorParameterCurrentValue(mdlVentilatorParameterType::VT);
    EXPECT_LT(femaleVt, maleVt);

    ASSERT_TRUE(tap("ButtonPatientTypePediatric"));
    EXPECT_EQ(popupTitle(), QStringLiteral("Not available"));
    closePopup();
    EXPECT_EQ(groupValue("PatientItemType"), 0);
    EXPECT_EQ(text("LabelIBWValue"), QStringLiteral("66"));

    // A tooltip explains a row; a tap on the panel closes it.
    ASSERT_TRUE(tap("ButtonTooltipResistance"));
    ASSERT_TRUE(stepUntil([&] { return shown("PatientTooltip"); }, 1.0));
    driver.stepSeconds(0.3);
    EXPECT_EQ(text("LabelTooltipTitle"), QStringLiteral("Resistance"));
    driver.saveScreenshot(QStringLiteral("patient-panel-tooltip"));
    ASSERT_TRUE(driver.tapAt(QStringLiteral("PatientPanel"), QPointF(20, 20)));
    EXPECT_TRUE(stepUntil([&] { return !shown("PatientTooltip"); }, 1.0));

    closePatientPanel();
    EXPECT_FALSE(shown("PatientPanel"));
    EXPECT_TRUE(stepUntil([&] { return shown("ButtonHome"); }, 1.0));
    EXPECT_FALSE(facade->ventilatorModel()->IsRunning()); // Start does not start ventilation
    openFromSideMenu("ButtonPatient");
    EXPECT_TRUE(shown("PatientPanel"));
    EXPECT_TRUE(shown("ButtonCancel"));
    EXPECT_FALSE(shown("ButtonStart"));
    driver.saveScreenshot(QStringLiteral("patient-panel-reopened"));
    closePatientPanel();
    EXPECT_FALSE(shown("PatientPanel"));
}

// A chosen patient stays as chosen: the woman of 190 cm (reached by holding plus) keeps her gender and
// height when a condition is chosen. The unavailable types look so, resistance shows its unit, a tap on the
// room closes an info bubble, and the keyboard's shortcuts click.
TEST_F(BedsideJourney, TheChosenPatientStaysAcrossConditionsAndThePanelReadsClearly) {
    ASSERT_TRUE(tap("ButtonPatientFemale"));
    QQuickItem* plus = driver.item(QStringLiteral("ButtonHeightPlus"));
    const QPoint middle = plus->mapToScene(QPointF(plus->width() / 2, plus->height() / 2)).toPoint();
    QTest::mousePress(&driver.window(), Qt::LeftButton, Qt::NoModifier, middle);
    driver.stepSeconds(1.5);
    QTest::mouseRelease(&driver.window(), Qt::LeftButton, Qt::NoModifier, middle);
    driver.stepFrames(2);
    const int held = text("LabelHeightValue").toInt();
    EXPECT_GE(held, 185) << "holding plus for 1.5 s repeats it";
    while (text("LabelHeightValue").toInt() > 190) {
        ASSERT_TRUE(tap("ButtonHeightMinus"));
    }
    while (text("LabelHeightValue").toInt() < 190) {
        ASSERT_TRUE(tap("ButtonHeightPlus"));
    }
    const QString ibw = text("LabelIBWValue");

    ASSERT_TRUE(tap("DropdownCondition"));
    ASSERT_TRUE(stepUntil([&] { return shown("pneumora-dropdown-choice-1"); }, 5.0));
    ASSERT_TRUE(tap("pneumora-dropdown-choice-1"));
    closePopup();
    EXPECT_EQ(groupValue("PatientItemGender"), 0);
    EXPECT_EQ(text("LabelHeightValue"), QStringLiteral("190"));
    EXPECT_EQ(text("LabelIBWValue"), ibw);
    EXPECT_EQ(patient()->Gender, pneumora::mdlGender::Female);
    EXPECT_FLOAT_EQ(patient()->Height_cm, 190.0F);
    EXPECT_FLOAT_EQ(native("height"), 190.0F);

    // Only adults are simulated: the other two types look unavailable.
    QQuickItem* pediatric = driver.item(QStringLiteral("ButtonPatientTypePediatric"));
    EXPECT_TRUE(pediatric->property("disabled").toBool());
    EXPECT_TRUE(driver.item(QStringLiteral("ButtonPatientTypeNeonatal"))->property("disabled").toBool());
    EXPECT_FALSE(driver.item(QStringLiteral("ButtonPatientTypeAdult"))->property("disabled").toBool());
    EXPECT_EQ(text("PatientItemResistanceUnit"), QStringLiteral("cmH2O/(l/s)"));
    driver.saveScreenshot(QStringLiteral("patient-panel-kept"));

    ASSERT_TRUE(tap("ButtonTooltipCondition"));
    ASSERT_TRUE(stepUntil([&] { return shown("PatientTooltip"); }, 1.0));
    const QSizeF window = driver.window().contentItem()->size();
    ASSERT_TRUE(driver.tapAt(QStringLiteral("PatientTooltipDismissArea"), QPointF(window.width() - 80, 80)));
    EXPECT_TRUE(stepUntil([&] { return !shown("PatientTooltip"); }, 1.0));

    auto* click = driver.application().scenes().find<pneumora::ClickPlayer>();
    ASSERT_NE(click, nullptr);
    const int clicks = click->clicks();
    driver.keyDown(Qt::Key_Control);
    driver.pressKey(Qt::Key_Up);
    driver.keyUp(Qt::Key_Control);
    EXPECT_EQ(click->clicks(), clicks + 1) << "the activity shortcut clicks";
    closePopup(); // the information on an active patient

    // So does a secondary parameter's key.
    auto* activity = driver.application().scenes().find<pneumora::mdlUIPatientActivyManager>();
    ASSERT_NE(activity, nullptr);
    pneumora::SecondaryParameter secondary;
    secondary.setParamName(QStringLiteral("ci"));
    secondary.key_base = Qt::Key_I;
    secondary.key_increase = Qt::Key_Up;
    secondary.key_decrease = Qt::Key_Down;
    secondary.currentValue = native("ci");
    secondary.MinMax_Value = QPointF(1, 6);
    secondary.f_increaseIncrement = 0.5F;
    secondary.f_decreaseIncrement = -0.5F;
    activity->SecondaryParameters.append(&secondary);
    const float cardiacIndex = native("ci");
    driver.keyDown(Qt::Key_I);
    driver.pressKey(Qt::Key_Up);
    driver.keyUp(Qt::Key_I);
    activity->SecondaryParameters.removeAll(&secondary);
    EXPECT_EQ(click->clicks(), clicks + 2);
    EXPECT_FLOAT_EQ(native("ci"), cardiacIndex + 0.5F);
}

// The second condition explains ARDS and stiffens the lung; while ventilating the list is blocked.
// Resistance 5 -> 8 while ventilating is applied in steps: "Updating", three logged steps, done, and the
// inspiratory resistance rises.
TEST_F(BedsideJourney, ConditionAndResistanceFollowTheRules) {
    // The first press goes on from the value that the slider shows.
    const float shownResistance = native("r_mech");
    ASSERT_TRUE(tap("ButtonResistancePlus"));
    EXPECT_FLOAT_EQ(native("r_mech"), shownResistance + 1.0F);

    const float normalLung = native("frc_mod");
    ASSERT_TRUE(tap("DropdownCondition"));
    driver.stepFrames(2);
    // The list lays out its rows when it is drawn.
    driver.saveScreenshot(QStringLiteral("patient-panel-conditions"));
    ASSERT_TRUE(stepUntil([&] { return shown("pneumora-dropdown-choice-1"); }, 5.0));
    ASSERT_TRUE(tap("pneumora-dropdown-choice-1"));
    EXPECT_EQ(popupTitle(), QStringLiteral("ARDS scenario"));
    closePopup();
    EXPECT_LT(native("frc_mod"), normalLung);
    EXPECT_EQ(driver.item(QStringLiteral("DropdownCondition"))->property("index").toInt(), 1);

    // In standby a slider writes at once.
    for (int press = 0; press < 7; ++press) {
        ASSERT_TRUE(tap("ButtonResistanceMinus"));
    }
    EXPECT_FLOAT_EQ(native("r_mech"), 5.0F);
    closePatientPanel();
    startVentilation();
    driver.stepSeconds(12.0);
    const float rinspBefore = output(mdl_outNum_full_set::MDL_O_R_INSP);

    openFromSideMenu("ButtonPatient");
    driver.stepFrames(2);
    QQuickItem* conditionBlocker = findItem(driver.item(QStringLiteral("PatientItemCondition")), "Blocker");
    ASSERT_NE(conditionBlocker, nullptr);
    EXPECT_TRUE(conditionBlocker->isVisible());
    // The blocked list still names the condition; a tap on it says why it cannot change now.
    EXPECT_FALSE(findItem(conditionBlocker, "LabelBlocker")->isVisible());
    EXPECT_EQ(driver.item(QStringLiteral("DropdownCondition"))->property("value").toString(),
              QStringLiteral("ARDS moderate"));
    ASSERT_TRUE(
        driver.tapAt(QStringLiteral("PatientItemCondition"),
                     QPointF(conditionBlocker->mapToItem(driver.item(QStringLiteral("PatientItemCondition")),
                                                         QPointF(conditionBlocker->width() / 2, 10)))));
    ASSERT_TRUE(stepUntil([&] { return shown("UserMessageToast"); }, 2.0));
    EXPECT_EQ(text("UserMessageText"), QStringLiteral("Can only be changed in standby mode."));
    driver.stepSeconds(0.5);
    driver.saveScreenshot(QStringLiteral("patient-panel-condition-blocked"));

    for (int press = 0; press < 3; ++press) {
        ASSERT_TRUE(tap("ButtonResistancePlus"));
    }
    QQuickItem* resistance = driver.item(QStringLiteral("PatientItemResistance"));
    QQuickItem* blocker = findItem(resistance, "Blocker");
    ASSERT_TRUE(stepUntil([&] { return blocker->isVisible(); }, 2.0));
    EXPECT_EQ(findItem(blocker, "LabelBlocker")->property("text").toString(), QStringLiteral("Updating"));
    QQuickItem* face = findItem(blocker, "BlockerFace");
    ASSERT_NE(face, nullptr);
    EXPECT_DOUBLE_EQ(face->opacity(), 1.0) << "the slider's numbers would show through";
    driver.saveScreenshot(QStringLiteral("patient-panel-updating"));
    ASSERT_TRUE(stepUntil([&] { return !blocker->isVisible(); }, 8.0));
    EXPECT_EQ(logged, QStringList({QStringLiteral("Resistance from: 6 to: 8"),
                                   QStringLiteral("Resistance from: 7 to: 8"),
                                   QStringLiteral("Resistance from: 8 to: 8"),
                                   QStringLiteral("Resistance is done changing to: 8.")}));
    ASSERT_EQ(logTimes.size(), 4);
    EXPECT_GE(logTimes.front().secsTo(logTimes.back()), 3);
    EXPECT_FLOAT_EQ(native("r_mech"), 8.0F);
    driver.stepSeconds(10.0);
    EXPECT_GT(output(mdl_outNum_full_set::MDL_O_R_INSP), rinspBefore);

    // Held with R, the up arrow writes at once, also while ventilating.
    driver.keyDown(Qt::Key_R);
    driver.pressKey(Qt::Key_Up);
    driver.keyUp(Qt::Key_R);
    EXPECT_FLOAT_EQ(native("r_mech"), 9.0F);
    EXPECT_EQ(logged.size(), 4);
}

// Active: the information popup comes once per run, the blocker counts down, then the patient breathes
// on its own. An interrupt midway and a switch again leave the buttons, the switch and the patient in
// agreement.
TEST_F(BedsideJourney, ThePatientTurnsActiveOverTimeAndAnInterruptKeepsEverythingInStep) {
    closePatientPanel();
    startVentilation();
    openFromSideMenu("ButtonPatient");
    auto* activity = driver.application().scenes().find<pneumora::mdlUIPatientActivyManager>();
    ASSERT_NE(activity, nullptr);

    ASSERT_TRUE(tap("ButtonPatientActive"));
    EXPECT_EQ(popupTitle(), QStringLiteral("Active patient"));
    closePopup();
    QQuickItem* blocker = findItem(driver.item(QStringLiteral("PatientItemActivity")), "Blocker");
    ASSERT_TRUE(blocker->isVisible());
    const int countdown = text("LabelCounter").toInt();
    EXPECT_GE(countdown, 18);
    driver.saveScreenshot(QStringLiteral("patient-panel-switching"));
    driver.stepSeconds(5.0);
    EXPECT_LT(text("LabelCounter").toInt(), countdown);

    // Midway the drive is already up: the interrupt settles in active, and the patient model hears it.
    ASSERT_TRUE(tap("ButtonActivityInterrupt"));
    EXPECT_FALSE(blocker->isVisible());
    EXPECT_TRUE(activity->isActive());
    EXPECT_EQ(groupValue("PatientItemActivity"), 1);
    EXPECT_TRUE(patient()->IsActive);

    ASSERT_TRUE(tap("ButtonPatientPassive"));
    EXPECT_FALSE(popupUp());
    ASSERT_TRUE(stepUntil([&] { return !blocker->isVisible(); }, 25.0));
    EXPECT_FALSE(activity->isActive());
    EXPECT_EQ(groupValue("PatientItemActivity"), 0);
    EXPECT_FALSE(patient()->IsActive);
    EXPECT_FLOAT_EQ(native("pt_motiv"), 0.0F);

    ASSERT_TRUE(tap("ButtonPatientActive"));
    driver.stepSeconds(0.3);
    EXPECT_FALSE(popupUp()); // once per run
    ASSERT_TRUE(stepUntil([&] { return !blocker->isVisible(); }, 25.0));
    EXPECT_TRUE(activity->isActive());
    EXPECT_EQ(groupValue("PatientItemActivity"), 1);
    EXPECT_TRUE(patient()->IsActive);
    EXPECT_GT(native("pt_motiv"), 0.002F);
    int spontaneous = 0;
    facade->OnSimulatorEvent()->subscribe(
        [&](pneumora::mdlSimulatorEventType event) {
            spontaneous += event == pneumora::mdlSimulatorEventType::SpontBreath ? 1 : 0;
        },
        facade);
    // In the spontaneous mode, which the Modes window offers an active patient, the patient breathes on
    // its own (the mode is chosen here as that window would).
    EXPECT_TRUE(facade->IsModeActive(pneumora::VentModeID::SPONT, true));
    facade->SetVentilatorMode(pneumora::VentModeID::SPONT, pneumora::VentModeID::PCMV);
    EXPECT_TRUE(stepUntil([&] { return spontaneous >= 2; }, 40.0));
}

// Two analyses list the newer first and marked; more oxygen raises the PaO2 of the next one.
TEST_F(BedsideJourney, BloodGasesAreListedNewestFirstAndFollowTheOxygen) {
    closePatientPanel();
    startVentilation();
    driver.stepSeconds(20.0);
    openFromSideMenu("ButtonBloodGas");
    EXPECT_TRUE(shown("BGAPanel"));
    ASSERT_TRUE(tap("ButtonBGAAnalyze"));
    driver.stepSeconds(1.0);
    ASSERT_TRUE(tap("ButtonBGAAnalyze"));
    driver.stepFrames(2);

    const auto rows = [&] {
        QList<QQuickItem*> found =
            support::itemsNamed(driver.item(QStringLiteral("ListViewBGA")), QStringLiteral("BGAEntry"));
        found.removeIf([](QQuickItem* row) { return !row->isVisible(); });
        std::sort(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->property("index").toInt() < b->property("index").toInt();
        });
        return found;
    };
    const auto rowText = [](QQuickItem* row, const char* label) {
        return findItem(row, QString::fromLatin1(label))->property("text").toString();
    };
    QList<QQuickItem*> listed = rows();
    ASSERT_EQ(listed.size(), 2);
    EXPECT_GT(rowText(listed[0], "LabelTime"), rowText(listed[1], "LabelTime"));
    EXPECT_TRUE(
        qobject_cast<platform::UIElement*>(listed[0])->hasClass(QStringLiteral("bga-entry-selected")));
    EXPECT_FALSE(
        qobject_cast<platform::UIElement*>(listed[1])->hasClass(QStringLiteral("bga-entry-selected")));
    EXPECT_EQ(rowText(listed[0], "LabelPaO2Unit"), QStringLiteral("mmHg"));
    const float paO2 = rowText(listed[0], "LabelPaO2Value").toFloat();
    EXPECT_GT(paO2, 0.0F);
    driver.saveScreenshot(QStringLiteral("blood-gas-panel-en"));

    ASSERT_TRUE(tap("ButtonBGAClose"));
    driver.stepSeconds(0.5);
    EXPECT_FALSE(shown("BGAPanel"));
    const float oxygen =
        facade->ventilatorModel()->GetVentilatorParameterCurrentValue(mdlVentilatorParameterType::Oxygen);
    facade->SetVentilatorParameter(
        {false, mdlVentilatorParameterType::Oxygen, std::min(100.0F, oxygen + 40.0F)});
    ASSERT_TRUE(tap("ButtonTimeScale4x"));
    driver.stepSeconds(30.0);
    openFromSideMenu("ButtonBloodGas");
    ASSERT_TRUE(tap("ButtonBGAAnalyze"));
    driver.stepFrames(2);
    listed = rows();
    ASSERT_EQ(listed.size(), 3);
    EXPECT_GT(rowText(listed[0], "LabelPaO2Value").toFloat(), paO2 + 10.0F);

    // The two panels share their place: opening one closes the other.
    openFromSideMenu("ButtonPatient");
    EXPECT_TRUE(shown("PatientPanel"));
    EXPECT_FALSE(shown("BGAPanel"));
    openFromSideMenu("ButtonBloodGas");
    EXPECT_TRUE(shown("BGAPanel"));
    EXPECT_FALSE(shown("PatientPanel"));
}

// A scenario file named "Ödem" loaded through the scenario manager is listed intact and its timed line
// acts; after leaving and entering the simulator again the list still holds it.
TEST_F(BedsideJourney, ALoadedScenarioIsListedActsAndStaysListed) {
    auto* scenarios = pneumora::mdlScenarioManager::Instance();
    ASSERT_NE(scenarios, nullptr);
    QQuickItem* conditions = driver.item(QStringLiteral("DropdownCondition"));
    const auto choose = [&](int index) {
        ASSERT_TRUE(tap("DropdownCondition"));
        driver.stepFrames(2);
        // The list lays out its rows when it is drawn.
        driver.saveScreenshot(QStringLiteral("patient-panel-conditions"));
        const QString choice = QStringLiteral("pneumora-dropdown-choice-%1").arg(index);
        ASSERT_TRUE(stepUntil([&] { return shown(choice); }, 5.0));
        ASSERT_TRUE(driver.tap(choice));
    };
    choose(1);
    EXPECT_EQ(popupTitle(), QStringLiteral("ARDS scenario"));
    closePopup();

    scenarios->LoadCustomScenarios(
        {QStringLiteral("Ödem\n"
                        "Passive adult man, 174 cm, whose airways narrow after a minute.\n"
                        "height = 174 * cm\n"
                        "gender = 0 * male\n"
                        "pt_motiv = 0 * passive\n"
                        "r_mech = 10 * cmH2O/(l/s)\n"
                        "frc_mod = 0.8 * aerated lung size\n"
                        "*************\n"
                        "20;r_mech;25 * airways narrow\n")});
    driver.stepFrames(2);
    const QStringList choices = conditions->property("choices").toStringList();
    ASSERT_TRUE(choices.contains(QStringLiteral("Ödem"))) << choices.join(QLatin1Char(',')).toStdString();
    // The list still shows the scenario that runs.
    EXPECT_EQ(conditions->property("index").toInt(), 1);
    EXPECT_EQ(conditions->property("value").toString(), QStringLiteral("ARDS moderate"));

    choose(static_cast<int>(choices.indexOf(QStringLiteral("Ödem"))));
    EXPECT_EQ(conditions->property("value").toString(), QStringLiteral("Ödem"));
    EXPECT_FLOAT_EQ(native("r_mech"), 10.0F);
    closePatientPanel();
    startVentilation();
    EXPECT_TRUE(stepUntil([&] { return native("r_mech") > 20.0F; }, 40.0));

    // Home to the showroom, and the simulator again from there.
    ASSERT_TRUE(tap("ButtonHome"));
    ASSERT_TRUE(stepUntil([&] { return popupUp(); }, 2.0));
    ASSERT_TRUE(tap("ButtonOk"));
    ASSERT_TRUE(stepUntil([&] { return shown("LoadingPanel"); }, 2.0));
    ASSERT_TRUE(stepUntil([&] { return shown("ShowroomMainViewPanel") && !shown("LoadingPanel"); }, 15.0));
    driver.application()
        .runScope()
        .get<pneumora::EventManager<pneumora::AddressableLoadingEventType>>()
        .Publish(
            pneumora::AddressableLoadingEventType::LOAD_SCENE,
            pneumora::LoadAddressableSceneEventMessage::GetPooled(pneumora::mdlAddressableScene::Simulator));
    ASSERT_TRUE(stepUntil([&] { return shown("LoadingPanel"); }, 2.0));
    ASSERT_TRUE(stepUntil([&] { return shown("ButtonStart") && !shown("LoadingPanel"); }, 15.0));
    const QStringList again =
        driver.item(QStringLiteral("DropdownCondition"))->property("choices").toStringList();
    EXPECT_TRUE(again.contains(QStringLiteral("Ödem"))) << again.join(QLatin1Char(',')).toStdString();
}

// Both panels in German.
TEST_F(BedsideJourney, BothPanelsSpeakGerman) {
    auto& languages = driver.application().runScope().get<pneumora::DIManager>().LocalizationAppModel();
    languages.CurrentLocaleIndex().SetValue(languages.GetLocaleInfoIndex(QStringLiteral("de")),
                                            pneumora::LocaleChangeContext::Normal);
    driver.stepSeconds(0.5);
    EXPECT_EQ(text("LabelPatientTitle"), QStringLiteral("Patient"));
    EXPECT_EQ(driver.text(QStringLiteral("ButtonStart")), QStringLiteral("Starten"));
    driver.saveScreenshot(QStringLiteral("patient-panel-de"));
    closePatientPanel();
    // Opened again, its condition list reads in German too.
    openFromSideMenu("ButtonPatient");
    const QStringList conditions =
        driver.item(QStringLiteral("DropdownCondition"))->property("shownChoices").toStringList();
    EXPECT_EQ(conditions.mid(0, 3),
              (QStringList{QStringLiteral("Normale Lunge"), QStringLiteral("ARDS mittelschwer"),
                           QStringLiteral("ARDS schwer")}));
    closePatientPanel();
    openFromSideMenu("ButtonBloodGas");
    ASSERT_TRUE(tap("ButtonBGAAnalyze"));
    driver.stepFrames(2);
    EXPECT_EQ(driver.text(QStringLiteral("ButtonBGAAnalyze")), QStringLiteral("Analysieren"));
    driver.saveScreenshot(QStringLiteral("blood-gas-panel-de"));
}

} // namespace
