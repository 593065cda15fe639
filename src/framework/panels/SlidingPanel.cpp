/*
 * Moves a slide by swapping style classes, with a transition class on while an animated change
 * plays. Show and Hide both go through prepare, which sets or removes that class first.
 */
#include "SlidingPanel.h"

#include "UIEvent.h"

namespace pneumora {

SlidingPanel::SlidingPanel(QQuickItem* parent)
    : UIElement(parent) {
    addClass(ussClassName);
}

void SlidingPanel::setTransitionType(TransitionType type) {
    m_TransitionType = type;
    // Both go first, so a change of direction cannot leave two side classes on.
    removeClass(nextSlideUssClassName);
    removeClass(prevSlideUssClassName);
    addClass(type == TransitionType::Forward ? nextSlideUssClassName : prevSlideUssClassName);
    Q_EMIT transitionTypeChanged();
}

void SlidingPanel::prepare(bool instantAnimation) {
    // A call during a running animation replaces its watcher instead of adding a second one.
    disconnect(m_transitionEnd);
    if (instantAnimation) {
        removeClass(transitionUssClassName);
        return;
    }
    addClass(transitionUssClassName);
    m_transitionEnd = connect(this, &UIElement::transitionEnded, this, [this](platform::UIEvent* event) {
        if (event->target() == this) {
            disconnect(m_transitionEnd);
            removeClass(transitionUssClassName);
        }
    });
}

void SlidingPanel::Show(bool instantAnimation) {
    prepare(instantAnimation);
    removeClass(nextSlideUssClassName);
    removeClass(prevSlideUssClassName);
}

void SlidingPanel::Hide(bool instantAnimation) {
    prepare(instantAnimation);
}

} // namespace pneumora
