/*
 * Tries out a sender and a listener that share one event name. The event itself carries no value:
 * the sender stores it under the name, and the listener reads it back from the manager by that
 * name.
 */
#include "EventManagerTestComponents.h"

#include "EventDefinition.h"
#include "Injector.h"
#include "Input.h"
#include "KeyCode.h"
#include "mdlEventManagerNotUsed.h"

#include <QDebug>

namespace pneumora {

void TestEmitter::inject(platform::Injector& injector) {
    input_ = injector.find<platform::Input>();
}

void TestEmitter::onUpdate(double seconds) {
    Q_UNUSED(seconds)
    if (input_ == nullptr || !input_->keyWentDown(platform::KeyCode::A)) {
        return;
    }
    // Stored before the event is sent, so that a listener woken by it finds this value.
    mdlEventManagerNotUsed::SetData(mdlMessagesVentilator::PeepChange(), Peep);
    mdlEventManagerNotUsed::SendEvent(mdlMessagesVentilator::PeepChange(), delayTime);
}

TestReceiver::~TestReceiver() {
    mdlEventManagerNotUsed::StopListening(mdlMessagesVentilator::PeepChange(), listening_);
}

void TestReceiver::onStarted() {
    // The lambda captures nothing and so does not depend on the receiver; the handle is kept for
    // the destructor to end the listening.
    listening_ = mdlEventManagerNotUsed::StartListening(mdlMessagesVentilator::PeepChange(), [] {
        const QString name = mdlMessagesVentilator::PeepChange();
        qInfo().noquote() << name + QStringLiteral(" Raised ") +
                                 QString::number(mdlEventManagerNotUsed::GetFloat(name));
    });
}

} // namespace pneumora
