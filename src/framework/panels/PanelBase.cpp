#include "PanelBase.h"

#include "StyleTransition.h"
#include "UIEvent.h"

#include <QMetaObject>

namespace pneumora {

PanelBase::PanelBase(QQuickItem* parent)
    : UIElement(parent) {
    addClass(ussClassName);
}

void PanelBase::Show(bool instantAnimation) {
    cancelPending();
    if (instantAnimation) {
        removeClass(transitionUssClassName);
    } else {
        addClass(transitionUssClassName);
        await(Pending::ShowEnd);
    }
    removeClass(hiddenUssClassName);
    setDisplay(Display::Flex);
}

void PanelBase::Hide(bool instantAnimation) {
    cancelPending();
    if (instantAnimation) {
        removeClass(transitionUssClassName);
        setDisplay(Display::None);
    } else {
        addClass(transitionUssClassName);
        await(Pending::HideEnd);
    }
    addClass(hiddenUssClassName);
}

void PanelBase::await(Pending step) {
    m_pending = step;
    m_transitionEnd = connect(this, &UIElement::transitionEnded, this, &PanelBase::onTransitionEnded);
    // The classes are settled at the next turn of the event loop, after this call; queued behind that,
    // a step whose look does not move ends at once instead of waiting for an end that never comes.
    const int generation = ++m_generation;
    QMetaObject::invokeMethod(
        this,
        [this, generation] {
            if (generation == m_generation) {
                finishIfNothingMoves();
            }
        },
        Qt::QueuedConnection);
}

void PanelBase::cancelPending() {
    ++m_generation;
    m_pending = Pending::Nothing;
    disconnect(m_transitionEnd);
}

void PanelBase::onTransitionEnded(platform::UIEvent* event) {
    // Ends of the content's own transitions (a button's highlight) travel up here too.
    if (event->target() != this || anyTransitionRunning()) {
        return;
    }
    finish();
}

void PanelBase::finishIfNothingMoves() {
    if (m_pending != Pending::Nothing && !anyTransitionRunning()) {
        finish();
    }
}

void PanelBase::finish() {
    const Pending step = m_pending;
    cancelPending();
    removeClass(transitionUssClassName);
    if (step == Pending::HideEnd) {
        setDisplay(Display::None);
    }
}

bool PanelBase::anyTransitionRunning() const {
    // The look may declare the panel's transitions anywhere inside it; they belong to the panel by
    // their element.
    const QList<platform::StyleTransition*> transitions = findChildren<platform::StyleTransition*>();
    for (const platform::StyleTransition* transition : transitions) {
        if (transition->element() == this && transition->isRunning()) {
            return true;
        }
    }
    return false;
}

} // namespace pneumora
