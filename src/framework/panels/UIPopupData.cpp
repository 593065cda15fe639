/*
 * Scans the settings list in order, skipping null entries; an unlisted kind gives nullptr.
 */
#include "UIPopupData.h"

namespace pneumora {

UIPopupData* mdlPopupSettings::Find(pneumora::PopupType type) const {
    for (UIPopupData* popup : popups) {
        if (popup != nullptr && popup->PopupType == type) {
            return popup;
        }
    }
    return nullptr;
}

} // namespace pneumora
