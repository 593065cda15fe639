/*
 * Pins the numbers behind the event enumerations. One table checks selected names against their
 * stored numbers, the other checks how many values each enumeration has, so a renumbering is
 * caught by the first and an added or removed value by the second. Both work on Qt's meta-enum,
 * which sees an enumeration only when it is registered with the meta-object system, and failures
 * are therefore reported by name.
 */
#include "AddressableLoadingEventType.h"
#include "CameraEventType.h"
#include "HardwareInputEventType.h"
#include "InputEventType.h"
#include "LoadingProgressEventType.h"
#include "LocalizeEventType.h"
#include "PatientEventType.h"
#include "QualityCheckEventType.h"
#include "ScenarioEventType.h"
#include "ShowroomNavigationEventType.h"
#include "UIEventType.h"
#include "VentilatorEventType.h"

#include <QMetaEnum>
#include <gtest/gtest.h>

namespace pneumora {
namespace {

// Editor-set button actions, UI event assets and the other subsystems store these numbers, so a
// renumbering must fail here.
struct StoredValue {
    // Carries the enumeration at run time, so rows of different enum types fit in one table.
    QMetaEnum enumeration;
    const char* name;
    int value;
};

// Besides fetching the meta-enum, this stops the build when an event type is not one byte wide, so
// every enumeration listed in the tables is checked for its size too.
template <typename T> QMetaEnum Enum() {
    static_assert(sizeof(T) == 1, "event types are 8-bit");
    return QMetaEnum::fromType<T>();
}

TEST(EventCatalogueTest, ValuesKeepTheirNumbers) {
    // A selection, not the full list. A value inserted in the middle of an automatically numbered
    // enumeration shifts those after it, so rows near the end of a long one catch it:
    // CLICK_OPTOUT_BUTTON would move from 143 to 144.
    const StoredValue table[] = {
        {Enum<UIEventType>(), "OPEN_SIDE_MENU", 1},
        {Enum<UIEventType>(), "OPEN_POPUP_PANEL", 21},
        {Enum<UIEventType>(), "CLOSE_POPUP_PANEL", 22},
        {Enum<UIEventType>(), "CLICK_POPUP_OK_BUTTON", 46},
        {Enum<UIEventType>(), "OPEN_PATIENT_TOOLTIP", 55},
        {Enum<UIEventType>(), "CLICK_POPUP_CANCEL_BUTTON", 57},
        {Enum<UIEventType>(), "OPEN_LOADING_PANEL", 63},
        {Enum<UIEventType>(), "CLOSE_LOADING_PANEL", 64},
        {Enum<UIEventType>(), "CLICK_LOGIN_BUTTON", 83},
        {Enum<UIEventType>(), "OPEN_SHOWROOM_MAIN_VIEW_PANEL", 85},
        {Enum<UIEventType>(), "OPEN_EXPLORE_VIEW_TOOLTIP", 109},
        {Enum<UIEventType>(), "UPDATE_ALARM_SILENCE_COUNTDOWN", 118},
        {Enum<UIEventType>(), "CLICK_SBT_SETTING_PEEP_MINUS_BUTTON", 123},
        {Enum<UIEventType>(), "CLICK_OPTOUT_BUTTON", 143},
        {Enum<AddressableLoadingEventType>(), "LOAD_SCENE", 1},
        {Enum<AddressableLoadingEventType>(), "SCENARIOS_LOADED", 2},
        {Enum<AddressableLoadingEventType>(), "VENTILATOR_LANGUAGE_LOADED", 5},
        {Enum<AddressableLoadingEventType>(), "SCENE_LOADED", 6},
        {Enum<LocalizeEventType>(), "REQUEST_VENTILATOR_LOCALIZATIONS", 4},
        {Enum<LocalizeEventType>(), "LOCALIZATIONS_INITIALIZED", 6},
        {Enum<LocalizeEventType>(), "LOCALE_INDEX_CHANGED", 8},
        {Enum<LoadingProgressEventType>(), "UPDATE_PROGRESS", 4},
        {Enum<QualityCheckEventType>(), "UPDATE_CONNECTION_QUALITY", 1},
        {Enum<HardwareInputEventType>(), "TOGGLE_ALARM_SILENCE", 1},
        {Enum<HardwareInputEventType>(), "KNOB_CANCEL", 6},
        {Enum<CameraEventType>(), "ANIMATE_TO_VENTILATOR", 1},
        {Enum<InputEventType>(), "MOUSE_CLICK", 4},
        {Enum<InputEventType>(), "MOUSE_STOP", 9},
        {Enum<InputEventType>(), "KEYBOARD_MOVE_INITIAL", 14},
        {Enum<ShowroomNavigationEventType>(), "NAVIGATE_MAIN_VIEW_FORWARD", 8},
        {Enum<ShowroomNavigationEventType>(), "NAVIGATE_EXPLORE_VIEW_ZOOM", 21},
        {Enum<ShowroomNavigationEventType>(), "NAVIGATE_EXPLORE_VIEW_GESTURE", 25},
        {Enum<VentilatorEventType>(), "VENTILATOR_DATA_LOADED", 1},
        {Enum<VentilatorEventType>(), "HEIGHT_UNIT_CHANGED", 4},
        {Enum<ScenarioEventType>(), "SCENARIO_LOADED", 2},
        {Enum<PatientEventType>(), "ACTIVITY_SWITCHED", 1},
    };
    for (const auto& row : table) {
        // keyToValue answers -1 for an unknown name. The flag tells a removed or renamed value
        // apart from one that merely changed its number.
        bool found = false;
        EXPECT_EQ(row.enumeration.keyToValue(row.name, &found), row.value)
            << row.enumeration.enumName() << "::" << row.name;
        EXPECT_TRUE(found) << row.name;
    }
}

TEST(EventCatalogueTest, EachEnumerationHasNoneAndItsCountOfValues) {
    // The counts leave out None. UIEventType has 142 values although one of them is numbered 143,
    // because the number 84 is not used.
    const std::pair<QMetaEnum, int> table[] = {
        {Enum<UIEventType>(), 142},
        {Enum<AddressableLoadingEventType>(), 6},
        {Enum<LocalizeEventType>(), 8},
        {Enum<LoadingProgressEventType>(), 4},
        {Enum<QualityCheckEventType>(), 1},
        {Enum<HardwareInputEventType>(), 6},
        {Enum<CameraEventType>(), 1},
        {Enum<InputEventType>(), 14},
        {Enum<ShowroomNavigationEventType>(), 25},
        {Enum<VentilatorEventType>(), 4},
        {Enum<ScenarioEventType>(), 2},
        {Enum<PatientEventType>(), 1},
    };
    for (const auto& [enumeration, values] : table) {
        // keyCount includes None, hence the one added: 142 values make 143 keys.
        EXPECT_EQ(enumeration.keyCount(), values + 1) << enumeration.enumName();
        // Zero must be None in each enumeration. The string comparison also copes with a null key,
        // which is what valueToKey gives when no value has that number.
        EXPECT_STREQ(enumeration.valueToKey(0), "None") << enumeration.enumName();
    }
    // 84 is a gap in the UI values: nothing may take its number.
    EXPECT_EQ(Enum<UIEventType>().valueToKey(84), nullptr);
    // value takes an index, not a number. The numbers 0 to 83 fill the indexes 0 to 83, so index
    // 84 holds the first number after the gap, 85.
    EXPECT_EQ(Enum<UIEventType>().value(84), 85); // index 84 follows CLICK_LOGIN_BUTTON (83)
}

} // namespace
} // namespace pneumora
