#pragma once

#include <QString>

namespace pneumora {

// The simulator's analytics hooks. Usage events are reported through the state store's analytics
// middleware instead, so the hooks have no effect; only the switch is kept, under "UseAnalytics".
class mdlSimulatorAnalytics {
public:
    // Reading stores 1 (on) when the key is absent.
    static bool Enabled();
    static void SetEnabled(bool enabled);
    static void StartAnalytics() { Enabled(); }

    static void ChangeMode(int) {}
    static void StartVentilator(const QString&) {}
    static void StartTraining(const QString&, const QString&, const QString&) {}
    static void TrainingSessionComplete(const QString&, const QString&, const QString&) {}
    static void StartSpirex(bool) {}
    static void StartHoldManeuver() {}
    static void SetLanguage(const QString&) {}
    static void ShowRegisterUserPage() {}
    static void AccountDeletionInitiated() {}
    static void LoginSuccess() {}
    static void LoginFailed() {}
    static void SelectScenario(const QString&, const QString&) {}
    static void SendBugreport() {}
};

} // namespace pneumora
