/*
 * Animates the overlay with two coroutines that Play starts together, one for the pulse and the
 * line flips, one for the symbol's scale. Both change their members through Tween, whose steps
 * emit animated so that bindings read the new values. Incoming lines wait in NextTask and
 * NextAction until ResetLines copies them to the shown ones, on Reset or when a completed pulse
 * has faded out.
 */
#include "mdlTrainingMiniModuleOverlay.h"

#include "FrameLoop.h"
#include "Injector.h"

namespace pneumora {

mdlTrainingMiniModuleOverlay::~mdlTrainingMiniModuleOverlay() = default;

void mdlTrainingMiniModuleOverlay::inject(platform::Injector& injector) {
    m_Loop = &injector.get<platform::FrameLoop>();
    m_Tweens = std::make_unique<platform::TweenSet>(*m_Loop);
}

void mdlTrainingMiniModuleOverlay::onEnabled() {
    Reset();
}

void mdlTrainingMiniModuleOverlay::Reset() {
    // Tweens exist only after inject; before that the lines are still reset.
    if (m_Tweens) {
        m_Tweens->completeAll();
    }
    // Set after completeAll, which would otherwise leave the pulse at a running tween's end value.
    m_Pulse = PulseMinAlpha;
    ResetLines(true, true);
}

void mdlTrainingMiniModuleOverlay::SetNextLines(const QString& task, const QString& action) {
    NextTask = task;
    NextAction = action;
    Q_EMIT textsChanged();
}

void mdlTrainingMiniModuleOverlay::ResetLines(bool task, bool action) {
    if (task) {
        Task = NextTask;
        // Flip 0 shows the current line, so the flip must go back together with the copied text.
        m_TaskFlip = 0.0;
    }
    if (action) {
        Action = NextAction;
        m_ActionFlip = 0.0;
    }
    Q_EMIT textsChanged();
    Q_EMIT animated();
}

void mdlTrainingMiniModuleOverlay::PlayActionCompletedAnimation() {
    Play(Pulse::Action);
}

void mdlTrainingMiniModuleOverlay::PlayTaskCompletedAnimation() {
    Play(Pulse::Task);
}

void mdlTrainingMiniModuleOverlay::PlayActionFailedAnimation() {
    Play(Pulse::Failed);
}

void mdlTrainingMiniModuleOverlay::Play(Pulse kind) {
    if (!m_Tweens) {
        return;
    }
    m_Tweens->completeAll();
    m_Failed = kind == Pulse::Failed;
    // The symbol's colours depend on m_Failed, so they are announced before the first tween step.
    Q_EMIT animated();
    startRoutine(PulseRoutine(kind));
    startRoutine(ScaleRoutine());
}

void mdlTrainingMiniModuleOverlay::Tween(double& value, double to, double seconds) {
    // The callback keeps a reference to value, so pass members only, not locals.
    m_Tweens->start(
        value, to, seconds,
        [this, &value](double now) {
            value = now;
            Q_EMIT animated();
        },
        {}, this);
}

platform::Routine mdlTrainingMiniModuleOverlay::PulseRoutine(Pulse kind) {
    Tween(m_Pulse, PulseMaxAlpha, PulseFadeInDuration);
    // Tween returns at once; waiting for its duration makes the steps follow each other. By
    // default a pulse takes 0.5 + 0.5 + 1.0 = 2 seconds.
    co_await platform::waitSeconds(PulseFadeInDuration);
    if (kind == Pulse::Failed) {
        co_await platform::waitSeconds(PulsePauseDuration);
    } else {
        // The shown lines go out and the incoming ones come in.
        Tween(m_ActionFlip, 1.0, PulsePauseDuration);
        if (kind == Pulse::Task) {
            Tween(m_TaskFlip, 1.0, PulsePauseDuration);
        }
        co_await platform::waitSeconds(PulsePauseDuration);
    }
    Tween(m_Pulse, PulseMinAlpha, PulseFadeOutDuration);
    co_await platform::waitSeconds(PulseFadeOutDuration);
    if (kind != Pulse::Failed) {
        ResetLines(kind == Pulse::Task, true);
    }
}

platform::Routine mdlTrainingMiniModuleOverlay::ScaleRoutine() {
    // Runs beside the pulse: by default it starts at 0.25, peaks at 0.75 and is back at 1.0 after
    // 1.25 seconds.
    co_await platform::waitSeconds(ScaleAnimPauseDuration);
    Tween(m_Scale, ScaleAnimScale, ScaleAnimDuration / 2.0);
    co_await platform::waitSeconds(ScaleAnimDuration / 2.0);
    Tween(m_Scale, 1.0, ScaleAnimDuration / 2.0);
    co_await platform::waitSeconds(ScaleAnimDuration / 2.0);
}

} // namespace pneumora
