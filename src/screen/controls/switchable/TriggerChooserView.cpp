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
    _store = injector.canProvide<MainStore>() ? &injector.get<MainStore>() : nullptr;
    _sceneReferences =
        injector.canProvide<SceneRefManagerPresenter>() ? &injector.get<SceneRefManagerPresenter>() : nullptr;
}

void TriggerChooserView::onCreated() {
    if (_store != nullptr && _sceneReferences != nullptr) {
        _chooser = Compose(*_store, *_sceneReferences);
    }
}

void TriggerChooserView::onEnabled() {
    if (_chooser == nullptr) {
        return;
    }
    ConnectButtons();
    _chooser->OnEnable();
}

void TriggerChooserView::onDisabled() {
    disconnectAll();
}

void TriggerChooserView::ConnectClicks(const QList<QObject*>& buttons, const std::function<void()>& call) {
    for (QObject* object : buttons) {
        if (auto* button = qobject_cast<platform::ButtonWidget*>(object)) {
            _connections.push_back(QObject::connect(button, &platform::ButtonWidget::clicked, button, call));
        }
    }
}

void TriggerChooserView::ShowOnly(QQuickItem* shown, std::initializer_list<QQuickItem*> hidden) {
    for (QQuickItem* group : hidden) {
        platform::SceneObject::setActive(group, false);
    }
    platform::SceneObject::setActive(shown, true);
}

void TriggerChooserView::disconnectAll() {
    for (const QMetaObject::Connection& connection : _connections) {
        QObject::disconnect(connection);
    }
    _connections.clear();
}

} // namespace pneumora
