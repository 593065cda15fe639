/*
 * Demangles through the C++ ABI; the result is malloc-allocated, hence std::free, and a failure
 * falls back to the raw name.
 */
#include "TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace pneumora {

QString demangledTypeName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return QString::fromUtf8(status == 0 && name ? name.get() : type.name());
}

} // namespace pneumora
