/*
 * Numbers message classes from one shared counter, starting at 1.
 */
#include "EventMessageBase.h"

namespace pneumora {

qint64 EventMessageBase<void>::s_LastMessageId = 0;

qint64 EventMessageBase<void>::RegisterEventMessage() {
    return ++s_LastMessageId;
}

} // namespace pneumora
