/*
 * Ties one popup request to two callbacks over the UI bus. Ask opens the popup and subscribes;
 * OnOk or OnCancel ends the subscriptions and then runs its callback.
 */
#include "PopupAnswer.h"

#include "PopupEventMessage.h"

namespace pneumora {

void PopupAnswer::Ask(PopupType popup, std::function<void()> onOk, std::function<void()> onCancel) {
    if (m_Bus == nullptr) {
        return;
    }
    // A question still open is dropped without calling either of its callbacks.
    End();
    m_OnOk = std::move(onOk);
    m_OnCancel = std::move(onCancel);
    // Published before subscribing, so a close event raised during the publish is not taken as the
    // answer.
    m_Bus->Publish(UIEventType::OPEN_POPUP_PANEL, PopupEventMessage::GetPooled(popup));
    m_Bus->Subscribe(UIEventType::CLOSE_POPUP_PANEL, this, &PopupAnswer::OnCancel);
    m_Bus->Subscribe(UIEventType::CLICK_POPUP_CANCEL_BUTTON, this, &PopupAnswer::OnCancel);
    m_Bus->Subscribe(UIEventType::CLICK_POPUP_OK_BUTTON, this, &PopupAnswer::OnOk);
    m_Waiting = true;
}

void PopupAnswer::End() {
    if (!m_Waiting || m_Bus == nullptr) {
        return;
    }
    m_Waiting = false;
    m_Bus->Unsubscribe(UIEventType::CLOSE_POPUP_PANEL, this, &PopupAnswer::OnCancel);
    m_Bus->Unsubscribe(UIEventType::CLICK_POPUP_CANCEL_BUTTON, this, &PopupAnswer::OnCancel);
    m_Bus->Unsubscribe(UIEventType::CLICK_POPUP_OK_BUTTON, this, &PopupAnswer::OnOk);
}

void PopupAnswer::OnOk() {
    // A dispatch already under way still calls a removed subscriber: only the first answer counts.
    if (!m_Waiting) {
        return;
    }
    End();
    // The member is emptied before the call, so the callback may itself call Ask and store new
    // callbacks.
    if (auto answer = std::exchange(m_OnOk, nullptr)) {
        answer();
    }
}

void PopupAnswer::OnCancel() {
    if (!m_Waiting) {
        return;
    }
    End();
    if (auto answer = std::exchange(m_OnCancel, nullptr)) {
        answer();
    }
}

} // namespace pneumora
