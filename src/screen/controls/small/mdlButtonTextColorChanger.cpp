/*
 * Colours a button's texts by its interactability and, with UseHighlightState, by the pointer.
 * Interactability is polled in onUpdate and acted on only when it changes, while the pointer is
 * followed through an event filter installed on the button. Both paths write the same texts, so
 * the last to run decides the colour.
 */
#include "mdlButtonTextColorChanger.h"

#include "ButtonWidget.h"
#include "ItemWrites.h"

#include <QEvent>

namespace pneumora {

using controls::buttonOf;
using controls::setColor;

void mdlButtonTextColorChanger::onCreated() {
    if (Button == nullptr) {
        Button = buttonOf(sceneObject());
    }
    // A single text set by the scene turns this search off.
    if (Texts.isEmpty() && item() != nullptr) {
        for (QQuickItem* child : item()->findChildren<QQuickItem*>()) {
            if (child->metaObject()->indexOfProperty("text") >= 0 && buttonOf(child) == nullptr) {
                Texts.append(child);
            }
        }
    }
}

bool mdlButtonTextColorChanger::Interactable() const {
    auto* button = buttonOf(Button);
    // No button counts as not interactable, so the texts take NonInteractableColor.
    return button != nullptr && button->isInteractable();
}

void mdlButtonTextColorChanger::SetColor(const QColor& color) {
    for (QObject* text : std::as_const(Texts)) {
        setColor(text, color);
    }
    for (QObject* text : std::as_const(RichTexts)) {
        setColor(text, color);
    }
}

void mdlButtonTextColorChanger::onStarted() {
    m_Interactable = Interactable();
    SetColor(m_Interactable ? InteractableColor : NonInteractableColor);
}

void mdlButtonTextColorChanger::onEnabled() {
    if (auto* button = buttonOf(Button)) {
        // The filter relies on hover events, which a QQuickItem gets only when it accepts them.
        button->setAcceptHoverEvents(true);
        button->installEventFilter(this);
    }
    // A HoverLeave may have passed while the filter was off, so the highlight is dropped here.
    OnPointerExit();
}

void mdlButtonTextColorChanger::onDisabled() {
    if (Button != nullptr) {
        Button->removeEventFilter(this);
    }
}

void mdlButtonTextColorChanger::onUpdate(double /*seconds*/) {
    const bool interactable = Interactable();
    if (interactable != m_Interactable) {
        m_Interactable = interactable;
        SetColor(interactable ? InteractableColor : NonInteractableColor);
    }
}

void mdlButtonTextColorChanger::OnPointerEnter() {
    if (UseHighlightState && Interactable()) {
        SetColor(HighlightedColor);
    }
}

void mdlButtonTextColorChanger::OnPointerExit() {
    if (UseHighlightState && Interactable()) {
        SetColor(NonHighlightedColor);
    }
}

bool mdlButtonTextColorChanger::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Button) {
        if (event->type() == QEvent::HoverEnter) {
            OnPointerEnter();
        } else if (event->type() == QEvent::HoverLeave || event->type() == QEvent::MouseButtonRelease) {
            // A release counts as leaving, so the highlight stays off after a click until the next
            // HoverEnter.
            OnPointerExit();
        }
    }
    // Returning false lets the button still handle the event itself.
    return false;
}

} // namespace pneumora
