/*
 * Starts an event with both targets on its sender; later only currentTarget moves.
 */
#include "UIEvent.h"

#include "UIElement.h"

namespace platform {

UIEvent::UIEvent(UIElement* target, QString name, QVariant payload)
    : m_target(target)
    , m_currentTarget(target)
    , m_name(std::move(name))
    , m_payload(std::move(payload)) {}

} // namespace platform
