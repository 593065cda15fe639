/*
 * Publishes the open request on the UI bus and turns the first close, cancel or OK event that
 * follows into one callback. The three handlers all end in finish, which unsubscribes before it
 * calls back. m_waiting is true exactly while the three subscriptions are meant to exist, so Open
 * and stopListening both decide by it.
 */
#include "PopupRequest.h"

#include "PopupEventMessage.h"

namespace pneumora {

PopupRequest::PopupRequest(EventManager<UIEventType>& uiEvents)
    : m_uiEvents(uiEvents) {}

PopupRequest::~PopupRequest() {
    stopListening();
}

void PopupRequest::Open(PopupType type, std::function<void(Answer)> onAnswer, const QString& detail) {
    if (m_waiting) {
        finish(Answer::Closed);
    }
    // Asked before listening: the manager ends a popup still open with a close, which is not this
    // request's answer.
    auto message = PopupEventMessage::GetPooled(type, detail);
    m_uiEvents.Publish(UIEventType::OPEN_POPUP_PANEL, message);
    m_onAnswer = std::move(onAnswer);
    m_uiEvents.Subscribe(UIEventType::CLOSE_POPUP_PANEL, this, &PopupRequest::OnClose);
    m_uiEvents.Subscribe(UIEventType::CLICK_POPUP_CANCEL_BUTTON, this, &PopupRequest::OnCancel);
    m_uiEvents.Subscribe(UIEventType::CLICK_POPUP_OK_BUTTON, this, &PopupRequest::OnOk);
    m_waiting = true;
}

void PopupRequest::Cancel() {
    stopListening();
    m_onAnswer = {};
}

void PopupRequest::OnOk() {
    finish(Answer::Ok);
}

void PopupRequest::OnCancel() {
    finish(Answer::Cancel);
}

void PopupRequest::OnClose() {
    finish(Answer::Closed);
}

void PopupRequest::finish(Answer answer) {
    stopListening();
    // Moved to a local first: the callback may call Open again, and the handler stored by that
    // call must not be cleared here.
    std::function<void(Answer)> onAnswer = std::move(m_onAnswer);
    m_onAnswer = {};
    if (onAnswer) {
        onAnswer(answer);
    }
}

void PopupRequest::stopListening() {
    // Lets the destructor run after Cancel or an answer without unsubscribing twice.
    if (!m_waiting) {
        return;
    }
    m_waiting = false;
    m_uiEvents.Unsubscribe(UIEventType::CLOSE_POPUP_PANEL, this, &PopupRequest::OnClose);
    m_uiEvents.Unsubscribe(UIEventType::CLICK_POPUP_CANCEL_BUTTON, this, &PopupRequest::OnCancel);
    m_uiEvents.Unsubscribe(UIEventType::CLICK_POPUP_OK_BUTTON, this, &PopupRequest::OnOk);
}

} // namespace pneumora
