/*
 * Carries five sprites from QML to mdlToggle and has no behaviour of its own; it must be a direct
 * child of the toggle's scene object to be found.
 */
#pragma once

#include "Component.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// The checkmark sprites of a toggle for its selection states.
class mdlToggleCheckmark : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ToggleCheckmark)
    Q_PROPERTY(QVariant normalCheckmarkSprite MEMBER NormalCheckmarkSprite)
    Q_PROPERTY(QVariant highlightedCheckmarkSprite MEMBER HighlightedCheckmarkSprite)
    Q_PROPERTY(QVariant pressedCheckmarkSprite MEMBER PressedCheckmarkSprite)
    Q_PROPERTY(QVariant selectedCheckmarkSprite MEMBER SelectedCheckmarkSprite)
    Q_PROPERTY(QVariant disabledCheckmarkSprite MEMBER DisabledCheckmarkSprite)

public:
    using platform::Component::Component;
    // mdlToggle copies these when it is enabled, so a sprite changed afterwards shows from the
    // next enable on.
    QVariant NormalCheckmarkSprite, HighlightedCheckmarkSprite, PressedCheckmarkSprite,
        SelectedCheckmarkSprite, DisabledCheckmarkSprite;
};

} // namespace pneumora
