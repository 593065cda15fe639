/*
 * Shows a single choice by first resetting each button and label, then disabling the chosen button
 * and colouring its label.
 */
#include "ScenarioUI.h"

#include "ButtonWidget.h"
#include "TextWidget.h"

namespace pneumora {

void mdlScenarioUI::onCreated() {
    for (std::size_t index = 0; index < labels_.size(); ++index) {
        Colour(index, Normal);
    }
}

void mdlScenarioUI::Selected(int num) {
    for (std::size_t index = 0; index < buttons_.size(); ++index) {
        // A button may be unset or already destroyed.
        if (buttons_[index]) {
            buttons_[index]->setInteractable(true);
        }
        Colour(index, Normal);
    }
    // An index such as -1 or 4 ends here, after the reset, and so leaves nothing chosen.
    if (num < 0 || num >= static_cast<int>(buttons_.size())) {
        return;
    }
    const auto index = static_cast<std::size_t>(num);
    if (buttons_[index]) {
        buttons_[index]->setInteractable(false);
    }
    Colour(index, selected);
}

void mdlScenarioUI::Colour(std::size_t index, const QColor& color) {
    if (labels_[index]) {
        labels_[index]->setColor(color);
    }
}

} // namespace pneumora
