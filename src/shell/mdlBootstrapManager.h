#pragma once

#include "Component.h"

#include <QPointer>
#include <QUrl>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace platform {
class FrameLoop;
}

namespace pneumora {

// The splash of a start scene: the product header and a picture of the scene that follows grow a
// little with a sine ease-out over waitTime, then fade out over two thirds of it while `triggered`
// fires. It runs beside the start-up and takes no part in it. The splash group is an item whose opacity
// is its alpha, whose `enabled` is its interactable flag and whose `blocksRaycasts` property, when it
// has one, says whether it takes the pointer.
class mdlBootstrapManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(BootstrapManager)
    Q_PROPERTY(BootstrapScene bootstrapScene MEMBER bootstrapScene)
    Q_PROPERTY(QString nextSceneName MEMBER NextSceneName)
    Q_PROPERTY(bool autoStart MEMBER AutoStart)
    Q_PROPERTY(QString header MEMBER str_header)
    Q_PROPERTY(QString loading MEMBER str_loading)
    Q_PROPERTY(float waitTime MEMBER waitTime)
    Q_PROPERTY(QQuickItem* splashScreen MEMBER cgr_splashScreen)
    Q_PROPERTY(QVector3D targetSize MEMBER v3TargetSize)
    Q_PROPERTY(QQuickItem* toolbar MEMBER toolbar)
    Q_PROPERTY(QQuickItem* headerText MEMBER HeaderText)
    Q_PROPERTY(QQuickItem* loadingText MEMBER LoadingText)
    Q_PROPERTY(QQuickItem* imageCenter MEMBER imageCenter)
    Q_PROPERTY(QUrl training MEMBER training)
    Q_PROPERTY(QUrl simulator MEMBER simulator)
    Q_PROPERTY(QUrl showRoom MEMBER showRoom)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    enum class BootstrapScene { Showroom = 0, Trainer = 1, Simulator = 2 };
    Q_ENUM(BootstrapScene)

    using platform::Component::Component;

    BootstrapScene bootstrapScene = BootstrapScene::Showroom;
    QString NextSceneName;
    bool AutoStart = true;
    QString str_header = QStringLiteral("PNEUMORA TRAINING");
    float waitTime = 3.0F;
    QPointer<QQuickItem> cgr_splashScreen;
    QVector3D v3startSize{1, 1, 1};
    QVector3D v3TargetSize{1.1F, 1.1F, 1.1F};
    QPointer<QQuickItem> toolbar;
    QPointer<QQuickItem> HeaderText;
    QPointer<QQuickItem> LoadingText;
    QString str_loading = QStringLiteral("Loading...");
    QPointer<QQuickItem> go_splashScreen;
    QPointer<QQuickItem> imageCenter;
    QUrl training;
    QUrl simulator;
    QUrl showRoom;

    bool running() const { return m_Running; }
    Q_INVOKABLE void OnBootstrapStart(const QString& header);
    Q_INVOKABLE void OnStartupFadeOut();

Q_SIGNALS:
    // Once, when the growth ends.
    void triggered();
    void runningChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onStarted() override;

private:
    platform::Routine SplashRoutine();

    bool m_Running = false;
    platform::FrameLoop* m_Loop = nullptr;
};

// Fades of a group: one routine per target at a time, on the one instance of the run's scenes.
class mdlUtilUI : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(UtilUI)

public:
    using platform::Component::Component;

    static mdlUtilUI* Instance();
    // Fades the target's opacity with a smootherstep curve; a second fade of the same target stops the
    // first and goes on from where it was. The target's `enabled` is set at once, its `blocksRaycasts`
    // at the end.
    static void FadeTargetGroup_SmootherStep(QQuickItem* target, float duration, float targetAlpha,
                                             bool blocksRaycast, bool interactable, bool unscaledTime);

    double FrameSeconds() const;

protected:
    void inject(platform::Injector& injector) override;

private:
    platform::FrameLoop* m_Loop = nullptr;
};

} // namespace pneumora
