/*
 * Acts on the command line once, when the component is created. Injection has to come first,
 * because it supplies both the argument list and the scene manager that the debug tool needs.
 */
#include "mdlGetCommandLineArgs.h"

#include "ApplicationArguments.h"
#include "Injector.h"
#include "SceneManager.h"

#include <QDebug>

namespace pneumora {

void mdlGetCommandLineArgs::inject(platform::Injector& injector) {
    scenes_ = injector.find<platform::SceneManager>();
    if (const auto* arguments = injector.find<ApplicationArguments>()) {
        arguments_ = arguments->values;
    }
}

void mdlGetCommandLineArgs::onCreated() {
    read(arguments_);
}

void mdlGetCommandLineArgs::read(const QStringList& arguments) {
    for (const QString& argument : arguments) {
        // Matching is by substring, so "--disableVR" counts too, and an argument takes the first
        // branch that fits.
        if (argument.contains(QLatin1String("-disableVR"))) {
            qInfo().noquote() << "disableVR";
        } else if (argument.contains(QLatin1String("-cheatsEnabled"))) {
            qInfo().noquote() << "cheatsEnabled";
        } else if (argument.contains(QLatin1String("--debugMode")) && DebugTool != nullptr &&
                   scenes_ != nullptr) {
            scenes_->instantiate(*DebugTool, sceneObject());
        }
    }
}

} // namespace pneumora
