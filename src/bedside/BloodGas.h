#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace pneumora::bedside {

// One arterial blood-gas sample as the blood-gas panel lists it: every field is the text shown.
struct mdlBloodGasData {
    QString Date;  // "yyyy-MM-dd", local
    QString Time;  // "HH:mm:ss", local
    QString PaO2;  // one decimal
    QString PaCO2; // one decimal
    QString unit;  // "mmHg" or "kPa"
};

// What a sample is taken from: the patient's arterial partial pressures in mmHg, the CO2 unit
// preference and the local time.
struct BloodGasReading {
    float paO2MmHg = 0.0F;
    float paCO2MmHg = 0.0F;
    bool kilopascal = false;
    QDateTime time;
};

// The samples taken while the blood-gas panel's manager is enabled, in the order taken. A sample keeps
// the unit it was taken in.
class BloodGas {
public:
    static constexpr float kMmHgToKPa = 0.13332239F;

    void OnAnalyze(const BloodGasReading& reading);
    const QList<mdlBloodGasData>& Samples() const { return _bloodGasDatas; }
    // The samples newest first.
    QList<mdlBloodGasData> NewestFirst() const;

private:
    QList<mdlBloodGasData> _bloodGasDatas;
};

} // namespace pneumora::bedside
