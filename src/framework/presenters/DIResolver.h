#pragma once

#include "ReactiveInterfaces.h"
#include "ResolverKey.h"
#include "ResolverObject.h"
#include "TypeName.h"

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace platform {
class Component;
} // namespace platform

namespace pneumora {

// The objects a composition root hands to a resolver, each under a type it chooses (the object's class or
// an interface it implements). Entries keep their order; adding an equal entry again (same object, same id)
// keeps its place and takes the type given last.
class ResolverMap {
public:
    template <typename TKey> ResolverMap& Add(std::shared_ptr<TKey> object, QString id) {
        put(ResolverObject::Owning<TKey>(std::move(object), std::move(id)), ResolverKey::of<TKey>());
        return *this;
    }
    template <typename TKey> ResolverMap& AddBorrowed(TKey* object, QString id) {
        put(ResolverObject::Borrowed<TKey>(object, std::move(id)), ResolverKey::of<TKey>());
        return *this;
    }

    const std::vector<std::pair<ResolverObject, ResolverKey>>& Entries() const { return _entries; }

private:
    void put(ResolverObject entry, ResolverKey type);

    std::vector<std::pair<ResolverObject, ResolverKey>> _entries;
};

// A registry of views or presenters by (type, id), filled once and read afterwards. A composition root
// fills it with the views under a scene root or with presenters it built, then pairs presenters with views
// through AddPresenter; each presenter's Compose may attach its own children in the same pass.
class DIResolver {
public:
    explicit DIResolver(const ResolverMap& map);
    // Every IReactiveView component on active objects of the subtree, in hierarchy order, under its
    // concrete class (its meta object's class) and the id it answers then.
    explicit DIResolver(QObject* root);

    // A resolver from the map, handed to every IHasOwnDIScope view on active objects of the component's
    // hierarchy, in hierarchy order.
    static DIResolver CreateInstanceAndCallResolveOnHierarchy(const ResolverMap& map,
                                                              platform::Component& component);

    template <typename T> bool CanResolve() const { return _resolutions.contains(ResolverKey::of<T>()); }

    // The first object of type T with that exact id; nullptr, with an error on the log, when there is none.
    template <typename T> T* Resolve(const QString& resolveId) const {
        if (const auto found = _resolutions.find(ResolverKey::of<T>()); found != _resolutions.end()) {
            for (const ResolverObject& entry : found->second) {
                if (entry.ID() == resolveId) {
                    if (T* object = entry.As<T>()) {
                        return object;
                    }
                }
            }
        }
        logMissing(typeName<T>(), &resolveId);
        return nullptr;
    }

    // All objects of type T in registration order; none, with an error on the log, when T has none.
    template <typename T> std::optional<std::vector<T*>> ResolveAll() const {
        const auto found = _resolutions.find(ResolverKey::of<T>());
        if (found == _resolutions.end()) {
            logMissing(typeName<T>(), nullptr);
            return std::nullopt;
        }
        std::vector<T*> objects;
        for (const ResolverObject& entry : found->second) {
            objects.push_back(entry.As<T>());
        }
        return objects;
    }

    // Pairs a presenter with the view of class TViewConcrete and that id, calls onCompose (callers
    // subscribe to the presenter there) and then the presenter's Compose. Without the view the error is
    // logged and the presenter comes back unattached and uncomposed: callers test CanResolve first where a
    // view may be absent.
    template <typename T, typename TViewConcrete, typename TViewInterface>
    std::shared_ptr<T> AddPresenter(std::shared_ptr<T> presenter, const QString& id,
                                    const std::function<void(T&)>& onCompose = {}) {
        TViewConcrete* view = Resolve<TViewConcrete>(id);
        if (view == nullptr) {
            return presenter;
        }
        static_cast<IReactiveViewOf<T>*>(view)->SetPresenter(presenter);
        presenter->SetView(static_cast<TViewInterface*>(view));
        if (onCompose) {
            onCompose(*presenter);
        }
        presenter->Compose(*this, id);
        return presenter;
    }

private:
    void append(const ResolverObject& entry, const ResolverKey& type);
    static void logMissing(const QString& type, const QString* id);

    std::map<ResolverKey, std::vector<ResolverObject>> _resolutions;
};

} // namespace pneumora
