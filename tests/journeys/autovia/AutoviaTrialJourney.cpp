#include "AppDriver.h"
#include "ModelOutput.h"
#include "SimulatorManager.h"
#include "SimulatorSteps.h"
#include "VentilatorModel.h"
#include "mdlSimulatorConnector.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

// A weaning trial started and stopped by hand: an active patient who breathes on their own in the closed
// loop gets the trial buttons, the history shows the trial running, then stopped by hand with its running
// time, and the next trial gets a page of its own.

namespace {

using pneumora::mdlSimulatorManager;
using pneumora::VentModeID;
using support::findItem;
using support::stepUntil;
using Output = pneumora::mdl_outNum_full_set;

class AutoviaTrialJourney : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
        for (const char* warning : {"apneaFlag", "Apnea time reached", "controlBeginOfInspiration missing"}) {
            driver.warnings().tolerate(QString::fromLatin1(warning));
        }
        ASSERT_TRUE(stepUntil(
            driver, [&] { return shown("ButtonPatientActive") && !shown("LoadingPanel"); }, 30.0));
    }

    QQuickItem* find(const char* name) const {
        return findItem(driver.window().contentItem(), QString::fromLatin1(name));
    }
    bool shown(const char* name) const {
        QQuickItem* item = find(name);
        return item != nullptr && item->isVisible();
    }
    bool tap(const char* name) {
        const bool tapped = driver.tap(QString::fromLatin1(name));
        driver.stepFrames(3);
        return tapped;
    }
    void closePopup() {
        if (shown("PopupPanel")) {
            tap("ButtonOk");
            driver.stepSeconds(0.5);
        }
    }
    QString text(const char* name) const { return driver.text(QString::fromLatin1(name)); }
    float spontaneousShare() const {
        return pneumora::mdlSimulatorConnector::Instance()->GetModelOutput(Output::Fspont_2_Ftotal);
    }

    // The patient made active on the patient panel before the first breath, then the closed loop set up
    // with its start values, every controller automatic, and started.
    void startActivePatientInClosedLoop() {
        ASSERT_TRUE(tap("ButtonPatientActive"));
        closePopup();
        ASSERT_TRUE(support::enterVentilatorScreen(driver));
        ASSERT_TRUE(stepUntil(
            driver, [&] { return shown("Toolbar"); }, 15.0));
        for (const char* name :
             {"ModesButton", "ModeButtonAKRL", "ModesConfirmButton", "WizardPercentMinVol_ModeAuto",
              "WizardPEEP_ModeAuto", "WizardOxygen_ModeAuto", "WizardLobrelAuto"}) {
            ASSERT_TRUE(tap(name)) << name;
        }
        for (int step = 0; step < 4 && !shown("AutoviaControlsWindow"); ++step) {
            ASSERT_TRUE(tap("WizardContinueButton"));
        }
        ASSERT_TRUE(tap("AutoviaControlsConfirmButton"));
        ASSERT_TRUE(tap("AutoviaAlarmsConfirmButton"));
        ASSERT_EQ(mdlSimulatorManager::Instance()->ventilatorModel()->GetCurrentVentModeID(),
                  VentModeID::AKRL);
        ASSERT_TRUE(support::startVentilation(driver));
        closePopup();
    }

    support::AppDriver driver;
};

TEST_F(AutoviaTrialJourney, ATrialStartedAndStoppedByHandIsKeptInTheHistory) {
    ASSERT_NO_FATAL_FAILURE(startActivePatientInClosedLoop());
    // The controllers hand the breathing over to the patient; at 16x, within 20 simulated minutes.
    auto* facade = mdlSimulatorManager::Instance();
    facade->SetTimeScale(16);
    ASSERT_TRUE(stepUntil(
        driver, [&] { return spontaneousShare() >= 75.0F; }, 20.0 * 60.0 / 16.0))
        << "spontaneous share " << spontaneousShare() << " %";
    facade->SetTimeScale(1);
    driver.stepSeconds(1.0);
    ASSERT_TRUE(tap("AutoviaNextButton"));
    ASSERT_TRUE(tap("AutoviaNextButton"));
    ASSERT_EQ(text("AutoviaCountText"), QStringLiteral("3/3"));
    ASSERT_TRUE(find("StartSBTButton")->property("usable").toBool()) << spontaneousShare();
    driver.saveScreenshot(QStringLiteral("autovia-trial-ready"));

    ASSERT_TRUE(tap("StartSBTButton"));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return shown("SBTStatusArea"); }, 15.0));
    driver.stepFrames(3);
    EXPECT_EQ(text("AutoviaCountText"), QStringLiteral("3/3"));
    EXPECT_EQ(text("SBTIndexText"), QStringLiteral("1/1"));
    EXPECT_TRUE(text("SBTStartedText").startsWith(QStringLiteral("Manually started at ")))
        << text("SBTStartedText").toStdString();
    EXPECT_EQ(text("SBTOutcomeText"), QStringLiteral("Running"));
    EXPECT_TRUE(find("StartSBTButton")->property("chosen").toBool()) << "Start shows the running trial";
    driver.saveScreenshot(QStringLiteral("autovia-trial-running"));

    driver.stepSeconds(150.0);
    ASSERT_TRUE(tap("StopSBTButton"));
    driver.stepSeconds(1.0);
    EXPECT_EQ(text("SBTOutcomeText"), QStringLiteral("Manually stopped after 2 min"));
    EXPECT_EQ(text("SBTIndexText"), QStringLiteral("1/1"));
    driver.saveScreenshot(QStringLiteral("autovia-trial-stopped"));

    // The next trial has a page of its own, selected; the first keeps its outcome.
    ASSERT_TRUE(stepUntil(
        driver, [&] { return find("StartSBTButton")->property("usable").toBool(); }, 60.0));
    ASSERT_TRUE(tap("StartSBTButton"));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return text("SBTIndexText") == QStringLiteral("2/2"); }, 15.0));
    EXPECT_EQ(text("SBTOutcomeText"), QStringLiteral("Running"));
    ASSERT_TRUE(tap("SBTPrevButton"));
    EXPECT_EQ(text("SBTIndexText"), QStringLiteral("1/2"));
    EXPECT_EQ(text("SBTOutcomeText"), QStringLiteral("Manually stopped after 2 min"));
}

} // namespace
