#pragma once

#include "Component.h"

#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace platform {
class SceneManager;
}

namespace pneumora {

// Keeps a sprite-swap widget's look when it becomes highlighted: a widget without a highlighted picture
// of its own takes the picture of the state it comes from, instead of falling back to its plain one.
// A widget is any object with the properties "selectionState" (Normal 0, Highlighted 1, Pressed 2,
// Selected 3, Disabled 4), "transition" ("SpriteSwap") and the pictures "sprite", "highlightedSprite",
// "pressedSprite", "selectedSprite" and "disabledSprite". The widgets are those of the loaded scenes
// when the component is created; the application's own controls draw their states themselves, so no
// scene holds one.
class SelectableHighlightStateFixer : public platform::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using platform::Component::Component;

    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    // Whether a widget is one the fix keeps: sprite swap, no highlighted picture.
    static bool Needs(const QObject& widget);
    // The widget's state now moved from `previous`: on becoming highlighted it takes that state's picture.
    static void Follow(QObject& widget, SelectionState previous);

    void Track(QObject* widget);
    void Step();

protected:
    void inject(platform::Injector& injector) override;
    void onCreated() override;
    void onUpdate(double seconds) override;

private:
    struct Kept {
        QPointer<QObject> widget;
        SelectionState state;
    };
    QList<Kept> m_SelectablesState;
    platform::SceneManager* scenes_ = nullptr;
};

} // namespace pneumora
