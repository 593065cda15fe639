#pragma once

#include "Component.h"

#include <QtQml/qqmlregistration.h>

namespace pneumora {

class DIManager;

// Sits on the first scene's root object: when that object goes, the store's middlewares are disposed
// (so the analytics pipeline is stopped and its buffer closed) while the rest of the run still exists.
class DIContextHandler : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(DIContextHandler)

public:
    using platform::Component::Component;

protected:
    void inject(platform::Injector& injector) override;
    void onDestroyed() override;

private:
    DIManager* _diManager = nullptr;
};

} // namespace pneumora
