#include "mdlBootstrapper.h"

#include "ImdlLoggerService.h"
#include "mdlLoggerService.h"
#include "mdlServiceHelper.h"
#include "mdlServiceLocator.h"

namespace pneumora {

void mdlBootstrapper::Initiailze() {
    mdlServiceLocator::Initialize();
    mdlServiceLocator::Instance()->RegisterService<ImdlLoggerService>(std::make_shared<mdlLoggerService>());
    mdlServiceHelper::Logger::Log("Loaded Logger service");
    // The login service joins with the web services (InstallWebServices), which need the run's settings.
}

void mdlBootstrapper::Shutdown() {
    mdlServiceLocator::Shutdown();
}

} // namespace pneumora
