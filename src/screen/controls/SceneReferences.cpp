/*
 * Answers lookups of the scene's shared editor objects by type. The view binds the presenter
 * unless one is bound already, registers itself there as the source, and serves requests from a
 * table filled at creation. Before that, and once the view is gone, the presenter returns the
 * empty record.
 */
#include "SceneReferences.h"

#include "Injector.h"

#include <QDebug>

namespace pneumora {

SceneRefWrapper SceneRefManagerPresenter::GetSceneRefFor(SceneRefType type) const {
    return View != nullptr ? View->GetSceneRefWrapper(type) : SceneRefWrapper{};
}

void SceneRefManagerView::install(platform::Injector& injector) {
    if (!injector.canProvide<SceneRefManagerPresenter>()) {
        injector.bind<SceneRefManagerPresenter, SceneRefManagerPresenter>(
            platform::Injector::Lifetime::Scene);
    }
}

void SceneRefManagerView::inject(platform::Injector& injector) {
    _presenter = &injector.get<SceneRefManagerPresenter>();
}

void SceneRefManagerView::onCreated() {
    if (_presenter != nullptr) {
        _presenter->View = this;
    }
    // Filled once, so a property assigned after creation does not reach the table.
    _references = {{SceneRefType::mdlButtonManager, buttonManager},
                   {SceneRefType::mdlModeChanger, modeChanger},
                   {SceneRefType::mdlUserMessageManager, userMessageManager}};
}

void SceneRefManagerView::onDestroyed() {
    if (_presenter == nullptr) {
        return;
    }
    // A view that has since taken this one's place stays registered.
    if (_presenter->View == this) {
        _presenter->View = nullptr;
    }
    if (_presenter->EndComposition) {
        _presenter->EndComposition();
    }
}

SceneRefWrapper SceneRefManagerView::GetSceneRefWrapper(SceneRefType type) const {
    const auto found = _references.find(type);
    if (found == _references.end()) {
        qCritical().noquote() << QStringLiteral("No scene reference of type %1").arg(static_cast<int>(type));
        return {};
    }
    return {type, found->second};
}

} // namespace pneumora
