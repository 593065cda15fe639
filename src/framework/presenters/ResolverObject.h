#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <type_traits>
#include <typeindex>

namespace pneumora {

// One registry entry: an object with the id under which it is found. Two entries are equal when they
// hold the same object and the same id (exact, case-sensitive).
class ResolverObject {
public:
    // A presenter or other plain object; the entry shares its ownership.
    template <typename T> static ResolverObject Owning(std::shared_ptr<T> object, QString id) {
        const void* identity = identityOf(object.get());
        return ResolverObject(std::static_pointer_cast<void>(object), identity, watchOf(object.get()),
                              std::move(id));
    }
    // A scene object or component that the scene owns; a destroyed one is no longer found.
    template <typename T> static ResolverObject Borrowed(T* object, QString id) {
        return ResolverObject(std::shared_ptr<void>(std::shared_ptr<void>(), static_cast<void*>(object)),
                              identityOf(object), watchOf(object), std::move(id));
    }

    // A view found in a scene: `whole` is the object at its most derived address, `watch` its QObject.
    static ResolverObject View(void* whole, const QObject* watch, QString id) {
        return ResolverObject(std::shared_ptr<void>(std::shared_ptr<void>(), whole), whole, watch,
                              std::move(id));
    }

    const QString& ID() const { return _id; }
    // The object as the type it was handed in as; nullptr once a watched object is destroyed.
    void* Obj() const { return _watched && _watch.isNull() ? nullptr : _object.get(); }

    friend bool operator==(const ResolverObject& left, const ResolverObject& right) {
        return left._identity == right._identity && left._id == right._id;
    }

private:
    ResolverObject(std::shared_ptr<void> object, const void* identity, const QObject* watch, QString id)
        : _object(std::move(object))
        , _identity(identity)
        , _watch(watch)
        , _watched(watch != nullptr)
        , _id(std::move(id)) {}

    // The address of the whole object, so that one object seen through two of its bases is one object.
    template <typename T> static const void* identityOf(T* object) {
        if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<const void*>(object);
        } else {
            return object;
        }
    }
    template <typename T> static const QObject* watchOf(T* object) {
        if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<const QObject*>(object);
        } else {
            return nullptr;
        }
    }

    std::shared_ptr<void> _object;
    const void* _identity;
    QPointer<const QObject> _watch;
    bool _watched;
    QString _id;
};

} // namespace pneumora
