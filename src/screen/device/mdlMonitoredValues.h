#pragma once

#include "ConnectedComponent.h"
#include "ModelOutput.h"

#include <QPointer>
#include <QStringList>
#include <vector>

namespace pneumora {

class mdlSimulatorConnector;

// The texts of a list of monitored outputs ("---" while a value is invalid), refreshed every frame and at
// once when a breath publishes its values (so they change together with the tiles), and announced only
// when one of them changed.
class mdlMonitoredValues : public ConnectedComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(MonitoredValues)
    Q_PROPERTY(QStringList outputs READ outputs WRITE setOutputs)
    Q_PROPERTY(QList<int> decimals MEMBER m_decimals)
    Q_PROPERTY(QStringList texts READ texts NOTIFY textsChanged)

public:
    explicit mdlMonitoredValues(QObject* parent = nullptr)
        : ConnectedComponent(parent) {}

    QStringList outputs() const { return m_names; }
    void setOutputs(const QStringList& names);
    QStringList texts() const { return m_texts; }
    void Refresh();

Q_SIGNALS:
    void textsChanged();

protected:
    void onConnected(mdlSimulatorConnector& connector) override;
    void onDisconnected(mdlSimulatorConnector& connector) override;
    void onUpdate(double seconds) override;

private:
    void OnSimulatorEvent(mdlSimulatorEventType event);

    QStringList m_names;
    QList<int> m_decimals;
    QStringList m_texts;
};

} // namespace pneumora
