#pragma once

#include "AlarmID.h"

#include <QUrl>
#include <array>
#include <memory>

class QSoundEffect;

namespace pneumora {

// What the tone routine needs of a sound output: one clip per priority, its length, play, stop and a
// volume. The routine is timed from the clip's length, never from the output's state, so it runs the same
// with or without an audio device.
class IAlarmTonePlayer {
public:
    virtual ~IAlarmTonePlayer() = default;
    virtual void select(mdlAlarmSeverity severity) = 0;
    virtual double clipSeconds(mdlAlarmSeverity severity) const = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual void setVolume(double volume) = 0;
};

// Whether a sound server listens, to be asked before anything opens the audio system: opening it without
// one fills the log with its connection failures.
bool SoundServerRuns();

// The length of a 16-bit PCM WAV file in seconds, from its header; 0 when the file cannot be read.
double WavClipSeconds(const QString& fileName);

// The three clips on QSoundEffect; without an audio output they are only timed.
class SoundEffectTonePlayer final : public IAlarmTonePlayer {
public:
    explicit SoundEffectTonePlayer(const std::array<QUrl, 3>& clips);
    ~SoundEffectTonePlayer() override;

    void select(mdlAlarmSeverity severity) override;
    double clipSeconds(mdlAlarmSeverity severity) const override;
    void play() override;
    void stop() override;
    void setVolume(double volume) override;
    // False without an audio output: the clips are then timed but not played.
    bool audible() const;

private:
    std::array<std::unique_ptr<QSoundEffect>, 3> effects_;
    std::array<double, 3> seconds_{};
    QSoundEffect* selected_ = nullptr;
};

} // namespace pneumora
