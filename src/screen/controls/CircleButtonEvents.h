#pragma once

#include "Event.h"

namespace pneumora {

class mdlCircleButton;

// What a circle button tells its owners. Each is raised synchronously, in subscription order.
using CircleButtonApplyValuesEvent = platform::Event<float>;
using CircleButtonSetDefaultValuesEvent = platform::Event<>;
using CircleButtonSetDefaultValuesParameterEvent = platform::Event<mdlCircleButton*>;
using CircleButtonApplyValuesButtonEvent = platform::Event<mdlCircleButton*, float>;

} // namespace pneumora
