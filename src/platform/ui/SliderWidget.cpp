/*
 * Separates storing a slider's value from announcing it. Each new value goes through store(),
 * which constrains it and reports whether it changed; setValue() and the setters of the bounds
 * then call notify(), while setValueWithoutNotify() leaves that out. Before the component is
 * complete, values are kept unconstrained and nothing is notified.
 */
#include "SliderWidget.h"

#include "GuardedCall.h"

#include <algorithm>
#include <cmath>

namespace platform {

SliderWidget::SliderWidget(QQuickItem* parent)
    : QQuickItem(parent) {
    setActiveFocusOnTab(false);
}

double SliderWidget::constrained(double value) const {
    // The bounds may be given in either order: a minimum of 10 and a maximum of 0 allow 0 to 10.
    const double low = std::min(m_minimum, m_maximum);
    const double high = std::max(m_minimum, m_maximum);
    double result = std::clamp(value, low, high);
    if (m_wholeNumbers) {
        // The default rounding mode rounds halves to even.
        result = std::clamp(std::nearbyint(result), std::ceil(low), std::floor(high));
    }
    return result;
}

bool SliderWidget::store(double value) {
    // A scene may set the value before the bounds: it is held as given until the scene is complete.
    const double next = isComponentComplete() ? constrained(value) : value;
    if (next == m_value) {
        return false;
    }
    m_value = next;
    Q_EMIT valueChanged();
    return true;
}

void SliderWidget::componentComplete() {
    QQuickItem::componentComplete();
    // The base call has marked the item complete, so the held value is now constrained for the
    // first time. A value of 5 set before a maximum of 10 survives, where clamping at once to the
    // default maximum of 1 would have lost it.
    store(m_value);
}

void SliderWidget::notify() {
    runGuarded("slider change", this, [this] {
        Q_EMIT valueNotified(m_value);
        onValueChanged.raise(m_value);
    });
}

void SliderWidget::setValue(double value) {
    // The value a scene starts with is no change to announce.
    if (store(value) && isComponentComplete()) {
        notify();
    }
}

void SliderWidget::setValueWithoutNotify(double value) {
    store(value);
}

void SliderWidget::reconstrain() {
    // Lowering the maximum to 5 while the value is 8 stores 5 and notifies; a value that already
    // fits stays silent.
    if (isComponentComplete() && store(m_value)) {
        notify();
    }
}

void SliderWidget::setMinimum(double minimum) {
    if (m_minimum == minimum) {
        return;
    }
    m_minimum = minimum;
    Q_EMIT minimumChanged();
    reconstrain();
}

void SliderWidget::setMaximum(double maximum) {
    if (m_maximum == maximum) {
        return;
    }
    m_maximum = maximum;
    Q_EMIT maximumChanged();
    reconstrain();
}

void SliderWidget::setWholeNumbers(bool wholeNumbers) {
    if (m_wholeNumbers == wholeNumbers) {
        return;
    }
    m_wholeNumbers = wholeNumbers;
    Q_EMIT wholeNumbersChanged();
    reconstrain();
}

void SliderWidget::setInteractable(bool interactable) {
    if (m_interactable == interactable) {
        return;
    }
    m_interactable = interactable;
    Q_EMIT interactableChanged();
}

void SliderWidget::setOrientation(Qt::Orientation orientation) {
    if (m_orientation == orientation) {
        return;
    }
    m_orientation = orientation;
    Q_EMIT orientationChanged();
}

void SliderWidget::moveTo(double value) {
    // Only drags are held back here; code can still change the value through setValue().
    if (m_interactable) {
        setValue(value);
    }
}

void SliderWidget::setPressed(bool pressed) {
    if (m_pressed == pressed) {
        return;
    }
    m_pressed = pressed;
    Q_EMIT pressedChanged();
    // The early return above means a release is raised only when a press ends, not on a repeated
    // false.
    if (!pressed) {
        runGuarded("slider release", this, [this] {
            Q_EMIT released();
            onReleased.raise();
        });
    }
}

} // namespace platform
