/*
 * Ties a button's click to a single log line, trying the component's own scene object when the
 * scene names no button.
 */
#include "SimulatorColorButton.h"

#include "ButtonWidget.h"
#include "ItemWrites.h"
#include "mdlServiceHelper.h"

namespace pneumora {

using controls::buttonOf;

void SimulatorColorButton::onStarted() {
    if (Button == nullptr) {
        Button = buttonOf(sceneObject());
    }
    auto* button = buttonOf(Button);
    // An object that does not resolve to a ButtonWidget ends here with a warning, and no click
    // gets connected.
    if (button == nullptr) {
        const QString name = sceneObject() != nullptr ? sceneObject()->objectName() : QString();
        mdlServiceHelper::Logger::LogWarning(
            QStringLiteral("Button has not been assigned on SimulatorColorButton: ") + name);
        return;
    }
    connect(button, &platform::ButtonWidget::clicked, this, &SimulatorColorButton::OnButtonClick);
}

void SimulatorColorButton::OnButtonClick() {
    mdlServiceHelper::Logger::Log(QStringLiteral("Clicked button UI"));
}

} // namespace pneumora
