/*
 * Pairs a fresh set of panel events with an optional localizer and hands both out as one
 * PanelContext. The constructor asks the factory for a localizer, subscribes its load and unload
 * calls to the events that suit the localization type, and stores the context. The callbacks own
 * what they call through shared pointers, so the subscriptions go on working after the builder
 * itself is gone.
 */
#include "PanelContextDiManager.h"

namespace pneumora {

namespace {

// Keeps a Dynamic panel's localizer from loading twice in a row: an appearance while loaded releases
// first.
class DynamicLoading {
public:
    explicit DynamicLoading(std::shared_ptr<ILocalizationHelper> helper)
        : m_helper(std::move(helper)) {}

    void Load() {
        // Appear, appear, hide gives the helper load, unload, load, unload: the flag is what puts
        // the release in the middle.
        if (m_loaded) {
            m_helper->UnloadElementsAndStopListening();
        }
        m_helper->LoadElementsAndStartListening();
        m_loaded = true;
    }
    // Passes every call on, whatever the flag says: a hide followed by a disable unloads the
    // helper twice.
    void Unload() {
        m_helper->UnloadElementsAndStopListening();
        m_loaded = false;
    }

private:
    std::shared_ptr<ILocalizationHelper> m_helper;
    bool m_loaded = false;
};

} // namespace

PanelContextDiManager::PanelContextDiManager(EventManager<LocalizeEventType>& localizeEventManager,
                                             QQuickItem* uiDocument, LocalizationType localizationType,
                                             const LocalizationHelperFactory& makeHelper) {
    auto events = std::make_shared<PanelEvents>();
    std::shared_ptr<ILocalizationHelper> helper;
    const bool localized =
        localizationType == LocalizationType::Dynamic || localizationType == LocalizationType::Normal;
    // The helper stays null for an unlocalized panel or an empty factory; no event is then
    // subscribed and the context receives the null helper.
    if (localized && makeHelper) {
        helper = makeHelper(localizeEventManager, uiDocument);
    }
    if (helper && localizationType == LocalizationType::Dynamic) {
        // One shared object serves all three callbacks, because they must see the same loaded
        // flag.
        auto loading = std::make_shared<DynamicLoading>(helper);
        events->PanelWillAppear.subscribe([loading] { loading->Load(); });
        events->PanelDidDisappear.subscribe([loading] { loading->Unload(); });
        events->PanelDisabled.subscribe([loading] { loading->Unload(); });
    } else if (helper) {
        events->PanelEnabled.subscribe([helper] { helper->LoadElementsAndStartListening(); });
        events->PanelDisabled.subscribe([helper] { helper->UnloadElementsAndStopListening(); });
    }
    _panelContext = std::make_shared<PanelContext>(events, helper);
}

std::shared_ptr<PanelContext>
PanelContextDiManager::CreatePanelContext(EventManager<LocalizeEventType>& localizeEventManager,
                                          QQuickItem* uiDocument, LocalizationType localizationType,
                                          const LocalizationHelperFactory& makeHelper) {
    // The builder is a temporary; the returned shared pointer keeps the context alive past this
    // statement.
    return PanelContextDiManager(localizeEventManager, uiDocument, localizationType, makeHelper)
        .ResolvePanelContext();
}

} // namespace pneumora
