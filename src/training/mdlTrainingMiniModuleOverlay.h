#pragma once

#include "Component.h"
#include "Routine.h"
#include "TweenSet.h"

#include <QColor>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace pneumora {

// The small progress overlay of a running module: the task and the action lines and a status symbol.
// A completed action flips the action line to the next one with a pulse of light, a completed task
// flips both lines, a failed action pulses in the failure colours without a flip; each ends with a
// short scale pulse of the symbol. A new animation completes the tweens of the running one at once.
// The look binds to the flip, pulse and scale values and to the symbol's colours, which each animation
// sets from the completed or the failed ones (white by default, so a scene sets its own).
class mdlTrainingMiniModuleOverlay : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(TrainingMiniModuleOverlay)
    Q_PROPERTY(QString task MEMBER Task NOTIFY textsChanged)
    Q_PROPERTY(QString nextTask MEMBER NextTask NOTIFY textsChanged)
    Q_PROPERTY(QString action MEMBER Action NOTIFY textsChanged)
    Q_PROPERTY(QString nextAction MEMBER NextAction NOTIFY textsChanged)
    Q_PROPERTY(double pulseFadeInDuration MEMBER PulseFadeInDuration)
    Q_PROPERTY(double pulseFadeOutDuration MEMBER PulseFadeOutDuration)
    Q_PROPERTY(double pulsePauseDuration MEMBER PulsePauseDuration)
    Q_PROPERTY(double pulseMinAlpha MEMBER PulseMinAlpha)
    Q_PROPERTY(double pulseMaxAlpha MEMBER PulseMaxAlpha)
    Q_PROPERTY(double scaleAnimDuration MEMBER ScaleAnimDuration)
    Q_PROPERTY(double scaleAnimPauseDuration MEMBER ScaleAnimPauseDuration)
    Q_PROPERTY(double scaleAnimScale MEMBER ScaleAnimScale)
    Q_PROPERTY(QColor actionCompletedBorderColor MEMBER ActionCompletedBorderColor)
    Q_PROPERTY(QColor actionCompletedCircleColor MEMBER ActionCompletedCircleColor)
    Q_PROPERTY(QColor actionCompletedIconColor MEMBER ActionCompletedIconColor)
    Q_PROPERTY(QColor actionFailedBorderColor MEMBER ActionFailedBorderColor)
    Q_PROPERTY(QColor actionFailedCircleColor MEMBER ActionFailedCircleColor)
    Q_PROPERTY(QColor actionFailedIconColor MEMBER ActionFailedIconColor)
    Q_PROPERTY(QColor borderColor READ borderColor NOTIFY animated)
    Q_PROPERTY(QColor circleColor READ circleColor NOTIFY animated)
    Q_PROPERTY(QColor iconColor READ iconColor NOTIFY animated)
    Q_PROPERTY(double taskFlip READ taskFlip NOTIFY animated)
    Q_PROPERTY(double actionFlip READ actionFlip NOTIFY animated)
    Q_PROPERTY(double pulse READ pulse NOTIFY animated)
    Q_PROPERTY(double symbolScale READ symbolScale NOTIFY animated)
    Q_PROPERTY(bool failed READ failed NOTIFY animated)

public:
    using platform::Component::Component;
    ~mdlTrainingMiniModuleOverlay() override;

    QString Task, NextTask, Action, NextAction;
    double PulseFadeInDuration = 0.5;
    double PulseFadeOutDuration = 1.0;
    double PulsePauseDuration = 0.5;
    double PulseMinAlpha = 0.0;
    double PulseMaxAlpha = 1.0;
    double ScaleAnimDuration = 1.0;
    double ScaleAnimPauseDuration = 0.25;
    double ScaleAnimScale = 1.25;
    QColor ActionCompletedBorderColor{Qt::white}, ActionCompletedCircleColor{Qt::white},
        ActionCompletedIconColor{Qt::white};
    QColor ActionFailedBorderColor{Qt::white}, ActionFailedCircleColor{Qt::white},
        ActionFailedIconColor{Qt::white};

    double taskFlip() const { return m_TaskFlip; }
    double actionFlip() const { return m_ActionFlip; }
    double pulse() const { return m_Pulse; }
    double symbolScale() const { return m_Scale; }
    bool failed() const { return m_Failed; }
    QColor borderColor() const { return m_Failed ? ActionFailedBorderColor : ActionCompletedBorderColor; }
    QColor circleColor() const { return m_Failed ? ActionFailedCircleColor : ActionCompletedCircleColor; }
    QColor iconColor() const { return m_Failed ? ActionFailedIconColor : ActionCompletedIconColor; }

    void SetNextLines(const QString& task, const QString& action);
    // Shows the incoming lines at once, with no animation running.
    void Reset();
    Q_INVOKABLE void PlayActionCompletedAnimation();
    Q_INVOKABLE void PlayTaskCompletedAnimation();
    Q_INVOKABLE void PlayActionFailedAnimation();

Q_SIGNALS:
    void textsChanged();
    void animated();

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;

private:
    enum class Pulse { Action, Task, Failed };
    void Play(Pulse kind);
    platform::Routine PulseRoutine(Pulse kind);
    platform::Routine ScaleRoutine();
    void Tween(double& value, double to, double seconds);
    void ResetLines(bool task, bool action);

    platform::FrameLoop* m_Loop = nullptr;
    std::unique_ptr<platform::TweenSet> m_Tweens;
    double m_TaskFlip = 0.0;
    double m_ActionFlip = 0.0;
    double m_Pulse = 0.0;
    double m_Scale = 1.0;
    bool m_Failed = false;
};

} // namespace pneumora
