#pragma once

#include "Component.h"
#include "mdlLocalizedUserMessageManager.h"

#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QMediaPlayer;
class QAudioOutput;

namespace pneumora {

// The training video player: plays a module's packaged clip (or, with `streamVideo`, its address),
// shows its progress on the seek bar, lets it be wound back but not forward, pauses while the bar is
// pressed, mutes its sound and raises `playingFinished` at a video's end. Module k's video is entry k - 1
// of the lists; a module without an entry shows the not-available notice. The look binds to the state
// below and calls the handlers; `videoOutput` is the view's VideoOutput.
class mdlVideoManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(VideoManager)
    Q_PROPERTY(QStringList clips MEMBER clips)
    Q_PROPERTY(QStringList clipURLs MEMBER ClipURLs)
    Q_PROPERTY(bool streamVideo MEMBER StreamVideo)
    Q_PROPERTY(QObject* videoOutput READ videoOutput WRITE setVideoOutput)
    Q_PROPERTY(pneumora::mdlLocalizedUserMessageManager* userMessageManager MEMBER UserMessageManager)
    Q_PROPERTY(double seekValue READ seekValue NOTIFY stateChanged)
    Q_PROPERTY(bool playShown READ playShown NOTIFY stateChanged)
    Q_PROPERTY(bool muted READ muted NOTIFY stateChanged)
    Q_PROPERTY(int active READ active NOTIFY stateChanged)
    Q_PROPERTY(qint64 position READ position NOTIFY stateChanged)
    Q_PROPERTY(qint64 duration READ duration NOTIFY stateChanged)

public:
    explicit mdlVideoManager(QObject* parent = nullptr);
    ~mdlVideoManager() override;

    enum class FileLocation {
        AbsolutePathOrURL = 0,
        RelativeToProjectFolder = 1,
        RelativeToPackagedAssetsFolder = 2,
        RelativeToDataFolder = 3,
        RelativeToPersistentDataFolder = 4
    };

    QStringList clips; // content addresses of the packaged clips
    QStringList ClipURLs;
    bool StreamVideo = false;
    QPointer<mdlLocalizedUserMessageManager> UserMessageManager;

    QObject* videoOutput() const { return m_VideoOutput; }
    void setVideoOutput(QObject* output);
    double seekValue() const { return m_SetVideoSeekSliderValue; }
    bool playShown() const { return m_PlayShown; }
    bool muted() const { return m_Muted; }
    int active() const { return m_Active; }
    qint64 position() const;
    qint64 duration() const;
    QMediaPlayer* player() const { return m_Player; }

    void PlayVideo(const QString& trainingDataVideoFolder, const QString& nextVideoFile, int idx);
    Q_INVOKABLE void OnClickPlay();
    Q_INVOKABLE void OnClickPause();
    Q_INVOKABLE void OnClickWatchAgain();
    Q_INVOKABLE void OnClickClose();
    Q_INVOKABLE void OnToggleMute(bool on);
    Q_INVOKABLE void OnStartSeekBar();
    Q_INVOKABLE void OnChangeSeekBar(double value);
    Q_INVOKABLE void OnReleaseSeekBar();
    Q_INVOKABLE void OnChangeVideoSlider(double value) { OnChangeSeekBar(value); }
    // Chooses clip `idx` of `clips`; a position beyond the list keeps the clip last chosen.
    void OnSelectClip(int idx);

    // Reachability: only a known absence of the internet counts as offline.
    static bool InternetReachable();

Q_SIGNALS:
    void stateChanged();
    void playingFinished();

protected:
    void inject(platform::Injector& injector) override;
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate(double seconds) override;

private:
    QMediaPlayer* Player();
    void ShowNotAvailable();
    void ShowPlaying(bool playing);
    void OnMediaStatus();

    QMediaPlayer* m_Player = nullptr;
    QAudioOutput* m_Audio = nullptr;
    QPointer<QObject> m_VideoOutput;
    QString m_ContentRoot;
    int m_Active = -1;
    bool m_HasSource = false;
    double m_SetVideoSeekSliderValue = 0.0;
    bool m_WasPlayingOnScrub = false;
    bool m_PlayShown = false;
    bool m_Muted = false;
    bool m_Subscribed = false;
};

} // namespace pneumora
