#pragma once

#include "ConnectedComponent.h"

#include <QPointer>
#include <QString>

namespace pneumora {

class mdlSimulatorConnector;

// The patient as the standby view sets them before ventilation: gender, height in steps of the
// setting's resolution within its range, and the ideal body weight that follows. In standby a setting
// is written at once, so the weight is read back after each change.
class StandbyPatient : public ConnectedComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(StandbyPatient)
    Q_PROPERTY(int gender READ gender NOTIFY patientChanged)
    Q_PROPERTY(QString heightText READ heightText NOTIFY patientChanged)
    Q_PROPERTY(QString idealBodyWeightText READ idealBodyWeightText NOTIFY patientChanged)

public:
    explicit StandbyPatient(QObject* parent = nullptr)
        : ConnectedComponent(parent) {}

    Q_INVOKABLE void setGender(int gender);
    // One step of the height's resolution up (direction > 0) or down, kept within its range.
    Q_INVOKABLE void stepHeight(int direction);

    int gender() const { return m_gender; }
    QString heightText() const { return m_heightText; }
    QString idealBodyWeightText() const { return m_weightText; }

Q_SIGNALS:
    void patientChanged();

protected:
    void onConnected(mdlSimulatorConnector& connector) override;
    void onUpdate(double seconds) override;

private:
    void Refresh();

    int m_gender = 0;
    QString m_heightText;
    QString m_weightText;
};

} // namespace pneumora
