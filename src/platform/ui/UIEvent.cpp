#include "UIEvent.h"

#include "UIElement.h"

namespace platform {

UIEvent::UIEvent(UIElement* target, QString name)
    : m_target(target)
    , m_currentTarget(target)
    , m_name(std::move(name)) {}

} // namespace platform
