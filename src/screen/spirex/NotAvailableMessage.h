#pragma once

class QObject;

namespace pneumora {

// Shows the ventilator screen's feature-not-available message through the screen's user-message manager
// (any object with an invokable ShowNotAvailableMessage(), or showNotAvailableMessage() in QML); nothing when
// none is set.
void showNotAvailableMessage(QObject* userMessageManager);

} // namespace pneumora
