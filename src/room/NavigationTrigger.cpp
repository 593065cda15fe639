/*
 * Invoke() looks up the current channel at each call and sends nothing while there is none.
 */
#include "NavigationTrigger.h"

#include "NavigationChannel.h"

namespace pneumora {

void NavigationTrigger::Invoke() {
    if (platform::NavigationChannel* channel = platform::NavigationChannel::current()) {
        channel->send(m_Name);
    }
}

} // namespace pneumora
