#pragma once

#include "Component.h"

namespace pneumora {

// The part of the single-instance components that Qt's meta-object system sees; mdlSingleton<T>
// adds the class-wide instance.
class mdlSingletonBase : public platform::Component {
    Q_OBJECT

public:
    using platform::Component::Component;

protected:
    void onCreated() override;
    // The application is quitting: the family's Instance answers none from now on.
    virtual void OnApplicationQuit() = 0;
};

} // namespace pneumora
