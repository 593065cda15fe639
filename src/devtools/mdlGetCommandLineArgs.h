#pragma once

#include "Component.h"

#include <QPointer>
#include <QQmlComponent>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace platform {
class SceneManager;
}

namespace pneumora {

// Reads the developer options of the command line when created: each "--debugMode" makes one copy of
// the debug tool under this component's object; "-disableVR" and "-cheatsEnabled" are only logged.
class mdlGetCommandLineArgs : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(GetCommandLineArgs)
    Q_PROPERTY(QQmlComponent* debugTool MEMBER DebugTool)

public:
    using platform::Component::Component;
    QPointer<QQmlComponent> DebugTool;

    void read(const QStringList& arguments);

protected:
    void inject(platform::Injector& injector) override;
    void onCreated() override;

private:
    platform::SceneManager* scenes_ = nullptr;
    QStringList arguments_;
};

} // namespace pneumora
