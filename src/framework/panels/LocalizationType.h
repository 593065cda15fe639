#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

namespace PanelLocalization {
Q_NAMESPACE
QML_NAMED_ELEMENT(PanelLocalization)

// How a panel's texts are kept translated: while its manager is enabled (Normal), while the panel is
// shown (Dynamic), or never (None). The numbers are scene data.
enum class LocalizationType : quint8 {
    Normal = 0,
    Dynamic = 1,
    None = 2,
};
Q_ENUM_NS(LocalizationType)

} // namespace PanelLocalization

using LocalizationType = PanelLocalization::LocalizationType;

} // namespace pneumora
