#pragma once

#include "EventManager.h"
#include "LocalizationBusMessages.h"
#include "LocalizationMessages.h"
#include "LocalizeEventType.h"

#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <optional>

namespace pneumora {

// Keeps one UI document's texts in the application language. While loaded it has collected the
// document's text elements, taking each one's text as its key, and replaces the texts with their
// translation whenever a language is broadcast (or sent to this document alone); it also applies the
// language's theme to the document.
//
// A text that this helper translated keeps its key when the document is collected again, so a panel
// that collects on every appearance follows every language change instead of taking the translation
// it shows as its new key. A text that code changed since is collected as a new key.
class LocalizationHelper {
public:
    struct LocalizedTextElement {
        QString Key;
        QPointer<QQuickItem> TextElement;
    };

    LocalizationHelper(EventManager<LocalizeEventType>& localizeEventManager, QQuickItem* document);
    ~LocalizationHelper();
    LocalizationHelper(const LocalizationHelper&) = delete;
    LocalizationHelper& operator=(const LocalizationHelper&) = delete;

    QQuickItem* Document() const { return _document; }
    int InstanceId() const { return _instanceId; }

    // Collects the texts, listens to the bus and asks for the current language.
    void LoadElementsAndStartListening();
    void UnloadElementsAndStopListening();
    void LoadTextElements();
    void UnloadTextElements();
    bool IsLoaded() const { return _localizedTextElements.has_value(); }

    // Code sets an element's text: the element takes `key` as its key and shows its translation, or the
    // key itself when there is none. An element that was not collected is left as it is, with an error.
    void UpdateLocalizedTextElement(QQuickItem* textElement, const QString& key);

    // The key an element is collected under; empty when it is not collected.
    QString KeyOf(QQuickItem* textElement) const;

    // The id that localization answers address this document by; one per document for the whole run.
    static int InstanceIdOf(QObject* document);

private:
    // What this helper last showed in an element and for which key, kept across collections.
    struct ShownText {
        QString Key;
        QString Text;
        QPointer<QQuickItem> TextElement;
    };

    void LocalizeStrings(LocalizationTranslationsLocalizeEventMessage& message);
    void LocalizeThemeStyleSheet(LocalizationThemeStyleSheetLocalizeEventMessage& message);
    bool IsForThisDocument(const std::optional<int>& instanceId) const;
    void Show(LocalizedTextElement& element, const QString& text);
    QString DocumentName() const;

    QPointer<QQuickItem> _document;
    EventManager<LocalizeEventType>& _localizeEventManager;
    std::optional<QHash<QQuickItem*, LocalizedTextElement>> _localizedTextElements;
    TranslationsWrapperPointer _localizationTable;
    LocalizationRequestEventMessage _requestLocalizationsEventBusMessage;
    int _instanceId = 0;
    QHash<QQuickItem*, ShownText> _shownTexts;
};

} // namespace pneumora
