/*
 * Lends widgets that swap sprites but have no highlighted sprite the picture of the state they
 * were in before. On creation it walks the scenes and keeps each widget that qualifies, together
 * with its current state. Every update compares the states, and a change to Highlighted makes
 * Follow copy the picture.
 */
#include "SelectableHighlightStateFixer.h"

#include "Injector.h"
#include "Scene.h" // SceneManager.h needs Scene complete
#include "SceneManager.h"
#include "SceneTree.h"

namespace pneumora {

namespace {

using State = SelectableHighlightStateFixer::SelectionState;

State stateOf(const QObject& widget) {
    return static_cast<State>(widget.property("selectionState").toInt());
}

const char* pictureOf(State state) {
    switch (state) {
    case State::Normal:
        return "sprite";
    case State::Pressed:
        return "pressedSprite";
    case State::Selected:
        return "selectedSprite";
    case State::Disabled:
        return "disabledSprite";
    case State::Highlighted:
        // Highlighted has no picture to lend, nor has a number outside the enum; both give null,
        // and Follow then changes nothing.
        break;
    }
    return nullptr;
}

} // namespace

bool SelectableHighlightStateFixer::Needs(const QObject& widget) {
    // An object without the property yields an invalid variant, so objects of other kinds are left
    // out.
    return widget.property("selectionState").isValid() &&
           widget.property("transition").toString() == QLatin1String("SpriteSwap") &&
           widget.property("highlightedSprite").toString().isEmpty();
}

void SelectableHighlightStateFixer::Follow(QObject& widget, State previous) {
    if (stateOf(widget) != State::Highlighted) {
        return;
    }
    if (const char* picture = pictureOf(previous)) {
        // Going from Selected to Highlighted copies selectedSprite; a later change from Normal
        // overwrites that with sprite.
        widget.setProperty("highlightedSprite", widget.property(picture));
    }
}

void SelectableHighlightStateFixer::inject(platform::Injector& injector) {
    scenes_ = injector.find<platform::SceneManager>();
}

void SelectableHighlightStateFixer::onCreated() {
    // Without a scene manager nothing is tracked, and Step has nothing to go through.
    if (scenes_ == nullptr) {
        return;
    }
    for (const platform::Scene* scene : scenes_->scenes()) {
        for (QObject* object : platform::SceneTree::walk(scene->root(), platform::Inactive::Include)) {
            Track(object);
        }
    }
}

void SelectableHighlightStateFixer::Track(QObject* widget) {
    if (widget != nullptr && Needs(*widget)) {
        m_SelectablesState.append({widget, stateOf(*widget)});
    }
}

void SelectableHighlightStateFixer::onUpdate(double) {
    Step();
}

void SelectableHighlightStateFixer::Step() {
    for (Kept& kept : m_SelectablesState) {
        if (!kept.widget) {
            continue;
        }
        const State now = stateOf(*kept.widget);
        if (now != kept.state) {
            // Needs the earlier state, so kept.state is updated only afterwards.
            Follow(*kept.widget, kept.state);
            kept.state = now;
        }
    }
}

} // namespace pneumora
