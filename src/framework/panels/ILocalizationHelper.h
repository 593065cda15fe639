#pragma once

#include "EventManager.h"
#include "LocalizeEventType.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QQuickItem;

namespace pneumora {

// What a panel context asks of the localizer of one UI document: collect the document's texts and
// follow the language broadcasts, release them again, and give one text element a new key.
class ILocalizationHelper {
public:
    virtual ~ILocalizationHelper() = default;
    virtual void LoadElementsAndStartListening() = 0;
    virtual void UnloadElementsAndStopListening() = 0;
    virtual void UpdateLocalizedTextElement(QQuickItem* textElement, const QString& key) = 0;
    // The current language's text of a key, for texts the document holds outside its elements (the
    // choices of a list); none without a table or an entry.
    virtual std::optional<QString> Translation(const QString& key) const {
        Q_UNUSED(key)
        return std::nullopt;
    }
};

// Builds the localizer of a document on the localization bus. The application composition root hands
// its own to the panel contexts; without one, panels keep the texts their documents have.
using LocalizationHelperFactory = std::function<std::unique_ptr<ILocalizationHelper>(
    EventManager<LocalizeEventType>& localizeEventManager, QQuickItem* uiDocument)>;

} // namespace pneumora
