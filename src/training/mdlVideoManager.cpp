/*
 * Drives one media player that is created on first use, so the other methods either cope with its
 * absence or ask Player() for it. Settings made earlier (mute, video output, the wish to hear of a
 * video's end) are kept in members and applied at creation. PlayVideo picks the source and starts
 * it; from then on onUpdate turns the playback position into the seek value and signals the look.
 * The seek bar handlers work in the order start, change, release, and share a flag that tells
 * whether playback resumes.
 */
#include "mdlVideoManager.h"

#include "ContentLoader.h"
#include "Injector.h"
#include "mdlLocalizedUserMessageManager.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QNetworkInformation>
#include <QUrl>
#include <algorithm>

namespace pneumora {

mdlVideoManager::mdlVideoManager(QObject* parent)
    : platform::Component(parent) {}

QMediaPlayer* mdlVideoManager::Player() {
    // Made at the first video: the media back end and the sound output start only when needed.
    if (m_Player == nullptr) {
        m_Player = new QMediaPlayer(this);
        m_Audio = new QAudioOutput(this);
        m_Audio->setMuted(m_Muted);
        m_Player->setAudioOutput(m_Audio);
        m_Player->setVideoOutput(m_VideoOutput);
        // If the component was enabled before the player existed, onEnabled could not connect, so
        // it is done here. Between them the two places make one connection, and playingFinished is
        // raised once per end.
        if (m_Subscribed) {
            connect(m_Player, &QMediaPlayer::mediaStatusChanged, this, &mdlVideoManager::OnMediaStatus);
        }
    }
    return m_Player;
}

mdlVideoManager::~mdlVideoManager() = default;

void mdlVideoManager::inject(platform::Injector& injector) {
    // Without a content loader the root stays empty.
    if (const auto* content = injector.find<platform::ContentLoader>()) {
        m_ContentRoot = content->folder().root();
    }
}

void mdlVideoManager::setVideoOutput(QObject* output) {
    m_VideoOutput = output;
    if (m_Player != nullptr) {
        m_Player->setVideoOutput(output);
    }
}

qint64 mdlVideoManager::position() const {
    return m_Player == nullptr ? 0 : m_Player->position();
}

qint64 mdlVideoManager::duration() const {
    return m_Player == nullptr ? 0 : m_Player->duration();
}

void mdlVideoManager::onCreated() {
    OnToggleMute(false);
}

void mdlVideoManager::onEnabled() {
    ShowPlaying(true);
    // Sound comes back on with every enable, whatever the user chose before.
    OnToggleMute(false);
    // Taken up on every enable, so a player shown again still reports the end of its videos.
    if (!m_Subscribed) {
        if (m_Player != nullptr) {
            connect(m_Player, &QMediaPlayer::mediaStatusChanged, this, &mdlVideoManager::OnMediaStatus);
        }
        m_Subscribed = true;
    }
}

void mdlVideoManager::onDisabled() {
    if (m_Subscribed && m_Player != nullptr) {
        // Disconnected before the stop, so that the status changes it may cause are no longer
        // handled.
        disconnect(m_Player, &QMediaPlayer::mediaStatusChanged, this, &mdlVideoManager::OnMediaStatus);
    }
    m_Subscribed = false;
    if (m_Player != nullptr) {
        m_Player->stop();
    }
}

void mdlVideoManager::OnMediaStatus() {
    if (m_Player != nullptr && m_Player->mediaStatus() == QMediaPlayer::EndOfMedia) {
        Q_EMIT playingFinished();
    }
}

bool mdlVideoManager::InternetReachable() {
    const QNetworkInformation* information = QNetworkInformation::instance();
    // No network information, or an unknown reachability, counts as reachable, so playback is
    // tried rather than refused.
    return information == nullptr ||
           information->reachability() != QNetworkInformation::Reachability::Disconnected;
}

void mdlVideoManager::ShowNotAvailable() {
    if (UserMessageManager) {
        UserMessageManager->ShowTrainingVideoNotAvailableMessage();
    }
}

void mdlVideoManager::ShowPlaying(bool playing) {
    // The flag is the inverse of playing: the play button is offered while the video is held.
    m_PlayShown = !playing;
    Q_EMIT stateChanged();
}

void mdlVideoManager::OnSelectClip(int idx) {
    if (idx >= 0 && idx < clips.size()) {
        m_Active = idx;
    }
}

// The two text arguments are ignored; `idx` alone chooses the video, counted from 1, so 3 means
// the entry at index 2. The player is stopped first, so a running video ends even when only the
// notice follows. The call to Player() also makes the direct uses of m_Player below valid.
void mdlVideoManager::PlayVideo(const QString&, const QString&, int idx) {
    Player()->stop();
    QUrl source;
    if (StreamVideo) {
        if (!InternetReachable() || idx < 1 || idx > ClipURLs.size()) {
            ShowNotAvailable();
            return;
        }
        source = QUrl(ClipURLs[idx - 1]);
    } else {
        // Module 0 has no clip: rather than replaying another module's, say that there is none.
        if (idx < 1) {
            ShowNotAvailable();
            return;
        }
        OnSelectClip(idx - 1);
        // Still -1 when no clip was ever chosen, as with an empty list.
        if (m_Active < 0) {
            ShowNotAvailable();
            return;
        }
        source = QUrl::fromLocalFile(m_ContentRoot + QLatin1Char('/') + clips[m_Active]);
    }
    m_Player->setSource(source);
    m_HasSource = true;
    // Reset before ShowPlaying signals, so the look reads the bar at its start for the new video.
    m_SetVideoSeekSliderValue = 0.0;
    m_Player->play();
    ShowPlaying(true);
}

void mdlVideoManager::OnClickPlay() {
    if (!InternetReachable()) {
        ShowNotAvailable();
        return;
    }
    Player()->play();
    ShowPlaying(true);
}

void mdlVideoManager::OnClickPause() {
    if (m_Player != nullptr) {
        m_Player->pause();
    }
    ShowPlaying(false);
}

void mdlVideoManager::OnClickWatchAgain() {
    if (!InternetReachable()) {
        ShowNotAvailable();
        return;
    }
    // Creates the player if need be, which the next line relies on.
    Player()->setPosition(0);
    m_Player->play();
    ShowPlaying(true);
}

void mdlVideoManager::OnClickClose() {
    if (m_Player != nullptr) {
        m_Player->stop();
    }
}

void mdlVideoManager::OnToggleMute(bool on) {
    // Remembered even without a sound output; Player() applies it later.
    m_Muted = on;
    if (m_Audio != nullptr) {
        m_Audio->setMuted(on);
    }
    Q_EMIT stateChanged();
}

void mdlVideoManager::OnStartSeekBar() {
    // Only a playing video sets the flag, so one that was already paused stays paused on release.
    if (m_Player != nullptr && m_Player->playbackState() == QMediaPlayer::PlayingState) {
        m_Player->pause();
        m_WasPlayingOnScrub = true;
    }
}

void mdlVideoManager::OnChangeSeekBar(double value) {
    const qint64 length = duration();
    // A value equal to the one onUpdate published is the bar following playback, not the user, and
    // must not seek. A positive length also proves that the player exists.
    if (length <= 0 || value == m_SetVideoSeekSliderValue) {
        return;
    }
    // Back, never forward: a trainee may watch a step again but not skip it.
    const auto target = static_cast<qint64>(std::clamp(value, 0.0, 1.0) * static_cast<double>(length));
    // Example: in a video of 200000 ms now at 80000, the value 0.25 gives 50000 and is taken,
    // while 0.5 gives 100000 and is ignored.
    if (target <= m_Player->position()) {
        m_Player->setPosition(target);
    }
}

void mdlVideoManager::OnReleaseSeekBar() {
    if (m_WasPlayingOnScrub) {
        m_WasPlayingOnScrub = false;
        Player()->play();
    }
}

void mdlVideoManager::onUpdate(double) {
    const qint64 length = duration();
    // The length is 0 until there is a player that knows its media, which also keeps the division
    // below valid.
    if (!m_HasSource || length <= 0) {
        return;
    }
    const double value =
        std::clamp(static_cast<double>(m_Player->position()) / static_cast<double>(length), 0.0, 1.0);
    // Signals only on movement, so a paused video causes no updates. The look's position and
    // duration are refreshed by this same signal.
    if (value != m_SetVideoSeekSliderValue) {
        m_SetVideoSeekSliderValue = value;
        Q_EMIT stateChanged();
    }
}

} // namespace pneumora
