#pragma once

#include "EventMessageBase.h"
#include "PopupType.h"

namespace pneumora {

// Asks the popup manager for a popup of one kind (OPEN_POPUP_PANEL on the UI bus).
class PopupEventMessage final : public EventMessageBase<PopupEventMessage> {
public:
    pneumora::PopupType PopupType{pneumora::PopupType::None};

    void Init() override {
        EventMessageBase<PopupEventMessage>::Init();
        LocalInit();
    }
    void LocalInit() { PopupType = pneumora::PopupType::None; }

    static EventMessageHandle<PopupEventMessage> GetPooled(pneumora::PopupType popupType) {
        auto message = EventMessageBase<PopupEventMessage>::GetPooled();
        message->PopupType = popupType;
        return message;
    }
};

} // namespace pneumora
