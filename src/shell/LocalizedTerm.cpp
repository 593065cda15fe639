/*
 * Keeps the "text" property of the scene object in step with a term. A new term, a new set of
 * translations and enabling all end in Apply, which writes the property again. The translations
 * arrive over the localization bus through LocalizeStrings and are kept, so a later change of term
 * needs no new request.
 */
#include "LocalizedTerm.h"

#include "Injector.h"
#include "LocalizationBusMessages.h"
#include "LocalizationHelper.h"

namespace pneumora {

void LocalizedTerm::inject(platform::Injector& injector) {
    _localizeEventManager = &injector.get<EventManager<LocalizeEventType>>();
}

void LocalizedTerm::onEnabled() {
    m_Request.RequesterInstanceId = LocalizationHelper::InstanceIdOf(sceneObject());
    // Subscribes before publishing the request, so that an answer sent during the publish is not
    // missed.
    _localizeEventManager->Subscribe(LocalizeEventType::LOCALIZE_STRINGS, this,
                                     &LocalizedTerm::LocalizeStrings);
    _localizeEventManager->Publish(LocalizeEventType::REQUEST_LOCALIZATIONS, &m_Request);
    Apply();
}

void LocalizedTerm::onDisabled() {
    _localizeEventManager->Unsubscribe(LocalizeEventType::LOCALIZE_STRINGS, this,
                                       &LocalizedTerm::LocalizeStrings);
}

void LocalizedTerm::SetTerm(const QString& term) {
    if (term == m_Term) {
        return;
    }
    m_Term = term;
    Apply();
    Q_EMIT termChanged();
}

void LocalizedTerm::LocalizeStrings(LocalizationTranslationsLocalizeEventMessage& message) {
    // A message without an InstanceId is taken by every term; one with an id counts only for the
    // requester it names.
    if (message.InstanceId && *message.InstanceId != m_Request.RequesterInstanceId) {
        return;
    }
    m_Translations = message.TranslationsWrapper;
    Apply();
}

void LocalizedTerm::Apply() {
    if (sceneObject() == nullptr || m_Term.isEmpty()) {
        return;
    }
    const std::optional<QString> text = m_Translations ? m_Translations->Get(m_Term) : std::nullopt;
    sceneObject()->setProperty("text", text.value_or(m_Term));
}

} // namespace pneumora
