#pragma once

#include "Component.h"
#include "mdlEventManagerNotUsed.h"

#include <QtQml/qqmlregistration.h>

namespace platform {
class Input;
}

namespace pneumora {

// The two components that try out the name-keyed event manager: the emitter sends the PEEP change on the
// A key (the knob's minus key on the device, so no scene holds them), the receiver logs what arrives.

class TestEmitter : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(TestEmitter)
    Q_PROPERTY(float peep MEMBER Peep)
    Q_PROPERTY(float delayTime MEMBER delayTime)

public:
    using platform::Component::Component;
    float Peep = 5;
    float delayTime = 1; // s

protected:
    void inject(platform::Injector& injector) override;
    void onUpdate(double seconds) override;

private:
    platform::Input* input_ = nullptr;
};

class TestReceiver : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(TestReceiver)

public:
    using platform::Component::Component;
    // The manager outlives every scene: a receiver that goes stops listening.
    ~TestReceiver() override;
    TestReceiver(const TestReceiver&) = delete;
    TestReceiver& operator=(const TestReceiver&) = delete;

protected:
    void onStarted() override;

private:
    mdlEventManagerNotUsed::ListenerHandle listening_ = 0;
};

} // namespace pneumora
