#pragma once

#include "ILocalizationHelper.h"
#include "PanelEvents.h"

#include <memory>

namespace pneumora {

// What a panel's manager reports to: the panel's four events and, when the panel is localized, the
// localizer of its document, which the events load and release (see PanelContextDiManager).
class PanelContext final : public IPanelEvents {
public:
    PanelContext(std::shared_ptr<IPanelEvents> panelEvents,
                 std::shared_ptr<ILocalizationHelper> localizationHelper);

    void OnPanelEnabled() override { _panelEvents->OnPanelEnabled(); }
    void OnPanelDisabled() override { _panelEvents->OnPanelDisabled(); }
    void OnPanelWillAppear() override { _panelEvents->OnPanelWillAppear(); }
    void OnPanelDidDisappear() override { _panelEvents->OnPanelDidDisappear(); }

    // The element takes key as its new key and shows its translation; without a localizer, nothing.
    void UpdateLocalizedTextElement(QQuickItem* textElement, const QString& key);

    bool IsLocalized() const { return _localizationHelper != nullptr; }
    // The key's text in the current language; the key itself without a localizer or a translation.
    QString TranslatedText(const QString& key) const {
        const std::optional<QString> text =
            _localizationHelper ? _localizationHelper->Translation(key) : std::nullopt;
        return text.value_or(key);
    }

private:
    std::shared_ptr<IPanelEvents> _panelEvents;
    std::shared_ptr<ILocalizationHelper> _localizationHelper;
};

} // namespace pneumora
