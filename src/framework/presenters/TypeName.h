#pragma once

#include <QString>
#include <typeinfo>

namespace pneumora {

// The readable, namespace-qualified name of a type, for log lines ("pneumora::AlarmsView").
QString demangledTypeName(const std::type_info& type);

template <typename T> QString typeName() {
    return demangledTypeName(typeid(T));
}

} // namespace pneumora
