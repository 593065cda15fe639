/*
 * Turns each reading into a row of finished text and keeps the rows in the order taken, so a later
 * change of unit or culture leaves earlier rows as they were.
 */
#include "BloodGas.h"

#include "NumberText.h"

#include <algorithm>

namespace pneumora::bedside {

void BloodGas::OnAnalyze(const BloodGasReading& reading) {
    const QDateTime local = reading.time.toLocalTime();
    // Torr is shown as mmHg, the unit it equals.
    const float factor = reading.kilopascal ? kMmHgToKPa : 1.0F;
    _bloodGasDatas.append(mdlBloodGasData{
        local.toString(QStringLiteral("yyyy-MM-dd")),
        local.toString(QStringLiteral("HH:mm:ss")),
        fixedPointText(reading.paO2MmHg * factor, 1, NumberCulture::Current),
        fixedPointText(reading.paCO2MmHg * factor, 1, NumberCulture::Current),
        reading.kilopascal ? QStringLiteral("kPa") : QStringLiteral("mmHg"),
    });
}

QList<mdlBloodGasData> BloodGas::NewestFirst() const {
    // Reverses a copy, so the stored order stays oldest first.
    QList<mdlBloodGasData> samples = _bloodGasDatas;
    std::reverse(samples.begin(), samples.end());
    return samples;
}

} // namespace pneumora::bedside
