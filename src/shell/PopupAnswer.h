#pragma once

#include "EventManager.h"
#include "PopupType.h"
#include "UIEventType.h"

#include <functional>

namespace pneumora {

// Asks the popup manager for a popup and waits for one answer: OK, or cancel (its button or closing the
// popup). Whichever comes first ends the wait before its callback runs, so a later answer to another
// popup is not taken for this one.
class PopupAnswer {
public:
    explicit PopupAnswer(EventManager<UIEventType>*& bus)
        : m_Bus(bus) {}
    ~PopupAnswer() { End(); }
    PopupAnswer(const PopupAnswer&) = delete;
    PopupAnswer& operator=(const PopupAnswer&) = delete;

    void Ask(PopupType popup, std::function<void()> onOk, std::function<void()> onCancel);
    // Stops waiting; the popup itself stays as it is.
    void End();
    bool IsWaiting() const { return m_Waiting; }

private:
    void OnOk();
    void OnCancel();

    // The owner's injected bus, which it takes after this is built.
    EventManager<UIEventType>*& m_Bus;
    std::function<void()> m_OnOk;
    std::function<void()> m_OnCancel;
    bool m_Waiting = false;
};

} // namespace pneumora
