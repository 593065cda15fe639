/*
 * Shows a short notice when a navigation event with a known name arrives, and hides it after
 * DisplayMessageTime or on HideUserMessage. OnGameEventMessage maps the name to a term,
 * ShowMessage puts it into the text and starts the timer, and both ways of closing end in
 * HideMessage.
 */
#include "mdlLocalizedUserMessageManager.h"

#include "Injector.h"
#include "LocalizedTerm.h"
#include "NavigationView.h"

#include <array>
#include <utility>

namespace pneumora {

void mdlLocalizedUserMessageManager::inject(platform::Injector& injector) {
    m_Navigation = injector.find<platform::NavigationChannel>();
}

void mdlLocalizedUserMessageManager::onEnabled() {
    if (m_Navigation != nullptr) {
        m_Listening =
            m_Navigation->listenAll([this](const QString& name) { OnGameEventMessage(name); }, this);
        // Remembers that m_Listening holds a real registration, so onDisabled doesn't end one that
        // was never made.
        m_IsListening = true;
    }
    if (!MessageText.isNull()) {
        // Only direct children are searched, so the term component must sit right under the text
        // item.
        _messageTextLocalize = MessageText->findChild<LocalizedTerm*>(QString(), Qt::FindDirectChildrenOnly);
    }
}

void mdlLocalizedUserMessageManager::onDisabled() {
    if (m_IsListening && m_Navigation != nullptr) {
        m_Navigation->stopListening(m_Listening);
    }
    m_IsListening = false;
}

void mdlLocalizedUserMessageManager::OnGameEventMessage(const QString& name) {
    if (name == QLatin1String("HideUserMessage")) {
        HideMessage();
        return;
    }
    // Each event name is paired with the address of its term field, so the text set at that moment
    // is used. Names not in the list, and there are many on a channel heard in full, are ignored.
    const std::array notices{
        std::pair{QStringLiteral("ShowFeatureNotAvailableMessage"), &FeatureNotAvailable},
        std::pair{QStringLiteral("ShowModeNotAvailableActivePatientMessage"), &ModeNotAvailableActivePatient},
        std::pair{QStringLiteral("ShowModeNotAvailablePassivePatientMessage"),
                  &ModeNotAvailablePassivePatient},
        std::pair{QStringLiteral("ShowActivePatientOnlyAvailableForModeMessage"),
                  &ActivePatientOnlyAvailableForMode},
        std::pair{QStringLiteral("ShowTrainingVideoNotAvailableMessage"), &TrainingVideoNotAvailable},
        std::pair{QStringLiteral("ShowModeNotAvailableForSelectedScenario"),
                  &ModeNotAvailableSelectedScenario},
    };
    for (const auto& [event, term] : notices) {
        if (name == event) {
            ShowMessage(*term);
            return;
        }
    }
}

void mdlLocalizedUserMessageManager::ShowMessage(const QString& term) {
    if (MessageText.isNull() || MessageView.isNull()) {
        return;
    }
    // Without a term component the view still opens, with the text it already has.
    if (!_messageTextLocalize.isNull()) {
        _messageTextLocalize->SetTerm(term);
    }
    MessageView->show(false);
    // The old timer has to go first, or it would close the new notice early. With a time of 5
    // seconds, a second notice at second 3 stays until second 8.
    _closeRoutine.stop();
    _closeRoutine = startRoutine(CloseMessage(DisplayMessageTime));
}

platform::Routine mdlLocalizedUserMessageManager::CloseMessage(double seconds) {
    co_await platform::waitSeconds(seconds);
    HideMessage();
}

void mdlLocalizedUserMessageManager::HideMessage() {
    if (MessageView.isNull()) {
        return;
    }
    _closeRoutine.stop();
    MessageView->hide(false);
}

} // namespace pneumora
