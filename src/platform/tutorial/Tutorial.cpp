/*
 * Forwards highlight calls to an entry's module while that module exists, and appends stages in
 * playing order.
 */
#include "Tutorial.h"

namespace platform {

void HighlightEntry::activate(const QString& withText) {
    if (module)
        module->activate(target, withText);
}

void HighlightEntry::deactivate() {
    if (module)
        module->deactivate();
}

TutorialStage& Tutorial::addStage(const QString& name) {
    // Each stage has its own allocation, so references returned earlier survive the vector's
    // growth.
    stages_.push_back(std::make_unique<TutorialStage>(name));
    return *stages_.back();
}

} // namespace platform
