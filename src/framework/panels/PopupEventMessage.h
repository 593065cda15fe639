#pragma once

#include "EventMessageBase.h"
#include "PopupType.h"

#include <QString>

namespace pneumora {

// Asks the popup manager for a popup of one kind (OPEN_POPUP_PANEL on the UI bus). `Detail` is a text
// shown as it stands under the popup's message, for the kinds whose body has room for one (the file and
// field of damaged content).
class PopupEventMessage final : public EventMessageBase<PopupEventMessage> {
public:
    pneumora::PopupType PopupType{pneumora::PopupType::None};
    QString Detail;

    void Init() override {
        EventMessageBase<PopupEventMessage>::Init();
        LocalInit();
    }
    void LocalInit() {
        PopupType = pneumora::PopupType::None;
        Detail.clear();
    }

    static EventMessageHandle<PopupEventMessage> GetPooled(pneumora::PopupType popupType,
                                                           const QString& detail = {}) {
        auto message = EventMessageBase<PopupEventMessage>::GetPooled();
        message->PopupType = popupType;
        message->Detail = detail;
        return message;
    }
};

} // namespace pneumora
