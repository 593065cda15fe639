#include "StyleTransition.h"

#include "UIElement.h"

namespace platform {

StyleTransition::StyleTransition(QObject* parent)
    : QObject(parent) {
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (m_expectingEnd) {
            setValue(value);
        }
    });
    connect(&m_animation, &QAbstractAnimation::finished, this, &StyleTransition::onAnimationFinished);
    connect(&m_animation, &QAbstractAnimation::stateChanged, this, &StyleTransition::runningChanged);
}

StyleTransition::~StyleTransition() {
    m_expectingEnd = false;
    if (m_element) {
        m_element->unregisterTransition(this);
    }
}

void StyleTransition::setElement(UIElement* element) {
    if (m_element == element) {
        return;
    }
    if (m_element) {
        m_element->unregisterTransition(this);
    }
    m_element = element;
    if (m_element) {
        m_element->registerTransition(this);
    }
    Q_EMIT elementChanged();
}

void StyleTransition::setName(const QString& name) {
    if (m_name == name) {
        return;
    }
    m_name = name;
    Q_EMIT nameChanged();
}

void StyleTransition::setDuration(int milliseconds) {
    if (m_duration == milliseconds) {
        return;
    }
    m_duration = milliseconds;
    Q_EMIT durationChanged();
}

void StyleTransition::setEasing(const QEasingCurve& easing) {
    if (m_easing == easing) {
        return;
    }
    m_easing = easing;
    Q_EMIT easingChanged();
}

void StyleTransition::setTo(const QVariant& target) {
    // Numbers are kept as doubles so that 1 and 0.5 interpolate as one type.
    const bool number = target.typeId() == QMetaType::Int || target.typeId() == QMetaType::Double ||
                        target.typeId() == QMetaType::Float || target.typeId() == QMetaType::LongLong;
    const QVariant to = number ? QVariant(target.toDouble()) : target;
    if (m_to == to) {
        return;
    }
    m_to = to;
    Q_EMIT toChanged();
    // Before the document is complete, and without an element, there is nothing to animate from.
    if (!m_complete || !m_element) {
        snap();
        return;
    }
    m_pending = true;
    m_element->requestStyleResolve();
}

void StyleTransition::componentComplete() {
    m_complete = true;
    if (!m_element) {
        setElement(qobject_cast<UIElement*>(parent()));
    }
    snap();
}

void StyleTransition::resolve(bool animate) {
    if (!m_pending) {
        // Without a transition class a move in progress ends where it was going, at once.
        if (!animate && isRunning()) {
            snap();
        }
        return;
    }
    m_pending = false;
    if (!animate || m_duration <= 0) {
        snap();
        return;
    }
    if (m_value == m_to && !isRunning()) {
        return;
    }
    m_expectingEnd = false;
    m_animation.stop();
    m_animation.setStartValue(m_value);
    m_animation.setEndValue(m_to);
    m_animation.setDuration(m_duration);
    m_animation.setEasingCurve(m_easing);
    m_expectingEnd = true;
    m_animation.start();
}

void StyleTransition::snap() {
    m_pending = false;
    m_expectingEnd = false;
    m_animation.stop();
    setValue(m_to);
}

void StyleTransition::setValue(const QVariant& value) {
    if (m_value == value) {
        return;
    }
    m_value = value;
    Q_EMIT valueChanged();
}

void StyleTransition::onAnimationFinished() {
    if (!m_expectingEnd) {
        return;
    }
    m_expectingEnd = false;
    // The last frame lands exactly on the target.
    setValue(m_to);
    // Told once the animation has unwound: a handler may delete the element, and this transition with it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_element) {
                m_element->notifyTransitionEnded(m_name);
            }
        },
        Qt::QueuedConnection);
}

} // namespace platform
