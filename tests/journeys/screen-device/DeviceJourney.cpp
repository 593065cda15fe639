#include "AlarmID.h"
#include "AppDriver.h"
#include "DIManager.h"
#include "Injector.h"
#include "LocalizationModel.h"
#include "NavigationChannel.h"
#include "SceneManager.h"
#include "SimulatorManager.h"
#include "SimulatorSteps.h"
#include "VentilatorModel.h"
#include "mdlPanelContainer.h"
#include "mdlPanelManager.h"
#include "mdlPulmoview.h"
#include "mdlSimulatorConnector.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

// The device's own parts of the ventilator screen as a trainee uses them: the standby view and its Start,
// the standby key with its confirmation, the sensors of the Systems window, and the graphics that the
// curve area's square slots show, the lung picture breathing with the patient.

namespace {

using support::findItem;
using support::stepUntil;

using pneumora::mdlSimulatorManager;

class DeviceJourney : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
        ASSERT_TRUE(support::enterVentilatorScreen(driver));
        ASSERT_TRUE(stepUntil(
            driver, [&] { return shown("StandbyView") && !shown("LoadingPanel"); }, 15.0));
        facade = mdlSimulatorManager::Instance();
        ASSERT_NE(facade, nullptr);
    }

    bool shown(const char* name) const {
        QQuickItem* found = findItem(driver.window().contentItem(), QString::fromLatin1(name));
        return found != nullptr && found->isVisible() && found->opacity() > 0.0;
    }
    // Lets a window's fade run out.
    void settle() { driver.stepSeconds(0.5); }

    void startVentilation() {
        ASSERT_TRUE(driver.tap(QStringLiteral("StandbyStartButton")));
        ASSERT_TRUE(facade->running());
    }

    void chooseLanguage(const char* code) {
        auto& model = driver.application().runScope().get<pneumora::DIManager>().LocalizationAppModel();
        model.CurrentLocaleIndex().SetValue(model.GetLocaleInfoIndex(QLatin1String(code)),
                                            pneumora::LocaleChangeContext::Normal);
        driver.stepSeconds(1.0);
    }

    // A graphic of the device in the curve area's place, as a square slot shows it.
    QQuickItem* placeGraphic(const QString& type, QPointF position) {
        auto& engine = driver.application().runScope().get<QQmlEngine>();
        QQmlComponent component(&engine);
        component.setData(
            ("import Pneumora.Screen.Device\n" + type + " { width: 610; height: 320 }").toUtf8(),
            QUrl::fromLocalFile(QStringLiteral("/graphic/Graphic.qml")));
        if (!component.isReady()) {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        QQuickItem* area = findItem(driver.window().contentItem(), QStringLiteral("CurveArea"));
        if (area == nullptr) {
            ADD_FAILURE() << "no curve area";
            return nullptr;
        }
        auto& scenes = driver.application().runScope().get<platform::SceneManager>();
        auto* graphic = qobject_cast<QQuickItem*>(scenes.instantiate(component, area));
        if (graphic == nullptr) {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        graphic->setProperty("screen",
                             QVariant::fromValue<QObject*>(findItem(driver.window().contentItem(),
                                                                    QStringLiteral("VentilatorScreen"))));
        graphic->setPosition(position);
        driver.stepFrames(2);
        return graphic;
    }

    QStringList startedAlarms() const { return started; }
    void recordAlarms() {
        facade->OnAlarmStatusChangeEvent()->subscribe(
            [this](pneumora::AlarmID alarm, pneumora::mdlAlarmEventType type) {
                if (type == pneumora::mdlAlarmEventType::Start) {
                    started.append(QString::fromUtf8(pneumora::enumName(alarm).data()));
                }
            },
            facade);
    }

    support::AppDriver driver;
    mdlSimulatorManager* facade = nullptr;
    QStringList started;
};

// In standby the view over the curves shows the mode and the patient, whose height and gender can be
// set before ventilation; the ideal body weight follows. Start ventilates and the view goes.
TEST_F(DeviceJourney, TheStandbyViewSetsThePatientAndStartsVentilation) {
    EXPECT_EQ(driver.text(QStringLiteral("StandbyModeName")), QStringLiteral("KRL"));
    EXPECT_EQ(driver.text(QStringLiteral("StandbyHeight")), QStringLiteral("174 cm"));
    EXPECT_EQ(driver.text(QStringLiteral("StandbyIdealBodyWeight")), QStringLiteral("70 kg"));
    // Nothing is measured in standby: the monitored values show no number.
    EXPECT_NE(support::shownItem(driver, "StandbyValue"), nullptr);
    driver.saveScreenshot(QStringLiteral("device-standby"));

    ASSERT_TRUE(driver.tap(QStringLiteral("StandbyHeightUp")));
    driver.stepFrames(2);
    EXPECT_EQ(driver.text(QStringLiteral("StandbyHeight")), QStringLiteral("175 cm"));
    EXPECT_FLOAT_EQ(facade->ventilatorModel()->GetVentilatorParameterCurrentValue(
                        pneumora::mdlVentilatorParameterType::Height_cm),
                    175.0F);
    const QString maleWeight = driver.text(QStringLiteral("StandbyIdealBodyWeight"));
    ASSERT_TRUE(driver.tap(QStringLiteral("StandbyFemaleButton")));
    driver.stepFrames(2);
    EXPECT_NE(driver.text(QStringLiteral("StandbyIdealBodyWeight")), maleWeight);

    startVentilation();
    driver.stepFrames(2);
    EXPECT_FALSE(shown("StandbyView"));
    driver.stepSeconds(8.0);
    EXPECT_GT(facade->GetModelOutput(pneumora::mdl_outNum_full_set::MDL_O_PMAX), 5.0F);
    EXPECT_EQ(support::shownItem(driver, "StandbyValue"), nullptr);
}

// Pause stops the simulation; with the side menu folded away the device screen itself says so, until
// the simulation goes on.
TEST_F(DeviceJourney, ThePausedSimulationIsMarkedOnTheScreen) {
    startVentilation();
    driver.stepSeconds(3.0);
    EXPECT_FALSE(shown("PausedMark"));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonPause")));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonToggleMenu")));
    driver.stepSeconds(1.0);
    EXPECT_TRUE(shown("PausedMark"));
    EXPECT_EQ(driver.text(QStringLiteral("PausedText")), QStringLiteral("Simulation paused"));
    driver.saveScreenshot(QStringLiteral("device-paused"));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonToggleMenu")));
    driver.stepSeconds(1.0);
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonTimeScale1x"))); // a speed goes on
    driver.stepFrames(2);
    EXPECT_FALSE(shown("PausedMark"));
}

// The screen's texts draw native glyphs only while the screen is drawn at about 1:1, beside the closed
// side menu's strip; beside the open menu, enlarged for a larger window and on the device's glass in the
// room, where native glyphs would thin out, they keep distance fields. Texts of two parts are checked.
TEST_F(DeviceJourney, TheScreensGlyphsFollowTheScaleItIsDrawnAt) {
    const auto renderTypes = [this] {
        std::vector<int> types;
        for (const char* name : {"AlarmBarText", "StandbyIdealBodyWeight"}) {
            QQuickItem* text = driver.item(QString::fromLatin1(name));
            types.push_back(text != nullptr ? text->property("renderType").toInt() : -1);
        }
        return types;
    };
    const std::vector<int> native(2, 1);   // Text.NativeRendering
    const std::vector<int> distance(2, 0); // Text.QtRendering
    EXPECT_EQ(renderTypes(), distance) << "beside the open side menu";
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonToggleMenu")));
    driver.stepSeconds(1.0);
    EXPECT_EQ(renderTypes(), native) << "beside the closed menu's strip";
    driver.window().resize(QSize(2560, 1440));
    driver.stepSeconds(0.5);
    EXPECT_EQ(renderTypes(), distance) << "enlarged";
    driver.window().resize(QSize(1920, 1080));
    driver.stepSeconds(0.5);
    EXPECT_EQ(renderTypes(), native);
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonToggleMenu")));
    driver.stepSeconds(1.0);
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonRoom")));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return !shown("VentilatorScreen"); }, 5.0));
    // There the closed menu leaves the screen's own host at about 1:1 again; the glass still scales it.
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonToggleMenu")));
    driver.stepSeconds(1.0);
    EXPECT_EQ(renderTypes(), distance) << "on the device's glass";
}

// The flat screen draws no background of its own: the window's clear shows between its tiles and in the
// letterbox, so nothing else may lie under it there, also not the room on the way back from it.
TEST_F(DeviceJourney, TheFlatScreenLiesOnTheWindowsBackground) {
    const auto shownAt = [this](const char* name, QPointF local) {
        QQuickItem* item = driver.item(QString::fromLatin1(name));
        const QPointF scene = item != nullptr ? item->mapToScene(local) : QPointF();
        return driver.window().grabWindow().pixelColor(scene.toPoint());
    };
    // Between the monitored values and the curves, and above the letterboxed canvas.
    const auto gapAndLetterbox = [&] {
        return std::vector<QColor>{shownAt("VentilatorCanvasRoot", {324, 540}),
                                   shownAt("VentilatorScreen", {400, 2})};
    };
    const std::vector<QColor> background(2, driver.window().color());
    EXPECT_EQ(gapAndLetterbox(), background) << "beside the open side menu";
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonRoom")));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return !shown("VentilatorScreen"); }, 5.0));
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonVentilator")));
    ASSERT_TRUE(stepUntil(
        driver, [&] { return shown("VentilatorScreen"); }, 5.0));
    EXPECT_EQ(gapAndLetterbox(), background) << "back from the room";
}

// The side menu's entries line up with its Exit at any window size, also after the window changed size.
TEST_F(DeviceJourney, TheSideMenuEntriesLineUpAtEverySize) {
    for (const QSize size : {QSize(1280, 720), QSize(2560, 1440), QSize(1920, 1080)}) {
        driver.window().resize(size);
        driver.stepSeconds(0.5);
        const auto sceneRect = [this](const char* name) {
            QQuickItem* item = driver.item(QString::fromLatin1(name));
            return item != nullptr ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))
                                   : QRectF();
        };
        const QRectF exit = sceneRect("ButtonExitApp");
        ASSERT_GT(exit.width(), 0.0);
        for (const char* entry : {"ButtonHome", "ButtonPatient", "ButtonBloodGas", "ButtonRoom"}) {
            const QRectF rect = sceneRect(entry);
            EXPECT_NEAR(rect.left(), exit.left(), 0.5) << entry << " at " << size.width();
            EXPECT_NEAR(rect.width(), exit.width(), 0.5) << entry << " at " << size.width();
        }
        driver.saveScreenshot(QStringLiteral("device-side-menu-%1x%2").arg(size.width()).arg(size.height()));
    }
}

// The standby key asks before it stops ventilation: Cancel keeps ventilating, the confirmation stops it
// and the standby view returns; in standby the key does nothing.
TEST_F(DeviceJourney, TheStandbyKeyAsksBeforeItStopsVentilation) {
    startVentilation();
    driver.stepSeconds(3.0);
    driver.pressKey(Qt::Key_S);
    settle();
    ASSERT_TRUE(shown("StandbyConfirmationWindow"));
    driver.saveScreenshot(QStringLiteral("device-standby-confirmation"));
    ASSERT_TRUE(driver.tap(QStringLiteral("StandbyCancelButton")));
    settle();
    EXPECT_FALSE(shown("StandbyConfirmationWindow"));
    EXPECT_TRUE(facade->running());

    driver.pressKey(Qt::Key_S);
    settle();
    ASSERT_TRUE(driver.tap(QStringLiteral("StandbyConfirmButton")));
    settle();
    EXPECT_FALSE(facade->running());
    EXPECT_EQ(pneumora::mdlSimulatorConnector::Instance()->statusName(), QStringLiteral("Standby"));
    EXPECT_TRUE(shown("StandbyView"));
    EXPECT_FALSE(shown("StandbyConfirmationWindow"));

    driver.pressKey(Qt::Key_S);
    settle();
    EXPECT_FALSE(shown("StandbyConfirmationWindow"));
    // The side menu's stop is the same request.
    auto& navigation = driver.application().runScope().get<platform::NavigationChannel>();
    navigation.send(QStringLiteral("EntryStandby"));
    settle();
    EXPECT_FALSE(shown("StandbyConfirmationWindow"));
}

// The standby key during an edit puts the edited value back before it asks for standby.
TEST_F(DeviceJourney, TheStandbyKeyUndoesAnOpenEdit) {
    startVentilation();
    driver.stepSeconds(2.0);
    ASSERT_TRUE(driver.tap(QStringLiteral("PEEPButton")));
    driver.pressKey(Qt::Key_D);
    driver.stepFrames(2);
    EXPECT_EQ(driver.text(QStringLiteral("HotButtonCurrent")), QStringLiteral("6"));
    driver.pressKey(Qt::Key_S);
    settle();
    EXPECT_TRUE(shown("StandbyConfirmationWindow"));
    EXPECT_FALSE(shown("HotButtonView"));
    EXPECT_FLOAT_EQ(pneumora::mdlSimulatorConnector::Instance()->GetVentilatorParameterValue(
                        pneumora::mdlVentilatorParameterType::PEEP),
                    5.0F);
    driver.saveScreenshot(QStringLiteral("device-standby-after-edit"));
    ASSERT_TRUE(driver.tap(QStringLiteral("StandbyConfirmButton")));
    settle();
    EXPECT_FALSE(facade->running());
    EXPECT_FLOAT_EQ(facade->ventilatorModel()->GetVentilatorParameterCurrentValue(
                        pneumora::mdlVentilatorParameterType::PEEP),
                    5.0F);
}

// The Systems window sets the alarm tones' loudness in steps that apply at once.
TEST_F(DeviceJourney, TheSystemsWindowSetsTheLoudness) {
    using pneumora::mdlVentilatorParameterType;
    // Another toolbar window open before takes its leave rather than staying in front.
    ASSERT_TRUE(driver.tap(QStringLiteral("MonitoringButton")));
    settle();
    ASSERT_TRUE(driver.tap(QStringLiteral("SystemButton")));
    settle();
    ASSERT_TRUE(shown("SystemsWindow"));
    EXPECT_FALSE(shown("MonitoringWindow"));
    EXPECT_EQ(driver.text(QStringLiteral("LoudnessValue")), QStringLiteral("3"));
    ASSERT_TRUE(driver.tap(QStringLiteral("LoudnessUp")));
    ASSERT_TRUE(driver.tap(QStringLiteral("LoudnessUp")));
    driver.stepFrames(2);
    EXPECT_EQ(driver.text(QStringLiteral("LoudnessValue")), QStringLiteral("5"));
    EXPECT_FALSE(driver.item(QStringLiteral("LoudnessUp"))->property("interactable").toBool())
        << "5 is loudest";
    EXPECT_FLOAT_EQ(facade->ventilatorModel()->GetVentilatorParameterCurrentValue(
                        mdlVentilatorParameterType::Loudness_Control),
                    5.0F);
    driver.saveScreenshot(QStringLiteral("device-systems-loudness"));
}

// With the CO2 sensor off its limit alarms stay quiet while SpO2 and the rest are still checked; once it
// is on again, a PetCO2 limit below the patient's value alarms.
TEST_F(DeviceJourney, ACo2SensorSwitchedOffStopsItsAlarms) {
    recordAlarms();
    auto* connector = pneumora::mdlSimulatorConnector::Instance();
    auto& navigation = driver.application().runScope().get<platform::NavigationChannel>();
    // The shown layout's first two waveform slots show the CO2 curve and the pulse wave.
    auto& scenes = driver.application().runScope().get<platform::SceneManager>();
    auto* panels = scenes.find<pneumora::mdlPanelManager>();
    ASSERT_NE(panels, nullptr);
    std::vector<pneumora::mdlPanelContainer*> waveformSlots;
    for (pneumora::mdlPanelContainer* slot : panels->containers()) {
        if (slot->isActiveAndEnabled() &&
            slot->PanelType == static_cast<int>(pneumora::mdlPanelType::Waveforms)) {
            waveformSlots.push_back(slot);
        }
    }
    ASSERT_GE(waveformSlots.size(), 2U);
    constexpr int single = static_cast<int>(pneumora::VentCurveID::_COUNT);
    // As the slot menu chooses: the slot's curve, then its panel.
    const auto choose = [single](pneumora::mdlPanelContainer* slot, pneumora::VentCurveID curve) {
        slot->VentCurveID = static_cast<int>(curve);
        slot->CreateCurvePanel(static_cast<int>(curve), single);
    };
    choose(waveformSlots[0], pneumora::VentCurveID::PCO2);
    choose(waveformSlots[1], pneumora::VentCurveID::Plethys);
    driver.stepFrames(2);

    navigation.send(QStringLiteral("ShowSystems"));
    settle();
    ASSERT_TRUE(shown("SystemsWindow"));
    ASSERT_TRUE(driver.tap(QStringLiteral("SensorCO2Off")));
    driver.stepFrames(2);
    const int fallback = waveformSlots[0]->PanelIndex == 0 ? static_cast<int>(pneumora::VentCurveID::Paw)
                                                           : static_cast<int>(pneumora::VentCurveID::Flow);
    EXPECT_EQ(waveformSlots[0]->shownCurve(0), fallback);
    EXPECT_EQ(waveformSlots[1]->shownCurve(0), static_cast<int>(pneumora::VentCurveID::Plethys));
    driver.saveScreenshot(QStringLiteral("device-systems-co2-off"));
    ASSERT_TRUE(driver.tap(QStringLiteral("SystemsCloseButton")));
    settle();
    // The Alarms window, opened after the sensor went off, shows the PetCO2 limits greyed; those of SpO2
    // stay.
    const auto ghosted = [&scenes](const QString& name) {
        for (platform::Component* component :
             scenes.findAll<platform::Component>(platform::Inactive::Include)) {
            if (component->objectName() == name) {
                return component->property("ghosted").toBool();
            }
        }
        ADD_FAILURE() << "no " << name.toStdString();
        return false;
    };
    navigation.send(QStringLiteral("ShowAlarms"));
    settle();
    ASSERT_TRUE(shown("AlarmsWindow"));
    EXPECT_TRUE(ghosted(QStringLiteral("PetCO2AlertButton")));
    EXPECT_FALSE(ghosted(QStringLiteral("SpO2AlertButton")));
    ASSERT_TRUE(driver.tap(QStringLiteral("AlarmsCloseButton")));
    settle();

    startVentilation();
    ASSERT_TRUE(driver.tap(QStringLiteral("ButtonTimeScale4x")));
    connector->setParameter(QStringLiteral("PetCO2_high"), 15.0);
    connector->setParameter(QStringLiteral("Vt_high"), 100.0);
    driver.stepSeconds(40.0); // 160 s of ventilation, past the two minutes of silence
    EXPECT_FALSE(startedAlarms().contains(QStringLiteral("PETCO2_HIGH")))
        << startedAlarms().join(' ').toStdString();
    EXPECT_TRUE(startedAlarms().contains(QStringLiteral("VT_HIGH")))
        << startedAlarms().join(' ').toStdString();

    navigation.send(QStringLiteral("ShowSystems"));
    settle();
    ASSERT_TRUE(driver.tap(QStringLiteral("SensorCO2On")));
    driver.stepSeconds(5.0);
    EXPECT_TRUE(startedAlarms().contains(QStringLiteral("PETCO2_HIGH")))
        << startedAlarms().join(' ').toStdString();
    EXPECT_FALSE(ghosted(QStringLiteral("PetCO2AlertButton")));
}

// A sensor switched off in System measures nothing: its values read "---" on the tiles and in the
// Monitoring window, the other sensor's stay; switched on again, the values come back.
TEST_F(DeviceJourney, ASwitchedOffSensorShowsNoValues) {
    auto& navigation = driver.application().runScope().get<platform::NavigationChannel>();
    const auto tile = [this](const char* output) {
        return support::tileValue(driver, QString::fromLatin1(output));
    };
    const auto monitoring = [this](const char* output) {
        return driver.text(QStringLiteral("MonitoredValue") + output);
    };
    const auto isNumber = [](const QString& text) {
        bool ok = false;
        QLocale().toDouble(text, &ok);
        return ok;
    };
    const auto switchSensor = [&](const char* button) {
        navigation.send(QStringLiteral("ShowSystems"));
        settle();
        ASSERT_TRUE(driver.tap(QString::fromLatin1(button)));
        ASSERT_TRUE(driver.tap(QStringLiteral("SystemsCloseButton")));
        settle();
    };
    startVentilation();
    driver.stepSeconds(15.0);
    const auto openMonitoring = [&] {
        navigation.send(QStringLiteral("ShowMonitoring"));
        settle();
    };
    const auto closeMonitoring = [&] {
        ASSERT_TRUE(driver.tap(QStringLiteral("MonitoringCloseButton")));
        settle();
    };
    ASSERT_TRUE(isNumber(tile("MDL_O_SPO2"))) << tile("MDL_O_SPO2").toStdString();

    switchSensor("SensorSpO2Off");
    EXPECT_EQ(tile("MDL_O_SPO2"), QStringLiteral("---"));
    driver.stepSeconds(6.0); // a breath later still
    EXPECT_EQ(tile("MDL_O_SPO2"), QStringLiteral("---"));
    openMonitoring();
    EXPECT_EQ(monitoring("MDL_O_PULSE_OUT"), QStringLiteral("---"));
    EXPECT_TRUE(isNumber(monitoring("MDL_O_ETCO2")));
    closeMonitoring();
    switchSensor("SensorCO2Off");
    openMonitoring();
    for (const char* output : {"MDL_O_SPO2", "MDL_O_PULSE_OUT", "MDL_O_ETCO2", "MDL_O_CO2_ELIM", "FetCO2"}) {
        EXPECT_EQ(monitoring(output), QStringLiteral("---")) << output;
    }
    EXPECT_TRUE(isNumber(monitoring("VTE")));
    driver.saveScreenshot(QStringLiteral("device-sensors-off-monitoring"));
    closeMonitoring();

    switchSensor("SensorSpO2On");
    switchSensor("SensorCO2On");
    EXPECT_TRUE(isNumber(tile("MDL_O_SPO2")));
    openMonitoring();
    EXPECT_TRUE(isNumber(monitoring("MDL_O_ETCO2")));
    EXPECT_TRUE(isNumber(monitoring("MDL_O_PULSE_OUT")));
}

// The lung picture grows and shrinks with each breath and names the patient, resistance and compliance;
// the other graphics of the square slots fill with the running ventilation.
TEST_F(DeviceJourney, TheLungPictureBreathesWithThePatient) {
    // The shown layout's square slot holds the lung picture; the target graph goes beside it.
    QQuickItem* lung = findItem(driver.window().contentItem(), QStringLiteral("LungGraphic"));
    ASSERT_NE(lung, nullptr);
    EXPECT_TRUE(lung->isVisible());
    placeGraphic(QStringLiteral("KrlGraphGraphic"), {0, 520});
    startVentilation();
    driver.stepSeconds(6.0);

    auto* pictures = lung->findChild<pneumora::mdlPulmoview*>();
    ASSERT_NE(pictures, nullptr);
    int smallest = 9;
    int largest = 0;
    bool shotAtFull = false;
    for (int frame = 0; frame < 60 * 10; ++frame) {
        driver.stepFrames(1);
        smallest = std::min(smallest, pictures->lungSize());
        largest = std::max(largest, pictures->lungSize());
        if (!shotAtFull && pictures->lungSize() >= 3) {
            driver.saveScreenshot(QStringLiteral("device-lung-inspiration"));
            shotAtFull = true;
        }
    }
    EXPECT_EQ(smallest, 0);
    EXPECT_GE(largest, 3); // about 6 ml/kg of ideal body weight
    EXPECT_EQ(pictures->lungCondition(), 1);
    EXPECT_EQ(driver.text(QStringLiteral("LungGraphicTitle")), QStringLiteral("Male, 174 cm"));
    // The adaptive mode makes no plateau, so there is no static compliance to name, here as on its tile.
    EXPECT_EQ(driver.text(QStringLiteral("LungCompliance")), QStringLiteral("---"));
    EXPECT_NE(driver.text(QStringLiteral("LungResistance")), QStringLiteral("---"));
    // The adaptive mode's controller reaches the graph: its axes and minute volume are written.
    EXPECT_EQ(driver.text(QStringLiteral("KrlRateAxisMax")), QStringLiteral("60"));
    EXPECT_FALSE(driver.text(QStringLiteral("KrlVolumeAxisMax")).isEmpty());
    EXPECT_TRUE(shown("KrlTargetPoint"));
    EXPECT_TRUE(shown("KrlCurrentPoint"));
    driver.saveScreenshot(QStringLiteral("device-lung-and-target-graph"));

    chooseLanguage("de");
    EXPECT_EQ(driver.text(QStringLiteral("LungGraphicTitle")), QStringLiteral("Männlich, 174 cm"));
    driver.saveScreenshot(QStringLiteral("device-lung-german"));
}

// The vent status and the monitoring graphic, the Monitoring and the Systems windows, in English and
// German: every value filled once the patient breathes, none in standby.
TEST_F(DeviceJourney, MonitoringGraphicsAndWindowsFillInBothLanguages) {
    placeGraphic(QStringLiteral("VentStatusGraphic"), {0, 520});
    placeGraphic(QStringLiteral("MonitoringGraphic"), {630, 520});
    EXPECT_EQ(driver.text(QStringLiteral("MonitoredValueMDL_O_PMAX")), QStringLiteral("---"));
    startVentilation();
    driver.stepSeconds(12.0);
    EXPECT_NE(driver.text(QStringLiteral("MonitoredValueMDL_O_PMAX")), QStringLiteral("---"));
    EXPECT_TRUE(shown("VentStatusOxygenationMarker"));
    driver.saveScreenshot(QStringLiteral("device-vent-status-and-monitoring"));

    auto& navigation = driver.application().runScope().get<platform::NavigationChannel>();
    navigation.send(QStringLiteral("ShowMonitoring"));
    settle();
    ASSERT_TRUE(shown("MonitoringWindow"));
    // The values' grid sits in the middle of the window, not at a corner of it.
    QQuickItem* window = driver.item(QStringLiteral("MonitoringWindow"));
    QQuickItem* left = findItem(window, QStringLiteral("MonitoredMDL_O_PMAX")); // the first row's ends
    QQuickItem* right = findItem(window, QStringLiteral("MonitoredPinsp"));
    EXPECT_NEAR((left->mapToScene(QPointF(0, 0)).x() + right->mapToScene(QPointF(right->width(), 0)).x()) / 2,
                window->mapToScene(QPointF(window->width() / 2, 0)).x(), 1.0);
    driver.saveScreenshot(QStringLiteral("device-monitoring-window"));
    chooseLanguage("de");
    EXPECT_EQ(driver.text(QStringLiteral("MonitoredNameMDL_O_OXYGEN")), QStringLiteral("Sauerstoff"));
    // A limit at its extreme says "off" in the new language at once, not in the one it was written in.
    QQuickItem* spo2Limit =
        findItem(findItem(driver.item(QStringLiteral("Monitor_MDL_O_SPO2")), QStringLiteral("UpperLimit")),
                 QStringLiteral("Text"));
    ASSERT_NE(spo2Limit, nullptr);
    EXPECT_EQ(spo2Limit->property("text").toString(), QStringLiteral("Aus"));
    driver.saveScreenshot(QStringLiteral("device-monitoring-window-german"));
    ASSERT_TRUE(driver.tap(QStringLiteral("MonitoringCloseButton")));
    navigation.send(QStringLiteral("ShowSystems"));
    settle();
    EXPECT_EQ(driver.text(QStringLiteral("SensorCO2On")), QStringLiteral("Ein"));
    driver.saveScreenshot(QStringLiteral("device-systems-window-german"));
    ASSERT_TRUE(driver.tap(QStringLiteral("SystemsCloseButton")));
    driver.pressKey(Qt::Key_S);
    settle();
    driver.saveScreenshot(QStringLiteral("device-standby-confirmation-german"));
    ASSERT_TRUE(driver.tap(QStringLiteral("StandbyConfirmButton")));
    settle();
    EXPECT_EQ(driver.text(QStringLiteral("StandbyTitle")), QStringLiteral("Standby"));
    EXPECT_EQ(driver.text(QStringLiteral("MonitoredValueMDL_O_PMAX")), QStringLiteral("---"));
    driver.saveScreenshot(QStringLiteral("device-standby-german"));
}

} // namespace
