#pragma once

#include "LocalizationType.h"
#include "PanelContext.h"

#include <memory>

class QQuickItem;

namespace pneumora {

// Where panel managers get their context when they are created: the application composition root in
// the running application (bound in the run-wide injector under this interface).
class IPanelContextResolver {
public:
    virtual ~IPanelContextResolver() = default;
    virtual std::shared_ptr<PanelContext> ResolvePanelContext(QQuickItem* uiDocument,
                                                              LocalizationType localizationType) = 0;
};

} // namespace pneumora
