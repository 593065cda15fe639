#include "EventManagerTestComponents.h"

#include "EventDefinition.h"
#include "Injector.h"
#include "Input.h"
#include "KeyCode.h"
#include "mdlEventManagerNotUsed.h"

#include <QDebug>
#include <QPointer>

namespace pneumora {

void TestEmitter::inject(platform::Injector& injector) {
    input_ = injector.find<platform::Input>();
}

void TestEmitter::onUpdate(double seconds) {
    Q_UNUSED(seconds)
    if (input_ == nullptr || !input_->keyWentDown(platform::KeyCode::A)) {
        return;
    }
    mdlEventManagerNotUsed::SetData(mdlMessagesVentilator::PeepChange(), Peep);
    mdlEventManagerNotUsed::SendEvent(mdlMessagesVentilator::PeepChange(), delayTime);
}

void TestReceiver::onStarted() {
    // The manager outlives every scene: a receiver that is gone hears nothing.
    QPointer<TestReceiver> self(this);
    mdlEventManagerNotUsed::StartListening(mdlMessagesVentilator::PeepChange(), [self] {
        if (self != nullptr) {
            const QString name = mdlMessagesVentilator::PeepChange();
            qInfo().noquote() << name + QStringLiteral(" Raised ") +
                                     QString::number(mdlEventManagerNotUsed::GetFloat(name));
        }
    });
}

} // namespace pneumora
