/*
 * Records the curve samples of a running ventilation, cuts them into breaths and compares
 * quantities measured on them with the text the screen shows. Simulator events feed the recording:
 * a new sample is added to the breath under way, and a breath start files that breath and opens
 * the next. A session begins by choosing the mode and emptying the record, then starts ventilation
 * and sends further settings. Tests wait for a number of ended breaths, step a little so the
 * readouts catch up, and only then compare. Text that is not a number becomes NaN, so a value that
 * is absent fails a numeric comparison.
 */
#include "AlarmID.h"
#include "AppDriver.h"
#include "EnumNames.h"
#include "PatientActivityManager.h"
#include "PatientParameterAccess.h"
#include "SceneManager.h"
#include "SimulatorManager.h"
#include "SimulatorSteps.h"
#include "VentCurveID.h"
#include "VentModeID.h"
#include "VentilatorManeuver.h"
#include "VentilatorModel.h"
#include "mdlSimulatorConnector.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

// The monitored values as a trainee reads them beside the curves: nothing before the first breath of a
// ventilation, the first breath resting at PEEP, one value of one breath in every readout, and every
// value the one that the drawn curves of the last breath show.

namespace {

using support::findItem;
using support::stepUntil;

using pneumora::mdlSimulatorManager;
using pneumora::mdlVentilatorManeuver;
using pneumora::VentCurveID;
using pneumora::VentModeID;

// Durations are counted in samples of this length, not taken from a clock, so they stay right when
// the simulator runs at four times the speed.
constexpr double SampleSeconds = 0.02;

// One drawn sample: what the curves show.
struct Sample {
    float pressure = 0.0F; // cmH2O
    float flow = 0.0F;     // l/min
    float volume = 0.0F;   // ml
    bool inspiration = false;
    // Set while a hold maneuver runs; it keeps the held time out of the timings and the mean.
    bool hold = false;
};

// The quantities of one breath as a reader measures them on its curves.
struct DrawnBreath {
    std::vector<Sample> samples;

    // Copies the breath without its held samples. Timings, rate and mean pressure build on this;
    // peaks, volumes and the plateau use the full record.
    std::vector<Sample> breathing() const {
        std::vector<Sample> kept;
        std::copy_if(samples.begin(), samples.end(), std::back_inserter(kept),
                     [](const Sample& s) { return !s.hold; });
        return kept;
    }
    int count(bool inspiration) const {
        const auto kept = breathing();
        return static_cast<int>(std::count_if(kept.begin(), kept.end(), [inspiration](const Sample& s) {
            return s.inspiration == inspiration;
        }));
    }
    // 50 inspiratory samples give 1.0 s.
    double ti() const { return count(true) * SampleSeconds; }
    double te() const { return count(false) * SampleSeconds; }
    // With 1.0 s in and 2.0 s out this is 60 / 3.0 = 20 breaths a minute. The breath needs at
    // least one sample outside a hold, or the divisor is zero.
    double rate() const { return 60.0 / (ti() + te()); }
    double peak() const {
        // Starts far below any airway pressure, so a breath whose pressures are all negative still
        // yields its own highest.
        double highest = -1.0e9;
        for (const Sample& s : samples) {
            highest = std::max(highest, static_cast<double>(s.pressure));
        }
        return highest;
    }
    double mean() const {
        const auto kept = breathing();
        double sum = 0.0;
        for (const Sample& s : kept) {
            sum += s.pressure;
        }
        // Divides by the number of samples outside a hold, which must not be zero.
        return sum / static_cast<double>(kept.size());
    }
    // Finds the last inspiratory sample, held ones included, and falls back to the first sample
    // when none is inspiratory. The breath must not be empty. The reference points into the
    // samples and is valid only while they stay unchanged.
    const Sample& endOfInspiration() const {
        auto last = samples.begin();
        for (auto s = samples.begin(); s != samples.end(); ++s) {
            if (s->inspiration) {
                last = s;
            }
        }
        return *last;
    }
    // Takes the curve's value as it stands, which relies on the volume starting each breath at
    // zero.
    double inspiredVolume() const { return endOfInspiration().volume; }
    // If the curve stands at 500 ml when the inspiration ends and at 50 ml on the last sample, 450
    // ml were expired and 50 ml lost.
    double expiredVolume() const { return endOfInspiration().volume - samples.back().volume; }
    // What the volume curve does not give back by the end of the breath.
    double lostVolume() const { return samples.back().volume; }
    double peakInspiratoryFlow() const {
        double highest = 0.0;
        for (const Sample& s : samples) {
            highest = s.inspiration ? std::max(highest, static_cast<double>(s.flow)) : highest;
        }
        return highest;
    }
    double peakExpiratoryFlow() const {
        double highest = 0.0;
        for (const Sample& s : samples) {
            // Expiratory flow is negative on the curve; the sign is turned so that -45 l/min
            // counts as a peak of 45.
            highest = s.inspiration ? highest : std::max(highest, -static_cast<double>(s.flow));
        }
        return highest;
    }
    // A plateau: the flow stood at zero for 100 ms or more at the end of the inspiration.
    std::optional<double> plateau() const {
        // Walks backwards from the end of the breath, passes over the expiration and counts
        // inspiratory samples until one has flow again. Held samples count, so an inspiratory hold
        // forms a plateau too.
        int still = 0;
        for (auto s = samples.rbegin(); s != samples.rend(); ++s) {
            if (!s->inspiration) {
                continue;
            }
            if (std::abs(s->flow) > 0.05F) {
                break;
            }
            ++still;
        }
        // Five samples make 100 ms; with four, 80 ms, there is no plateau and the caller gets an
        // empty optional, to be tested before use.
        return still >= 5 ? std::optional<double>(endOfInspiration().pressure) : std::nullopt;
    }
    double endExpiratoryPressure() const { return samples.back().pressure; }
};

// Listens to the simulator for the whole test and keeps the ended breaths, the breath under way
// and the alarms that started.
class MonitoredValuesJourney : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.start({QStringLiteral("--z9-simulator")}));
        ASSERT_TRUE(support::enterVentilatorScreen(driver));
        ASSERT_TRUE(stepUntil(
            driver, [&] { return shown("StandbyView"); }, 15.0));
        facade = mdlSimulatorManager::Instance();
        ASSERT_NE(facade, nullptr);
        connector = pneumora::mdlSimulatorConnector::Instance();
        facade->OnSimulatorEvent()->subscribe(
            [this](pneumora::mdlSimulatorEventType event) { OnSimulatorEvent(event); }, facade);
        facade->OnAlarmStatusChangeEvent()->subscribe(
            [this](pneumora::AlarmID alarm, pneumora::mdlAlarmEventType type) {
                // Only starts are kept; an alarm that ends again stays in the list until a test
                // clears it.
                if (type == pneumora::mdlAlarmEventType::Start) {
                    alarms.push_back(alarm);
                }
            },
            facade);
        connector->OnVentilatorManeuverEvent->subscribe(
            [this](mdlVentilatorManeuver maneuver, bool /*value*/) {
                // The flag spans the time between the two events, and samples arriving meanwhile
                // are marked as held.
                if (maneuver == mdlVentilatorManeuver::HoldManeuverStarted) {
                    holding = true;
                } else if (maneuver == mdlVentilatorManeuver::HoldManeuverExecuted) {
                    holding = false;
                }
            },
            connector);
    }

    void OnSimulatorEvent(pneumora::mdlSimulatorEventType event) {
        using E = pneumora::mdlSimulatorEventType;
        if (event == E::NewSample) {
            // The curves and the breathing phase are read inside the event, so all fields of a
            // sample belong to the same instant.
            current.samples.push_back(
                {.pressure = facade->GetCurveValue(VentCurveID::Paw),
                 .flow = facade->GetCurveValue(VentCurveID::Flow),
                 .volume = facade->GetCurveValue(VentCurveID::Volume),
                 .inspiration = facade->GetVentilatorStatus() == pneumora::mdlState::Inspiration,
                 .hold = holding});
        } else if (event == E::BreathStart) {
            // The first breath start after a reset finds nothing recorded. Filing an empty breath
            // there would shift the indices and break the measurements, which need samples.
            if (!current.samples.empty()) {
                breaths.push_back(std::move(current));
            }
            // The old record has been moved from, so a fresh one is put in its place before the
            // next sample arrives.
            current = DrawnBreath{};
        }
    }

    bool shown(const char* name) const {
        QQuickItem* found = findItem(driver.window().contentItem(), QString::fromLatin1(name));
        // An item can be visible to Qt yet fully transparent, so its own opacity is checked as
        // well.
        return found != nullptr && found->isVisible() && found->opacity() > 0.0;
    }
    // The value of a main-screen tile and of the Monitoring window, as they read.
    QString tile(const char* output) { return support::tileValue(driver, QString::fromLatin1(output)); }
    // Reads the Monitoring window's item, for example MonitoredValueVTE; the window should be
    // opened first.
    QString monitoring(const char* output) const {
        return driver.text(QStringLiteral("MonitoredValue") + output);
    }
    void openMonitoring() {
        // Does nothing when the window is already open, because another tap on the button is not
        // needed.
        if (shown("MonitoringWindow")) {
            return;
        }
        ASSERT_TRUE(driver.tap(QStringLiteral("MonitoringButton")));
        driver.stepSeconds(0.5);
        ASSERT_TRUE(shown("MonitoringWindow"));
    }

    // Starts in the mode; the settings reach the breaths after the first.
    void startIn(VentModeID mode, const std::vector<std::pair<const char*, double>>& settings = {}) {
        // A window left open by an earlier session is closed first.
        if (shown("MonitoringWindow")) {
            ASSERT_TRUE(driver.tap(QStringLiteral("MonitoringCloseButton")));
            driver.stepSeconds(0.5);
        }
        facade->SetVentilatorMode(mode, VentModeID::VOID);
        // Emptied before the start, so that index 0 is the first breath of this ventilation.
        breaths.clear();
        current = DrawnBreath{};
        ASSERT_TRUE(support::startVentilation(driver));
        ASSERT_TRUE(facade->running());
        // Sent only once ventilation runs, so tests that depend on these settings must let some
        // breaths pass.
        for (const auto& [setting, value] : settings) {
            connector->setParameter(QString::fromLatin1(setting), value);
        }
    }
    float setting(pneumora::mdlVentilatorParameterType type) const {
        return facade->ventilatorModel()->GetVentilatorParameterCurrentValue(type);
    }
    void standby() {
        facade->OnEnableStandby();
        driver.stepSeconds(1.0);
    }
    // Steps until `count` more breaths have ended.
    bool waitBreaths(std::size_t count, double seconds = 90.0) {
        // Counts from now on. The breath under way is the first to end, so with 3 breaths recorded
        // and a count of 2 the wait ends at 5. Running out of time returns false.
        const std::size_t until = breaths.size() + count;
        return stepUntil(
            driver, [&] { return breaths.size() >= until; }, seconds);
    }
    void makePatientActive() {
        auto* activity = driver.application().scenes().find<pneumora::mdlUIPatientActivyManager>();
        ASSERT_NE(activity, nullptr);
        activity->SwitchTo(QStringLiteral("active"));
        activity->Interrupt();
        driver.stepFrames(2);
    }

    support::AppDriver driver;
    mdlSimulatorManager* facade = nullptr;
    pneumora::mdlSimulatorConnector* connector = nullptr;
    std::vector<DrawnBreath> breaths;
    DrawnBreath current;
    std::vector<pneumora::AlarmID> alarms;
    // True while a hold runs; check() also waits on it to see the maneuver begin and finish.
    bool holding = false;
};

// Reads text by the default locale. Dashes or other text give NaN, and since NaN compares false
// with everything, an upper bound on the difference fails too.
double number(const QString& text) {
    bool ok = false;
    const double value = QLocale().toDouble(text, &ok);
    return ok ? value : std::nan("");
}

// The first breath after Start and after a mode change keeps the airway at PEEP on the curves, and
// lasts as long as a breath of the mode.
TEST_F(MonitoredValuesJourney, TheFirstBreathRestsAtPeep) {
    using Setting = pneumora::mdlVentilatorParameterType;
    startIn(VentModeID::PCMV);
    // Has to be read before the new PEEP is set below, since the first breath is measured against
    // the old value.
    const float peep = setting(Setting::PEEP);
    const double cycle = 60.0 / setting(Setting::Rate);
    connector->setParameter(QStringLiteral("PEEP"), 8.0);
    ASSERT_TRUE(waitBreaths(2));
    // This reference points into the vector of breaths and must not be used after more breaths are
    // recorded, as growth may move them.
    const DrawnBreath& first = breaths[0];
    // At a rate of 15 the cycle is 4 s, or 200 samples; the tolerance of 0.1 s allows 5 samples
    // either way.
    EXPECT_NEAR(static_cast<double>(first.samples.size()) * SampleSeconds, cycle, 0.1);
    for (const Sample& s : first.samples) {
        ASSERT_NEAR(s.pressure, peep, 0.2F);
    }
    EXPECT_GT(breaths[1].peak(), 15.0); // the next one ventilates
    driver.saveScreenshot(QStringLiteral("monitoring-first-breath-peep"));

    // The breath that the mode change cuts short ends first; then the new mode's first breath.
    facade->SetVentilatorMode(VentModeID::CMV, VentModeID::VOID);
    // From this count, the next entry is the breath cut short, the one after it rests at PEEP and
    // the third ventilates. With 2 breaths recorded these are indices 2, 3 and 4.
    const std::size_t before = breaths.size();
    ASSERT_TRUE(waitBreaths(3));
    const DrawnBreath& afterChange = breaths[before + 1];
    for (const Sample& s : afterChange.samples) {
        // By now the PEEP of 8 set earlier is in force, so the resting breath lies there and not
        // at the start value.
        ASSERT_NEAR(s.pressure, 8.0F, 0.2F);
    }
    EXPECT_GT(breaths[before + 2].peak(), 12.0);
}

// Until the first breath of a ventilation has produced its values, every monitored value reads "---"
// and no alarm starts; a restart from standby does not bring back the numbers of the session before.
TEST_F(MonitoredValuesJourney, NoValueAndNoAlarmBeforeTheFirstBreath) {
    const std::vector<const char*> outputs{"MDL_O_PMAX",     "MDL_O_V_EXP_MIN", "MDL_O_VT",
                                           "MDL_O_RR_TOTAL", "MDL_O_ETCO2",     "MDL_O_SPO2"};
    // The second session runs the same checks after a standby, when numbers of the first could
    // reappear.
    for (int session = 0; session < 2; ++session) {
        // Alarms raised during the first session's longer run would otherwise count against the
        // second.
        alarms.clear();
        startIn(VentModeID::PCMV);
        driver.stepFrames(2);
        openMonitoring();
        for (const char* output : outputs) {
            EXPECT_EQ(tile(output), QStringLiteral("---")) << output << " session " << session;
        }
        for (const char* output : {"VTE", "I_2_E", "MDL_O_PULSE_OUT", "MDL_O_CO2_ELIM", "Cstat"}) {
            EXPECT_EQ(monitoring(output), QStringLiteral("---")) << output << " session " << session;
        }
        if (session == 0) {
            driver.saveScreenshot(QStringLiteral("monitoring-before-first-breath"));
        }
        // The first breath rests at PEEP; the values come with the end of the second.
        ASSERT_TRUE(waitBreaths(1));
        driver.stepFrames(2);
        EXPECT_EQ(tile("MDL_O_VT"), QStringLiteral("---"));
        // The message is evaluated only when the expectation fails, so the first element is never
        // asked of an empty list.
        EXPECT_TRUE(alarms.empty()) << pneumora::enumName(alarms.front());
        ASSERT_TRUE(waitBreaths(1));
        driver.stepFrames(2);
        for (const char* output : outputs) {
            EXPECT_FALSE(std::isnan(number(tile(output))))
                << output << " reads " << tile(output).toStdString();
        }
        EXPECT_FALSE(std::isnan(number(monitoring("VTE"))));
        // Lets the session fill its readouts with real numbers, which the restart must then not
        // show.
        driver.stepSeconds(20.0);
        standby();
    }
}

// The tile, the Monitoring window and the loop panel's reading show one value of one breath, also in the
// middle of a breath.
TEST_F(MonitoredValuesJourney, EveryReadoutShowsTheSameBreath) {
    startIn(VentModeID::KRL);
    openMonitoring();
    ASSERT_TRUE(waitBreaths(3));
    // Looks 172 times, every seventh frame, so the checks fall at varying points of the breaths
    // and not just at their ends.
    for (int frame = 0; frame < 60 * 20; frame += 7) {
        driver.stepFrames(7);
        // The same quantity goes by two names: MDL_O_VT on the tile and VTE in the window and the
        // connector's text.
        const QString vte = tile("MDL_O_VT");
        ASSERT_EQ(monitoring("VTE"), vte);
        ASSERT_EQ(connector->outputText(QStringLiteral("VTE"), 0), vte);
        ASSERT_EQ(monitoring("MDL_O_PMAX"), tile("MDL_O_PMAX"));
        ASSERT_EQ(monitoring("MDL_O_V_EXP_MIN"), tile("MDL_O_V_EXP_MIN"));
    }
}

// The tiles against the drawn curves of the last breath: in every mode and flow shape each reads what a
// trainee measures on the curves, within 2 % or half a unit.
struct CurveCase {
    // Labels the log lines and failures and ends the screenshot's file name, so it should differ
    // between cases.
    const char* name;
    VentModeID mode;
    // Parameter names and values as the connector takes them, applied after the start.
    std::vector<std::pair<const char*, double>> settings;
    bool activePatient = false;
    float leakFraction = 0.0F;
    // None compares an ordinary breath; a hold makes check() measure the held breath and a shorter
    // list of values.
    mdlVentilatorManeuver hold = mdlVentilatorManeuver::None;
};

class TilesAgainstCurves : public MonitoredValuesJourney {
protected:
    struct Reading {
        const char* output;
        double drawn;
    };
    // Compares one reading; prints it, so the figures of the agreement stand in the log.
    void compare(const char* caseName, const Reading& reading) {
        // The text comes from the Monitoring window, so that window has to be open.
        const QString text = monitoring(reading.output);
        const double shown = number(text);
        // Half a unit governs up to a drawn value of 25, and 2 % above it: 20 allows 0.5, 450
        // allows 9.
        const double tolerance = std::max(0.5, 0.02 * std::abs(reading.drawn));
        const double difference = shown - reading.drawn;
        std::printf("%-22s %-18s tile %9s  curve %9.2f  diff %7.2f  (%5.2f %%)\n", caseName, reading.output,
                    qPrintable(text), reading.drawn, difference,
                    reading.drawn != 0.0 ? 100.0 * difference / reading.drawn : 0.0);
        EXPECT_LE(std::abs(difference), tolerance) << caseName << " " << reading.output << " shows "
                                                   << text.toStdString() << ", the curve " << reading.drawn;
    }

    // The I:E reads "1:x" (or "x:1"): x against the drawn expiratory (or inspiratory) share, to half its
    // last decimal or 2 %.
    void compareRatio(const char* caseName, double ti, double te) {
        const QString text = monitoring("I_2_E");
        const QStringList parts = text.split(QLatin1Char(':'));
        // Dashes contain no colon and give a single part, so a value that is absent stops here.
        ASSERT_EQ(parts.size(), 2) << caseName << " I:E reads " << text.toStdString();
        // "1:2.0" is compared with te / ti = 2.0. "1.5:1" has a first part above 1 and is compared
        // with ti / te = 1.5 instead.
        const bool inverse = number(parts[0]) > 1.0;
        const double shown = inverse ? number(parts[0]) : number(parts[1]);
        const double drawn = inverse ? ti / te : te / ti;
        std::printf("%-22s %-18s tile %9s  curve %9.2f  diff %7.2f  (%5.2f %%)\n", caseName, "I_2_E",
                    qPrintable(text), drawn, shown - drawn, 100.0 * (shown - drawn) / drawn);
        // The 0.05 applies up to a ratio of 2.5; beyond that 2 % is the wider bound.
        EXPECT_LE(std::abs(shown - drawn), std::max(0.05, 0.02 * drawn))
            << caseName << " I:E " << text.toStdString();
    }

    // Prepares the patient, starts the case, waits until its settings act and compares one
    // finished breath. Patient activity and leak are set before the start so that the recorded
    // breaths have them.
    void check(const CurveCase& c) {
        if (c.activePatient) {
            makePatientActive();
        }
        if (c.leakFraction > 0.0F) {
            pneumora::LibraryPatientParameters::Shared().Write("leak_fraction", c.leakFraction);
        }
        startIn(c.mode, c.settings);
        openMonitoring();
        // Shortens the waits only; the drawn durations come from sample counts.
        facade->SetTimeScale(4);
        // The first breath rests at PEEP and the settings act only after it, so an earlier breath
        // would not represent the case.
        ASSERT_TRUE(waitBreaths(4, 120.0)) << c.name;
        if (c.hold != mdlVentilatorManeuver::None) {
            facade->SetVentilatorManeuver(c.hold, true);
            // The start is awaited before the end, because the flag is still false right after the
            // request and a wait for the end alone would pass immediately.
            ASSERT_TRUE(stepUntil(
                driver, [&] { return holding; }, 20.0))
                << c.name;
            ASSERT_TRUE(stepUntil(
                driver, [&] { return !holding; }, 30.0))
                << c.name;
            // The held breath is still under way here, so this count is the index it gets when it
            // ends: with 6 breaths recorded it becomes breaths[6].
            const std::size_t held = breaths.size();
            ASSERT_TRUE(waitBreaths(1)) << c.name; // the held breath ends
            driver.stepFrames(1);
            const DrawnBreath& breath = breaths[held];
            // An expiratory hold leaves no inspiratory plateau to measure, so only peak and
            // expired volume are compared for it.
            if (c.hold == mdlVentilatorManeuver::HoldBeginInspiration) {
                // Guards the dereferences below; without a plateau the optional is empty.
                ASSERT_TRUE(breath.plateau()) << c.name;
                compare(c.name, {"MDL_O_P_PLAT", *breath.plateau()});
                // Compliance is expired volume over the pressure step: 480 ml between a plateau of
                // 17 and an end pressure of 5 gives 40 ml/cmH2O.
                compare(c.name, {"Cstat", breath.expiredVolume() /
                                              (*breath.plateau() - breath.endExpiratoryPressure())});
            }
            compare(c.name, {"MDL_O_PMAX", breath.peak()});
            compare(c.name, {"VTE", breath.expiredVolume()});
            driver.saveScreenshot(QStringLiteral("monitoring-curves-") + QString::fromLatin1(c.name));
            return;
        }
        // Gives the readouts a frame to take over the breath that has just ended.
        driver.stepFrames(1);
        const DrawnBreath& breath = breaths.back();
        compare(c.name, {"MDL_O_PMAX", breath.peak()});
        compare(c.name, {"MDL_O_P_MEAN", breath.mean()});
        compare(c.name, {"VTE", breath.expiredVolume()});
        compare(c.name, {"MDL_O_VT_INSP", breath.inspiredVolume()});
        // The factor turns ml into litres: 450 ml at 20 breaths a minute is 9.0 l/min.
        compare(c.name, {"MDL_O_V_EXP_MIN", breath.expiredVolume() * breath.rate() * 0.001});
        // Built the same way from the volume that did not come back: 50 ml at 20 breaths a minute
        // is 1.0 l/min.
        compare(c.name, {"MDL_O_MV_LEAK", breath.lostVolume() * breath.rate() * 0.001});
        compare(c.name, {"MDL_O_F_TOTAL", breath.rate()});
        compare(c.name, {"MDL_O_T_INSP", breath.ti()});
        compare(c.name, {"MDL_O_T_EXP", breath.te()});
        compareRatio(c.name, breath.ti(), breath.te());
        compare(c.name, {"MDL_O_F_MX_INSP", breath.peakInspiratoryFlow()});
        compare(c.name, {"MDL_O_F_MX_EXP", breath.peakExpiratoryFlow()});
        EXPECT_EQ(tile("MDL_O_VT"), monitoring("VTE")) << c.name;
        EXPECT_EQ(tile("MDL_O_PMAX"), monitoring("MDL_O_PMAX")) << c.name;
        // In this mode the spontaneous rate is expected to equal the full drawn rate.
        if (c.mode == VentModeID::SPONT) {
            compare(c.name, {"MDL_O_F_SPONT", breath.rate()});
        }
        // The drawn breath decides which branch applies. With no plateau on the curve, both values
        // derived from one must read dashes and not keep an older number.
        if (const auto plateau = breath.plateau()) {
            compare(c.name, {"MDL_O_P_PLAT", *plateau});
            compare(c.name, {"Cstat", breath.expiredVolume() / (*plateau - breath.endExpiratoryPressure())});
        } else {
            EXPECT_EQ(monitoring("MDL_O_P_PLAT"), QStringLiteral("---")) << c.name;
            EXPECT_EQ(monitoring("Cstat"), QStringLiteral("---")) << c.name;
        }
        if (c.leakFraction > 0.0F) {
            // Makes sure the leak is visible on the curve; with nothing lost, the leak comparison
            // above would prove little.
            EXPECT_GT(breath.lostVolume(), 20.0) << c.name << ": the volume curve returns to zero";
            EXPECT_GT(number(monitoring("MDL_O_VT_INSP")), number(monitoring("VTE")) + 20.0) << c.name;
        }
        driver.saveScreenshot(QStringLiteral("monitoring-curves-") + QString::fromLatin1(c.name));
    }
};

TEST_F(TilesAgainstCurves, VolumeControlSquare) {
    check({"CMV-square", VentModeID::CMV, {{"Flow_pattern", 0.0}}});
}
TEST_F(TilesAgainstCurves, VolumeControlDecelerating) {
    check({"CMV-decelerating", VentModeID::CMV, {{"Flow_pattern", 1.0}}});
}
TEST_F(TilesAgainstCurves, VolumeControlSine) {
    check({"CMV-sine", VentModeID::CMV, {{"Flow_pattern", 2.0}}});
}
TEST_F(TilesAgainstCurves, VolumeControlWithAPause) {
    // A pause can hold the flow at zero before the expiration; if that lasts 100 ms, the plateau
    // and compliance are compared as well.
    check({"CMV-pause", VentModeID::CMV, {{"Pause", 10.0}}});
}
TEST_F(TilesAgainstCurves, PressureControlNoRamp) {
    check({"PCMV-ramp-0", VentModeID::PCMV, {{"Pramp", 0.0}}});
}
TEST_F(TilesAgainstCurves, PressureControlRamp100) {
    check({"PCMV-ramp-100", VentModeID::PCMV, {{"Pramp", 100.0}}});
}
TEST_F(TilesAgainstCurves, PressureControlRamp400) {
    check({"PCMV-ramp-400", VentModeID::PCMV, {{"Pramp", 400.0}}});
}
TEST_F(TilesAgainstCurves, Spontaneous) {
    check({"SPONT", VentModeID::SPONT, {}, true});
}
TEST_F(TilesAgainstCurves, NoninvasiveWithALeak) {
    // The arguments fill the case in field order: no settings, an active patient and a leak
    // fraction of 0.1.
    check({"NIV-leak", VentModeID::NIV, {}, true, 0.1F});
}
TEST_F(TilesAgainstCurves, AdaptiveMode) {
    check({"KRL", VentModeID::KRL, {}});
}
TEST_F(TilesAgainstCurves, InspiratoryHold) {
    // The passive patient and zero leak repeat the defaults, written out only to reach the last
    // field, the hold.
    check({"CMV-insp-hold", VentModeID::CMV, {}, false, 0.0F, mdlVentilatorManeuver::HoldBeginInspiration});
}
TEST_F(TilesAgainstCurves, ExpiratoryHold) {
    check({"PCMV-exp-hold", VentModeID::PCMV, {}, false, 0.0F, mdlVentilatorManeuver::HoldBeginExpiration});
}

} // namespace
