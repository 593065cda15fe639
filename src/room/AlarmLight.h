#pragma once

#include "AlarmID.h"
#include "Component.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <set>

namespace pneumora {

class mdlSimulatorConnector;

// Whether the device's alarm lamp is lit: while at least one alarm that the screens' connector relayed
// has started and not yet stopped.
class AlarmLight : public platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool lit READ isLit NOTIFY litChanged)
    Q_PROPERTY(int activeAlarms READ activeAlarms NOTIFY litChanged)

public:
    explicit AlarmLight(QObject* parent = nullptr);
    ~AlarmLight() override;

    bool isLit() const { return !m_Active.empty(); }
    int activeAlarms() const { return static_cast<int>(m_Active.size()); }

    void OnAlarmStatusChange(AlarmID alarm, mdlAlarmEventType change);

Q_SIGNALS:
    void litChanged();

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    QPointer<mdlSimulatorConnector> m_Connector;
    std::set<AlarmID> m_Active;
};

} // namespace pneumora
