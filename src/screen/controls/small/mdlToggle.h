/*
 * Declares a component that sits beside a toggle and drives the image in targetGraphic,
 * remembering the last state shown so that unchanged frames write nothing.
 */
#pragma once

#include "Component.h"

#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <map>
#include <optional>

namespace pneumora {

// A toggle whose checkmark image takes the sprite of its selection state.
class mdlToggle : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(CheckmarkToggle)
    Q_PROPERTY(QQuickItem* targetGraphic MEMBER targetGraphic)

public:
    using platform::Component::Component;

    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };
    QQuickItem* targetGraphic = nullptr;
    // Refilled on each enable; a state without an entry leaves the image as it is.
    std::map<SelectionState, QVariant> checkmarkSprites;

    void DoStateTransition(SelectionState state, bool instant);

protected:
    void onEnabled() override;
    void onUpdate(double seconds) override;

private:
    SelectionState CurrentState() const;
    // Empty until the first transition after an enable, which forces that transition.
    std::optional<SelectionState> shown_;
};

} // namespace pneumora
