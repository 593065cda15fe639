#pragma once

#include <QString>

namespace pneumora {

// The simulator's blood-gas result type. Its blood-gas query delivers none yet; the record fixes the shape.
struct mdlBloodGasData {
    QString Date;
    QString Time;
    float PaO2 = 0.0F;
    float PaCO2 = 0.0F;
    QString unit;
};

} // namespace pneumora
