#pragma once

#include "EventManager.h"
#include "PopupType.h"
#include "UIEventType.h"

#include <functional>

namespace pneumora {

// A requester's side of a popup: asks for the kind and waits for the first answer on the UI bus (OK,
// cancel, or a close from anywhere, including the popup manager ending it for a newer request), then
// stops listening. Asking again while waiting ends the first wait as a close first.
class PopupRequest {
public:
    enum class Answer { Ok, Cancel, Closed };

    explicit PopupRequest(EventManager<UIEventType>& uiEvents);
    ~PopupRequest();
    PopupRequest(const PopupRequest&) = delete;
    PopupRequest& operator=(const PopupRequest&) = delete;

    void Open(PopupType type, std::function<void(Answer)> onAnswer, const QString& detail = {});
    // Stops waiting without an answer.
    void Cancel();
    bool IsWaiting() const { return m_waiting; }

private:
    void OnOk();
    void OnCancel();
    void OnClose();
    void finish(Answer answer);
    void stopListening();

    EventManager<UIEventType>& m_uiEvents;
    std::function<void(Answer)> m_onAnswer;
    bool m_waiting = false;
};

} // namespace pneumora
