#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <type_traits>

namespace pneumora {

// One registry entry: an object with the id under which it is found. Two entries are equal when they
// hold the same object and the same id (exact, case-sensitive).
class ResolverObject {
public:
    // A presenter or other plain object, handed in as the type it is registered under; the entry shares
    // its ownership.
    template <typename T> static ResolverObject Owning(std::shared_ptr<T> object, QString id) {
        T* raw = object.get();
        return ResolverObject(std::static_pointer_cast<void>(std::move(object)), identityOf(raw),
                              qobjectOf(raw), std::move(id));
    }
    // An object that someone else owns, such as a scene object; a destroyed QObject is no longer found.
    template <typename T> static ResolverObject Borrowed(T* object, QString id) {
        return ResolverObject(std::shared_ptr<void>(std::shared_ptr<void>(), object), identityOf(object),
                              qobjectOf(object), std::move(id));
    }
    // A view found in a scene, known by its QObject.
    static ResolverObject View(QObject* view, QString id) {
        return ResolverObject(std::shared_ptr<void>(), identityOf(view), view, std::move(id));
    }

    const QString& ID() const { return _id; }

    // The object as a T: T is the type it was registered under, or for a view any class it is an instance
    // of. nullptr once a QObject is destroyed.
    template <typename T> T* As() const {
        if (_watched && _qobject.isNull()) {
            return nullptr;
        }
        if constexpr (std::is_base_of_v<QObject, T>) {
            if (_qobject) {
                return dynamic_cast<T*>(_qobject.data());
            }
        }
        return static_cast<T*>(_object.get());
    }

    friend bool operator==(const ResolverObject& left, const ResolverObject& right) {
        return left._identity == right._identity && left._id == right._id;
    }

private:
    ResolverObject(std::shared_ptr<void> object, const void* identity, QObject* qobject, QString id)
        : _object(std::move(object))
        , _identity(identity)
        , _qobject(qobject)
        , _watched(qobject != nullptr)
        , _id(std::move(id)) {}

    // The address of the whole object, so that one object seen through two of its bases is one object.
    template <typename T> static const void* identityOf(T* object) {
        if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<const void*>(object);
        } else {
            return object;
        }
    }
    template <typename T> static QObject* qobjectOf(T* object) {
        if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<QObject*>(object);
        } else {
            return nullptr;
        }
    }

    std::shared_ptr<void> _object;
    const void* _identity;
    QPointer<QObject> _qobject;
    bool _watched;
    QString _id;
};

} // namespace pneumora
