/*
 * Registers one EventManager per event-type enumeration with the run's injector.
 */
#include "EventBuses.h"

#include "Injector.h"

namespace pneumora {
namespace {

// The comma fold makes one bind call per type argument, left to right; an enumeration left out of
// the list below gets no binding here.
template <typename... TEventType> void Bind(platform::Injector& runScope) {
    (runScope.bind<EventManager<TEventType>>(platform::Injector::Lifetime::Run), ...);
}

} // namespace

void InstallEventBuses(platform::Injector& runScope) {
    Bind<UIEventType, AddressableLoadingEventType, LocalizeEventType, LoadingProgressEventType,
         QualityCheckEventType, HardwareInputEventType, CameraEventType, InputEventType,
         ShowroomNavigationEventType, VentilatorEventType, ScenarioEventType, PatientEventType>(runScope);
}

} // namespace pneumora
