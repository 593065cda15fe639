#pragma once

#include <QMetaEnum>
#include <QString>

namespace pneumora {

// The name of an event-type value as declared (OPEN_POPUP_PANEL), or its number when the
// enumeration is not known to Qt's meta-object system.
template <typename TEventType> QString EventTypeName(TEventType eventType) {
    const auto value = static_cast<int>(eventType);
    if constexpr (QtPrivate::IsQEnumHelper<TEventType>::Value) {
        if (const char* key = QMetaEnum::fromType<TEventType>().valueToKey(value)) {
            return QString::fromLatin1(key);
        }
    }
    return QString::number(value);
}

} // namespace pneumora
