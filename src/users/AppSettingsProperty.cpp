/*
 * Moves preference values between memory and the user settings, then informs the listener. Load
 * leaves Value untouched; only LoadAndInitialize and Save assign it.
 */
#include "AppSettingsProperty.h"

namespace pneumora {

bool AppSettingsPropertyBool::Load() {
    const bool value = _settings->GetUserSettingInt(_userSettingType, 1) == 1;
    Loaded(value);
    return value;
}

void AppSettingsPropertyBool::Save(bool val) {
    Value = val;
    _settings->SetUserSettingInt(val ? 1 : 0, _userSettingType);
    Saved(Value);
}

int AppSettingsObservablePropertyInt::Load() {
    const int value = _transformer ? _transformer->From(_settings->GetUserSettingString(_userSettingType))
                                   : _settings->GetUserSettingInt(_userSettingType, 1);
    Loaded(value);
    return value;
}

void AppSettingsObservablePropertyInt::Save(int val) {
    // Subscribers hear the new value before it is stored; the listener is told after both.
    Value.SetValue(val);
    if (_transformer) {
        _settings->SetUserSettingString(_transformer->To(val), _userSettingType);
    } else {
        _settings->SetUserSettingInt(val, _userSettingType);
    }
    Saved(val);
}

} // namespace pneumora
