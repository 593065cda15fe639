#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

namespace Popups {
Q_NAMESPACE
QML_NAMED_ELEMENT(Popups)

// The kinds of popup. The numbers are data: popup settings and requests store them.
enum class PopupType : quint8 {
    None = 0,
    FEATURE_NOT_AVAILABLE = 1,
    TRANSLATION_NOT_AVAILABLE = 2,
    ARDS_SCENARIO_INFO = 3,
    SWITCH_PATIENT_ACTIVE_INFO = 4,
    QUIT_SIMULATION_CONFIRM = 5,
    MODE_NOT_AVAILABLE_FOR_ACTIVE = 6,
    MODE_NOT_AVAILABLE_FOR_PASSIVE = 7,
    ACTIVE_ONLY_AVAILABLE_FOR_MODE = 8,
    PASSIVE_ONLY_AVAILABLE_FOR_MODE = 9,
    TRAINING_VIDEO_NOT_AVAILABLE = 10,
    MODE_NOT_AVAILABLE_FOR_SCENARIO = 11,
    DOWNLOAD_ERROR_RETRY_CANCEL = 12,
    DOWNLOAD_ERROR_RETRY_ONLY = 13,
    MAIN_VIEW_HELP = 14,
    CLOSE_VIEW_HELP = 15,
    EXPLORE_MODE_HELP = 16,
    LEAVE_REMOTE_SESSION_WARNING = 17,
    INSP_EXP_TRIGGERS_WARNING = 18,
    LOGIN_FAILED = 19,
    LOGIN_OFFLINE = 20,
    BUG_REPORT_NOT_FILLED = 21,
    RELOAD_SIMULATION_CONFIRM = 22,
    VOLUME_CONTROLLED_MODE_WARNING = 23,
    DATA_USAGE_CONSENT = 24,
    DATA_USAGE_OPTOUT = 25,
    // Local content that cannot be read, with the file and field as the message's detail.
    CONTENT_ERROR_RETRY_CANCEL = 26,
    // A mode whose content (breath graph or definition data) was refused, with the reason as detail.
    MODE_NOT_AVAILABLE_FOR_CONTENT = 27,
};
Q_ENUM_NS(PopupType)

} // namespace Popups

using PopupType = Popups::PopupType;

// The kind's name as the enumeration spells it ("QUIT_SIMULATION_CONFIRM"); a number for other values.
QString popupTypeName(PopupType type);

} // namespace pneumora
