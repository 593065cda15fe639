#pragma once

#include <QString>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace pneumora {

// The unqualified name of a type as the code spells it ("mdlLoggerService", not "pneumora::mdl..."):
// the locator's and the single instances' messages and object names use it.
template <typename T> QString TypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    QString name = QString::fromLatin1(status == 0 ? demangled.get() : typeid(T).name());
    const auto templateStart = name.indexOf(QLatin1Char('<'));
    const auto scopeEnd = name.lastIndexOf(QStringLiteral("::"), templateStart);
    return scopeEnd < 0 ? name : name.mid(scopeEnd + 2);
}

} // namespace pneumora
