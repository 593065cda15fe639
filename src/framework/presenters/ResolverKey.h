#pragma once

#include <QMetaObject>
#include <QObject>
#include <functional>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace pneumora {

// The type under which a resolver registers objects. A QObject class is known by its meta object: QML
// makes its objects as a private subclass of the registered class, so the C++ runtime type of a view made
// in QML is not the view's class, while its meta object is. (A view class therefore declares Q_OBJECT.)
// Any other type is known by its type_info.
class ResolverKey {
public:
    template <typename T> static ResolverKey of() {
        if constexpr (std::is_base_of_v<QObject, T>) {
            return ResolverKey(&T::staticMetaObject, typeid(void));
        } else {
            return ResolverKey(nullptr, typeid(T));
        }
    }
    // The most derived class of an object, as its meta object tells it.
    static ResolverKey ofObject(const QObject& object) {
        return ResolverKey(object.metaObject(), typeid(void));
    }

    friend bool operator==(const ResolverKey& left, const ResolverKey& right) {
        return left._meta == right._meta && left._type == right._type;
    }
    friend bool operator<(const ResolverKey& left, const ResolverKey& right) {
        if (left._meta != right._meta) {
            return std::less<const QMetaObject*>()(left._meta, right._meta);
        }
        return left._type < right._type;
    }

private:
    ResolverKey(const QMetaObject* meta, const std::type_info& type)
        : _meta(meta)
        , _type(type) {}

    const QMetaObject* _meta;
    std::type_index _type;
};

} // namespace pneumora
