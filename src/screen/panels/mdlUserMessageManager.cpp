/*
 * Sends the feature-not-available request over the current navigation channel, and does nothing
 * when no channel is current.
 */
#include "mdlUserMessageManager.h"

#include "NavigationChannel.h"

namespace pneumora {

void mdlUserMessageManager::ShowNotAvailableMessage() {
    if (platform::NavigationChannel* channel = platform::NavigationChannel::current()) {
        channel->send(QStringLiteral("ShowFeatureNotAvailableMessage"));
    }
}

} // namespace pneumora
