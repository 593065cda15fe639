#include "LocalizationHelper.h"

#include "LocalizationLog.h"
#include "TextElements.h"

#include <QVariant>

namespace pneumora {

namespace {

const char* const kInstanceIdProperty = "_pneumoraLocalizationInstanceId";

QString textOf(const QQuickItem& item) {
    return item.property("text").toString();
}

} // namespace

int LocalizationHelper::InstanceIdOf(QObject* document) {
    static int lastInstanceId = 0;
    if (document == nullptr) {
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
    _requestLocalizationsEventBusMessage.RequesterInstanceId = _instanceId;
}

LocalizationHelper::~LocalizationHelper() {
    UnloadElementsAndStopListening();
}

void LocalizationHelper::LoadElementsAndStartListening() {
    LoadTextElements();
    _localizeEventManager.Unsubscribe(LocalizeEventType::LOCALIZE_STRINGS, this,
                                      &LocalizationHelper::LocalizeStrings);
    _localizeEventManager.Unsubscribe(LocalizeEventType::LOCALIZE_THEME_STYLESHEET, this,
                                      &LocalizationHelper::LocalizeThemeStyleSheet);
    _localizeEventManager.Subscribe(LocalizeEventType::LOCALIZE_STRINGS, this,
                                    &LocalizationHelper::LocalizeStrings);
    _localizeEventManager.Subscribe(LocalizeEventType::LOCALIZE_THEME_STYLESHEET, this,
                                    &LocalizationHelper::LocalizeThemeStyleSheet);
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
    _localizedTextElements.emplace();
    if (_document.isNull()) {
        return;
    }
    for (QQuickItem* item : platform::textElements(_document)) {
        const QString text = textOf(*item);
        if (text.isEmpty()) {
            continue;
        }
        QString key = text;
        const auto shown = _shownTexts.constFind(item);
        if (shown != _shownTexts.constEnd() && shown->TextElement == item && shown->Text == text) {
            key = shown->Key;
        }
        _localizedTextElements->insert(item, LocalizedTextElement{key, item});
    }
}

void LocalizationHelper::UnloadTextElements() {
    if (_localizedTextElements) {
        _localizedTextElements.reset();
    }
    // Entries of elements that are gone would only wait for their address to be reused.
    for (auto shown = _shownTexts.begin(); shown != _shownTexts.end();) {
        shown = shown->TextElement.isNull() ? _shownTexts.erase(shown) : std::next(shown);
    }
}

QString LocalizationHelper::KeyOf(QQuickItem* textElement) const {
    if (!_localizedTextElements) {
        return QString();
    }
    return _localizedTextElements->value(textElement).Key;
}

void LocalizationHelper::UpdateLocalizedTextElement(QQuickItem* textElement, const QString& key) {
    if (!_localizedTextElements || !_localizedTextElements->contains(textElement)) {
        qCWarning(localizationLog).noquote()
            << QStringLiteral("Text element <b>%1</b> is not loaded. Call LoadTextElements() first. (%2)")
                   .arg(textElement != nullptr ? textElement->objectName() : QStringLiteral("null"),
                        DocumentName());
        return;
    }
    LocalizedTextElement& element = (*_localizedTextElements)[textElement];
    element.Key = key;
    std::optional<QString> translation;
    if (_localizationTable && !key.isEmpty()) {
        translation = _localizationTable->Get(key);
    }
    Show(element, translation.value_or(key));
}

void LocalizationHelper::LocalizeStrings(LocalizationTranslationsLocalizeEventMessage& message) {
    if (!IsForThisDocument(message.InstanceId)) {
        return;
    }
    _localizationTable = message.TranslationsWrapper;
    qCInfo(localizationLog).noquote()
        << QStringLiteral("Parsing localization data on panel <b>%1</b>.").arg(DocumentName());
    if (!_localizedTextElements || !_localizationTable) {
        return;
    }
    for (LocalizedTextElement& element : *_localizedTextElements) {
        if (const auto translation = _localizationTable->Get(element.Key)) {
            Show(element, *translation);
        }
    }
}

void LocalizationHelper::LocalizeThemeStyleSheet(LocalizationThemeStyleSheetLocalizeEventMessage& message) {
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
        if (_document->metaObject()->indexOfProperty(name.constData()) >= 0) {
            _document->setProperty(name.constData(), value.value());
        }
    }
}

bool LocalizationHelper::IsForThisDocument(const std::optional<int>& instanceId) const {
    return !instanceId.has_value() || *instanceId == _instanceId;
}

void LocalizationHelper::Show(LocalizedTextElement& element, const QString& text) {
    if (element.TextElement.isNull()) {
        return;
    }
    element.TextElement->setProperty("text", text);
    _shownTexts.insert(element.TextElement.data(), ShownText{element.Key, text, element.TextElement});
}

QString LocalizationHelper::DocumentName() const {
    return _document.isNull() ? QStringLiteral("(none)") : _document->objectName();
}

} // namespace pneumora
