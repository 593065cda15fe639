/*
 * Turns each not-available call from QML into a navigation event whose name is a fixed string. All
 * four calls go through send(), which picks the channel. The strings are the contract with the
 * listening views, so a renamed event must be changed on both sides.
 */
#include "mdlUserMessageManager.h"

#include "Injector.h"
#include "NavigationChannel.h"

namespace pneumora {

mdlUserMessageManager::mdlUserMessageManager(QObject* parent)
    : Component(parent) {}

void mdlUserMessageManager::inject(platform::Injector& injector) {
    navigation_ = injector.canProvide<platform::NavigationChannel>()
                      ? &injector.get<platform::NavigationChannel>()
                      : nullptr;
}

void mdlUserMessageManager::ShowNotAvailableMessage() {
    send(QStringLiteral("ShowFeatureNotAvailableMessage"));
}

void mdlUserMessageManager::ShowModeNotAvailableActivePatientMessage() {
    send(QStringLiteral("ShowModeNotAvailableActivePatientMessage"));
}

void mdlUserMessageManager::ShowModeNotAvailablePassivePatientMessage() {
    send(QStringLiteral("ShowModeNotAvailablePassivePatientMessage"));
}

void mdlUserMessageManager::ShowModeNotAvailableForSelectedScenario() {
    send(QStringLiteral("ShowModeNotAvailableForSelectedScenario"));
}

// The injected channel wins; the current channel is looked up at each call, so it may appear later
// than this component. With neither, the message is dropped silently.
void mdlUserMessageManager::send(const QString& name) {
    platform::NavigationChannel* channel =
        navigation_ != nullptr ? navigation_ : platform::NavigationChannel::current();
    if (channel != nullptr) {
        channel->send(name);
    }
}

} // namespace pneumora
