#pragma once

#include <QString>

namespace platform {
class Injector;
}

namespace pneumora {

// A setting of the online services: the command line's "--option VALUE" (or "--option=VALUE") for this run,
// else the settings store's value under `key`; an address that is not http or https is refused with a
// warning naming `what`, so that a settings file cannot make them open a local file.
QString OnlineAddressSetting(platform::Injector& injector, const QString& option, const QString& key,
                             const char* what);

} // namespace pneumora
