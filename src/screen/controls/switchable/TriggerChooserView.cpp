/*
 * Runs the life cycle shared by the trigger choosers. On creation a derived class composes its
 * chooser; each enabling connects the buttons and restores the stored choice, and each disabling
 * drops the connections.
 */
#include "TriggerChooserView.h"

#include "ButtonWidget.h"
#include "Injector.h"
#include "MainStore.h"
#include "SceneObject.h"
#include "SceneReferences.h"
#include "TriggerChooserPresenter.h"

namespace pneumora {

TriggerChooserView::TriggerChooserView(QObject* parent)
    : platform::Component(parent) {}

TriggerChooserView::~TriggerChooserView() {
    disconnectAll();
}

void TriggerChooserView::inject(platform::Injector& injector) {
    store_ = injector.canProvide<MainStore>() ? &injector.get<MainStore>() : nullptr;
    sceneReferences_ =
        injector.canProvide<SceneRefManagerPresenter>() ? &injector.get<SceneRefManagerPresenter>() : nullptr;
}

void TriggerChooserView::onCreated() {
    // If either is missing, `chooser_` stays null and enabling does nothing.
    if (store_ != nullptr && sceneReferences_ != nullptr) {
        chooser_ = Compose(*store_, *sceneReferences_);
    }
}

void TriggerChooserView::onEnabled() {
    if (chooser_ == nullptr) {
        return;
    }
    ConnectButtons();
    chooser_->OnEnable();
}

void TriggerChooserView::onDisabled() {
    // Without this, enabling again would connect the buttons a second time, and one press would
    // make the choice twice.
    disconnectAll();
}

void TriggerChooserView::ConnectClicks(const QList<QObject*>& buttons, const std::function<void()>& call) {
    for (QObject* object : buttons) {
        // Null entries and objects that are not a ButtonWidget are skipped without a message.
        if (auto* button = qobject_cast<platform::ButtonWidget*>(object)) {
            // The button is also the context object, so Qt ends the connection when the button is
            // destroyed.
            connections_.push_back(QObject::connect(button, &platform::ButtonWidget::clicked, button, call));
        }
    }
}

void TriggerChooserView::ShowOnly(QQuickItem* shown, std::initializer_list<QQuickItem*> hidden) {
    // Hiding comes first, so that the old and the new group are not active together.
    for (QQuickItem* group : hidden) {
        platform::SceneObject::setActive(group, false);
    }
    platform::SceneObject::setActive(shown, true);
}

void TriggerChooserView::disconnectAll() {
    for (const QMetaObject::Connection& connection : connections_) {
        QObject::disconnect(connection);
    }
    connections_.clear();
}

} // namespace pneumora
