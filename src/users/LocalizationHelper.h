#pragma once

#include "EventManager.h"
#include "ILocalizationHelper.h"
#include "LocalizationBusMessages.h"
#include "LocalizationMessages.h"
#include "LocalizeEventType.h"
#include "PanelTextKeys.h"

#include <QPointer>
#include <QQuickItem>
#include <memory>
#include <optional>

namespace pneumora {

// Keeps one UI document's texts in the application language. While loaded it has collected the
// document's text elements, taking each one's text as its key, and replaces the texts with their
// translation whenever a language is broadcast (or sent to this document alone); it also applies the
// language's theme to the document.
//
// A text that this helper translated keeps its key when the document is collected again (PanelTextKeys),
// so a panel that collects on every appearance follows every language change instead of taking the
// translation it shows as its new key. A text that code changed since is collected as a new key.
class LocalizationHelper final : public ILocalizationHelper {
public:
    LocalizationHelper(EventManager<LocalizeEventType>& localizeEventManager, QQuickItem* document);
    ~LocalizationHelper() override;
    LocalizationHelper(const LocalizationHelper&) = delete;
    LocalizationHelper& operator=(const LocalizationHelper&) = delete;

    QQuickItem* Document() const { return _document; }
    int InstanceId() const { return _instanceId; }

    // Collects the texts, listens to the bus and asks for the current language.
    void LoadElementsAndStartListening() override;
    void UnloadElementsAndStopListening() override;
    void LoadTextElements();
    void UnloadTextElements();
    bool IsLoaded() const { return _localizedTextElements.IsLoaded(); }

    // Code sets an element's text: the element takes `key` as its key and shows its translation, or the
    // key itself when there is none. An element that was not collected is left as it is, with an error.
    void UpdateLocalizedTextElement(QQuickItem* textElement, const QString& key) override;
    std::optional<QString> Translation(const QString& key) const override;

    // The key an element is collected under; empty when it is not collected.
    QString KeyOf(const QQuickItem* textElement) const;

    // The id that localization answers address this document by; one per document for the whole run.
    static int InstanceIdOf(QObject* document);

    // Builds helpers for the panel contexts.
    static std::unique_ptr<ILocalizationHelper> Create(EventManager<LocalizeEventType>& localizeEventManager,
                                                       QQuickItem* document);

private:
    void LocalizeStrings(LocalizationTranslationsLocalizeEventMessage& message);
    void LocalizeThemeStyleSheet(LocalizationThemeStyleSheetLocalizeEventMessage& message);
    bool IsForThisDocument(const std::optional<int>& instanceId) const;
    QString DocumentName() const;

    QPointer<QQuickItem> _document;
    EventManager<LocalizeEventType>& _localizeEventManager;
    PanelTextKeys _localizedTextElements;
    TranslationsWrapperPointer _localizationTable;
    LocalizationRequestEventMessage _requestLocalizationsEventBusMessage;
    int _instanceId = 0;
};

} // namespace pneumora
