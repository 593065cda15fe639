#pragma once

namespace pneumora {

// The device screen's Modes window as the store drives it.
class IModesWindow {
public:
    virtual ~IModesWindow() = default;
    // Fills the window for the connector's selected mode (or takes over the mode of a running apnea
    // backup at once).
    virtual void SelectMode() = 0;
    virtual void SelectAutoviaMode() = 0;
    // Applies the window's mode and prepared settings to the device.
    virtual void ConfirmMode() = 0;
    virtual void SetInspTriggerType(int type) = 0;
    virtual void SetExpTriggerType(int type) = 0;
    // Whether the mode chosen last has reached the device: confirmed, or taken over as the running apnea
    // backup mode. Cleared by the next selection.
    virtual bool IsSelectedModeApplied() const = 0;
};

} // namespace pneumora
