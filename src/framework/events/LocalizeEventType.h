#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

namespace LocalizeEvents {
Q_NAMESPACE
QML_NAMED_ELEMENT(LocalizeEvents)

// Language tables, theme style sheets and the requests for them.
enum class LocalizeEventType : quint8 {
    None = 0,
    LOCALIZE_STRINGS = 1,
    LOCALIZE_THEME_STYLESHEET = 2,
    REQUEST_LOCALIZATIONS = 3,
    REQUEST_VENTILATOR_LOCALIZATIONS = 4,
    LOCALIZATIONS_INITIALIZATION_PROGRESS = 5,
    LOCALIZATIONS_INITIALIZED = 6,
    LOCALE_SELECTION_CHANGED = 7,
    LOCALE_INDEX_CHANGED = 8,
};
Q_ENUM_NS(LocalizeEventType)

} // namespace LocalizeEvents

using LocalizeEventType = LocalizeEvents::LocalizeEventType;

} // namespace pneumora
