/*
 * Fills a registry of objects by type key, either from a prepared map or from the views found
 * under a scene root, and can hand the filled resolver to the scoped views of a hierarchy. Both
 * constructors go through append, so objects under one key stay in the order they were added, and
 * Resolve returns the earliest match.
 */
#include "DIResolver.h"

#include "Component.h"
#include "SceneTree.h"

#include <QDebug>
#include <algorithm>

namespace pneumora {

void ResolverMap::put(ResolverObject entry, ResolverKey type) {
    const auto existing = std::find_if(_entries.begin(), _entries.end(),
                                       [&entry](const auto& present) { return present.first == entry; });
    // Adding A, B and then A under another type leaves A, B, with A under the new type only.
    if (existing != _entries.end()) {
        *existing = {std::move(entry), type};
        return;
    }
    _entries.emplace_back(std::move(entry), type);
}

DIResolver::DIResolver(const ResolverMap& map) {
    for (const auto& [entry, type] : map.Entries()) {
        append(entry, type);
    }
}

DIResolver::DIResolver(QObject* root) {
    for (IReactiveView* view : platform::SceneTree::findAll<IReactiveView>(root, platform::Inactive::Skip)) {
        auto* object = dynamic_cast<QObject*>(view);
        if (object == nullptr) {
            continue; // the scene tree yields QObjects only
        }
        // The key is the view's run-time class, so looking it up by a base class or interface does
        // not find it.
        append(ResolverObject::View(object, view->ResolveID()), ResolverKey::ofObject(*object));
    }
}

DIResolver DIResolver::CreateInstanceAndCallResolveOnHierarchy(const ResolverMap& map,
                                                               platform::Component& component) {
    DIResolver resolver(map);
    // The views are handed a local that is returned by value, so they should take what they need
    // during the call and not keep its address.
    for (IHasOwnDIScope* view :
         platform::SceneTree::findAll<IHasOwnDIScope>(component.sceneObject(), platform::Inactive::Skip)) {
        view->Resolve(resolver);
    }
    return resolver;
}

void DIResolver::append(const ResolverObject& entry, const ResolverKey& type) {
    // The first entry for a type creates its list, so a key that is present has at least one
    // object; CanResolve and ResolveAll rely on this.
    _resolutions[type].push_back(entry);
}

void DIResolver::logMissing(const QString& type, const QString* id) {
    if (id != nullptr) {
        qCritical().noquote()
            << QStringLiteral("Type %1 with ID %2 not registered in DI resolver.").arg(type, *id);
    } else {
        qCritical().noquote() << QStringLiteral("Type %1 not registered in DI resolver.").arg(type);
    }
}

} // namespace pneumora
