#pragma once

#include "Component.h"
#include "EventManager.h"
#include "SbtSetting.h"
#include "UIEventType.h"

#include <QPointF>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace platform {
class SceneManager;
}

namespace pneumora {

class PreferencesPanelManager;

// One weaning-trial slider of the preferences: gives the item its range and limit labels from the
// profile at the first frame, shows the value while the slider moves, and steps it with the item's minus
// and plus buttons within the slider's range. Values reach the profile only when the panel saves.
class mdlUISbtSettingManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(UISbtSettingManager)
    Q_PROPERTY(int updateSetting READ updateSettingValue WRITE setUpdateSetting)
    // The slider's minimum and maximum, read as whole numbers truncated toward zero.
    Q_PROPERTY(QPointF minMaxValue MEMBER minMaxValue)
    Q_PROPERTY(int resolution MEMBER resolution)
    Q_PROPERTY(
        QObject* preferencesPanelManager READ preferencesPanelManagerObject WRITE setPreferencesPanelManager)

public:
    using platform::Component::Component;

    SbtSetting updateSetting = SbtSetting::Peep;
    QPointF minMaxValue{0, 10};
    int resolution = 1;

    int MinValue() const { return static_cast<int>(minMaxValue.x()); }
    int MaxValue() const { return static_cast<int>(minMaxValue.y()); }
    int CurrentValue() const { return _currentValue; }

    void OnSliderValueChanging(int value);
    void OnSliderValueChanged();
    void OnClickButtonMinus() { step(-resolution); }
    void OnClickButtonPlus() { step(resolution); }

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onStarted() override;
    void onDisabled() override;

private:
    int updateSettingValue() const { return static_cast<int>(updateSetting); }
    void setUpdateSetting(int value) { updateSetting = static_cast<SbtSetting>(value); }
    QObject* preferencesPanelManagerObject() const;
    void setPreferencesPanelManager(QObject* manager);
    bool valid() const {
        return static_cast<int>(updateSetting) >= 0 && static_cast<int>(updateSetting) < kSbtSettingCount;
    }
    void step(int delta);

    QPointer<PreferencesPanelManager> _preferencesPanelManager;
    EventManager<UIEventType>* _uiEvents = nullptr;
    platform::SceneManager* _scenes = nullptr;
    int _currentValue = 0;
    bool _subscribed = false;
};

} // namespace pneumora
