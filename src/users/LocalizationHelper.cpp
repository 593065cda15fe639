/*
 * Keeps one document's texts and theme in step with the language messages on the localize bus.
 * Loading collects the text elements, subscribes the two handlers and then requests the current
 * language; the answer arrives through the same handlers as a broadcast, but carries this
 * document's id. The string handler holds on to the table it receives, which then also serves
 * single lookups and texts set from code. Unloading unsubscribes and releases the elements but
 * leaves that table in place.
 */
#include "LocalizationHelper.h"

#include "LocalizationLog.h"

#include <QVariant>

namespace pneumora {

namespace {

// The id lives on the document itself as a dynamic property, so a second helper for the same
// document finds the id that the first one stored.
const char* const kInstanceIdProperty = "_pneumoraLocalizationInstanceId";

} // namespace

int LocalizationHelper::InstanceIdOf(QObject* document) {
    static int lastInstanceId = 0;
    if (document == nullptr) {
        // Zero stands for no document; real ids start at 1 because the counter is incremented
        // before use.
        return 0;
    }
    const QVariant stored = document->property(kInstanceIdProperty);
    if (stored.isValid()) {
        return stored.toInt();
    }
    const int id = ++lastInstanceId;
    document->setProperty(kInstanceIdProperty, id);
    return id;
}

LocalizationHelper::LocalizationHelper(EventManager<LocalizeEventType>& localizeEventManager,
                                       QQuickItem* document)
    : _document(document)
    , _localizeEventManager(localizeEventManager)
    , _instanceId(InstanceIdOf(document)) {
    // The request is filled in once here, and every later load publishes this same message.
    _requestLocalizationsEventBusMessage.RequesterInstanceId = _instanceId;
}

std::unique_ptr<ILocalizationHelper>
LocalizationHelper::Create(EventManager<LocalizeEventType>& localizeEventManager, QQuickItem* document) {
    return std::make_unique<LocalizationHelper>(localizeEventManager, document);
}

LocalizationHelper::~LocalizationHelper() {
    // The bus calls the handlers through this object, so the subscriptions must end before it is
    // destroyed.
    UnloadElementsAndStopListening();
}

void LocalizationHelper::LoadElementsAndStartListening() {
    LoadTextElements();
    // Earlier subscriptions are dropped first, so loading again without an unload in between
    // leaves each handler registered once.
    _localizeEventManager.Unsubscribe(LocalizeEventType::LOCALIZE_STRINGS, this,
                                      &LocalizationHelper::LocalizeStrings);
    _localizeEventManager.Unsubscribe(LocalizeEventType::LOCALIZE_THEME_STYLESHEET, this,
                                      &LocalizationHelper::LocalizeThemeStyleSheet);
    _localizeEventManager.Subscribe(LocalizeEventType::LOCALIZE_STRINGS, this,
                                    &LocalizationHelper::LocalizeStrings);
    _localizeEventManager.Subscribe(LocalizeEventType::LOCALIZE_THEME_STYLESHEET, this,
                                    &LocalizationHelper::LocalizeThemeStyleSheet);
    // The request goes out last. It is answered on the same bus, so an answer published before the
    // elements are collected and the handlers subscribed would miss this document.
    _localizeEventManager.Publish(LocalizeEventType::REQUEST_LOCALIZATIONS,
                                  &_requestLocalizationsEventBusMessage);
}

void LocalizationHelper::UnloadElementsAndStopListening() {
    _localizeEventManager.Unsubscribe(LocalizeEventType::LOCALIZE_STRINGS, this,
                                      &LocalizationHelper::LocalizeStrings);
    _localizeEventManager.Unsubscribe(LocalizeEventType::LOCALIZE_THEME_STYLESHEET, this,
                                      &LocalizationHelper::LocalizeThemeStyleSheet);
    UnloadTextElements();
}

void LocalizationHelper::LoadTextElements() {
    qCInfo(localizationLog).noquote()
        << QStringLiteral("Loading text elements for panel <b>%1</b>.").arg(DocumentName());
    _localizedTextElements.Collect(_document);
}

void LocalizationHelper::UnloadTextElements() {
    _localizedTextElements.Release();
}

QString LocalizationHelper::KeyOf(const QQuickItem* textElement) const {
    for (const PanelTextKeys::Entry& entry : _localizedTextElements.Entries()) {
        if (entry.TextElement == textElement) {
            return entry.Key;
        }
    }
    return QString();
}

// Gives nothing before a first table has arrived, for an empty key, and when the table itself
// returns nothing for the key.
std::optional<QString> LocalizationHelper::Translation(const QString& key) const {
    return _localizationTable && !key.isEmpty() ? _localizationTable->Get(key) : std::nullopt;
}

void LocalizationHelper::UpdateLocalizedTextElement(QQuickItem* textElement, const QString& key) {
    if (!_localizedTextElements.Contains(textElement)) {
        qCWarning(localizationLog).noquote()
            << QStringLiteral("Text element <b>%1</b> is not loaded. Call LoadTextElements() first. (%2)")
                   .arg(textElement != nullptr ? textElement->objectName() : QStringLiteral("null"),
                        DocumentName());
        return;
    }
    std::optional<QString> translation;
    if (_localizationTable && !key.isEmpty()) {
        translation = _localizationTable->Get(key);
    }
    // The key is stored along with the shown text, so later tables translate from the key and not
    // from the current translation. Without a table, a key "Start" is shown as "Start" until a
    // language arrives.
    _localizedTextElements.SetKey(textElement, key, translation.value_or(key));
}

void LocalizationHelper::LocalizeStrings(LocalizationTranslationsLocalizeEventMessage& message) {
    if (!IsForThisDocument(message.InstanceId)) {
        return;
    }
    // The table is stored before it is checked: a message without one also clears the held table,
    // so Translation() gives nothing afterwards while the elements keep their texts.
    _localizationTable = message.TranslationsWrapper;
    qCInfo(localizationLog).noquote()
        << QStringLiteral("Parsing localization data on panel <b>%1</b>.").arg(DocumentName());
    if (!_localizationTable) {
        return;
    }
    // A key without translation keeps the text the element shows.
    const TranslationsWrapper& table = *_localizationTable;
    _localizedTextElements.Apply([&table](const QString& key) { return table.Get(key).value_or(QString()); });
}

void LocalizationHelper::LocalizeThemeStyleSheet(LocalizationThemeStyleSheetLocalizeEventMessage& message) {
    // The document is held by a QPointer, which turns null when the item is deleted elsewhere, so
    // it is checked here before its meta object is used.
    if (!IsForThisDocument(message.InstanceId) || !message.ThemeStyleSheetWrapper ||
        !message.ThemeStyleSheetWrapper->Sheet || _document.isNull()) {
        return;
    }
    const ThemeStyleSheet& sheet = *message.ThemeStyleSheetWrapper->Sheet;
    qCInfo(localizationLog).noquote()
        << QStringLiteral("Applying Theme StyleSheet <b>%1</b> on panel <b>%2</b>.")
               .arg(sheet.Name, DocumentName());
    for (auto value = sheet.Values.constBegin(); value != sheet.Values.constEnd(); ++value) {
        const QByteArray name = value.key().toUtf8();
        // Only properties that the document's type declares are set. For an unknown name,
        // setProperty would quietly create a dynamic property, so such sheet values are skipped.
        if (_document->metaObject()->indexOfProperty(name.constData()) >= 0) {
            _document->setProperty(name.constData(), value.value());
        }
    }
}

bool LocalizationHelper::IsForThisDocument(const std::optional<int>& instanceId) const {
    // With id 3, a message without an id and one with id 3 pass, while one with id 4 is ignored.
    return !instanceId.has_value() || *instanceId == _instanceId;
}

QString LocalizationHelper::DocumentName() const {
    return _document.isNull() ? QStringLiteral("(none)") : _document->objectName();
}

} // namespace pneumora
