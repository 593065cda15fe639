#pragma once

#include <QString>
#include <memory>

namespace pneumora {

class DIResolver;
class MainStore;

// The alarms panel's presenter as the overlay panels set it up before they show its panel.
class IAlarmsPanelPresenter {
public:
    virtual ~IAlarmsPanelPresenter() = default;
    virtual void SetIsAutovia(bool isAutovia) = 0;
    virtual void SetIsWizard(bool isWizard) = 0;
    virtual void SetSelectedIndex(int tabIndex) = 0;
};

// Builds the alarms panel's presenters: a scene component that implements it is found when the overlay
// panels are composed. It binds the presenter it builds to the alarms view with that resolve id (""
// for the ordinary panel, "autovia" for the closed-loop one).
class IAlarmsPanelComposer {
public:
    virtual ~IAlarmsPanelComposer() = default;
    virtual std::shared_ptr<IAlarmsPanelPresenter>
    ComposeAlarmsPresenter(DIResolver& resolver, MainStore& store, const QString& resolveId) = 0;
};

} // namespace pneumora
