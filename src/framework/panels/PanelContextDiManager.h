#pragma once

#include "ILocalizationHelper.h"
#include "LocalizationType.h"
#include "PanelContext.h"

#include <memory>

namespace pneumora {

// Builds the context of one UI document and decides, by the panel's localization type, when the
// document's texts are collected and kept translated: Normal from enable to disable, Dynamic from each
// appearance to the following hide (and at disable), None never.
//
// A Dynamic panel told to appear while its texts are still loaded releases them first, so that a
// replacing popup is translated anew; the localizer never loads twice in a row.
class PanelContextDiManager {
public:
    PanelContextDiManager(EventManager<LocalizeEventType>& localizeEventManager, QQuickItem* uiDocument,
                          LocalizationType localizationType, const LocalizationHelperFactory& makeHelper);

    static std::shared_ptr<PanelContext>
    CreatePanelContext(EventManager<LocalizeEventType>& localizeEventManager, QQuickItem* uiDocument,
                       LocalizationType localizationType, const LocalizationHelperFactory& makeHelper);

    std::shared_ptr<PanelContext> ResolvePanelContext() const { return _panelContext; }

private:
    std::shared_ptr<PanelContext> _panelContext;
};

} // namespace pneumora
