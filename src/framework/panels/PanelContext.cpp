/*
 * Holds the panel's events and its optional localizer, and passes new text keys on.
 */
#include "PanelContext.h"

namespace pneumora {

// panelEvents must not be null, as the four event methods call it unchecked; localizationHelper
// may be.
PanelContext::PanelContext(std::shared_ptr<IPanelEvents> panelEvents,
                           std::shared_ptr<ILocalizationHelper> localizationHelper)
    : _panelEvents(std::move(panelEvents))
    , _localizationHelper(std::move(localizationHelper)) {}

void PanelContext::UpdateLocalizedTextElement(QQuickItem* textElement, const QString& key) {
    if (_localizationHelper) {
        _localizationHelper->UpdateLocalizedTextElement(textElement, key);
    }
}

} // namespace pneumora
