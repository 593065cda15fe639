/*
 * Keeps a checkmark image in step with its toggle by polling. Enabling copies the sprites from a
 * mdlToggleCheckmark that is a direct child of the scene object; each frame then works out the
 * toggle's state and swaps the sprite when that state has changed.
 */
#include "mdlToggle.h"

#include "ToggleWidget.h"
#include "mdlToggleCheckmark.h"

namespace pneumora {

void mdlToggle::onEnabled() {
    checkmarkSprites.clear();
    if (sceneObject() == nullptr) {
        return;
    }
    if (auto* marks = sceneObject()->findChild<mdlToggleCheckmark*>(QString(), Qt::FindDirectChildrenOnly)) {
        checkmarkSprites = {{SelectionState::Normal, marks->NormalCheckmarkSprite},
                            {SelectionState::Highlighted, marks->HighlightedCheckmarkSprite},
                            {SelectionState::Pressed, marks->PressedCheckmarkSprite},
                            {SelectionState::Selected, marks->SelectedCheckmarkSprite},
                            {SelectionState::Disabled, marks->DisabledCheckmarkSprite}};
    }
    // Emptied so that the next frame counts as a change and writes the sprite even if the state is
    // the same as before.
    shown_.reset();
}

mdlToggle::SelectionState mdlToggle::CurrentState() const {
    auto* toggle = qobject_cast<platform::ToggleWidget*>(sceneObject());
    // The order of the checks sets the precedence: a toggle both hovered and pressed shows
    // Pressed, and a non-interactable one shows Disabled whatever the pointer does.
    if (toggle != nullptr && !toggle->isInteractable()) {
        return SelectionState::Disabled;
    }
    if (toggle != nullptr && toggle->property("pressed").toBool()) {
        return SelectionState::Pressed;
    }
    if (toggle != nullptr && toggle->property("hovered").toBool()) {
        return SelectionState::Highlighted;
    }
    return SelectionState::Normal;
}

// The toggle's state is looked at each frame; a change is its visual transition.
void mdlToggle::onUpdate(double /*seconds*/) {
    const SelectionState state = CurrentState();
    if (shown_ != state) {
        shown_ = state;
        DoStateTransition(state, false);
    }
}

void mdlToggle::DoStateTransition(SelectionState state, bool /*instant*/) {
    const auto found = checkmarkSprites.find(state);
    // On an undeclared name setProperty would add a dynamic property to the item, hence the look
    // at the meta-object first.
    if (found != checkmarkSprites.end() && targetGraphic != nullptr &&
        targetGraphic->metaObject()->indexOfProperty("sprite") >= 0) {
        targetGraphic->setProperty("sprite", found->second);
    }
}

} // namespace pneumora
