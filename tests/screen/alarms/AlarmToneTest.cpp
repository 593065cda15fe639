#include "AlarmSilenceCountdownEventMessage.h"
#include "AlarmTonePlayer.h"
#include "EventManager.h"
#include "FrameLoop.h"
#include "LogCapture.h"
#include "mdlAlarmSoundManager.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

// The tone routine and the alarm silence, on a frame loop the test steps, with a sound output that only
// records what it was asked to do.

namespace {

using pneumora::mdlAlarmSeverity;
using pneumora::mdlAlarmSoundManager;

struct RecordingPlayer final : pneumora::IAlarmTonePlayer {
    std::vector<std::pair<double, int>>* plays; // loop time and priority of each play
    platform::FrameLoop* loop;
    double clip = 1.0;
    int selected = -1;
    int stops = 0;

    RecordingPlayer(std::vector<std::pair<double, int>>* record, platform::FrameLoop* frameLoop)
        : plays(record)
        , loop(frameLoop) {}
    void select(mdlAlarmSeverity severity) override { selected = static_cast<int>(severity); }
    double clipSeconds(mdlAlarmSeverity) const override { return clip; }
    void play() override { plays->emplace_back(loop->time(), selected); }
    void stop() override { ++stops; }
    void setVolume(double) override {}
};

class AlarmToneTest : public ::testing::Test {
protected:
    AlarmToneTest() {
        auto player = std::make_unique<RecordingPlayer>(&plays, &loop);
        recorder = player.get();
        tones.SetTonePlayer(std::move(player));
        tones.SetBuses(&ui, &keys);
        tones.SetFrameLoop(&loop);
        tones.AST_ByPrio = {{{4.0, true}, {3.0, true}, {2.0, true}}};
        ui.Subscribe(pneumora::UIEventType::UPDATE_ALARM_SILENCE_COUNTDOWN, this,
                     &AlarmToneTest::OnCountdown);
        ui.Subscribe(pneumora::UIEventType::RESET_ALARM_SILENCE, this, &AlarmToneTest::OnReset);
    }
    ~AlarmToneTest() override {
        ui.Unsubscribe(pneumora::UIEventType::UPDATE_ALARM_SILENCE_COUNTDOWN, this,
                       &AlarmToneTest::OnCountdown);
        ui.Unsubscribe(pneumora::UIEventType::RESET_ALARM_SILENCE, this, &AlarmToneTest::OnReset);
    }
    void OnCountdown(pneumora::AlarmSilenceCountdownEventMessage& message) {
        countdowns.append(message.Countdown);
    }
    void OnReset() { ++resets; }

    // Frames of 1/60 s, with the silence step the manager runs in each.
    void run(double seconds) {
        for (double t = 0.0; t < seconds - 1e-9; t += 1.0 / 60.0) {
            loop.step(1.0 / 60.0);
            tones.UpdateSilence(1.0 / 60.0);
        }
    }
    std::vector<double> playTimes() const {
        std::vector<double> times;
        for (const auto& play : plays) {
            times.push_back(play.first);
        }
        return times;
    }

    platform::FrameLoop loop;
    pneumora::EventManager<pneumora::UIEventType> ui;
    pneumora::EventManager<pneumora::HardwareInputEventType> keys;
    std::vector<std::pair<double, int>> plays;
    RecordingPlayer* recorder = nullptr;
    mdlAlarmSoundManager tones;
    QStringList countdowns;
    int resets = 0;
};

TEST_F(AlarmToneTest, RepeatsAtThePeriodAndStopsAfterTheTonePlaying) {
    tones.StartAlarmSound(mdlAlarmSeverity::ErrorHighPriority);
    run(6.9);
    ASSERT_EQ(plays.size(), 4U);
    for (std::size_t i = 1; i < plays.size(); ++i) {
        EXPECT_NEAR(plays[i].first - plays[i - 1].first, 2.0, 0.05) << i;
    }
    tones.StopAlarmSound();
    run(0.05); // the tone that plays finishes, then nothing follows
    EXPECT_TRUE(tones.signaling());
    run(1.0);
    EXPECT_FALSE(tones.signaling());
    run(4.0);
    EXPECT_EQ(plays.size(), 4U);
}

TEST_F(AlarmToneTest, APeriodShorterThanTheClipPlaysBackToBack) {
    recorder->clip = 2.5;
    tones.StartAlarmSound(mdlAlarmSeverity::ErrorHighPriority);
    run(5.1);
    const auto times = playTimes();
    ASSERT_EQ(times.size(), 3U);
    EXPECT_NEAR(times[2] - times[1], 2.5, 0.05);
}

TEST_F(AlarmToneTest, ANewPriorityStartsAfterTheToneWithoutThePause) {
    tones.StartAlarmSound(mdlAlarmSeverity::ErrorMediumPriority);
    run(0.5);
    tones.StartAlarmSound(mdlAlarmSeverity::ErrorHighPriority);
    run(1.2);
    ASSERT_EQ(plays.size(), 2U);
    EXPECT_EQ(plays[1].second, 2);
    EXPECT_NEAR(plays[1].first - plays[0].first, 1.0, 0.05);
}

TEST_F(AlarmToneTest, WithoutLoopATonePlaysOncePerRequest) {
    tones.AST_ByPrio[0].loop = false;
    tones.StartAlarmSound(mdlAlarmSeverity::ErrorLowPriority);
    run(10.0);
    EXPECT_EQ(plays.size(), 1U);
    EXPECT_FALSE(tones.signaling());
}

// Muted with a period no longer than the clip, a cycle had nothing to wait for and never gave the frame
// back: every cycle now takes at least a frame, so the loop goes on and the tone resumes.
TEST_F(AlarmToneTest, MutedBackToBackTonesStillGiveEachFrameBack) {
    tones.AST_ByPrio[2].frequency = 0.5;
    tones.OnToggleAlarmSilence();
    tones.StartAlarmSound(mdlAlarmSeverity::ErrorHighPriority);
    run(0.5);
    EXPECT_TRUE(plays.empty());
    EXPECT_TRUE(tones.signaling());
    tones.OnToggleAlarmSilence();
    run(0.1);
    EXPECT_FALSE(plays.empty());
}

TEST_F(AlarmToneTest, SilenceMutesFor120SimulatedSecondsAndCountsDown) {
    tones.StartAlarmSound(mdlAlarmSeverity::ErrorHighPriority);
    run(0.1);
    tones.OnToggleAlarmSilence();
    EXPECT_EQ(recorder->stops, 1);
    run(1.0 / 60.0);
    EXPECT_EQ(countdowns, QStringList{QStringLiteral("2:00")});
    EXPECT_EQ(tones.countdownText(), QStringLiteral("2:00"));
    const std::size_t playsBefore = plays.size();
    run(118.5);
    EXPECT_EQ(plays.size(), playsBefore); // the routine cycles silently
    EXPECT_EQ(countdowns.last(), QStringLiteral("0:01"));
    EXPECT_EQ(resets, 0);
    run(1.7);
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(tones.muted());
    run(2.1);
    EXPECT_GT(plays.size(), playsBefore); // and sounds again at its next cycle
}

TEST_F(AlarmToneTest, ASecondPressUnmutesWithoutAnnouncingIt) {
    tones.OnToggleAlarmSilence();
    run(10.0);
    tones.OnToggleAlarmSilence();
    run(1.0);
    EXPECT_FALSE(tones.muted());
    EXPECT_EQ(resets, 0);
    // A new silence whose first text equals the last one published is not published again.
    const qsizetype published = countdowns.size();
    tones.OnToggleAlarmSilence();
    run(1.0 / 60.0);
    EXPECT_EQ(countdowns.size(), published + 1);
    EXPECT_EQ(countdowns.last(), QStringLiteral("2:00"));
}

TEST(AlarmCountdownTextTest, WholeMinutesAndTwoDigitSeconds) {
    const std::vector<std::pair<double, const char*>> cases{
        {120.0, "2:00"}, {119.5, "1:59"}, {61.0, "1:01"}, {59.99, "0:59"}, {0.4, "0:00"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(mdlAlarmSoundManager::CountdownText(seconds), QString::fromLatin1(text)) << seconds;
    }
}

TEST(AlarmClipTest, ReadsTheLengthOfTheShippedTones) {
    const QString folder = QStringLiteral(PNEUMORA_CONTENT_FOLDER "/sounds/");
    EXPECT_NEAR(pneumora::WavClipSeconds(folder + QStringLiteral("alarm-high.wav")), 2.03, 0.01);
    EXPECT_NEAR(pneumora::WavClipSeconds(folder + QStringLiteral("alarm-medium.wav")), 0.74, 0.01);
    EXPECT_NEAR(pneumora::WavClipSeconds(folder + QStringLiteral("alarm-low.wav")), 0.65, 0.01);
    EXPECT_EQ(pneumora::WavClipSeconds(folder + QStringLiteral("missing.wav")), 0.0);
}

// One warning per missing clip, also when two priorities share it; the player is still made, with clips
// of no length, so the tone routine and the alarm list go on without sound.
TEST(AlarmClipTest, EachMissingClipIsReportedOnce) {
    const QString folder = QStringLiteral(PNEUMORA_CONTENT_FOLDER "/sounds/");
    const QUrl missing = QUrl::fromLocalFile(folder + QStringLiteral("gone.wav"));
    support::LogCapture log;
    pneumora::SoundEffectTonePlayer player(
        {missing, missing, QUrl::fromLocalFile(folder + QStringLiteral("alarm-high.wav"))});
    EXPECT_EQ(log.warnings().size(), 1) << log.warnings().join('\n').toStdString();
    EXPECT_TRUE(log.contains({QStringLiteral("gone.wav"), QStringLiteral("without their tone")}));
    EXPECT_EQ(player.clipSeconds(pneumora::mdlAlarmSeverity::ErrorLowPriority), 0.0);
    EXPECT_NEAR(player.clipSeconds(pneumora::mdlAlarmSeverity::ErrorHighPriority), 2.03, 0.01);
}

} // namespace
