#pragma once

#include "IMiddleware.h"
#include "IModesWindow.h"
#include "ParameterWriteBack.h"
#include "VentModeID.h"

#include <QPointer>
#include <memory>

namespace pneumora {

class mdlUserMessageManager;

// The first scene link of the store's chain: reloads the store's settings from the device when a mode is
// initialised or selected, and drives the device's Modes window as modes are selected and confirmed.
// A selection that is not yet applied holds the settings write-back; confirming releases it, leaving
// without confirming drops it and reloads the active mode's settings.
class VentilatorParametersSyncMiddleware final : public IMiddleware {
public:
    VentilatorParametersSyncMiddleware(IModesWindow* modeChanger, mdlUserMessageManager* userMessageManager,
                                       std::shared_ptr<ParameterWriteBack> writeBack);

    void Process(MainStore& store, const StateAction& action, const std::function<void()>& next) override;
    void Dispose() override {}

    // The settings of every type in `mode`, as the connector answers them.
    static VentilatorParameterMap LoadParameters(VentModeID mode);

private:
    void Before(MainStore& store, const StateAction& action);
    void After(MainStore& store, const StateAction& action);
    void SelectOnModesWindow(MainStore& store);
    void SettleHeldWrites(MainStore& store);

    IModesWindow* _mdlModeChanger = nullptr;
    QPointer<mdlUserMessageManager> _mdlUserMessageManager;
    std::shared_ptr<ParameterWriteBack> _writeBack;
};

// Stops the selection of the closed-loop mode while the store holds no settings list for it.
class ParameterCheckerMiddleware final : public IMiddleware {
public:
    void Process(MainStore& store, const StateAction& action, const std::function<void()>& next) override;
    void Dispose() override {}
};

} // namespace pneumora
