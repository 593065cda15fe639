/*
 * Plays one of three alarm clips and reports their lengths, which come from the WAV headers and
 * not from the audio system. The constructor asks once whether a sound server is there and creates
 * all three effects or none; the lengths are filled in either way. A caller selects a priority and
 * then plays it, while stop and volume act on all the clips.
 */
#include "AlarmTonePlayer.h"

#include "AlarmSeverityIndex.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QtEndian>

namespace pneumora {

// Both PulseAudio and PipeWire offer the pulse socket.
bool SoundServerRuns() {
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER")) {
        return true;
    }
    // An empty runtime directory has to be ruled out, or the socket would be looked up relative to
    // the working directory.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(QDir(runtime).filePath(QStringLiteral("pulse/native")));
}

// Walks the RIFF chunks up to the sample data and divides its size by the byte rate: 44100 data
// bytes at 88200 bytes per second give 0.5 s.
double WavClipSeconds(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return 0.0;
    }
    const QByteArray header = file.read(12);
    if (header.size() < 12 || !header.startsWith("RIFF") || header.mid(8, 4) != "WAVE") {
        return 0.0;
    }
    quint32 byteRate = 0;
    for (;;) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8) {
            return 0.0;
        }
        const auto size = qFromLittleEndian<quint32>(chunk.constData() + 4);
        if (chunk.startsWith("fmt ")) {
            // Reading the chunk's whole stated size, not just the 16 bytes needed, leaves the file
            // at the next chunk header.
            const QByteArray format = file.read(size);
            if (format.size() < 16) {
                return 0.0;
            }
            byteRate = qFromLittleEndian<quint32>(format.constData() + 8);
        } else if (chunk.startsWith("data")) {
            // The rate is still 0 when no format chunk came before the data; the length then
            // counts as unknown.
            return byteRate > 0 ? static_cast<double>(size) / byteRate : 0.0;
        } else if (!file.seek(file.pos() + size)) {
            return 0.0;
        }
    }
}

SoundEffectTonePlayer::SoundEffectTonePlayer(const std::array<QUrl, 3>& clips) {
    // Without an audio output the clips are only timed: the routine runs on their lengths either way.
    const bool audible = SoundServerRuns();
    QStringList missing;
    for (const QUrl& clip : clips) {
        const QString file = clip.toLocalFile();
        if (!QFileInfo::exists(file) && !missing.contains(file)) {
            missing.append(file);
            qWarning().noquote() << QStringLiteral(
                                        "Alarm sound '%1' is missing: its alarms are shown without "
                                        "their tone")
                                        .arg(clip.isLocalFile() ? file : clip.toString());
        }
    }
    for (std::size_t i = 0; i < clips.size(); ++i) {
        seconds_[i] = WavClipSeconds(clips[i].toLocalFile());
        if (audible) {
            effects_[i] = std::make_unique<QSoundEffect>();
            effects_[i]->setSource(clips[i]);
        }
    }
}

// Defined here because unique_ptr needs the complete QSoundEffect to delete it, and the header
// only forward-declares it.
SoundEffectTonePlayer::~SoundEffectTonePlayer() = default;

void SoundEffectTonePlayer::select(mdlAlarmSeverity severity) {
    selected_ = effects_[SeverityIndex(severity)].get();
}

bool SoundEffectTonePlayer::audible() const {
    // The constructor fills all three or none, so the first answers for the rest.
    return effects_[0] != nullptr;
}

double SoundEffectTonePlayer::clipSeconds(mdlAlarmSeverity severity) const {
    return seconds_[SeverityIndex(severity)];
}

void SoundEffectTonePlayer::play() {
    if (selected_ != nullptr) {
        selected_->play();
    }
}

void SoundEffectTonePlayer::stop() {
    // All three are stopped, since select may have changed the selection after play.
    for (const auto& effect : effects_) {
        if (effect) {
            effect->stop();
        }
    }
}

void SoundEffectTonePlayer::setVolume(double volume) {
    for (const auto& effect : effects_) {
        if (effect) {
            effect->setVolume(static_cast<float>(volume));
        }
    }
}

} // namespace pneumora
