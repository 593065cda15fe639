/*
 * Looks the enumerator's spelling up in Qt's meta-object data; a value without a key, say 200,
 * becomes "200".
 */
#include "PopupType.h"

#include <QMetaEnum>

namespace pneumora {

QString popupTypeName(PopupType type) {
    const QMetaEnum names = QMetaEnum::fromType<PopupType>();
    const char* name = names.valueToKey(static_cast<int>(type));
    return name != nullptr ? QString::fromLatin1(name) : QString::number(static_cast<int>(type));
}

} // namespace pneumora
