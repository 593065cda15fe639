/*
 * Drives the breath engine with random operator actions and watches the samples that come out.
 * Each round applies one action and then advances a random number of frames; after a frame the new
 * samples are checked for finite values, and a silence clock is either reset or moved on by the
 * time those samples stand for. Simulated time is counted from samples, not from frames, so frames
 * that yield none do not bring the run nearer to its end. The seeds and the length come from the
 * environment, and each seed gets a fresh machine.
 */
#include "CorvaneLibrary.h"
#include "LibraryMachine.h"
#include "mdlBackBoneVentilator.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace pneumora::testing {
namespace {

using Setting = mdlVentilatorParameterType;

// A seeded random run of the breath engine on the patient library: settings, modes, holds, standby,
// pressure-volume maneuvers, speed and patient changes at random times. It must never produce a non-finite
// value, never hang, and never stop breathing without the patient being apneic, which raises the apnea alarm.
// The run is short here; PNEUMORA_RANDOM_RUN_HOURS sets another length of simulated time and
// PNEUMORA_RANDOM_SEEDS other seeds.
class RandomRun {
public:
    // The settings go in before Start because the first mode is already a random one and may need
    // any of them.
    explicit RandomRun(unsigned seed)
        : random_(seed) {
        machine_.environment.Set(Setting::Phigh_Twinlo, 20);
        machine_.environment.Set(Setting::Phigh_APRV, 25);
        machine_.environment.Set(Setting::Plow_APRV, 5);
        machine_.environment.Set(Setting::T_high, 1.5f);
        machine_.environment.Set(Setting::T_low, 2.5f);
        // step() takes both its checks and the simulated time from these samples; without them
        // run() would have nothing to count towards its end.
        machine_.phases.keepSamples = true;
        machine_.phases.journalNodes = std::getenv("PNEUMORA_RANDOM_RUN_JOURNAL") != nullptr;
        machine_.Start(randomMode(), frameSeconds_);
    }

    // The time is compared only between rounds, so a run goes past the wanted length by up to one
    // round of frames. Zero hours do nothing at all.
    void run(double simulatedHours) {
        while (simulatedSeconds_ < simulatedHours * 3600.0) {
            act();
            // At 1/60 s a frame this is 0.5 to 50 s of frame time between two actions, so some
            // actions hit the middle of a breath and others follow a long undisturbed stretch.
            const int frames = std::uniform_int_distribution<int>(30, 3000)(random_);
            for (int frame = 0; frame < frames; ++frame) {
                step();
            }
        }
    }

    int samplesChecked() const { return checked_; }
    int silentStretches() const { return silentStretches_; }

private:
    VentModeID randomMode() {
        return static_cast<VentModeID>(std::uniform_int_distribution<int>(1, 15)(random_));
    }

    // Eleven draws are equally likely. 9 is the only one without a case of its own and lands in
    // the default, which changes the frame duration.
    void act() {
        auto& environment = machine_.environment;
        const int action = std::uniform_int_distribution<int>(0, 10)(random_);
        // The journal ties the action to a sample count, so the lines printed after a failure show
        // what was done shortly before it.
        machine_.phases.journal.push_back("action " + std::to_string(action) + " at sample " +
                                          std::to_string(machine_.phases.totalSamples));
        switch (action) {
        case 0:
            environment.Queue(Setting::PEEP, std::uniform_int_distribution<int>(0, 15)(random_));
            break;
        case 1:
            environment.Queue(Setting::Rate, std::uniform_int_distribution<int>(6, 35)(random_));
            break;
        case 2:
            environment.Queue(Setting::Pcontrol, std::uniform_int_distribution<int>(5, 30)(random_));
            environment.Queue(Setting::VT, std::uniform_int_distribution<int>(250, 800)(random_));
            break;
        case 3:
            environment.Queue(Setting::I_2_E, std::uniform_int_distribution<int>(-3, 1)(random_));
            break;
        case 4:
            // In standby this draw changes nothing; the mode is drawn anew when action 6 starts
            // the machine again.
            if (running_) {
                machine_.SelectMode(randomMode());
            }
            break;
        case 5:
            (std::uniform_int_distribution<int>(0, 1)(random_) == 0 ? machine_.settings.inspiratoryHold
                                                                    : machine_.settings.expiratoryHold) =
                true;
            break;
        case 6:
            if (running_) {
                environment.controller.StartStandBy();
                machine_.root->OnStopSimulation();
                // From here until the next Start, step() holds the silence clock at zero, since
                // standby is meant to be without breaths.
                running_ = false;
            } else {
                machine_.Start(randomMode(), frameSeconds_);
                running_ = true;
            }
            break;
        case 7: {
            // Speed 1 is listed twice and so comes up in two of seven draws, the others in one of
            // seven.
            static constexpr int speeds[] = {0, 1, 1, 2, 4, 8, 16};
            machine_.simulator.speed = speeds[std::uniform_int_distribution<int>(0, 6)(random_)];
            break;
        }
        case 8: {
            const bool active = std::uniform_int_distribution<int>(0, 1)(random_) == 1;
            QByteArray name("pt_motiv");
            CorvaneLibrary::modifyParameter(active ? 1.0f : 0.0f, name);
            // The library and the machine's own patient flag are changed together. step() compares
            // this flag with the library's apnea flag, so setting just one of them would make the
            // two disagree from the start.
            machine_.patient.active = active;
            break;
        }
        case 10:
            // A pressure-volume maneuver, or the abort of a running one.
            environment.SetSpirexOn(!environment.SpirexOn());
            break;
        default: {
            // The new duration counts from the next frame on; a later Start is given it as well.
            static constexpr double rates[] = {1.0 / 30.0, 1.0 / 60.0, 1.0 / 144.0};
            frameSeconds_ = rates[std::uniform_int_distribution<int>(0, 2)(random_)];
            break;
        }
        }
    }

    void step() {
        // Both sizes are taken before Advance, so whatever lies beyond them afterwards was added
        // by this frame. One frame may add no sample or several.
        const auto breathsBefore = machine_.phases.breaths.size();
        const auto samplesBefore = machine_.phases.samples.size();
        machine_.root->Advance(frameSeconds_);
        auto& samples = machine_.phases.samples;
        for (std::size_t index = samplesBefore; index < samples.size(); ++index) {
            // A failed assertion leaves only step(), not the run: run() goes on with the next
            // frame.
            ASSERT_TRUE(std::isfinite(samples[index].pressure) && std::isfinite(samples[index].flow) &&
                        std::isfinite(samples[index].volume))
                << "sample " << checked_;
            ++checked_;
        }
        // One sample stands for 20 ms, so 50 samples make a second whatever the frame rate or the
        // speed.
        const double simulated = static_cast<double>(samples.size() - samplesBefore) * 0.02;
        // Emptied after each frame, so a run of many hours does not pile up its samples in memory.
        samples.clear();
        simulatedSeconds_ += simulated;
        if (machine_.phases.breaths.size() != breathsBefore || !running_) {
            sinceBreath_ = 0.0;
            return;
        }
        // A hold the operator asked for is no silent stop; the apnea clock starts again after it.
        const auto* active = machine_.root->activeNode;
        // Holds and the pressure-volume maneuver are known by the kind of the active node. With no
        // active node nothing counts as a hold, and the silence clock runs on.
        const bool holding = active != nullptr && (active->kindName() == QStringLiteral("State_20") ||
                                                   active->kindName() == QStringLiteral("State_35") ||
                                                   active->kindName() == QStringLiteral("State_Spirex"));
        // While the patient is apneic the apnea alarm announces the silence; it counts from the alarm's end.
        if (holding || machine_.patient.apneic) {
            sinceBreath_ = 0.0;
            return;
        }
        // The patient library may go on reporting spontaneous breathing (no apnea) after the patient was made
        // passive; the application then waits for a trigger that never comes. Counted apart, and the
        // silence counts from its end.
        const bool libraryBreathes =
            !machine_.patient.active && machine_.environment.controller.ApneaFlag <= 0.0f;
        // The stretch is recognised only past 45 s and then counted from its beginning: at 44.99 s
        // a frame of 0.02 s adds 45.01 s at once, and the following frames add just their own time
        // while the disagreement lasts.
        if (libraryBreathes && (disagreeing_ || sinceBreath_ + simulated > 45.0)) {
            disagreements_ += disagreeing_ ? simulated : sinceBreath_ + simulated;
            disagreeing_ = true;
            sinceBreath_ = 0.0;
            return;
        }
        disagreeing_ = false;
        sinceBreath_ += simulated;
        // The longest breath (6 a minute) and the apnea time must have passed before a silence counts.
        if (sinceBreath_ > 45.0) {
            ++silentStretches_;
            if (!machine_.patient.apneic) {
                longestSilence_ = std::max(longestSilence_, sinceBreath_);
            }
            // The silence goes on over many frames, but failed_ lets a run report it once. The
            // failure is not fatal, so the remaining simulated time still runs. With SILENT_DEBUG
            // set there is no report, only the figures printed at the end.
            if (!machine_.patient.apneic && !failed_ && std::getenv("SILENT_DEBUG") == nullptr) {
                failed_ = true;
                const auto& controller = machine_.environment.controller;
                ADD_FAILURE()
                    << "no breath for " << sinceBreath_ << " s in "
                    << machine_.root->VentilationModeGraph->name.toStdString() << " without apnea, in '"
                    << (machine_.root->activeNode ? machine_.root->activeNode->NodeName.toStdString() : "")
                    << "' at " << machine_.root->activeNode->PhaseCurrentTime_ms << " of "
                    << machine_.root->activeNode->PhaseTime_ms << " ms; cycle "
                    << controller.FControl_Time_CycleMan << " spontaneous "
                    << controller.FControl_Time_CycleSpn << " timer " << controller.FTimer_CycleSpn
                    << " phase " << controller.FTimer_Phase << " breath " << controller.FTimer_Actual_Breath
                    << " window " << controller.TtrigWin << " apnea flag " << controller.ApneaFlag
                    << " active " << machine_.patient.active << "; pass of '"
                    << (machine_.root->passNode() ? machine_.root->passNode()->NodeName.toStdString() : "")
                    << "' running " << (machine_.root->passNode() && machine_.root->passNode()->_isRunning)
                    << " abort " << (machine_.root->passNode() && machine_.root->passNode()->abort)
                    << " graph "
                    << (machine_.root->passNode() ? machine_.root->passNode()->graph()->name.toStdString()
                                                  : "");
                const auto& journal = machine_.phases.journal;
                // The size is tested before the subtraction because it is unsigned: with 10 lines,
                // 10 - 60 would wrap to a huge start index and nothing would be printed. With 100
                // lines, printing starts at index 40.
                for (std::size_t line = journal.size() > 60 ? journal.size() - 60 : 0; line < journal.size();
                     ++line) {
                    std::printf("  %s\n", journal[line].c_str());
                }
            }
        }
    }

    // Each random choice draws from this one generator, so a seed repeats the same sequence of
    // draws. One draw added or removed shifts all later ones, and a seed known to fail then leads
    // to another run.
    std::mt19937 random_;
    LibraryMachine machine_;
    double frameSeconds_ = 1.0 / 60.0;
    double simulatedSeconds_ = 0.0;
    // The silence clock, in simulated seconds. A breath, standby, a hold, apnea or a recognised
    // disagreement with the library sets it back to zero.
    double sinceBreath_ = 0.0;
    bool running_ = true;
    bool failed_ = false;
    // Simulated seconds, not a number of events.
    double disagreements_ = 0.0;
    bool disagreeing_ = false;

public:
    // Written only once a silence has passed 45 s, so 0 means that none did, not that breaths
    // followed each other without a gap.
    double longestSilence_ = 0.0;
    double disagreementSeconds() const { return disagreements_; }
    int checked_ = 0;
    int silentStretches_ = 0;
};

// The seeds of the long run: PNEUMORA_RANDOM_SEEDS ("4,17 99": commas or blanks between them), else 1, 2
// and 3. A list without a single whole number is a mistake in the command, not a reason to test nothing.
std::vector<unsigned> RunSeeds() {
    const char* text = std::getenv("PNEUMORA_RANDOM_SEEDS");
    if (text == nullptr) {
        return {1u, 2u, 3u};
    }
    std::vector<unsigned> seeds;
    // Empty parts come from separators at the ends, as in ",4"; kept, they would fail the number
    // check below.
    for (const QString& part : QString::fromLocal8Bit(text).split(
             QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts)) {
        bool whole = false;
        const unsigned seed = part.toUInt(&whole);
        EXPECT_TRUE(whole) << "PNEUMORA_RANDOM_SEEDS holds '" << part.toStdString() << "'";
        // A bad part fails the test but the good ones are still used: "4,x" gives a failure and
        // the seed 4. The checks here must be of the non-fatal kind, as the function returns a
        // value.
        if (whole) {
            seeds.push_back(seed);
        }
    }
    EXPECT_FALSE(seeds.empty()) << "PNEUMORA_RANDOM_SEEDS names no seed";
    return seeds;
}

TEST(RandomRun, TheSeedsComeFromTheEnvironment) {
    const char* before = std::getenv("PNEUMORA_RANDOM_SEEDS");
    // Copied before the variable is changed, because the text getenv points to need not survive
    // setenv or unsetenv.
    const std::string kept = before == nullptr ? std::string() : before;
    unsetenv("PNEUMORA_RANDOM_SEEDS");
    EXPECT_EQ(RunSeeds(), (std::vector<unsigned>{1u, 2u, 3u}));
    setenv("PNEUMORA_RANDOM_SEEDS", "4,17 99", 1);
    EXPECT_EQ(RunSeeds(), (std::vector<unsigned>{4u, 17u, 99u}));
    if (before == nullptr) {
        unsetenv("PNEUMORA_RANDOM_SEEDS");
    } else {
        setenv("PNEUMORA_RANDOM_SEEDS", kept.c_str(), 1);
    }
}

TEST(RandomRun, NeverANonFiniteValueNorASilentStopOfBreathing) {
    // The apnea model writes a warning a simulated second while the patient is apneic.
    QLoggingCategory::setFilterRules(
        QStringLiteral("pneumora.platform.warning=false\npneumora.engine.*.warning=false"));
    const char* hours = std::getenv("PNEUMORA_RANDOM_RUN_HOURS");
    // Text that is no number becomes 0 hours. The run then ends at once with no samples, and the
    // check 0 > 0 below fails instead of passing an empty run.
    const double simulatedHours = hours == nullptr ? 1.0 : std::atof(hours);
    for (const unsigned seed : RunSeeds()) {
        RandomRun run(seed);
        run.run(simulatedHours);
        // An hour at 50 samples a second gives 180000 samples; the bound of 20 a second asks for
        // more than 72000.
        EXPECT_GT(run.samplesChecked(), simulatedHours * 3600 * 20) << "seed " << seed;
        std::printf("seed %u: %d samples, %d silent stretches, longest without apnea %.1f s, %.0f s of the "
                    "library breathing for a passive patient\n",
                    seed, run.samplesChecked(), run.silentStretches(), run.longestSilence_,
                    run.disagreementSeconds());
    }
    // Filter rules hold for the whole process, so they must not stay behind for the tests that run
    // later.
    QLoggingCategory::setFilterRules(QString());
}

} // namespace
} // namespace pneumora::testing
