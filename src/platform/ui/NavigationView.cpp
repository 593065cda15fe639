/*
 * Keeps two things apart: whether a view counts as shown, which flips at once, and its visibility,
 * which may take time to follow. show() and hide() flip the first, announce it and call moveTo(),
 * which jumps or starts the tween. The tween reports each step through setVisibility() and its end
 * through tweenFinished(), where a hidden view's object is made inactive. Until the first show()
 * or hide(), the activity of the scene object decides both.
 */
#include "NavigationView.h"

#include "NavigationChannel.h"
#include "SceneObject.h"
#include "SceneTree.h"

#include <QAbstractAnimation>
#include <QEasingCurve>
#include <QQuickItem>

namespace platform {

// Moves a view's visibility towards a target on the animation clock, landing exactly on the target.
class VisibilityTween : public QAbstractAnimation {
public:
    explicit VisibilityTween(NavigationView& view)
        : m_view(view) {}

    // The old run is stopped before the fields change, because the callbacks below read them. A
    // new run starts from the visibility reached so far but takes the full duration: hiding at 0.4
    // goes from 0.4 to 0 with no jump.
    void run(double from, double to, int milliseconds) {
        stop();
        m_from = from;
        m_to = to;
        m_milliseconds = milliseconds;
        start();
    }
    void finishNow() {
        if (state() == Running) {
            // Setting the time to the end makes Qt deliver the last step and then stop the
            // animation, so the target value and tweenFinished() come about just as in a run that
            // ends by itself.
            setCurrentTime(m_milliseconds);
        }
    }
    double target() const { return m_to; }
    int duration() const override { return m_milliseconds; }

protected:
    void updateCurrentTime(int currentTime) override {
        // The target is set directly rather than computed, because tweenFinished() compares the
        // visibility with exactly 0.0.
        if (currentTime >= m_milliseconds) {
            m_view.setVisibility(m_to);
            return;
        }
        // For a hide from 1 to 0 over 250 ms, the step at 125 ms has an eased progress of 0.875
        // and gives a visibility of 0.125.
        const double progress = m_easing.valueForProgress(static_cast<double>(currentTime) / m_milliseconds);
        m_view.setVisibility(m_from + (m_to - m_from) * progress);
    }
    void updateState(State newState, State oldState) override {
        // The time tells a finished run from one stopped partway by run(), moveTo() or the
        // destructor. Without it, an interrupted run would be reported as finished.
        if (oldState == Running && newState == Stopped && currentTime() >= m_milliseconds) {
            m_view.tweenFinished();
        }
    }

private:
    NavigationView& m_view;
    QEasingCurve m_easing{QEasingCurve::OutCubic};
    double m_from = 0.0;
    double m_to = 1.0;
    int m_milliseconds = 250;
};

NavigationView::NavigationView(QObject* parent)
    : Component(parent)
    , m_tween(std::make_unique<VisibilityTween>(*this)) {}

NavigationView::~NavigationView() {
    // The tween calls back into the view: stop it while the view is still whole.
    m_tween->stop();
}

void NavigationView::setName(const QString& name) {
    if (m_name != name) {
        m_name = name;
        Q_EMIT nameChanged();
    }
}

void NavigationView::setDurationMilliseconds(int milliseconds) {
    if (m_durationMilliseconds != milliseconds) {
        m_durationMilliseconds = milliseconds;
        Q_EMIT durationMillisecondsChanged();
    }
}

void NavigationView::setFades(bool fades) {
    if (m_fades != fades) {
        m_fades = fades;
        Q_EMIT fadesChanged();
        // Turning fades on brings the opacity to the present visibility at once, without waiting
        // for the next change. In the base class, turning it off leaves the opacity as it was.
        applyVisibility();
    }
}

NavigationView* NavigationView::of(QObject* object) {
    if (auto* view = qobject_cast<NavigationView*>(object)) {
        return view;
    }
    for (Component* component : SceneTree::componentsOf(object)) {
        if (auto* view = qobject_cast<NavigationView*>(component)) {
            return view;
        }
    }
    return nullptr;
}

void NavigationView::componentComplete() {
    Component::componentComplete();
    const SceneObject* attached = SceneObject::of(sceneObject(), false);
    // Without an attached scene object the view counts as shown. The fields are set directly, so
    // no signal goes out at this stage.
    m_shown = attached == nullptr || attached->isActive();
    m_visibility = m_shown ? 1.0 : 0.0;
}

void NavigationView::onCreated() {
    // Views are authored active and count as shown until someone hides them.
    if (!m_commanded) {
        // This looks at the whole hierarchy, so a view under an inactive parent starts hidden even
        // if its own object is active. A show() or hide() that came earlier takes precedence.
        m_shown = SceneObject::isActiveInHierarchy(sceneObject());
        setVisibility(m_shown ? 1.0 : 0.0);
    }
}

void NavigationView::show(bool instant) {
    m_commanded = true;
    if (m_shown) {
        if (instant) {
            m_tween->finishNow();
        }
        return;
    }
    // The flag is set before anything is activated or announced, so a handler that calls show()
    // again returns early.
    m_shown = true;
    setObjectActive(true);
    Q_EMIT shownChanged();
    announce();
    moveTo(1.0, instant);
}

void NavigationView::hide(bool instant) {
    m_commanded = true;
    if (!m_shown) {
        if (instant) {
            m_tween->finishNow();
        }
        return;
    }
    m_shown = false;
    Q_EMIT shownChanged();
    announce();
    moveTo(0.0, instant);
}

void NavigationView::toggle(bool instant) {
    if (m_shown) {
        hide(instant);
    } else {
        show(instant);
    }
}

void NavigationView::moveTo(double target, bool instant) {
    if (instant || m_durationMilliseconds <= 0 || m_visibility == target) {
        m_tween->stop();
        setVisibility(target);
        // Stopping a tween partway reports no end, so it is reported by hand here. For a hide this
        // is what makes the object inactive.
        tweenFinished();
        return;
    }
    m_tween->run(m_visibility, target, m_durationMilliseconds);
}

void NavigationView::tweenFinished() {
    // A hidden view leaves the scene once it has faded out.
    if (!m_shown && m_visibility == 0.0) {
        setObjectActive(false);
    }
}

void NavigationView::announce() {
    if (NavigationChannel* channel = NavigationChannel::current()) {
        channel->announceView(this, m_shown);
    }
}

void NavigationView::setObjectActive(bool active) {
    if (QObject* object = sceneObject()) {
        SceneObject::setActive(object, active);
    }
}

void NavigationView::setVisibility(double visibility) {
    if (m_visibility == visibility) {
        return;
    }
    m_visibility = visibility;
    // The look is updated before the signal and the event, so listeners find the item already in
    // step with the new value.
    applyVisibility();
    Q_EMIT visibilityChanged(m_visibility);
    onVisibility.raise(m_visibility);
}

void NavigationView::applyVisibility() {
    if (auto* item = qobject_cast<QQuickItem*>(sceneObject()); item != nullptr && m_fades) {
        item->setOpacity(m_visibility);
    }
}

} // namespace platform
